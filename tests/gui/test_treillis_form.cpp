// The welded-mesh editor driven as a user would: load, legends, pickers, option
// groups, field rules on leaving a box, OK and Cancel.
#include "gui/gui_support.h"
#include "modules/treillis/treillis_form.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace zarvel::test {
namespace {

using ui::MessageBox;
using ui::StylePicker;

class TreillisTest : public GuiTest {
  protected:
    QWidget* open() {
        QWidget* form = start("VTreil");
        EXPECT_NE(form, nullptr);
        // The window that start() hands back must be the one found under this form name, so a
        // keyword leading to another editor is noticed here.
        EXPECT_EQ(form, window("CTreillisForm"));
        return form;
    }
    // Looks the control up as QAbstractButton, the common base of radio buttons and check boxes,
    // so one helper serves the Option and Check controls.
    static bool checked(QWidget* form, const char* name) {
        return child<QAbstractButton>(form, name)->isChecked();
    }
    std::string lisp() const { return readBytes(userFolder() / "VAR_TREI.LSP"); }
    // Reference files are read as bytes and compared whole, so line ends, spacing and the order of
    // the lines count as much as the values.
    static std::string expected(const char* name) {
        return readBytes(zarvel::test::testDataDir() / "gui" / name);
    }
};

// No var.ini is written beforehand, so what the window shows is its built-in defaults. OK without
// any edit must then produce both files, byte for byte as the references.
TEST_F(TreillisTest, FreshUserSeesTheDefaultsAndOkWritesTheEightLines) {
    QWidget* form = open();
    EXPECT_EQ(form->windowTitle(), "Treillis");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Pastille");
    EXPECT_EQ(tabs->tabText(3), QString::fromUtf8("Générale"));
    EXPECT_EQ(child<QPushButton>(form, "CmdCancel")->text(), "Annuler");
    EXPECT_EQ(child<QPushButton>(form, "Command1")->text(), "Choisir");

    EXPECT_EQ(child<StylePicker>(form, "Image1")->look(), StylePicker::Look::Chosen);
    EXPECT_EQ(child<StylePicker>(form, "Image2")->look(), StylePicker::Look::NotChosen);
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "30");
    EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), "50");
    EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), "1");
    // Option11 and Option8 are both chosen at once, which radio buttons allow only across separate
    // groups: each group keeps a choice of its own.
    EXPECT_TRUE(checked(form, "Option11"));
    EXPECT_TRUE(checked(form, "Option8")); // stored "5": the hidden Artec 500
    EXPECT_TRUE(checked(form, "Option3"));
    EXPECT_FALSE(checked(form, "Option4"));
    EXPECT_TRUE(checked(form, "Check1"));
    EXPECT_TRUE(MessageBox::shown().empty());

    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    EXPECT_EQ(lisp(), expected("treillis_fresh.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("treillis_fresh_var.ini"));
}

// Two boxes are edited over a stored var.ini. The reference for var.ini afterwards is the whole
// file, so lines the user did not touch are checked along with the edited ones.
TEST_F(TreillisTest, StoredValuesAreShownAndEditedOnesWrittenInPlace) {
    writeBytes(varIni(), expected("treillis_edited_before.ini"));
    QWidget* form = open();
    EXPECT_EQ(child<StylePicker>(form, "Image2")->look(), StylePicker::Look::Chosen); // stored 2
    EXPECT_TRUE(checked(form, "Option6"));                                            // stored "3"
    EXPECT_TRUE(checked(form, "Option11"));
    EXPECT_TRUE(checked(form, "Option4")); // "sup"
    EXPECT_FALSE(checked(form, "Check1"));

    typeInto(child<QLineEdit>(form, "Text1"), "40");
    typeInto(child<QLineEdit>(form, "Text2"), ".5");
    click(child<QPushButton>(form, "CmdOK")); // leaving Text2 repairs it first
    EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), "0.5");
    EXPECT_EQ(lisp(), expected("treillis_edited.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("treillis_edited_var.ini"));
}

// Each case stores a single key and looks at the buttons it leads to, including values that match
// no choice. An empty button name means there is nothing to check on that side.
TEST_F(TreillisTest, StoredChoicesPickTheirButtons) {
    struct Case {
        const char* stored;
        const char* chosen;    // the button that must be chosen
        const char* notChosen; // one that must not
    };
    // Letter case does not matter for layere: SUP picks Option4 as "sup" does, and the unknown xyz
    // lands there too. For ch_artec the unknown x falls on Option11, as 8 does. For cotat_tr, 00
    // counts as zero and clears the box, while abc leaves it ticked.
    const Case cases[] = {
        {"ch_artec=9", "Option12", "Option11"}, {"ch_artec=8", "Option11", "Option8"},
        {"ch_artec=x", "Option11", "Option8"},  {"layere=inf", "Option3", "Option4"},
        {"layere=SUP", "Option4", "Option3"},   {"layere=xyz", "Option4", "Option3"},
        {"cotat_tr=abc", "Check1", ""},         {"cotat_tr=00", "", "Check1"},
    };
    for (const Case& c : cases) {
        // The file is rewritten whole for each case, so no key from the previous case lingers.
        writeBytes(varIni(), std::string("[Var_treil]\r\n") + c.stored + "\r\n");
        QWidget* form = open();
        if (*c.chosen) {
            EXPECT_TRUE(checked(form, c.chosen)) << c.stored;
        }
        if (*c.notChosen) {
            EXPECT_FALSE(checked(form, c.notChosen)) << c.stored;
        }
        // Destroyed at once, so that open() in the next turn cannot find this window under the
        // same form name.
        delete form;
    }
}

// Two groups can hold an Artec choice, but the file may carry a single ch_artec line. Stored 9
// picks Option12; a line with 8 would come from Option11 and one with 5 from Option8 in the hidden
// group.
TEST_F(TreillisTest, OneArtecLineForTheVisibleGroupOnly) {
    writeBytes(varIni(), "[Var_treil]\r\nch_artec=9\r\n");
    QWidget* form = open();
    click(child<QPushButton>(form, "CmdOK"));
    const std::string file = lisp();
    EXPECT_NE(file.find("(setq ch_artec 9) ;Utilise les anciennes versions\r\n"), std::string::npos);
    EXPECT_EQ(file.find("(setq ch_artec 8)"), std::string::npos);
    EXPECT_EQ(file.find("(setq ch_artec 5)"), std::string::npos);
}

TEST_F(TreillisTest, ClickingEitherLookOfAPictureChoosesIt) {
    QWidget* form = open();
    // Qt gives keyboard focus to a widget of the active window, so the window is activated before
    // setFocus is used further down.
    activate(form);
    auto* lying = child<StylePicker>(form, "Image1");
    auto* upright = child<StylePicker>(form, "Image2");
    click(upright); // its greyed look
    EXPECT_EQ(upright->look(), StylePicker::Look::Chosen);
    EXPECT_EQ(lying->look(), StylePicker::Look::NotChosen);
    click(upright); // already chosen: nothing changes
    EXPECT_EQ(upright->look(), StylePicker::Look::Chosen);
    EXPECT_EQ(lying->look(), StylePicker::Look::NotChosen);
    // From the keyboard, as an assistive tool would.
    lying->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lying, Qt::Key_Space);
    EXPECT_TRUE(lying->isChecked());
    EXPECT_FALSE(upright->isChecked());
    // The space key left the lying picture chosen. Choosing the upright one again makes the saved
    // value come from a click and not from the state at opening.
    click(upright);
    click(child<QPushButton>(form, "CmdOK"));
    // The 23 characters cover the whole expression and the space after it, so the comment that
    // follows on the line is not compared.
    EXPECT_EQ(lisp().substr(0, 23), "(setq choi_mod_tnum 1) ");
}

