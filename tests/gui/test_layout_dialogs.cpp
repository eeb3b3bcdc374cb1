// The bar-list templates, formwork and automatic reinforcement dialogs, opened from the
// chooser's buttons beyond its visible area: what they show when they open, the few
// things their buttons do, and that none of them reads legends or writes any file.
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;
using ui::MessageBox;
using ui::StylePicker;

// Expects the literal to hold UTF-8 bytes. The expected-value tables keep plain const char*
// fields, so a row can be streamed as it is into a failure message, while this gives the QString
// to compare, with accents such as the one in "Récapitulation" decoded as characters.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Base of the dialog fixtures: it prepares an installation that already has saved files, opens
// dialogs through the chooser, and holds the checks the tests share. The comparison of files is
// not part of any teardown, so a test that has to prove nothing was written must call
// expectNothingWritten() itself, after its last action.
class LayoutDialogTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // A user who has saved before: these files must come out of every case unchanged.
        writeBytes(varIni(), "[Var_Arm]\r\nx_recouv=50\r\n[Var_Gene]\r\nx_lang=FRA\r\n");
        writeBytes(userFolder() / "VAR_ARM.LSP", "(setq x_recouv 50)\r\n");
        // Has to stay the last step: a snapshot taken before the two writes above would lack those
        // files, and expectNothingWritten() would then fail even when the dialogs write nothing.
        before_ = snapshot();
    }

    // Every file of the installation (zarvel.ini, legends, the user's folder) with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        // The walk is recursive and the map is sorted by path, so the order in which the file
        // system lists its entries cannot change the result. A folder gets a fixed marker instead
        // of bytes, which lets an empty folder that was created or removed show up as a difference
        // too.
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
            files[entry.path().string()] = entry.is_regular_file() ? readBytes(entry.path()) : "<folder>";
        return files;
    }
    // Compares whole maps, so a file that was added, removed, renamed or given other bytes fails
    // the test. A file rewritten with the very same bytes is not noticed.
    void expectNothingWritten() const { EXPECT_EQ(snapshot(), before_); }

    // The chooser, then the dialog its off-area button opens.
    QWidget* openFromChooser(const char* button, const char* form) {
        // These helpers return a pointer, so they use EXPECT and not ASSERT: the fatal macros can
        // only be used in functions returning void. A caller therefore has to test the returned
        // dialog with ASSERT_NE before using it.
        EXPECT_NE(start(""), nullptr);
        QWidget* dialog = openFromChooserWindow(button, form);
        EXPECT_TRUE(MessageBox::shown().empty()) << form;
        return dialog;
    }
    // The formwork button is inactive; its action is reached by making it active, as the
    // chooser would if it offered the dialog.
    QWidget* openFormwork() {
        QWidget* chooser = start("");
        EXPECT_NE(chooser, nullptr);
        // Has to come before the click, because a disabled button ignores it, as
        // FormworkButtonStaysInactiveButKeepsItsAction shows. This path does not look at the
        // message boxes as openFromChooser() does, so tests of the formwork dialog check them on
        // their own.
        child<QPushButton>(chooser, "CmdChoixCof")->setEnabled(true);
        return openFromChooserWindow("CmdChoixCof", "CCoffrageForm");
    }
    // Clicks the button of the open chooser: the chooser is gone, the dialog is open and
    // has asked for no legend.
    QWidget* openFromChooserWindow(const char* button, const char* form) {
        // The count is taken while the chooser is already open, so requests made earlier do not
        // matter; only those made between the click and the end of this function would change it.
        // The chooser must be open beforehand: this function looks it up and does not start it,
        // which also lets a test come back to a chooser reached with "Choisir".
        const std::size_t legends = ui::context().legendRequests().size();
        click(child<QPushButton>(window("CChoixForm"), button));
        settle();
        EXPECT_EQ(window("CChoixForm"), nullptr) << button;
        QWidget* dialog = window(form);
        EXPECT_NE(dialog, nullptr) << button;
        EXPECT_EQ(ui::context().legendRequests().size(), legends) << form << " asks for no legend";
        return dialog;
    }

    // On every tab, every caption is whole and every control inside the window; the
    // controls beyond the visible area are outside it.
    static void expectLaidOutInside(QWidget* form, QSize minimumClient) {
        // The minimum size is a lower bound in pixels, which the callers convert from twips; a
        // larger window passes. Each tab is made current in turn and the controls then visible are
        // measured.
        activate(form);
        EXPECT_GE(form->width(), minimumClient.width());
        EXPECT_GE(form->height(), minimumClient.height());
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        // A form without SSTab1, such as the automatic reinforcement dialog, still gets one pass,
        // with page 0 standing for the whole window.
        const int pages = tabs ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (tabs)
                tabs->setCurrentIndex(page);
            // The page just made current has to be shown and laid out before its geometry is read.
            // Controls on the other pages are not visible and are skipped below, which is why one
            // pass over a single tab would not be enough.
            QApplication::processEvents();
            for (QWidget* w : form->findChildren<QWidget*>()) {
                // Controls without a name, and the inner widgets Qt names with the prefix "qt_",
                // such as the stack and the tab bar inside a QTabWidget, are not controls of the
                // dialog and are left out.
                if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                    continue;
                const QString name = w->objectName();
                // A widget's own position is relative to its parent, so it is mapped to the form
                // first: a label at (10, 20) in a frame placed at (100, 50) on the form is
                // measured from (110, 70).
                const QRect inForm(w->mapTo(form, QPoint(0, 0)), w->size());
                QWidget* off = form->findChild<QWidget*>("offArea");
                // isVisible() tells whether a widget is shown, not whether it lies within the
                // window, so the controls of offArea get this far. For them the rule is reversed:
                // not even a part may overlap the form. The continue then spares them the caption
                // checks.
                if (off && (w == off || off->isAncestorOf(w))) {
                    EXPECT_FALSE(form->rect().intersects(inForm)) << name.toStdString();
                    continue;
                }
                EXPECT_TRUE(form->rect().contains(inForm)) << name.toStdString() << " on tab " << page;
                QString caption;
                if (auto* label = qobject_cast<QLabel*>(w))
                    caption = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    caption = button->text();
                if (!caption.isEmpty()) {
                    // The advance covers the glyphs alone. It is a lower bound that does not count
                    // a button's border or the indicator of a check box or radio button, so
                    // passing means only that the text itself is no wider than the control.
                    EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(caption)) << name.toStdString();
                    EXPECT_GE(w->height(), w->fontMetrics().height()) << name.toStdString();
                }
                // A group box is neither a label nor a button, so its title did not go through the
                // caption check above and is measured here, for its width only.
                if (auto* box = qobject_cast<QGroupBox*>(w)) {
                    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->title()))
                        << name.toStdString();
                }
            }
        }
        // Leaves the form on its first tab, so that what a test does after this check does not
        // start from the last page visited.
        if (tabs)
            tabs->setCurrentIndex(0);
    }

    // The text of the control of that name: a box's text, a label's, a button's or a
    // frame's caption.
    static QString caption(QWidget* form, const char* name) {
        // QAbstractButton covers push buttons, radio buttons and check boxes alike. If the control
        // is missing, every qobject_cast of the null pointer gives null as well, so the search
        // ends in the failure below, just as for a control of another type.
        QWidget* w = child(form, name);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return box->title();
        ADD_FAILURE() << "no control " << name;
        return {};
    }
    static bool checked(QWidget* form, const char* name) {
        auto* button = child<QAbstractButton>(form, name);
        EXPECT_NE(button, nullptr) << name;
        // A missing button has already been reported above; it then counts as not checked, so the
        // test goes on without using a null pointer.
        return button && button->isChecked();
    }
    // The control is on tab index of form's SSTab1.
    static bool onTab(QWidget* form, const char* name, int index) {
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        QWidget* w = child(form, name);
        // isAncestorOf() looks through any depth, so a control inside a frame inside the tab
        // counts. The index has to exist, because widget() gives null outside the range; the tests
        // using this assert the number of tabs first.
        return tabs && w && tabs->widget(index)->isAncestorOf(w);
    }

    // Moves the focus with the Tab key onto target, as a user would reach a control that
    // lies beyond the visible area.
    static void tabTo(QWidget* target) {
        activate(target->window());
        // Each key goes to whatever has the focus at that moment, or to the window while nothing
        // has it. The limit of 40 presses ends the loop when the target is not in the tab order;
        // if the target has the focus from the start, no key is sent.
        for (int i = 0; i < 40 && !target->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target->window(),
                            Qt::Key_Tab);
        // A fatal failure here leaves only this function, not the test that called it, so the
        // caller's next lines still run.
        ASSERT_TRUE(target->hasFocus()) << target->objectName().toStdString();
    }

    // Filled once at the end of SetUp() and not changed afterwards; it is the reference for
    // expectNothingWritten().
    std::map<std::string, std::string> before_;
};

