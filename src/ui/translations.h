#pragma once
// The program's texts in the user's language. Captions with a legend number come from the
// legend file; every other text the program shows (design captions without a legend,
// window titles, messages) goes through Qt's translations, with the French text as its
// source: French needs no translation, English, German and Italian are built into the
// program (translations/zarvel_*.ts). Qt's own texts (the buttons of message boxes, the
// file dialog) come from Qt's translations, also built in.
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

// Installs the translations for the language of x_lang ("FRA", "ENG", "DEU", "ITA"),
// replacing those of the language used before, and puts the windows already open in that
// language (their texts without a legend); the messages of saves and file reads follow.
// A code without translations leaves the French texts and Qt's own English texts.
// Returns false when the language's translations are missing from the program.
bool useLanguage(std::string_view code);

// The language code of Qt's translation files for an x_lang code ("DEU" -> "de"), or an
// empty text for a code the program does not know.
QString qtLanguageOf(std::string_view code);

// A text of the program in the current language, from its French source.
QString translated(const char* french);
QString translated(const std::string& french);

// Marks a control whose caption is put from a legend (or from data): the translations
// leave its caption alone, so that the two never fight over one control.
void markLegendCaption(QWidget* control);

// Puts the design texts of window and of its controls (captions, frame and window titles,
// tab titles of tabs without legends) in the current language. The text a control shows
// when this first runs, or that the program put on it since, is its French source.
void translateWindow(QWidget* window);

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