// The caption is overwritten by hand while the first tab is showing. Finding the legend there
// after the switch to tab 3 shows that it was put by the tab change and not just at opening.
TEST_F(TreillisTest, TabChangeAppliesThatTabsLegends) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    auto* layerFrame = child<QWidget>(form, "Frame1");
    // Legends of a tab not yet shown are not applied: the design caption stands.
    child<QAbstractButton>(form, "Check1")->setText("design");
    tabs->setCurrentIndex(3);
    EXPECT_EQ(child<QAbstractButton>(form, "Check1")->text(),
              QString::fromUtf8("Cotation entre plaques lors de la pose par champ"));
    EXPECT_NE(layerFrame, nullptr);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(child<QAbstractButton>(form, "Option12")->text(), "Anciennes versions");
}

// Follows the rules applied when a box loses focus: empty becomes the default (30), a minus sign
// is dropped (-2 becomes 2), and text that is no number is refused.
TEST_F(TreillisTest, EmptiedBoxGetsItsDefaultAndBadTextIsRefused) {
    QWidget* form = open();
    auto* text1 = child<QLineEdit>(form, "Text1");
    auto* text3 = child<QLineEdit>(form, "Text3");

    enter(text1);
    EXPECT_EQ(text1->selectedText(), "30"); // the whole text is selected on entry
    typeInto(text1, "");
    enter(text3); // leaving Text1
    EXPECT_EQ(text1->text(), "30");

    typeInto(text3, "-2");
    enter(text1);
    EXPECT_EQ(text3->text(), "2");

    typeInto(text3, "abc");
    // Cleared just before the click, so the count that follows covers the refusal of abc by OK and
    // nothing earlier.
    MessageBox::clearShown();
    click(child<QPushButton>(form, "CmdOK"));
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(MessageBox::shown()[0].icon, MessageBox::Icon::Information);
    EXPECT_EQ(MessageBox::shown()[0].title, "Valeur incorrecte");
    EXPECT_FALSE(ui::ProgramEnd::requested()); // OK did not act
    EXPECT_FALSE(std::filesystem::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_TRUE(text3->hasFocus());
    EXPECT_EQ(text3->text(), "abc");
    // The refused text stays in place but fully selected, so the 1.5 typed later replaces abc
    // instead of being added to it.
    EXPECT_EQ(text3->selectedText(), "abc");

    // The chooser and about buttons are held back the same way, each with the message
    // (Annuler is not: it drops what the window holds).
    click(child<QPushButton>(form, "Command1"));
    EXPECT_EQ(window("CTreillisForm"), form);
    EXPECT_EQ(window("CChoixForm"), nullptr);
    click(child<QPushButton>(form, "cmdAbout"));
    EXPECT_EQ(window("CAboutForm"), nullptr);
    // One message from OK, one from the chooser button and one from the about button: each refused
    // click speaks once.
    EXPECT_EQ(MessageBox::shown().size(), 3u);

    // Once corrected, OK works.
    QTest::keyClicks(text3, "1.5");
    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_NE(lisp().find("(setq fact_ins_tpast 1.5) ;"), std::string::npos);
}

// With French settings the comma is the decimal separator: "-2,5" loses its sign and keeps its
// comma, "2.5" is refused, and values reach the LISP file as typed.
TEST_F(TreillisTest, CommaRegionalSettingsRepairWithTheComma) {
    // A QLocale built without arguments copies the current default. That default belongs to the
    // whole process, so it is put back below, or later tests would run with the comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QWidget* form = open();
    auto* text1 = child<QLineEdit>(form, "Text1");
    auto* text2 = child<QLineEdit>(form, "Text2");
    typeInto(text1, "-2,5");
    enter(text2);
    EXPECT_EQ(text1->text(), "2,5");
    typeInto(text2, "2.5"); // the point is not this user's separator
    moveFocusTo(text1);
    EXPECT_EQ(MessageBox::shown().size(), 1u);
    typeInto(text2, "1E+39"); // beyond single precision, but a number: kept as typed
    moveFocusTo(text1);
    // Still the one message from 2.5. Single precision ends near 3.4E+38, so 1E+39 is beyond it
    // but well within a double, and it passes.
    EXPECT_EQ(MessageBox::shown().size(), 1u);
    click(child<QPushButton>(form, "CmdOK"));
    QLocale::setDefault(previous);
    EXPECT_NE(lisp().find("(setq rec_min_trans 2,5) ;"), std::string::npos);
    EXPECT_NE(lisp().find("(setq rec_min_long 1E+39) ;"), std::string::npos);
}

// A fresh user has neither file, so their absence after Annuler proves that the typed 99 went
// nowhere. Cancelling is a normal end, with status 0.
TEST_F(TreillisTest, CancelWritesNothing) {
    QWidget* form = open();
    typeInto(child<QLineEdit>(form, "Text1"), "99");
    click(child<QPushButton>(form, "CmdCancel"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    EXPECT_FALSE(std::filesystem::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_FALSE(std::filesystem::exists(varIni()));
}

// Both files exist with known content before OK, and one of them is read-only. The outcome depends
// on which: the LISP file is written even if var.ini cannot be, but not the other way round.
TEST_F(TreillisTest, FailedWritesAreReportedAndLeaveTheOldFiles) {
    struct Case {
        const char* readOnly; // the file made read-only
        bool lispWritten;     // the LISP file is written all the same
    } cases[] = {
        // The LISP file cannot be replaced: nothing is.
        {"VAR_TREI.LSP", false},
        // var.ini cannot be: the LISP file is still written (the add-on needs it), var.ini
        // is left as it was, and the user is told that the editor will show the old values.
        {"var.ini", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        std::filesystem::remove_all(userFolder());
        std::filesystem::create_directories(userFolder());
        MessageBox::clearShown();
        // The previous case ended the program with status 1; without this reset its request would
        // satisfy the checks of the next one.
        ui::ProgramEnd::reset();
        // 45 differs from the default 30, so finding it in the LISP file shows that the stored
        // value was read and passed on.
        writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=45\r\n");
        writeBytes(userFolder() / "VAR_TREI.LSP", "old\r\n");
        // Write permission is taken away after both files are filled, since the preparation itself
        // has to write them.
        std::filesystem::permissions(userFolder() / c.readOnly, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        QWidget* form = open();
        click(child<QPushButton>(form, "CmdOK"));
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_EQ(MessageBox::shown()[0].icon, MessageBox::Icon::Error);
        EXPECT_TRUE(MessageBox::shown()[0].text.contains(QString::fromStdString(c.readOnly)));
        EXPECT_TRUE(ui::ProgramEnd::requested());
        // A failed save still ends the program; the status 1 is what tells the caller, where a
        // good save gives 0.
        EXPECT_EQ(ui::ProgramEnd::status(), 1);
        EXPECT_EQ(readBytes(varIni()), "[Var_treil]\r\nrec_min_trans=45\r\n");
        if (c.lispWritten) {
            EXPECT_NE(lisp().find("(setq rec_min_trans 45) ;"), std::string::npos);
            EXPECT_TRUE(MessageBox::shown()[0].text.contains("anciennes valeurs"));
        } else {
            EXPECT_EQ(lisp(), "old\r\n");
        }
        delete form;
        settle();
        // Windows removes no read-only file: writable again for the next case.
        std::filesystem::permissions(userFolder() / c.readOnly, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

TEST_F(TreillisTest, ZarvelIniWithoutAUserFolderSavesNothing) {
    // Without Variables the files would land at the root of the disk.
    writeBytes(dir_.path() / "windows" / "zarvel.ini",
               "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                   "\r\n[Users]\r\nactuel=Jean\r\n");
    // Noted before the save because the machine may already have such a file at its root. The
    // check below compares with this state, so it fails only if the save changes it.
    const bool rootHadFile = std::filesystem::exists("/VAR_TREI.LSP");
    QWidget* form = open();
    click(child<QPushButton>(form, "CmdOK"));
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    // The message must name zarvel.ini and, just below, its folder, so the user knows which file
    // to correct.
    EXPECT_TRUE(MessageBox::shown()[0].text.contains("zarvel.ini"));
    EXPECT_TRUE(
        MessageBox::shown()[0].text.contains(QString::fromStdString((dir_.path() / "windows").string())));
    EXPECT_EQ(ui::ProgramEnd::status(), 1);
    EXPECT_EQ(std::filesystem::exists("/VAR_TREI.LSP"), rootHadFile);
    EXPECT_FALSE(std::filesystem::exists(userFolder() / "VAR_TREI.LSP"));
}

// zarvel.ini names a user whose folder does not exist. OK must name the file it could not write
// and end with a status other than 0, without creating the folder.
TEST_F(TreillisTest, MissingUserFolderIsReported) {
    writeZarvelIni("Nobody");
    QWidget* form = open();
    click(child<QPushButton>(form, "CmdOK"));
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_TRUE(MessageBox::shown()[0].text.contains("VAR_TREI.LSP"));
    EXPECT_NE(ui::ProgramEnd::status(), 0);
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

// The user is changed while the editor is open. Going through the chooser and back must show
// Marie's 77 in Text2; a path kept from the first opening would give the default 50.
TEST_F(TreillisTest, ZarvelIniIsReadAgainAtEachOpening) {
    QWidget* form = open();
    std::filesystem::create_directories(dir_.path() / "vars" / "Marie");
    writeBytes(dir_.path() / "vars" / "Marie" / "var.ini", "[Var_treil]\r\nrec_min_long=77\r\n");
    writeZarvelIni("Marie");
    click(child<QPushButton>(form, "Command1")); // back to the chooser
    // Lets the pending window change finish before the chooser is looked up; the same wait follows
    // the next click.
    settle();
    click(child<QPushButton>(window("CChoixForm"), "CmdChoixTreil"));
    settle();
    // Looked up afresh, because the form opened first was left through the chooser and its pointer
    // should not be relied on.
    QWidget* again = window("CTreillisForm");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(child<QLineEdit>(again, "Text2")->text(), "77");
}

} // namespace
} // namespace zarvel::test
