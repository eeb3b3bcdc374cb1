/*
 * Look-ups scan the constant language table and hand out its own rows, while the text helpers
 * build new strings.
 */
#include "core/languages.h"

namespace zarvel {

// sourceLanguage takes row 0 without a search, so putting another language first stops the build
// here.
static_assert(kLanguageTable[0].code == "FRA" && kLanguageTable[0].qtName == "fr",
              "the first language is French, the language the program's texts are written in");

std::span<const Language> languages() {
    return kLanguageTable;
}

const Language& sourceLanguage() {
    return kLanguageTable[0];
}

const Language* languageOfCode(std::string_view code) {
    // Bound by reference: the pointer returned is to the table's row, valid for the whole run, not
    // to a loop copy.
    for (const Language& language : kLanguageTable)
        if (language.code == code)
            return &language;
    return nullptr;
}

const Language* languageOfQtName(std::string_view qtName) {
    for (const Language& language : kLanguageTable)
        if (language.qtName == qtName)
            return &language;
    return nullptr;
}

std::string legendFileName(std::string_view code) {
    return "ZarvelMsg_" + std::string(code) + ".txt";
}

CodeList languageCodeList() {
    CodeList list;
    const std::span<const Language> all = languages();
    // Stops one short of the end; with a single row allButLast stays empty and last holds that
    // code.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        list.allButLast += (i > 0 ? ", " : "") + std::string(all[i].code);
    list.last = std::string(all.back().code);
    return list;
}

} // namespace zarvel