// ---- the chooser's buttons ------------------------------------------------------------

TEST_F(LayoutDialogTest, ChooserButtonsOpenTheirDialogByClickAndFromTheKeyboard) {
    struct Case {
        const char* button;
        const char* caption;
        const char* form;
    };
    // The formwork button is not in this table because it is disabled and cannot be used by click
    // or keyboard; it has its own test below.
    const Case cases[] = {
        {"Command1", "Liste de fers", "CListeFersForm"},
        {"CmdChoixArmAuto", "Armature automatique", "CArmAutoForm"},
    };
    for (const Case& c : cases) {
        QWidget* chooser = start("");
        auto* button = child<QPushButton>(chooser, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_TRUE(button->isEnabled()) << c.button;
        EXPECT_TRUE(chooser->rect().contains(button->geometry())) << c.button; // offered on the window
        // The chooser was only opened for inspection. It is removed before openFromChooser()
        // starts another, so that a later search by name cannot find this one.
        delete chooser;
        settle();

        QWidget* dialog = openFromChooser(c.button, c.form);
        ASSERT_NE(dialog, nullptr) << c.button;
        delete dialog;
        settle();

        chooser = start("");
        tabTo(child<QPushButton>(chooser, c.button));
        // Space presses the focused button in Qt, so this follows the way of a user without a
        // mouse: Tab up to the button, then the key. The dialog must open and the chooser
        // disappear just as after the click above.
        QTest::keyClick(child<QPushButton>(chooser, c.button), Qt::Key_Space);
        settle();
        EXPECT_EQ(window("CChoixForm"), nullptr) << c.button;
        dialog = window(c.form);
        ASSERT_NE(dialog, nullptr) << c.button << " from the keyboard";
        delete dialog;
        settle();
    }
    EXPECT_TRUE(MessageBox::shown().empty());
    expectNothingWritten();
}

TEST_F(LayoutDialogTest, FormworkButtonStaysInactiveButKeepsItsAction) {
    QWidget* chooser = start("");
    auto* formwork = child<QPushButton>(chooser, "CmdChoixCof");
    ASSERT_NE(formwork, nullptr);
    EXPECT_EQ(formwork->text(), "Coffrage");
    EXPECT_FALSE(formwork->isEnabled());
    EXPECT_FALSE(chooser->rect().intersects(formwork->geometry()));
    click(formwork);
    QTest::keyClick(formwork, Qt::Key_Space);
    settle();
    // Compares with the pointer obtained at the start, which shows that this very chooser stayed
    // open and was not closed and replaced by a new one.
    EXPECT_EQ(window("CChoixForm"), chooser);
    EXPECT_EQ(window("CCoffrageForm"), nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    // openFormwork() starts a chooser of its own, so this one has to go first.
    delete chooser;
    settle();

    QWidget* dialog = openFormwork();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    expectNothingWritten();
}

TEST_F(LayoutDialogTest, NoKeywordOpensTheseDialogs) {
    // The list mixes names of forms, names of buttons and captions with shorter words. Whichever
    // is passed at start, the first window has to be the chooser, so these dialogs can only be
    // reached from it.
    for (const char* argument :
         {"CListeFersForm", "CCoffrageForm", "CArmAutoForm", "VListe", "VCof", "VCoffrage", "VArmAuto",
          "Liste de fers", "Coffrage", "Command1", "CmdChoixArmAuto"}) {
        QWidget* first = start(argument);
        ASSERT_NE(first, nullptr) << argument;
        EXPECT_EQ(first->objectName(), "CChoixForm") << argument;
        delete first;
        settle();
    }
}

// ---- bar-list templates ---------------------------------------------------------------

class ListeFersTest : public LayoutDialogTest {
  protected:
    // Command1 is here the chooser's button. The bar-list dialog has a button of the same name,
    // "Choisir", which leads back to the chooser, so it matters which window a name is looked up
    // in.
    QWidget* open() { return openFromChooser("Command1", "CListeFersForm"); }
};

TEST_F(ListeFersTest, OpensOnItsDesignTexts) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Liste de fers");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Gabarits");
    EXPECT_EQ(tabs->tabText(1), "Dimensions");
    EXPECT_EQ(tabs->tabText(2), "Divers");

    struct Control {
        const char* name;
        const char* text;
        int tab; // -1: along the bottom
    };
    const Control controls[] = {
        {"Frame1", "Fichiers gabarit pages de la liste", 0},
        {"Command5", "Récapitulation", 0},
        {"Command6", "Armature", 0},
        {"Command7", "Treillis", 0},
        {"Text1", "LST_RECA_PAGE", 0},
        {"Text2", "LST_FERS_PAGE", 0},
        {"Text4", "LST_TREIL_PAGE", 0},
        {"Frame2", "Fichier gabarit parties récap", 0},
        {"Command8", "Armature", 0},
        {"Command9", "Treillis", 0},
        {"Command10", "Fers de reprise", 0},
        {"Command11", "Pannier de sup", 0},
        {"Text5", "LST_RECA_ARM", 0},
        {"Text6", "LST_RECA_TREIL", 0},
        {"Text7", "LST_RECA_RIPA", 0},
        {"Text8", "LST_RECA_PASUP", 0},
        {"Frame3", "Fichier gabarit ligne d'armature", 0},
        {"Command12", "Sans erreur", 0},
        {"Command13", "Avec erreur", 0},
        {"Text9", "LST_FERS_LIGNE", 0},
        {"Text10", "LST_FERS_LIGNE_ERR", 0},
        {"Frame5", "Impression des listes des fers", 0},
        {"Label1", "Nom du fichier gabarit à utiliser", 0},
        {"Text12", "Liste de fers.dwt", 0},
        {"Label2", "Nom de la présentation pour le dessin de la liste", 2},
        {"Text3", "Liste de fers", 2},
        {"Frame17", "Liste de fers", 2},
        {"Check1", "Afficher les remarques d'armature lors de la sortie de la liste de fers", 2},
        {"Frame18", "Marge de gauche", 2},
        {"Option3", "15mm", 2},
        {"Option4", "20mm", 2},
        {"Command1", "Choisir", -1},
        {"Command2", "A propos", -1},
        {"Command3", "OK", -1},
        {"Command4", "Annuler", -1},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(caption(form, c.name), utf8(c.text)) << c.name;
        // The rows with -1 are compared by text alone; their place is covered by the left-to-right
        // check further down.
        if (c.tab >= 0) {
            EXPECT_TRUE(onTab(form, c.name, c.tab)) << c.name;
        }
    }
    // The three template frames pair each button with the box beside it, in order.
    EXPECT_TRUE(child(form, "Frame1")->isAncestorOf(child(form, "Text4")));
    EXPECT_TRUE(child(form, "Frame2")->isAncestorOf(child(form, "Text8")));
    EXPECT_TRUE(child(form, "Frame3")->isAncestorOf(child(form, "Command13")));
    EXPECT_TRUE(child(form, "Frame17")->isAncestorOf(child(form, "Frame18")));
    EXPECT_TRUE(onTab(form, "Shape1", 1));
    EXPECT_FALSE(checked(form, "Check1"));
    EXPECT_TRUE(checked(form, "Option3"));
    EXPECT_FALSE(checked(form, "Option4"));
    // The bottom buttons, left to right.
    const char* order[] = {"Command1", "Command2", "Command3", "Command4"};
    // Compares neighbours, so three comparisons settle the order of four buttons. Positions are
    // relative to the parent, which makes the comparison meaningful as long as the four buttons
    // share one.
    for (int i = 0; i + 1 < 4; ++i)
        EXPECT_LT(child(form, order[i])->x(), child(form, order[i + 1])->x()) << order[i];
    // A twip is 1/1440 inch, so at 96 pixels per inch there are 15 to a pixel, and 10125 by 5535
    // twips come to 675 by 369 pixels.
    expectLaidOutInside(form, QSize(ui::twips(10125), ui::twips(5535)));
    expectNothingWritten();
}

