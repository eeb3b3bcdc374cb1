// The steel editor driven as a user would.
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace zarvel::test {
namespace {

using ui::MessageBox;

// Drives the steel editor through its own widgets, then checks what the boxes show, which message
// boxes came up and what VAR_MET.LSP and var.ini hold. Widgets are looked up by object name, and
// leaving a box is what makes the form check or repair its text, so the tests move the focus
// before they look. Stored values a test needs go into var.ini before open(). To reopen after an
// OK, a test deletes the form, settles, and resets the context and the program end first.
class MetalTest : public GuiTest {
  protected:
    // The EXPECT does not stop the test and would also pass if both sides were null, which is why
    // several callers assert on the result before using it.
    QWidget* open() {
        QWidget* form = start("VMetal");
        EXPECT_EQ(form, window("CMetalForm"));
        return form;
    }
    static QString text(QWidget* form, const char* name) { return child<QLineEdit>(form, name)->text(); }
    static std::string expected(const char* name) {
        return readBytes(zarvel::test::testDataDir() / "gui" / name);
    }
};

// Each column of the grid is headed by what its boxes hold: the line-type column says so,
// in French and in English (its legend number once gave it the colour's caption).
TEST_F(MetalTest, TheColumnsAreHeadedByWhatTheirBoxesHold) {
    struct Case {
        const char* code;
        const char* colour;
        const char* lineType;
    } cases[] = {{"FRA", "Couleur", "Type ligne"}, {"ENG", "Colour", "Line type"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Chosen before the window opens, so the titles checked are those the opening puts there,
        // not those of a later switch.
        chooseLanguage(c.code);
        QWidget* form = open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(child<QGroupBox>(form, "Frame1_1")->title(), QString::fromUtf8(c.colour));
        EXPECT_EQ(child<QGroupBox>(form, "Frame1_2")->title(), QString::fromUtf8(c.lineType));
        delete form;
        settle();
    }
}

// What a box shows is what the next opening shows: a text longer than a read of var.ini
// gives back is kept to that length as it is pasted, written so, and read back whole.
TEST_F(MetalTest, ABoxTakesNoMoreThanAReadGivesBack) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    auto* box = child<QLineEdit>(form, "Text1");
    enter(box);
    // Emptied with the focus still inside: leaving the box empty would bring its default,
    // Metal_coupe, back.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Goes in as one piece rather than key by key: of the 300 characters the first 254 stay and 46
    // are dropped.
    box->insert(QString(300, QLatin1Char('a'))); // as a paste
    EXPECT_EQ(box->text().size(), 254);
    ok(form);
    delete form;
    settle();
    // Both outlive the deleted form; resetting them makes the second opening stand for a new run
    // of the program.
    ui::context().reset();
    ui::ProgramEnd::reset();
    form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(form, "Text1"), QString(254, QLatin1Char('a')));
}

TEST_F(MetalTest, FreshUserSeesTheDefaultsAndOkWritesThirteenLines) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Métal"));
    EXPECT_EQ(child<QTabWidget>(form, "SSTab1")->tabText(0), QString::fromUtf8("Général"));
    EXPECT_EQ(child<QPushButton>(form, "Command1")->text(), "Choisir");
    auto* check = child<QCheckBox>(form, "Check1");
    EXPECT_TRUE(check->isChecked());
    // isHidden() tells a box hidden on its own account from one that is merely on a tab not in
    // front, which isVisible() would not.
    for (const char* hidden : {"Text2", "Text3", "Text4"})
        EXPECT_TRUE(child<QWidget>(form, hidden)->isHidden()) << hidden;
    // The last three are the hidden layer names: they are filled although the user cannot see
    // them.
    const std::pair<const char*, const char*> shown[] = {
        {"Text1", "Metal_coupe"}, {"Text5", "6"},          {"Text9", "Continuous"},  {"Text6", "1"},
        {"Text10", "Axes"},       {"Text7", "3"},          {"Text11", "Continuous"}, {"Text8", "7"},
        {"Text12", "Cache"},      {"Text2", "Metal_axes"}, {"Text3", "Metal_vu"},    {"Text4", "Metal_cache"},
    };
    for (const auto& [box, value] : shown)
        EXPECT_EQ(text(form, box), value) << box;

    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    EXPECT_EQ(readBytes(userFolder() / "VAR_MET.LSP"), expected("metal_fresh.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("metal_fresh_var.ini"));
}

TEST_F(MetalTest, EditedValuesAreRepairedAndWritten) {
    QWidget* form = open();
    activate(form);
    auto* check = child<QCheckBox>(form, "Check1");
    // Unticking brings up the three layer name boxes, so Text2 can be typed into below.
    click(check);
    EXPECT_FALSE(check->isChecked());
    for (const char* box : {"Text2", "Text3", "Text4"})
        EXPECT_FALSE(child<QWidget>(form, box)->isHidden()) << box;

    typeInto(child<QLineEdit>(form, "Text2"), "Axe \"rouge\"");
    typeInto(child<QLineEdit>(form, "Text5"), "-3");
    typeInto(child<QLineEdit>(form, "Text6"), "300");
    // Moving on takes the focus out of Text6, so both numbers have been left by now: -3 has lost
    // its sign, while 300 stays as typed.
    enter(child<QLineEdit>(form, "Text1"));
    EXPECT_EQ(text(form, "Text5"), "3");
    EXPECT_EQ(text(form, "Text6"), "300");

    // An emptied layer name gets its default back; .5 is not repaired in a colour box.
    typeInto(child<QLineEdit>(form, "Text1"), "");
    typeInto(child<QLineEdit>(form, "Text7"), ".5");
    enter(child<QLineEdit>(form, "Text8"));
    EXPECT_EQ(text(form, "Text1"), "Metal_coupe");
    EXPECT_EQ(text(form, "Text7"), ".5");
    // Back to a whole number, so the .5 tried above does not end up in the saved files.
    typeInto(child<QLineEdit>(form, "Text7"), "3");

    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(readBytes(userFolder() / "VAR_MET.LSP"), expected("metal_edited.lsp"));
    const std::string ini = readBytes(varIni());
    EXPECT_NE(ini.find("xm_lay_axes=Axe \"rouge\"\r\n"), std::string::npos) << ini; // as typed
    EXPECT_NE(ini.find("xm_typ_layer=0\r\n"), std::string::npos);
}

TEST_F(MetalTest, TickingTheCheckBoxHidesTheLayerNamesAgain) {
    // Only the check box's key is stored; 0 is the unticked state, the same value an OK writes
    // after unticking.
    writeBytes(varIni(), "[Var_Metal]\r\nxm_typ_layer=0\r\n");
    QWidget* form = open();
    activate(form);
    auto* check = child<QCheckBox>(form, "Check1");
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(child<QWidget>(form, "Text3")->isHidden());
    click(check);
    EXPECT_TRUE(child<QWidget>(form, "Text3")->isHidden());
    EXPECT_FALSE(child<QWidget>(form, "Text7")->isHidden()); // its colour stays
}

TEST_F(MetalTest, ColourBoxRefusesText) {
    QWidget* form = open();
    typeInto(child<QLineEdit>(form, "Text6"), "bleu");
    // The text is refused on leaving the box, not while typing: one message appears and the focus
    // ends up in Text6 again.
    moveFocusTo(child<QLineEdit>(form, "Text10"));
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_TRUE(child<QLineEdit>(form, "Text6")->hasFocus());
}

} // namespace
} // namespace zarvel::test
