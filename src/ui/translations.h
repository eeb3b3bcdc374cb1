#pragma once
// Qt's own texts (the buttons of message boxes, the file dialog) in the user's language.
#include <QString>

#include <string_view>

namespace zarvel::ui {

// Installs the translations for the language of x_lang ("FRA", "ENG", "DEU", "ITA"),
// replacing those of the language used before. A code without translations leaves Qt's
// own English texts. Returns false when the language's translations are missing from the
// program.
bool useLanguage(std::string_view code);

// The language code of Qt's translation files for an x_lang code ("DEU" -> "de"), or an
// empty text for a code the program does not know.
QString qtLanguageOf(std::string_view code);

} // namespace zarvel::ui