// Command5 is left out because it asks for a file and has its own test next. Command1, Command2
// and Command4 act on the windows or end the program, and are covered by FrameButtonsTest. The
// same dialog serves for the whole loop, so a button that closed it would fail the comparison of
// pointers at once.
TEST_F(ListeFersTest, OkAndTheOtherTemplateButtonsDoNothing) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    for (const char* name : {"Command3", "Command6", "Command7", "Command8", "Command9", "Command10",
                             "Command11", "Command12", "Command13"}) {
        click(child<QPushButton>(form, name));
        settle();
        EXPECT_EQ(window("CListeFersForm"), form) << name;
        EXPECT_FALSE(ui::ProgramEnd::requested()) << name;
        EXPECT_TRUE(ui::FileDialog::requests().empty()) << name;
        EXPECT_TRUE(MessageBox::shown().empty()) << name;
    }
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "LST_RECA_PAGE");
    expectNothingWritten();
}

TEST_F(ListeFersTest, RecapitulationFileChoiceShowsThePathAndNothingElse) {
    struct Case {
        const char* chosen; // "": the user cancels
        const char* message;
    };
    const Case cases[] = {
        {"/srv/gabarits/LST RECA PAGE.dwg", "Vous avez choisi : /srv/gabarits/LST RECA PAGE.dwg"},
        {"", "Vous avez choisi : "},
    };
    for (const Case& c : cases) {
        QWidget* form = open();
        ASSERT_NE(form, nullptr);
        ui::FileDialog::installTestHook(true);
        // For the cancelled case no file name is queued, so the dialog gets an empty answer. The
        // expected message then ends right after the colon: the box appears on a cancel as well,
        // only without a path.
        if (*c.chosen)
            ui::FileDialog::setNextFileName(utf8(c.chosen));
        click(child<QPushButton>(form, "Command5"));
        ASSERT_EQ(ui::FileDialog::requests().size(), 1u) << c.chosen;
        const ui::FileDialog::Request& request = ui::FileDialog::requests()[0];
        EXPECT_EQ(request.title, utf8("Coix du fichiers gabarit pages de la liste - Récapitulation"));
        // Descriptions and patterns alternate between the bars, so these four parts make two
        // filters, the drawings first and all files second.
        EXPECT_EQ(request.filter, "Textes (*.DWG)|*.dwg|Tous (*.*)|*.*");
        EXPECT_EQ(request.filterIndex, 1);
        EXPECT_EQ(request.initialFileName, "");
        ASSERT_EQ(MessageBox::shown().size(), 1u) << c.chosen;
        const MessageBox::Shown& shown = MessageBox::shown()[0];
        EXPECT_EQ(shown.icon, MessageBox::Icon::Information);
        EXPECT_EQ(shown.buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(shown.title, utf8("Sélecteur de fichiers"));
        EXPECT_EQ(shown.text, utf8(c.message));
        // The path goes nowhere else.
        EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "LST_RECA_PAGE");
        EXPECT_EQ(child<QLineEdit>(form, "Text12")->text(), "Liste de fers.dwt");
        EXPECT_EQ(window("CListeFersForm"), form);
        EXPECT_FALSE(ui::ProgramEnd::requested());
        delete form;
        settle();
        // open() expects the list of shown messages to be empty, and the test expects exactly one
        // after the click, so the message of this round is dropped before the next begins.
        MessageBox::clearShown();
    }
    expectNothingWritten();
}

