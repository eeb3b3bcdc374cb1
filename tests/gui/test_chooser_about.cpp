// Start-up dispatch, the module chooser and the about dialog.
#include "app/editors.h"
#include "cli/options.h"
#include "dialogs/about_form.h"
#include "dialogs/choix_form.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/style_picker.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zarvel::test {
namespace {

using ui::MessageBox;

// Tests remove this file to start without legends, or overwrite it with numbered ones. Either has
// to happen before start(), since the window takes its captions while it opens.
std::filesystem::path frenchLegends(const std::filesystem::path& root) {
    return root / "install" / "Lang" / "ZarvelMsg_FRA.txt";
}

// The fixture adds nothing to GuiTest; it only groups the chooser's cases. They share one pattern:
// prepare the files and the message-box answers, call start(), act on the window, then settle()
// before looking up which windows are left. MessageBox, ProgramEnd and ui::context() are reached
// without an object, so their state is shared by whatever runs in the same test.
class ChooserTest : public GuiTest {};

// A keyword counts only when it matches in full and in its exact case: "vtreil" and "VTreil x"
// both lead to the chooser, as does an empty argument.
TEST_F(ChooserTest, KeywordsOpenTheirWindowAndAnythingElseTheChooser) {
    struct Case {
        const char* argument;
        const char* window;
    };
    std::vector<Case> cases = {
        {"VAbout", "CAboutForm"}, {"", "CChoixForm"}, {"vtreil", "CChoixForm"}, {"VTreil x", "CChoixForm"},
    };
    // The editors come from the program's own table, so one added there is covered here without a
    // change. Case keeps bare pointers: keyword and form name must be zero-terminated and must
    // still be valid in the loop below.
    for (const app::EditorEntry& editor : app::builtEditors())
        cases.push_back({editor.keyword.data(), editor.formName});
    for (const Case& c : cases) {
        QWidget* first = start(c.argument);
        ASSERT_NE(first, nullptr) << c.argument;
        EXPECT_EQ(first->objectName(), c.window) << c.argument;
        // Each visible top-level widget marked as a program window adds 1, so a chooser opened
        // behind the requested editor would give 2.
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += w->property("zarvelWindow").toBool() && !w->isHidden();
        EXPECT_EQ(windows, 1) << c.argument;
        // The window must be gone before the next argument is started, or it could be counted
        // again in that round.
        delete first;
        settle();
    }
}

TEST_F(ChooserTest, ShowsTheEightButtonsAndTheThreeThatLeadSomewhereInsideTheWindow) {
    QWidget* chooser = start("");
    const std::pair<const char*, const char*> buttons[] = {
        {"CmdChoixGeneral", "Général"},
        {"CmdChoixArm", "Armature"},
        {"CmdChoixMetal", "Métal"},
        {"CmdChoixMaps", "Maps"},
        {"CmdChoixPrefa", "Armature préfabriquées"},
        {"CmdChoixRipa", "Fi-Ripa"},
        {"CmdChoixTreil", "Treillis"},
        {"Command1", "Liste de fers"},
        {"CmdChoixArmAuto", "Armature automatique"},
        {"CmdChoixAbout", "A propos"},
        {"CmdChoixQuitter", "Quitter"},
    };
    // The chooser's rectangle starts at 0,0 and a child's geometry() is relative to its parent, so
    // the two compare directly as long as the buttons sit straight on the chooser.
    const QRect client = chooser->rect();
    std::vector<QRect> places;
    for (const auto& [name, caption] : buttons) {
        auto* button = child<QPushButton>(chooser, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(client.contains(button->geometry())) << name;
        // The caption must fit in the font really used: a button narrower than its text would show
        // it cut off.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << name;
        // Each button is compared with those already placed, and is itself added only afterwards.
        // That covers each pair once and keeps a button from being found to overlap itself.
        for (const QRect& other : places)
            EXPECT_FALSE(other.intersects(button->geometry())) << name;
        places.push_back(button->geometry());
    }
    // These two buttons count as shown but lie wholly outside the window, so the mouse can't reach
    // them. CommandMAC must stay that way rather than be hidden, since a hidden button would drop
    // out of the Tab chain that AdapterAddressFromTheKeyboard walks.
    for (const char* name : {"CmdChoixCof", "CommandMAC"}) {
        auto* button = child<QPushButton>(chooser, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isHidden()) << name;
        EXPECT_FALSE(client.intersects(button->geometry())) << name;
    }
    // A disabled button takes neither clicks nor keyboard focus, so of the two outside the window
    // only CommandMAC can be used.
    EXPECT_FALSE(child<QPushButton>(chooser, "CmdChoixCof")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(chooser, "CmdChoixNiveaux")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(chooser, "CommandMAC")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(chooser, "Command1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(chooser, "CmdChoixArmAuto")->isEnabled());
}

TEST_F(ChooserTest, RoundTripThroughAnEditorLoadsAfresh) {
    // The saved value 35 and the typed 99 differ on purpose: whichever shows after the round trip
    // tells whether the editor was loaded again or kept its old state.
    writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=35\r\n");
    QWidget* chooser = start("");
    click(child<QPushButton>(chooser, "CmdChoixTreil"));
    settle();
    EXPECT_EQ(window("CChoixForm"), nullptr); // no chooser left behind
    QWidget* editor = window("CTreillisForm");
    ASSERT_NE(editor, nullptr);
    typeInto(child<QLineEdit>(editor, "Text1"), "99");
    // Command1 here is the editor's button that leads back to the chooser; the chooser has another
    // button of the same name, so the parent passed to child() matters.
    click(child<QPushButton>(editor, "Command1"));
    settle();
    EXPECT_EQ(window("CTreillisForm"), nullptr);
    // The chooser has to be looked up again: the first one was closed when the editor opened, and
    // its pointer must not be used any more.
    chooser = window("CChoixForm");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(child<QPushButton>(chooser, "CmdChoixTreil")->text(), "Treillis");
    click(child<QPushButton>(chooser, "CmdChoixTreil"));
    settle();
    editor = window("CTreillisForm");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(child<QLineEdit>(editor, "Text1")->text(), "35"); // var.ini, not what was typed
    // Going back to the chooser is not a save: the typed 99 must not have produced the editor's
    // output file.
    EXPECT_FALSE(std::filesystem::exists(userFolder() / "VAR_TREI.LSP"));
}

TEST_F(ChooserTest, EveryModuleButtonClosesTheChooserAndOpensItsEditor) {
    for (const app::EditorEntry& entry : app::builtEditors()) {
        // The table gives the object name of the chooser's button, so this test ties three things
        // together for an editor: its entry, the button and the form that opens.
        const QString button = QString::fromUtf8(entry.chooserEntry);
        const char* form = entry.formName;
        QWidget* chooser = start("");
        ASSERT_NE(chooser, nullptr);
        click(child<QPushButton>(chooser, button));
        settle();
        EXPECT_EQ(window("CChoixForm"), nullptr) << entry.chooserEntry;
        QWidget* editor = window(form);
        EXPECT_NE(editor, nullptr) << entry.chooserEntry;
        // With the fixture's files in place an editor opens without a question. A message here
        // would mean that a legend or a setting could not be read.
        EXPECT_TRUE(MessageBox::shown().empty()) << entry.chooserEntry;
        delete editor;
        settle();
    }
}

TEST_F(ChooserTest, QuitEndsTheProgramEvenWithTheAboutDialogOpen) {
    QWidget* chooser = start("");
    click(child<QPushButton>(chooser, "CmdChoixAbout"));
    // The second click must bring up the dialog already open, not another one; the count below
    // expects 1.
    click(child<QPushButton>(chooser, "CmdChoixAbout"));
    int abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        abouts += w->objectName() == "CAboutForm" && !w->isHidden();
    EXPECT_EQ(abouts, 1);
    // The chooser stays enabled, so the dialog doesn't block it, and the quit button can be
    // clicked while the dialog is open.
    EXPECT_TRUE(chooser->isEnabled());
    click(child<QPushButton>(chooser, "CmdChoixQuitter"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    settle();
    EXPECT_EQ(window("CAboutForm"), nullptr);
}

TEST_F(ChooserTest, AdapterAddressFromTheKeyboard) {
    QWidget* chooser = start("");
    activate(chooser);
    // Tab through the focus chain until the off-area button has the focus.
    auto* mac = child<QPushButton>(chooser, "CommandMAC");
    // The limit of 30 turns a button missing from the focus chain into a failed assertion instead
    // of an endless loop. Keys go to the widget that has the focus, or to the chooser while none
    // has it.
    for (int i = 0; i < 30 && !mac->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : chooser, Qt::Key_Tab);
    ASSERT_TRUE(mac->hasFocus());
    QTest::keyClick(mac, Qt::Key_Space);
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    // The pattern is anchored at both ends, so the message is the address alone: six pairs of
    // upper-case hexadecimal digits with single spaces between, 6 * 2 + 5 = 17 characters.
    EXPECT_TRUE(MessageBox::shown()[0].text.contains(QRegularExpression("^[0-9A-F]{2}( [0-9A-F]{2}){5}$")))
        << MessageBox::shown()[0].text.toStdString();
}

TEST_F(ChooserTest, WithoutLegendFileSaysItOnceAndAsksForTheCaptionFirst) {
    std::filesystem::remove(frenchLegends(dir_.path()));
    // Only one message is expected, but many answers are given, so a program that asked once per
    // legend would get as far as the count check below.
    for (int i = 0; i < 100; ++i)
        MessageBox::setNextAnswer(MessageBox::Answer::No);
    QWidget* chooser = start("");
    ASSERT_NE(chooser, nullptr);
    // The comparison covers order and repeats. 453 stands twice, first for the window title and
    // then for CmdChoixArm; the other eight numbers belong to one button each, as
    // EachControlShowsItsOwnLegend pairs them. Reordering the chooser's lookups changes this list.
    const std::vector<int> expected = {453, 715, 453, 1934, 688, 714, 711, 804, 713, 712};
    EXPECT_EQ(ui::context().legendRequests(), expected);
    expectOneLegendFileMessage(frenchLegends(dir_.path()), "est introuvable");
    // The window shows its design captions, not a row of blank buttons.
    EXPECT_EQ(chooser->windowTitle(), "Zarvel");
    // This goes over all the push buttons, also those that ask for no legend, such as
    // CmdChoixArmAuto.
    for (QPushButton* button : chooser->findChildren<QPushButton*>())
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
    EXPECT_EQ(child<QPushButton>(chooser, "CmdChoixTreil")->text(), "Treillis");
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

TEST_F(ChooserTest, EachControlShowsItsOwnLegend) {
    // Legend n reads "L" and its number, so 715 shows as "L715" and a swapped number is seen at
    // once. The file must reach past 1934, the highest number the chooser asks for; a shorter one
    // would bring up the legend file message.
    writeNumberedLegends(frenchLegends(dir_.path()), 2000);
    QWidget* chooser = start("");
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(chooser->windowTitle(), "L453");
    // Only buttons that take a legend are listed. Command1 and CmdChoixArmAuto are left out,
    // because no number is requested for them.
    const std::pair<const char*, const char*> buttons[] = {
        {"CmdChoixGeneral", "L715"}, {"CmdChoixArm", "L453"},   {"CmdChoixPrefa", "L1934"},
        {"CmdChoixTreil", "L688"},   {"CmdChoixRipa", "L714"},  {"CmdChoixMetal", "L711"},
        {"CmdChoixMaps", "L804"},    {"CmdChoixAbout", "L713"}, {"CmdChoixQuitter", "L712"},
    };
    for (const auto& [name, caption] : buttons) {
        auto* button = child<QPushButton>(chooser, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption) << name;
    }
}

class AboutTest : public GuiTest {};

TEST_F(AboutTest, VersionLinesAndLegends) {
    struct Case {
        const char* acad;
        const char* line;
    };
    // An empty version in zarvel.ini must still give a full line, with 202x in place of the year.
    // The ini is written before start(), as the dialog reads it while opening.
    for (const Case& c : {Case{"2021", "Autocad version 2021"}, Case{"", "Autocad version 202x"}}) {
        writeZarvelIni(user_, c.acad);
        QWidget* about = start("VAbout");
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), "About");
        EXPECT_EQ(child<QLabel>(about, "txt_about_0")->text(), "Variables");
        EXPECT_EQ(child<QLabel>(about, "txt_about_4")->text(),
                  QString::fromUtf8("Ce produit a été développé par"));
        // The product's own line reads 202x in both rounds: it does not follow the AutoCAD version
        // set in zarvel.ini.
        EXPECT_EQ(child<QLabel>(about, "txt_about_8")->text(), "Zarvel  version 202x");
        EXPECT_EQ(child<QLabel>(about, "txt_about_9")->text(), c.line);
        delete about;
        settle();
    }
}

TEST_F(AboutTest, WithoutLegendFileSaysItOnceAndAsksForTheButtonFirst) {
    std::filesystem::remove(frenchLegends(dir_.path()));
    for (int i = 0; i < 100; ++i)
        MessageBox::setNextAnswer(MessageBox::Answer::No);
    QWidget* about = start("VAbout");
    ASSERT_NE(about, nullptr);
    // The button's legend, 698, is asked for first, then 700, 702 and 703 for the labels
    // txt_about_4, txt_about_8 and txt_about_9. The order is part of the check.
    const std::vector<int> expected = {698, 700, 702, 703};
    EXPECT_EQ(ui::context().legendRequests(), expected);
    expectOneLegendFileMessage(frenchLegends(dir_.path()), "est introuvable");
    EXPECT_EQ(child<QPushButton>(about, "Command1")->text(), QString::fromUtf8("Info système"));
    EXPECT_EQ(child<QLabel>(about, "txt_about_4")->text(), QString::fromUtf8("Ce produit a été développé par"));
    EXPECT_EQ(child<QLabel>(about, "txt_about_8")->text(), "Zarvel  version 202x");
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

TEST_F(AboutTest, EachControlShowsItsOwnLegend) {
    writeNumberedLegends(frenchLegends(dir_.path()), 2000);
    QWidget* about = start("VAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(child<QPushButton>(about, "Command1")->text(), "L698");
    EXPECT_EQ(child<QLabel>(about, "txt_about_4")->text(), "L700");
    // A legend replaces only the words of a version line; the program adds the version after it.
    // So 702 gives "L702 202x", and 703 gives "L703 2021" with the version in the fixture's
    // zarvel.ini.
    EXPECT_EQ(child<QLabel>(about, "txt_about_8")->text(), "L702 202x");
    EXPECT_EQ(child<QLabel>(about, "txt_about_9")->text(), "L703 2021");
}

TEST_F(AboutTest, EscapeClosesIt) {
    QWidget* about = start("VAbout");
    activate(about);
    QTest::keyClick(about, Qt::Key_Escape);
    settle();
    EXPECT_EQ(window("CAboutForm"), nullptr);
}

TEST_F(AboutTest, SystemInformationButtonOnlyWhenTheProgramExists) {
    QWidget* about = start("VAbout");
    EXPECT_FALSE(child<QPushButton>(about, "Command1")->isEnabled());
    delete about;
    settle();
    // The path is set between two dialogs because the button's state is checked on a freshly
    // opened one: disabled without a program, enabled with one.
    ui::Shell::setSystemInfoProgramForTest(QStringLiteral("/opt/sysinfo"));
    about = start("VAbout");
    auto* info = child<QPushButton>(about, "Command1");
    EXPECT_TRUE(info->isEnabled());
    click(info);
    ASSERT_EQ(ui::Shell::started().size(), 1u);
    EXPECT_EQ(ui::Shell::started()[0].program, "/opt/sysinfo");
    EXPECT_EQ(window("CAboutForm"), about); // the dialog stays open
}

TEST_F(AboutTest, OkClosesOnlyTheAboutDialogAndTheEditorKeepsItsText) {
    QWidget* editor = start("VTreil");
    typeInto(child<QLineEdit>(editor, "Text1"), "44");
    // Two clicks again, this time from an editor: after a single OK no about dialog may be left.
    click(child<QPushButton>(editor, "cmdAbout"));
    click(child<QPushButton>(editor, "cmdAbout"));
    QWidget* about = window("CAboutForm");
    ASSERT_NE(about, nullptr);
    click(child<QPushButton>(about, "CmdOK"));
    settle();
    EXPECT_EQ(window("CAboutForm"), nullptr);
    // The same window object must still be there, not a new one, and the typed 44 still in it.
    // This dialog's OK ends nothing but the dialog, while an editor's CmdOK ends the program.
    EXPECT_EQ(window("CTreillisForm"), editor);
    EXPECT_EQ(child<QLineEdit>(editor, "Text1")->text(), "44");
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

class StartupTest : public GuiTest {};

TEST_F(StartupTest, MissingLegendFileSaidOnceAndNoContinuesWithDesignCaptions) {
    std::filesystem::remove(dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt");
    // One No is enough here, since the question must come once however many captions lack a
    // legend.
    MessageBox::setNextAnswer(MessageBox::Answer::No);
    QWidget* chooser = start("");
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_TRUE(MessageBox::shown()[0].text.contains(QString::fromUtf8("ZarvelMsg_FRA.txt est introuvable")))
        << MessageBox::shown()[0].text.toStdString();
    EXPECT_EQ(child<QPushButton>(chooser, "CmdChoixTreil")->text(), "Treillis");
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

// Without its legend file (missing, or of one line), an editor leaves blank nothing that
// the legends fill: every tab title and every caption shows, in the design's words in the
// user's language (English here); the message names the cause and agrees with its number.
TEST_F(StartupTest, WithoutLegendsEveryEditorShowsItsDesignCaptions) {
    // Returns the names of what shows no text, so that a failure lists the controls concerned.
    // Text of spaces alone counts as blank. Controls that share a name, or have none, take one
    // entry between them.
    const auto blanks = [](QWidget* form) {
        std::set<std::string> blank;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            QString text;
            // A style picker is a button too, but is left out of the check: it fails this
            // condition, is neither group box nor label, and so ends in the final else.
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<ui::StylePicker*>(w))
                text = b->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(w))
                text = frame->title();
            else if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else
                continue;
            if (text.trimmed().isEmpty())
                blank.insert(w->objectName().toStdString());
        }
        if (auto* tabs = form->findChild<QTabWidget*>("SSTab1"))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).trimmed().isEmpty())
                    blank.insert("tab " + std::to_string(i));
        if (form->windowTitle().isEmpty())
            blank.insert("window title");
        return blank;
    };
    const std::filesystem::path legends = dir_.path() / "install" / "Lang" / "ZarvelMsg_ENG.txt";
    // The two faults must be told apart in the message: no file at all, and a file with a single
    // line, where the wording has to be in the singular.
    const struct {
        const char* file; // nullptr: no file
        const char* said;
    } faults[] = {{nullptr, "not found"}, {"only line\r\n", "has only one line"}};
    for (const app::EditorEntry& editor : app::builtEditors()) {
        const QString keyword = QString::fromUtf8(editor.keyword.data(), editor.keyword.size());
        SCOPED_TRACE(keyword.toStdString());
        // The previous editor's round ended with a broken legend file, so the real one is put back
        // before this editor's reference window is opened.
        std::filesystem::copy_file(sourceDir() / "data" / "Lang" / "ZarvelMsg_ENG.txt", legends,
                                   std::filesystem::copy_options::overwrite_existing);
        writeBytes(varIni(), "[Var_gene]\r\nx_lang=ENG\r\n");
        ui::context().reset();
        QWidget* withLegends = start(keyword);
        ASSERT_NE(withLegends, nullptr);
        // Steps through the tabs one at a time up to the last: with four tabs and the first one
        // current it shows 1, 2 and 3. A form without tabs skips the loop. Captions set only when
        // a page is first shown are then in place before the check.
        for (auto* tabs = withLegends->findChild<QTabWidget*>("SSTab1"); tabs && tabs->currentIndex() + 1 < tabs->count();)
            tabs->setCurrentIndex(tabs->currentIndex() + 1);
        // Some controls may be blank even with good legends. This set is the reference: the
        // broken-file windows must match it exactly, with nothing more blank and nothing less.
        const std::set<std::string> blankAnyway = blanks(withLegends);
        delete withLegends;
        settle();
        for (const auto& fault : faults) {
            SCOPED_TRACE(fault.said);
            // The file is removed in both cases and written again only when the fault has content,
            // so a null entry leaves it missing.
            std::filesystem::remove(legends);
            if (fault.file)
                writeBytes(legends, fault.file);
            // Context and message list are both cleared before each start; otherwise legends
            // already loaded could hide the fault, and the last round's message would spoil the
            // count of 1.
            ui::context().reset();
            MessageBox::clearShown();
            for (int i = 0; i < 100; ++i)
                MessageBox::setNextAnswer(MessageBox::Answer::No);
            QWidget* form = start(keyword);
            ASSERT_NE(form, nullptr);
            for (auto* tabs = form->findChild<QTabWidget*>("SSTab1"); tabs && tabs->currentIndex() + 1 < tabs->count();)
                tabs->setCurrentIndex(tabs->currentIndex() + 1);
            EXPECT_EQ(blanks(form), blankAnyway);
            ASSERT_EQ(MessageBox::shown().size(), 1u);
            EXPECT_TRUE(MessageBox::shown()[0].text.contains(fault.said)) << MessageBox::shown()[0].text.toStdString();
            delete form;
            settle();
            ui::ProgramEnd::reset();
        }
    }
    // The editors above were opened in English and the language outlives their windows; the other
    // tests compare with French captions.
    ui::useLanguage("FRA");
}

// Yes is the answer that stops the program: no window is returned, and the exit status is not 0,
// unlike after the chooser's quit button.
TEST_F(StartupTest, YesToTheLegendQuestionEndsTheProgram) {
    std::filesystem::remove(dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt");
    MessageBox::setNextAnswer(MessageBox::Answer::Yes);
    EXPECT_EQ(start("VTreil"), nullptr);
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_NE(ui::ProgramEnd::status(), 0);
    EXPECT_EQ(MessageBox::shown().size(), 1u);
}

TEST_F(StartupTest, LanguageComesFromTheGeneralVariables) {
    // x_lang picks the legend file by its code: ENG leads to ZarvelMsg_ENG.txt. The file is kept
    // to two lines so that the message about it proves which one was opened.
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=ENG\r\n");
    writeBytes(dir_.path() / "install" / "Lang" / "ZarvelMsg_ENG.txt", "0001 One\r\n0002 Two\r\n");
    start("");
    // The English file is loaded: it is too short for the chooser, which asks about it.
    ASSERT_FALSE(MessageBox::shown().empty());
    EXPECT_TRUE(MessageBox::shown()[0].text.contains("ZarvelMsg_ENG.txt"));
}

// Started without zarvel.ini (from a desktop's menu, before anyone made one), the program
// has no user, so no user's language: it asks in the session's language, as the command
// line speaks; No opens the window asked for with its built-in captions in that language,
// and no window then asks about the legend file, whose folder only zarvel.ini could name.
TEST_F(StartupTest, WithoutZarvelIniTheSessionsLanguageAndNoBlankWindow) {
    struct Session {
        const char* lcAll;
        const char* lcMessages;
        const char* code;       // the language the program speaks then
        const char* said;       // in the question
        const char* treillis;   // the chooser's welded-mesh button
        const char* language;   // the general editor's language option
    };
    // A null lcAll leaves the choice to LC_MESSAGES, as in the Italian row. A language without a
    // translation, such as Spanish, falls back to English, like the C locale.
    std::vector<Session> sessions = {
        {"de_DE.UTF-8", nullptr, "DEU", "kann nicht gelesen werden", "Betonstahlmatten", "Option5_2"},
        {nullptr, "it_IT.UTF-8", "ITA", "non può essere letto", "Rete elettrosaldata", "Option5_3"},
        {"fr_FR.UTF-8", nullptr, "FRA", "ne peut pas être lu", "Treillis", "Option5_0"},
        {"C", nullptr, "ENG", "cannot be read", "Welded mesh", "Option5_1"},     // a server's locale
        {"es_ES.UTF-8", nullptr, "ENG", "cannot be read", "Welded mesh", "Option5_1"}, // no translation
    };
#ifdef _WIN32
    // Windows names the session's language by its display language, not by the environment:
    // the session of this machine, whichever it is.
    const std::string spoken = app::cli::reportLanguage({}, true);
    std::erase_if(sessions, [&](const Session& s) { return s.code != spoken || !s.lcAll; });
    // English matches both the C and the Spanish row, and one is enough because the environment is
    // not set here. The minimum keeps resize() from adding an empty row when nothing matched,
    // which the assertion below would take for a match.
    sessions.resize(std::min<std::size_t>(sessions.size(), 1));
    ASSERT_EQ(sessions.size(), 1u) << spoken;
#endif
    std::filesystem::remove(dir_.path() / "windows" / "zarvel.ini");
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.lcAll ? session.lcAll : session.lcMessages);
#ifndef _WIN32
        setEnvironment("LC_ALL", session.lcAll);
        setEnvironment("LC_MESSAGES", session.lcMessages);
#endif
        ui::context().reset();
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QWidget* chooser = start("");
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        const QString question = MessageBox::shown()[0].text;
        EXPECT_TRUE(question.contains(QString::fromUtf8(session.said))) << question.toStdString();
        EXPECT_TRUE(question.contains("zarvel.ini")) << question.toStdString();
        EXPECT_EQ(chooser->windowTitle(), "Zarvel");
        for (QPushButton* button : chooser->findChildren<QPushButton*>())
            EXPECT_FALSE(button->text().trimmed().isEmpty()) << button->objectName().toStdString();
        EXPECT_EQ(child<QPushButton>(chooser, "CmdChoixTreil")->text(), QString::fromUtf8(session.treillis));

        // An editor chosen there says nothing more, shows its captions, and its language
        // is the one the windows speak.
        click(child<QPushButton>(chooser, "CmdChoixGeneral"));
        settle();
        QWidget* general = window("CGeneralForm");
        ASSERT_NE(general, nullptr);
        // The count still includes the question asked at start-up, so 1 means that opening the
        // editor added none.
        EXPECT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_FALSE(general->windowTitle().isEmpty());
        EXPECT_FALSE(child<QPushButton>(general, "CmdOK")->text().isEmpty());
        ASSERT_NE(child<QAbstractButton>(general, session.language), nullptr);
        // The language found from the session must also arrive in the editor's data, not just in
        // its captions: the matching option is already checked.
        EXPECT_TRUE(child<QAbstractButton>(general, session.language)->isChecked());
        EXPECT_FALSE(ui::ProgramEnd::requested());
        delete general;
        settle();
    }
    // The environment belongs to the whole process, so the last row's Spanish must not stay behind
    // for later tests.
    setEnvironment("LC_ALL", "C");
    setEnvironment("LC_MESSAGES", nullptr);
    ui::useLanguage("FRA");
}

// With zarvel.ini the user's language rules, whatever the session's: a user without x_lang
// has the add-on's French, as on every workstation.
TEST_F(StartupTest, WithZarvelIniTheSessionsLanguageDoesNotCount) {
    // German is in force only while the program starts. It is taken back before the first
    // assertion, so a failure can't leave it set for later tests.
    setEnvironment("LC_ALL", "de_DE.UTF-8");
    QWidget* chooser = start("");
    setEnvironment("LC_ALL", "C");
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_NE(child<QPushButton>(chooser, "CmdChoixTreil")->text(), "Betonstahlmatten");
    EXPECT_EQ(ui::context().store.slot("Var_gene", "x_lang").render('.'), "FRA");
}

} // namespace
} // namespace zarvel::test

namespace zarvel::test {
namespace {

// The program's own event loop: it ends when the last window is closed by its close
// box, and not while another window is open.
class LifetimeTest : public GuiTest {
  protected:
    // Runs the event loop until the program ends (or, should it hang, a minute passes:
    // then 99).
    static int runLoop() {
        // 99 differs from the 0 and 1 the tests expect, so a loop that hangs fails its comparison
        // instead of stalling the run.
        QTimer::singleShot(60'000, qApp, [] { QCoreApplication::exit(99); });
        return QCoreApplication::exec();
    }
};

TEST_F(LifetimeTest, ClosingTheLastWindowEndsTheProgram) {
    QWidget* about = start("VAbout");
    ASSERT_NE(about, nullptr);
    // A zero timer fires only once the loop runs. Closing the window directly would come before
    // exec(), when there is no loop yet for the last window to end.
    QTimer::singleShot(0, about, &QWidget::close);
    EXPECT_EQ(runLoop(), 0);
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

TEST_F(LifetimeTest, ClosingTheEditorKeepsTheAboutDialogAndWritesNothing) {
    QWidget* editor = start("VTreil");
    typeInto(child<QLineEdit>(editor, "Text1"), "12");
    click(child<QPushButton>(editor, "cmdAbout"));
    QWidget* about = window("CAboutForm");
    ASSERT_NE(about, nullptr);
    bool aboutAlone = false;
    // The editor closes first, and the about dialog is looked at 50 ms later. If closing the
    // editor ended the loop, the second timer would not fire and aboutAlone would stay false. The
    // lambda may hold locals by reference because runLoop() returns before they go.
    QTimer::singleShot(0, editor, &QWidget::close);
    QTimer::singleShot(50, qApp, [&] {
        aboutAlone = window("CAboutForm") == about && window("CTreillisForm") == nullptr;
        about->close();
    });
    EXPECT_EQ(runLoop(), 0);
    EXPECT_TRUE(aboutAlone);
    // Closing by the window's close box discards the typed 12: no output file may appear.
    EXPECT_FALSE(std::filesystem::exists(userFolder() / "VAR_TREI.LSP"));
}

TEST_F(LifetimeTest, OkEndsTheLoopWithStatusZeroAndAFailedSaveWithAnother) {
    QWidget* editor = start("VMetal");
    QTimer::singleShot(0, editor, [editor] { child<QPushButton>(editor, "CmdOK")->click(); });
    EXPECT_EQ(runLoop(), 0);
    // The first OK has left its end request behind; it is cleared so that the second run gives its
    // own status.
    ui::ProgramEnd::reset();
    // Without the user's folder the save has nowhere to write. OK must then end the loop with 1,
    // so that the caller can tell a failed save from a good one.
    std::filesystem::remove_all(userFolder());
    editor = start("VMetal");
    QTimer::singleShot(0, editor, [editor] { child<QPushButton>(editor, "CmdOK")->click(); });
    EXPECT_EQ(runLoop(), 1);
}

} // namespace
} // namespace zarvel::test
