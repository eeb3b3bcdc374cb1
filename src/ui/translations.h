#pragma once
// The program's texts in the user's language. Captions with a legend number come from the
// legend file; every other text the program shows (design captions without a legend,
// window titles, messages) goes through Qt's translations, with the French text as its
// source: French needs no translation, each other language of core/languages.h is built
// into the program (translations/zarvel_*.ts). Qt's own texts (the buttons of message
// boxes, the file dialog) come from Qt's translations, also built in.
#include <QString>

#include <string>
#include <string_view>

class QWidget;

#include "core/texts.h"

namespace zarvel {
struct SaveError;
struct Problem;
}

namespace zarvel::ui {

// The context of the program's own translations.
inline constexpr const char* kTranslationContext = "zarvel";

// Installs the translations for the language of an x_lang code (core/languages.h),
// replacing those of the language used before; the windows already open follow at once
// (each shows its kept texts again on the language change, ui/texts.h); the messages of
// saves and file reads follow.
// A code without translations leaves the French texts and Qt's own English texts.
// Returns false when the language's translations are missing from the program.
bool useLanguage(std::string_view code);

// The language code of Qt's translation files for an x_lang code ("DEU" -> "de"), or an
// empty text for a code the program does not know.
QString qtLanguageOf(std::string_view code);

// Marks a control whose caption is put from a legend (or from data), not kept by the
// translations.
void markLegendCaption(QWidget* control);

// The message of a failed save in the current language: the file and what went wrong,
// each cause the system names in its own phrase, the system's words only for another
// cause.
QString saveFailureText(const SaveError& error);
// Why something could not be done (a var.ini or zarvel.ini not read), in the current language.
QString problemText(const Problem& problem);
// Qt's translations as the core's Translator: the current language.
Translator currentTranslator();
// The program's own translations of one language (an x_lang code) as a Translator, loaded
// from the program's resources, needing no application object (the command line): the
// French source for French, and for a code the program does not know.
Translator languageTranslator(std::string_view code);

} // namespace zarvel::ui