TEST_F(ListeFersTest, WhatIsTypedIsKeptUntilTheDialogClosesThenItOpensOnItsDesignTextsAgain) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    typeInto(child<QLineEdit>(form, "Text1"), "MA_PAGE");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    // Option4 and Check1 are on the third tab and have to be visible to be clicked. Going back to
    // the first tab afterwards shows that changing tabs does not reset the text typed in Text1.
    tabs->setCurrentIndex(2);
    click(child<QRadioButton>(form, "Option4"));
    click(child<QCheckBox>(form, "Check1"));
    EXPECT_TRUE(checked(form, "Option4"));
    EXPECT_FALSE(checked(form, "Option3"));
    EXPECT_TRUE(checked(form, "Check1"));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "MA_PAGE");

    click(child<QPushButton>(form, "Command1")); // back to the chooser
    settle();
    EXPECT_EQ(window("CListeFersForm"), nullptr);
    ASSERT_NE(window("CChoixForm"), nullptr);
    // The chooser is already open again, so the button is clicked there instead of starting anew
    // through open(). The old dialog is gone, so form has to be given the new pointer before the
    // checks below.
    form = openFromChooserWindow("Command1", "CListeFersForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "LST_RECA_PAGE");
    EXPECT_TRUE(checked(form, "Option3"));
    EXPECT_FALSE(checked(form, "Check1"));
    expectNothingWritten();
}

