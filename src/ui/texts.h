#pragma once
// Texts a window shows, kept with their source so that they follow a language change.
//
// A text is written where it is used, in French, marked for Qt's lupdate with its context:
//
//     ui::keepText(label, ui::TextRole::Text, QT_TRANSLATE_NOOP("CTreillisForm", "Nappe"));
//
// keepText shows it at once in the current language and keeps (context, source) on the
// control; retranslateKept(window) shows every text kept in that window again, as the
// windows' frames do on QEvent::LanguageChange. No text is ever taken back from a control
// as a new source. Captions that come from a legend are the legend's, not kept here.
#include <QString>

#include <functional>

class QTabWidget;
class QWidget;

namespace zarvel::ui {

enum class TextRole {
    Text,           // a label's text, a button's caption, a group box's title, a line edit's text
    WindowTitle,    // the window's title
    ToolTip,        // the control's tooltip
    Placeholder,    // a line edit's placeholder
    AccessibleName, // what a screen reader says the control is
    AccessibleDescription,
};

// The source text of context in the current language (Qt's translators).
QString translatedText(const char* context, const char* source);

// Shows source on control in its role, now and after every language change. A second
// keepText of the same control and role replaces the first. An empty source shows nothing
// and keeps nothing.
void keepText(QWidget* control, TextRole role, const char* context, const char* source);
// The same for the title of a tab of tabs.
void keepTabTitle(QTabWidget* tabs, int index, const char* context, const char* source);
// Forgets what was kept for control's role (a legend or data now fills it).
void forgetText(QWidget* control, TextRole role);

// The context and source kept for control's role (nullptrs when none).
struct KeptText {
    const char* context = nullptr;
    const char* source = nullptr;
};
KeptText keptText(const QWidget* control, TextRole role);
// The context and source kept for the title of tab index of tabs (nullptrs when none).
KeptText keptTabTitle(const QTabWidget* tabs, int index);
// Forgets the kept title of tab index (a legend titles it now).
void forgetTabTitle(QTabWidget* tabs, int index);

// A whole sentence whose %1 is another marked text (a frame's design caption in its own
// context), both in the current language, now and after every language change:
//     keepText(add, TextRole::AccessibleName, "zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui",
//              "%1 - Ajouter"), {"CArmatureForm", caption});
// An argument without a context is shown as it is (a number: {nullptr, "2"}).
void keepText(QWidget* control, TextRole role, const char* context, const char* source, KeptText argument);

// Shows every text kept on window and on the controls inside it in the current language.
void retranslateKept(QWidget* window);

// Makes window follow a language change: on QEvent::LanguageChange its kept texts are
// shown again, then after() runs (what the window puts back itself, legends). For windows
// that have no changeEvent of their own (the layout dialogs); the editors' frame, the
// chooser and the about dialog do the same in their changeEvent.
void followLanguage(QWidget* window, std::function<void()> after = {});

} // namespace zarvel::ui
