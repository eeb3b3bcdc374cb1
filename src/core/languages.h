#pragma once
// The languages the program speaks, one row a language: the add-on's code of it (x_lang
// of var.ini, which also names its legend file), the name Qt's translations go by, and
// what the general editor shows and writes for it. Everything that lists languages reads
// this table: the translations installed for a window, the command line's --lang and the
// session's language, the general editor's language options and their LISP lines, and the
// tests. Adding a language is one row here plus its translations (docs/languages.md).
#include "core/texts.h"

#include <span>
#include <string>
#include <string_view>

namespace zarvel {

struct Language {
    // The add-on's code, as x_lang holds it ("DEU"); its legend file is
    // ZarvelMsg_<code>.txt.
    std::string_view code;
    // The ISO 639 name of the language ("de"): the program's translations
    // translations/zarvel_<name>.ts, Qt's own qtbase_<name>.qm, and the session's language
    // that chooses it on the command line.
    std::string_view qtName;
    // The legend of its option's caption in the general editor, and the option's design
    // caption (French, translated in the general editor's context).
    int captionLegend;
    const char* caption;
    // What follows the quoted code in the x_lang line of VAR_GENE.LSP.
    std::string_view lispComment;
};

// The first row is French, the program's source language; the general editor's option
// Option5(i) is the language of row i.
// clang-format off
inline constexpr Language kLanguageTable[] = {
//   code   Qt    legend  caption                                      LISP comment after the value
    {"FRA", "fr", 758,    ZARVEL_TR_NOOP("CGeneralForm", "Français"), ");Langue français "},
    {"ENG", "en", 759,    ZARVEL_TR_NOOP("CGeneralForm", "Anglais"),  ") ;Langue anglais"},
    {"DEU", "de", 760,    ZARVEL_TR_NOOP("CGeneralForm", "Allemand"), ") ;Langue allemand"},
    {"ITA", "it", 761,    ZARVEL_TR_NOOP("CGeneralForm", "Italien"),  ") ;Langue italien"},
};
// clang-format on

// Every language, in the table's order.
std::span<const Language> languages();

// French: the language of the program's texts as written, and of x_lang's default.
const Language& sourceLanguage();

// The language of an x_lang code, compared exactly (the add-on's codes are upper case), or
// null for a code the program does not know.
const Language* languageOfCode(std::string_view code);

// The language of an ISO 639 name ("de"), or null.
const Language* languageOfQtName(std::string_view qtName);

// The name of the legend file of an x_lang code, as stored: ZarvelMsg_<code>.txt.
std::string legendFileName(std::string_view code);

// The codes of every language, for a sentence: "FRA, ENG, DEU" and the last one, "ITA",
// apart, for the sentence's own word between them.
struct CodeList {
    std::string allButLast;
    std::string last;
};
CodeList languageCodeList();

} // namespace zarvel