// ---- the bottom buttons of the bar-list and formwork dialogs --------------------------

struct FrameCase {
    const char* form;
    const char* button;
    const char* caption;
    // What one click has to lead to; the switch in the test gives each value its checks. Chooser:
    // the dialog closes and the chooser is back. About: the dialog stays, with the about window
    // open. Ends: the end of the program is requested with status 0 and the dialog is gone. Stays:
    // nothing opens, closes or ends.
    enum { Chooser, About, Ends, Stays } effect;
};

// The fixture already brings in ::testing::Test through its base, so only the parameter interface
// is added; deriving from TestWithParam would bring in a second Test base.
class FrameButtonsTest : public LayoutDialogTest, public ::testing::WithParamInterface<FrameCase> {
  protected:
    QWidget* openForm(const char* form) {
        // The formwork dialog needs its button enabled first. Every other name is opened through
        // the chooser's Command1, which leads only to the bar-list dialog, so a further form in
        // the table needs its own branch here.
        if (QString(form) == "CCoffrageForm")
            return openFormwork();
        return openFromChooser("Command1", form);
    }
};

TEST_P(FrameButtonsTest, ActsAsTheEditorsFrameAndWritesNothing) {
    const FrameCase& c = GetParam();
    QWidget* form = openForm(c.form);
    ASSERT_NE(form, nullptr);
    auto* button = child<QPushButton>(form, c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), c.caption);
    // Something typed first, which nothing keeps.
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        box->setText("77");
    click(button);
    settle();
    // The clicks were handled and settled above, so each branch only reads the outcome. After
    // Chooser and Ends the form pointer must not be used any more, which is why those branches
    // look the dialog up by name and compare with null.
    switch (c.effect) {
    case FrameCase::Chooser:
        EXPECT_EQ(window(c.form), nullptr);
        EXPECT_NE(window("CChoixForm"), nullptr);
        EXPECT_FALSE(ui::ProgramEnd::requested());
        break;
    case FrameCase::About:
        EXPECT_EQ(window(c.form), form);
        EXPECT_NE(window("CAboutForm"), nullptr);
        click(button); // still one about window
        settle();
        EXPECT_NE(window("CAboutForm"), nullptr);
        EXPECT_FALSE(ui::ProgramEnd::requested());
        break;
    case FrameCase::Ends:
        EXPECT_TRUE(ui::ProgramEnd::requested());
        EXPECT_EQ(ui::ProgramEnd::status(), 0);
        EXPECT_EQ(window(c.form), nullptr);
        break;
    case FrameCase::Stays:
        EXPECT_EQ(window(c.form), form);
        EXPECT_FALSE(ui::ProgramEnd::requested());
        EXPECT_EQ(window("CChoixForm"), nullptr);
        EXPECT_EQ(window("CAboutForm"), nullptr);
        break;
    }
    EXPECT_TRUE(MessageBox::shown().empty());
    expectNothingWritten();
}

// The same caption does not mean the same effect: "OK" leaves the bar-list dialog open but ends
// the program from the formwork dialog.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, FrameButtonsTest,
    ::testing::Values(FrameCase{"CListeFersForm", "Command1", "Choisir", FrameCase::Chooser},
                      FrameCase{"CListeFersForm", "Command2", "A propos", FrameCase::About},
                      FrameCase{"CListeFersForm", "Command3", "OK", FrameCase::Stays},
                      FrameCase{"CListeFersForm", "Command4", "Annuler", FrameCase::Ends},
                      FrameCase{"CCoffrageForm", "Command1", "Choisir", FrameCase::Chooser},
                      FrameCase{"CCoffrageForm", "cmdAbout", "A propos", FrameCase::About},
                      FrameCase{"CCoffrageForm", "CmdOK", "OK", FrameCase::Ends},
                      FrameCase{"CCoffrageForm", "CmdCancel", "Annuler", FrameCase::Ends},
                      FrameCase{"CCoffrageForm", "CmdSauver", "Sauver", FrameCase::Stays}),
    [](const ::testing::TestParamInfo<FrameCase>& info) {
        // Gives names such as CListeFersForm_Command1. Test names have to be unique and made of
        // letters, digits and underscores, so a form and button pair may appear only once in the
        // table.
        return std::string(info.param.form) + "_" + info.param.button;
    });

// ---- formwork -------------------------------------------------------------------------

class CoffrageTest : public LayoutDialogTest {};

