#pragma once
// What the program itself says when something goes wrong (a save, a file it cannot read,
// zarvel.ini), in the user's language. The core and the command line have no Qt: their
// phrases are kept here, French first (the program's own words), with English, German and
// Italian beside them. The windows say the same phrases, so that a window and the command
// line never disagree on what went wrong.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarvel {

enum class Language { French, English, German, Italian };

// The language of an x_lang code ("FRA", "ENG", "DEU", "ITA"); none for another code.
std::optional<Language> languageOfCode(std::string_view code);

// The language messages are composed in from now on, for the whole program (French until
// set): the windows set the user's language, the command line the language of the user
// whose files it works on (English when it does not know it).
void setMessageLanguage(Language language);
Language messageLanguage();

// french in the message language, "%1".."%9" replaced by args. A text that has no
// translation is said in French.
std::string phrase(std::string_view french, std::initializer_list<std::string_view> args = {});

// The same in a given language.
std::string phraseIn(Language language, std::string_view french,
                     std::initializer_list<std::string_view> args = {});

// For tests: every French phrase with its three translations, in table order.
struct PhraseEntry {
    const char* french;
    const char* english;
    const char* german;
    const char* italian;
};
std::span<const PhraseEntry> phraseTable();

} // namespace zarvel
