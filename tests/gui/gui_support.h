#pragma once
// A complete installation in a temporary folder (zarvel.ini, legends, a user folder),
// the program's services answered by the test, and helpers to drive widgets as a user.
#include "core/test_support.h"
#include "ui/style_picker.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;

namespace zarvel::test {

// A legend file that is missing or short is said once per window: checks that exactly
// one message was shown, naming the file, then its fault ("est introuvable", "n'a que").
void expectOneLegendFileMessage(const std::filesystem::path& file, const char* fault);

// A legend file whose line n reads "L<n>", so that a caption tells which legend it shows.
void writeNumberedLegends(const std::filesystem::path& file, int lines);

// What a language is to a test: its legend file installed, or also chosen by the user.
enum class LanguageUse { Installed, Chosen };

// Put back after every GUI test by the tests' main, whatever became of the test (passed,
// failed, thrown, skipped; a GuiTest or not), so that no test's state reaches the tests after
// it: the default locale the program started with, the French texts, a fresh context, no
// window of the program open, no end of the program asked for. A test that left the locale
// changed is named on the output.
class ProgramStateRestorer : public ::testing::EmptyTestEventListener {
  public:
    ProgramStateRestorer(); // takes the default locale as it is now
    void OnTestEnd(const ::testing::TestInfo& test) override;

  private:
    QLocale locale_;
};

// Deletes every window of the program still open, with its own top-level children.
void closeProgramWindows();

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The legend file of language code (an x_lang code: "FRA", "ENG", "DEU", "ITA") in the
    // installation. Chosen: also the user's language, var.ini holding "[Var_gene] x_lang=code"
    // alone, and the program's context fresh, so that the next window opened speaks it.
    void chooseLanguage(std::string_view code, LanguageUse use = LanguageUse::Chosen);

    // zarvel.ini pointing at this installation; user "" stands for "Default".
    void writeZarvelIni(const std::string& user, const std::string& acadVersion = "2021");
    std::filesystem::path userFolder() const;
    std::filesystem::path varIni() const { return userFolder() / "var.ini"; }

    // Runs the start-up as the add-on would, with this argument; returns the first window.
    QWidget* start(const QString& argument);

    // The one window of the program with this objectName, or nullptr.
    static QWidget* window(const QString& objectName);
    template <typename T = QWidget> static T* child(QWidget* window, const QString& name) {
        return window ? window->findChild<T*>(name) : nullptr;
    }

    // Shows w, makes it the active window and waits until it is.
    static void activate(QWidget* w);
    // Clicks into a text box (focus arrives as from a mouse click).
    static void enter(QLineEdit* box);
    // Clicks into a widget without expecting it to keep the focus (a refused box may
    // take it back).
    static void moveFocusTo(QWidget* w);
    // Replaces the text of the focused box by typing.
    static void typeInto(QLineEdit* box, const QString& text);
    // Clicks a widget's centre with the left button.
    static void click(QWidget* w);
    // Deletes closed windows now.
    static void settle();

  public:
    // ---- editors ----
    // Starts the program with keyword, expects the editor formName, makes it active.
    QWidget* openEditor(const QString& keyword, const QString& formName);
    // The control's own hidden state (not whether its tab shows).
    static bool hidden(QWidget* form, const char* name);
    // The look of a picker's option.
    static ui::StylePicker::Look look(QWidget* form, const char* name);
    // Clicks OK and expects the program to end well.
    static void ok(QWidget* form);
    // Clicks a button (of a proposal list).
    static void press(QWidget* form, const char* button);
    // Replaces the text of a list's entry box by typing.
    static void typeEntry(QWidget* form, const char* list, const QString& text);
    static QStringList entries(QWidget* form, const char* list);
    // An expected file of tests/data/<folder>.
    static std::string expected(const char* folder, const std::string& name);

    // A text typed into a box on a tab, and what the box holds once it is left (nullptr:
    // refused with the number message, the focus kept in the box).
    struct BoxCase {
        int tab;
        const char* box;
        const char* typed;
        const char* after;
    };
    // Types each case and leaves the box, as a user would.
    static void expectBoxRules(QWidget* form, std::initializer_list<BoxCase> cases);

  protected:
    TempDir dir_;
    std::string user_ = "Jean";
};

// A GUI test run under the point (false) and under the comma (true) as the user's
// decimal separator.
class LocaleGuiTest : public GuiTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override;
    void TearDown() override;
    bool comma() const { return GetParam(); }
    // A number written with a point, with the user's separator.
    QString number(const char* withPoint) const;
    // An expected file of tests/data/gui: base + "_comma" under the comma, + ending.
    std::string expectedFor(const std::string& base, const std::string& ending) const;

  private:
    QLocale previous_;
};

// The parts of an arrow preview: the closing line of the head, the lines that fill it,
// and the mark (its lines and its two size boxes).
struct ArrowParts {
    const char* closing;
    std::array<const char*, 6> fill;
    std::vector<const char*> mark;
};
// The parts of a cross-or-circle preview.
struct CircleParts {
    std::array<const char*, 2> cross;
    const char* hollow;
    const char* filled;
};
// What a user sees of a preview after choosing a code: a closed head (2, 3, 5, 6), a full
// head (3, 6), a mark (1, 2, 3); a cross (1), a hollow (2) or a filled circle (3).
void expectArrowPreview(QWidget* form, const ArrowParts& parts, int code);
void expectCirclePreview(QWidget* form, const CircleParts& parts, int code);
// Shows each tab of an editor as a user does, with a click on its title: every page's
// controls and every tab title fit in the window, which keeps its size; then the tab
// current before is shown again.
void expectEveryTabFits(QWidget* form, const std::string& where);
// Exactly the option `chosen` of a picker shows its chosen look, the others the other one.
void expectOnlyChosen(QWidget* form, std::initializer_list<const char*> options, const char* chosen);

} // namespace zarvel::test