TEST_F(CoffrageTest, ShowsItsSixTabsWithTheirGroups) {
    QWidget* form = openFormwork();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Coffrage");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_NE(tabs, nullptr);
    const char* titles[] = {"Niveaux", "Arret béton", "Axes", "Coupe", "Marquage", "Ombre"};
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->tabText(i), utf8(titles[i])) << i;

    struct Group {
        int tab;
        const char* frame;
        const char* title;
        int boxes; // text boxes inside
    };
    const Group groups[] = {
        {0, "Frame3", "En plan", 0},        {0, "Frame4", "En coupe", 0},      {0, "Frame5", "Elévation", 0},
        {1, "Frame7_0", "Valeurs", 4},      {2, "Frame7_1", "Valeurs", 3},     {3, "Frame7_2", "Valeurs", 5},
        {3, "Frame1", "Plans", 6},          {3, "Frame2", "Info hachures", 3}, {4, "Frame7_5", "Valeurs", 5},
        {5, "Frame6", "Type d'ombrage", 0}, {5, "Frame7_4", "Valeurs", 1},
    };
    for (const Group& g : groups) {
        EXPECT_EQ(caption(form, g.frame), utf8(g.title)) << g.frame;
        EXPECT_TRUE(onTab(form, g.frame, g.tab)) << g.frame;
        // The search goes through all levels below the frame, so a box in a nested frame would
        // count too. The exact number means a box added to or removed from a group has to be
        // changed in the table as well.
        const auto boxes = child(form, g.frame)->findChildren<QLineEdit*>();
        EXPECT_EQ(boxes.size(), g.boxes) << g.frame;
        for (QLineEdit* box : boxes)
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    }
    // The paper units stand in every "Valeurs" frame but the shading's.
    for (const char* frame : {"Frame7_0", "Frame7_1", "Frame7_2", "Frame7_5"}) {
        bool paper = false;
        for (QLabel* label : child(form, frame)->findChildren<QLabel*>())
            paper = paper || label->text() == "mm papier";
        EXPECT_TRUE(paper) << frame;
    }

    // Labels by their texts, on their tabs.
    struct Text {
        int tab;
        const char* text;
    };
    const Text texts[] = {
        {0, "Nom du plan"},
        {3, "Coupés"},
        {3, "Vues"},
        {3, "B.M."},
        {3, "Limites de coupe"},
        {3, "Cotations"},
        {3, "Trame"},
        {3, "Style"},
        {3, "Echelle"},
        {3, "Rotation"},
        {3, "Coupe type A-A  1:20"},
        {5, "a"},
        {5, "b"},
        {5, "(a+b) /"},
    };
    for (const Text& t : texts) {
        // Adds one for each label with exactly this text. Expecting 1 catches a label that is
        // missing and also one that appears twice on its tab.
        int found = 0;
        for (QLabel* label : tabs->widget(t.tab)->findChildren<QLabel*>())
            found += label->text() == utf8(t.text);
        EXPECT_EQ(found, 1) << t.text;
    }
    EXPECT_EQ(caption(form, "Check1"), "Hachures");
    EXPECT_TRUE(child(form, "Frame2")->isAncestorOf(child(form, "Check1")));
    // The plan's name is the one box of the levels tab, beside its label.
    const auto levelBoxes = tabs->widget(0)->findChildren<QLineEdit*>();
    ASSERT_EQ(levelBoxes.size(), 1);
    // The label has to have the box as its buddy, so both the text and the link are checked; a
    // label with the right text next to the box but not tied to it would leave the count at 0.
    int nameLabels = 0;
    for (QLabel* label : tabs->widget(0)->findChildren<QLabel*>())
        nameLabels += label->text() == "Nom du plan" && label->buddy() == levelBoxes[0];
    EXPECT_EQ(nameLabels, 1);

    // The image pairs, drawn in the design state (both looks at the same place).
    struct Images {
        int tab, first, last;
    };
    // Both ends are included: 18 to 20 gives three pairs, 21 to 29 nine and 31 to 33 three. There
    // is no Image30 in these ranges, and since the total below must be exactly 15, any further
    // picker on the form would fail the test.
    for (const Images& range : {Images{1, 18, 20}, Images{4, 21, 29}, Images{5, 31, 33}}) {
        for (int n = range.first; n <= range.last; ++n) {
            const QString name = QStringLiteral("Image%1").arg(n);
            auto* pair = child<StylePicker>(form, name);
            ASSERT_NE(pair, nullptr) << name.toStdString();
            EXPECT_TRUE(tabs->widget(range.tab)->isAncestorOf(pair)) << name.toStdString();
            EXPECT_EQ(pair->look(), StylePicker::Look::Design) << name.toStdString();
        }
    }
    EXPECT_EQ(form->findChildren<StylePicker*>().size(), 3 + 9 + 3);
    for (int n = 31; n <= 33; ++n)
        EXPECT_TRUE(child(form, "Frame6")->isAncestorOf(child(form, QStringLiteral("Image%1").arg(n)))) << n;

    auto* save = child<QPushButton>(form, "CmdSauver");
    ASSERT_NE(save, nullptr);
    // isHidden() is false unless the button itself was hidden, whatever the state of its parents,
    // so this check does not depend on the button being on screen at this moment.
    EXPECT_FALSE(save->isHidden());
    expectLaidOutInside(form, QSize(ui::twips(9000), ui::twips(5400)));
    expectNothingWritten();
}

TEST_F(CoffrageTest, ImagePairsDoNotReactToClicks) {
    QWidget* form = openFormwork();
    ASSERT_NE(form, nullptr);
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    for (StylePicker* pair : form->findChildren<StylePicker*>()) {
        // A click needs a visible target, so the tab holding this pair is found by ancestry and
        // made current first.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(pair))
                tabs->setCurrentIndex(i);
        click(pair);
        click(pair);
        // All the pickers are looked at, not just the clicked one, so a click that changed a
        // neighbour of the same group would be caught as well.
        for (StylePicker* other : form->findChildren<StylePicker*>())
            EXPECT_EQ(other->look(), StylePicker::Look::Design)
                << pair->objectName().toStdString() << " clicked, " << other->objectName().toStdString();
        // Without a focus policy a pair cannot be reached with Tab or take the focus from a click,
        // so the keyboard has no way to it either.
        EXPECT_EQ(pair->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

// ---- automatic reinforcement ----------------------------------------------------------

class ArmAutoTest : public LayoutDialogTest {
  protected:
    QWidget* open() { return openFromChooser("CmdChoixArmAuto", "CArmAutoForm"); }

    // Every option of the three groups, each group with its initial choice first.
    static const std::vector<std::vector<const char*>>& groups() {
        // The order of the groups, layer, spacing, diameter, is the order expectChosen() expects
        // in its argument. An option added to the dialog has to be added here too, otherwise its
        // state is not checked.
        static const std::vector<std::vector<const char*>> s = {
            {"OptionN1", "OptionN2", "OptionN3", "OptionN4"},
            {"OptionE200", "OptionE50", "OptionE75", "OptionE100", "OptionE125", "OptionE150", "OptionE175",
             "OptionE225", "OptionE250", "OptionE300", "OptionE350", "OptionE400", "OptionE500", "OptionE750",
             "OptionE1000"},
            {"OptionD10", "OptionD6", "OptionD8", "OptionD12", "OptionD14", "OptionD16", "OptionD18",
             "OptionD20", "OptionD22", "OptionD26", "OptionD30", "OptionD34", "OptionD40"},
        };
        return s;
    }
    static void expectChosen(QWidget* form, const std::vector<const char*>& chosen) {
        // chosen needs one entry for each group, in the same order. Every option must be checked
        // exactly when it is its group's entry: with "OptionE50" as the second entry, the other
        // fourteen spacing options have to be off. The name is wrapped in a QString because
        // comparing two const char* would compare addresses, not texts.
        for (std::size_t g = 0; g < groups().size(); ++g)
            for (const char* option : groups()[g])
                EXPECT_EQ(checked(form, option), QString(option) == chosen[g]) << option;
    }
};

TEST_F(ArmAutoTest, OpensOnItsInitialTextsAndChoices) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    // The title is compared whole, including its leading blanks and the apostrophe, so trimming it
    // in the dialog would fail here.
    EXPECT_EQ(form->windowTitle(), "    'Sauve dans le fichier Lisp");
    struct Control {
        const char* name;
        const char* text;
        const char* frame; // "" : none
    };
    // The numbers in the spacing names are ten times the captions, which are in centimetres:
    // OptionE75 reads "7.5" and OptionE1000 reads "100". The diameter names carry the same number
    // as their caption. Rows with an empty frame are checked for their text only.
    const Control controls[] = {
        {"Frame4", "Schéma de pose", ""},
        {"Check1", "Miroir", "Frame4"},
        {"Label4", "Nappe", "Frame4"},
        {"OptionN1", "I", "Frame4"},
        {"OptionN2", "II", "Frame4"},
        {"OptionN3", "III", "Frame4"},
        {"OptionN4", "IV", "Frame4"},
        {"Frame5", "Enrobage [cm]", ""},
        {"Label8", "Enrobage sup", "Frame5"},
        {"Text2", "3.0", "Frame5"},
        {"Label9", "Enrobage inf", "Frame5"},
        {"Text3", "2.5", "Frame5"},
        {"Label10", "Enrobage tranche de dalle", "Frame5"},
        {"Text4", "2.5", "Frame5"},
        {"Label2", "Ep dalle [cm]", ""},
        {"Text5", "20", ""},
        {"Frame2", "Ecartement [cm]", ""},
        {"OptionE50", "5", "Frame2"},
        {"OptionE75", "7.5", "Frame2"},
        {"OptionE100", "10", "Frame2"},
        {"OptionE125", "12.5", "Frame2"},
        {"OptionE150", "15", "Frame2"},
        {"OptionE175", "17.5", "Frame2"},
        {"OptionE200", "20", "Frame2"},
        {"OptionE225", "22.5", "Frame2"},
        {"OptionE250", "25", "Frame2"},
        {"OptionE300", "30", "Frame2"},
        {"OptionE350", "35", "Frame2"},
        {"OptionE400", "40", "Frame2"},
        {"OptionE500", "50", "Frame2"},
        {"OptionE750", "75", "Frame2"},
        {"OptionE1000", "100", "Frame2"},
        {"Label6", "Autre", "Frame2"},
        {"Text7", "", "Frame2"},
        {"Frame1", "Diamètre", ""},
        {"OptionD6", "6", "Frame1"},
        {"OptionD8", "8", "Frame1"},
        {"OptionD10", "10", "Frame1"},
        {"OptionD12", "12", "Frame1"},
        {"OptionD14", "14", "Frame1"},
        {"OptionD16", "16", "Frame1"},
        {"OptionD18", "18", "Frame1"},
        {"OptionD20", "20", "Frame1"},
        {"OptionD22", "22", "Frame1"},
        {"OptionD26", "26", "Frame1"},
        {"OptionD30", "30", "Frame1"},
        {"OptionD34", "34", "Frame1"},
        {"OptionD40", "40", "Frame1"},
        {"Label3", "Autre", "Frame1"},
        {"Text6", "", "Frame1"},
        {"Text1", "01_01", ""},
        {"Command7", "Appliquer", ""},
        {"Command6", "Sortir", ""},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(caption(form, c.name), utf8(c.text)) << c.name;
        if (*c.frame) {
            EXPECT_TRUE(child(form, c.frame)->isAncestorOf(child(form, c.name))) << c.name;
        }
    }
    for (int i = 1; i <= 5; ++i) {
        const QString button = QStringLiteral("Command%1").arg(i),
                      picture = QStringLiteral("Picture%1").arg(i);
        EXPECT_TRUE(child(form, "Frame4")->isAncestorOf(child<QPushButton>(form, button))) << i;
        EXPECT_TRUE(child(form, "Frame4")->isAncestorOf(child(form, picture))) << i;
    }
    EXPECT_TRUE(child(form, "Frame5")->isAncestorOf(child(form, "Picture6")));
    expectChosen(form, {"OptionN1", "OptionE200", "OptionD10"});
    EXPECT_FALSE(checked(form, "Check1"));
    // No way back to the chooser and no about button: the buttons are the five schemes,
    // "Appliquer" and "Sortir".
    QStringList buttons;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        buttons << b->objectName();
    // Sorting makes the comparison independent of the order in which the buttons were created. It
    // sorts as text, which agrees with the numbers only while they have one digit: a Command10
    // would come right after Command1.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                    "Command7"}));
    // At 15 twips to a pixel this is 553 by 289 pixels. The dialog has no tabs, so all its
    // controls are measured in a single pass.
    expectLaidOutInside(form, QSize(ui::twips(8295), ui::twips(4335)));
    expectNothingWritten();
}

TEST_F(ArmAutoTest, SchemeButtonsSetTheSchemeCode) {
    struct Case {
        std::vector<const char*> clicks;
        const char* code;
    };
    // The last rows click several buttons in turn and expect the code of the last one: Command4,
    // Command2, Command3 must end on "03_01", so the codes replace each other and do not add up.
    const Case cases[] = {
        {{"Command1"}, "01_01"},
        {{"Command2"}, "02_01"},
        {{"Command3"}, "03_01"},
        {{"Command4"}, "04_01"},
        {{"Command5"}, "01_07"},
        {{"Command1", "Command5"}, "01_07"},
        {{"Command5", "Command1"}, "01_01"},
        {{"Command4", "Command2", "Command3"}, "03_01"},
    };
    for (const Case& c : cases) {
        QWidget* form = open();
        ASSERT_NE(form, nullptr);
        // The box opens on "01_01", which is also what Command1 puts there. Without other text
        // typed first, that row would pass even if the button did nothing.
        typeInto(child<QLineEdit>(form, "Text1"), "xx");
        for (const char* button : c.clicks)
            click(child<QPushButton>(form, button));
        EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), c.code) << c.clicks.back();
        // The covers and the rest keep their texts.
        EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), "3.0");
        EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), "2.5");
        EXPECT_EQ(child<QLineEdit>(form, "Text4")->text(), "2.5");
        EXPECT_EQ(child<QLineEdit>(form, "Text5")->text(), "20");
        expectChosen(form, {"OptionN1", "OptionE200", "OptionD10"});
        EXPECT_EQ(window("CArmAutoForm"), form);
        EXPECT_FALSE(ui::ProgramEnd::requested());
        delete form;
        settle();
    }
    EXPECT_TRUE(MessageBox::shown().empty());
    expectNothingWritten();
}

TEST_F(ArmAutoTest, EachOptionGroupKeepsOneChoiceOfItsOwn) {
    struct Case {
        const char* click;
        std::vector<const char*> chosen; // layer, spacing, diameter
    };
    // The dialog is opened once and the rows build on each other, so each shows the state left by
    // the clicks before it. After OptionN3, the click on OptionE1000 must change the spacing
    // alone, and OptionN3 is still expected in the first place.
    const Case cases[] = {
        {"OptionN3", {"OptionN3", "OptionE200", "OptionD10"}},
        {"OptionE1000", {"OptionN3", "OptionE1000", "OptionD10"}},
        {"OptionD40", {"OptionN3", "OptionE1000", "OptionD40"}},
        {"OptionE50", {"OptionN3", "OptionE50", "OptionD40"}},
        {"OptionD6", {"OptionN3", "OptionE50", "OptionD6"}},
        {"OptionN1", {"OptionN1", "OptionE50", "OptionD6"}},
    };
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        click(child<QRadioButton>(form, c.click));
        expectChosen(form, c.chosen);
    }
    click(child<QCheckBox>(form, "Check1"));
    EXPECT_TRUE(checked(form, "Check1"));
    // None of the options nor the mirror box may touch the scheme code, which still reads as it
    // did on opening.
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "01_01");
}

TEST_F(ArmAutoTest, ApplyDoesNothingAndSortirEndsTheProgramWithoutWriting) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    // The thickness and the scheme are changed first, so that "Appliquer" is pressed on a dialog
    // that differs from its opening state; the scheme code is read again afterwards to show that
    // it was kept.
    typeInto(child<QLineEdit>(form, "Text5"), "25");
    click(child<QPushButton>(form, "Command3"));
    click(child<QPushButton>(form, "Command7"));
    settle();
    EXPECT_EQ(window("CArmAutoForm"), form);
    EXPECT_FALSE(ui::ProgramEnd::requested());
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_TRUE(ui::FileDialog::requests().empty());
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), "03_01");
    click(child<QPushButton>(form, "Command6"));
    // The request to end is expected as soon as the click returns, before settle(). The window is
    // looked up only after settle(), once the pending work has been handled.
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    settle();
    EXPECT_EQ(window("CArmAutoForm"), nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    expectNothingWritten();
}

} // namespace
} // namespace zarvel::test
