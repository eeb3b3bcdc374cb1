// How the editors and the chooser answer the user: a refused box, Annuler and the close
// box, values the user cannot see, the keyboard, the focus and the lists' entry boxes.
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;
using ui::MessageBox;

class WindowBehaviourTest : public GuiTest {
  protected:
    static QTabWidget* tabs(QWidget* form) { return child<QTabWidget>(form, "SSTab1"); }
    static void clickTab(QWidget* form, int index) {
        QTabBar* bar = tabs(form)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // The number message, n times in all, each naming the box by its caption.
    static void expectNumberMessages(std::size_t n, const std::string& where, QWidget* box) {
        ASSERT_EQ(MessageBox::shown().size(), n) << where;
        const QString caption = ui::boxCaption(box);
        EXPECT_FALSE(caption.isEmpty()) << where;
        for (const MessageBox::Shown& shown : MessageBox::shown()) {
            EXPECT_EQ(shown.text, caption + QStringLiteral("\n\n") + ui::context().legend(790)) << where;
            EXPECT_EQ(shown.near, box) << where;
        }
    }
    bool anyFileWritten() const {
        return fs::exists(varIni()) || fs::exists(userFolder() / "VAR_TREI.LSP") ||
               fs::exists(userFolder() / "VAR_GENE.LSP");
    }
    // The widgets the Tab key reaches from the focus, in order, once round the window.
    static std::vector<QWidget*> tabCycle(QWidget* form) {
        std::vector<QWidget*> seen;
        for (int i = 0; i < 200; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (!seen.empty() && focus == seen.front()))
                break;
            seen.push_back(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        (void)form;
        return seen;
    }
};

// Whatever the user does while a box holds refused text, the number message shows once,
// the box's tab comes to the front, the focus goes into the box with its text selected,
// and the action does not take place; doing it again shows the message again.
TEST_F(WindowBehaviourTest, EveryActionMeetsTheRefusedBoxTheSameWay) {
    struct Case {
        const char* action;
        std::function<void(QWidget*)> act;
        std::function<bool(QWidget*)> tookPlace;
    };
    const Case cases[] = {
        {"OK", [](QWidget* f) { click(child<QPushButton>(f, "CmdOK")); },
         [](QWidget*) { return ui::ProgramEnd::requested(); }},
        {"Choisir", [](QWidget* f) { click(child<QPushButton>(f, "Command1")); },
         [](QWidget*) { return window("CChoixForm") != nullptr; }},
        {"A propos", [](QWidget* f) { click(child<QPushButton>(f, "cmdAbout")); },
         [](QWidget*) { return window("CAboutForm") != nullptr; }},
        {"another tab's title", [](QWidget* f) { clickTab(f, 1); },
         [](QWidget* f) { return tabs(f)->currentIndex() != 0; }},
        {"Ctrl+Tab",
         [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); },
         [](QWidget* f) { return tabs(f)->currentIndex() != 0; }},
        {"a picker", [](QWidget* f) { click(child(f, "Image2")); },
         [](QWidget* f) { return look(f, "Image2") == ui::StylePicker::Look::Chosen; }},
        {"Enter", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         [](QWidget*) { return ui::ProgramEnd::requested(); }},
        {"Tab", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
         [](QWidget* f) { return !child<QLineEdit>(f, "Text3")->hasFocus(); }},
    };
    for (const Case& c : cases) {
        QWidget* form = openEditor("VTreil", "CTreillisForm");
        ASSERT_NE(form, nullptr) << c.action;
        auto* box = child<QLineEdit>(form, "Text3");
        typeInto(box, "abc");
        MessageBox::clearShown();
        for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
            const std::string where = std::string(c.action) + " #" + std::to_string(attempt);
            c.act(form);
            settle();
            expectNumberMessages(attempt, where, box);
            EXPECT_FALSE(c.tookPlace(form)) << where;
            EXPECT_EQ(tabs(form)->currentIndex(), 0) << where;
            EXPECT_TRUE(box->hasFocus()) << where;
            EXPECT_EQ(box->selectedText(), "abc") << where;
        }
        EXPECT_FALSE(anyFileWritten()) << c.action;
        delete form;
        settle();
        ui::ProgramEnd::reset();
    }
}

// A box left with a refused text on one tab, the user clicking the title of another tab
// and then OK: the box's tab is shown with the message each time, never a silent button.
TEST_F(WindowBehaviourTest, RefusedBoxOnAnotherTabIsBroughtBack) {
    QWidget* form = openEditor("VArm", "CArmatureForm");
    auto* box = child<QLineEdit>(form, "Text22"); // "Pastille"
    int boxTab = -1;
    for (int i = 0; i < tabs(form)->count(); ++i)
        if (tabs(form)->widget(i)->isAncestorOf(box))
            boxTab = i;
    ASSERT_GT(boxTab, 0);
    tabs(form)->setCurrentIndex(boxTab);
    typeInto(box, "x1");
    MessageBox::clearShown();
    clickTab(form, 0);
    expectNumberMessages(1, "tab title", box);
    EXPECT_EQ(tabs(form)->currentIndex(), boxTab);
    click(child<QPushButton>(form, "CmdOK"));
    expectNumberMessages(2, "OK", box);
    EXPECT_EQ(tabs(form)->currentIndex(), boxTab);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "x1");
    EXPECT_FALSE(ui::ProgramEnd::requested());
}

// A refusal names its box as the eye reads it: a caption that goes on from its frame's
// title ("Couleurs" over "de la flèche") is said with it; a whole caption alone.
TEST_F(WindowBehaviourTest, ARefusalNamesItsBoxAsTheEyeReadsIt) {
    QWidget* form = openEditor("VArm", "CArmatureForm");
    const struct {
        const char* box;
        const char* named;
    } cases[] = {{"Text13", "Couleur de la flèche"}, {"Text22", "Facteur d'insertion"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = child<QLineEdit>(form, c.box);
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < tabs(form)->count(); ++i)
            if (tabs(form)->widget(i)->isAncestorOf(box))
                clickTab(form, i);
        typeInto(box, "x1");
        MessageBox::clearShown();
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_TRUE(MessageBox::shown()[0].text.startsWith(QString::fromUtf8(c.named) + "\n\n"))
            << MessageBox::shown()[0].text.toStdString();
        typeInto(box, "3");
        QTest::keyClick(box, Qt::Key_Tab);
    }
}

// Annuler, Escape and the window's close box end the editor whatever a box holds, with no
// message and nothing written.
TEST_F(WindowBehaviourTest, CancelEscapeAndTheCloseBoxAlwaysEndTheEditor) {
    struct Case {
        const char* how;
        std::function<void(QWidget*)> act;
        bool endsProgram;
    };
    const Case cases[] = {
        {"Annuler", [](QWidget* f) { click(child<QPushButton>(f, "CmdCancel")); }, true},
        {"Escape", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, true},
        {"close box", [](QWidget* f) { f->close(); }, false},
    };
    for (const Case& c : cases) {
        for (const char* typed : {"abc", "-5"}) {
            const std::string where = std::string(c.how) + " " + typed;
            QWidget* form = openEditor("VTreil", "CTreillisForm");
            ASSERT_NE(form, nullptr) << where;
            typeInto(child<QLineEdit>(form, "Text3"), typed);
            MessageBox::clearShown();
            c.act(form);
            settle();
            EXPECT_TRUE(MessageBox::shown().empty()) << where;
            EXPECT_EQ(window("CTreillisForm"), nullptr) << where;
            EXPECT_EQ(ui::ProgramEnd::requested(), c.endsProgram) << where;
            if (c.endsProgram) {
                EXPECT_EQ(ui::ProgramEnd::status(), 0) << where;
            }
            EXPECT_FALSE(anyFileWritten()) << where;
            ui::ProgramEnd::reset();
        }
    }
}

// A stored value in a control the user cannot see, which its LISP line would carry as
// code: OK names the key, the value and var.ini and offers the default. Yes saves the
// default in both files; No writes nothing and leaves the window open.
TEST_F(WindowBehaviourTest, UnseenValueThatStopsOkOffersItsDefault) {
    struct Case {
        const char* key;
        const char* stored;
        const char* lispLine; // with the default
    };
    const Case cases[] = {
        {"x_ht_gcc", "3,5", "(setq x_ht_gcc 3.5) ;Hauteur du style GCC"},
        {"osmocfg1", "0) (startapp \"calc\"", "(setq osmocfg1 0) ;"},
    };
    for (const Case& c : cases) {
        for (const MessageBox::Answer answer : {MessageBox::Answer::No, MessageBox::Answer::Yes}) {
            const bool yes = answer == MessageBox::Answer::Yes;
            const std::string where = std::string(c.key) + (yes ? " yes" : " no");
            const std::string before = std::string("[Var_gene]\r\n") + c.key + "=" + c.stored + "\r\n";
            writeBytes(varIni(), before);
            fs::remove(userFolder() / "VAR_GENE.LSP");
            ui::context().reset();
            QWidget* form = openEditor("VGene", "CGeneralForm");
            ASSERT_NE(form, nullptr) << where;
            MessageBox::clearShown();
            MessageBox::setNextAnswer(answer);
            click(child<QPushButton>(form, "CmdOK"));
            settle();
            ASSERT_EQ(MessageBox::shown().size(), 1u) << where;
            const MessageBox::Shown& asked = MessageBox::shown()[0];
            EXPECT_EQ(asked.buttons, MessageBox::Buttons::YesNo) << where;
            EXPECT_TRUE(asked.text.contains(c.key)) << where;
            EXPECT_TRUE(asked.text.contains(QString::fromUtf8(c.stored))) << where;
            EXPECT_TRUE(asked.text.contains("var.ini")) << where;
            EXPECT_EQ(ui::ProgramEnd::requested(), yes) << where;
            if (yes) {
                const std::string lisp = readBytes(userFolder() / "VAR_GENE.LSP");
                EXPECT_NE(lisp.find(c.lispLine), std::string::npos) << where;
                EXPECT_EQ(lisp.find(c.stored), std::string::npos) << where;
                const std::string ini = readBytes(varIni());
                EXPECT_EQ(ini.find(c.stored), std::string::npos) << where;
            } else {
                EXPECT_EQ(window("CGeneralForm"), form) << where;
                EXPECT_FALSE(fs::exists(userFolder() / "VAR_GENE.LSP")) << where;
                EXPECT_EQ(readBytes(varIni()), before) << where;
                delete form;
            }
            settle();
            ui::ProgramEnd::reset();
        }
    }
}

// The Tab key never reaches a control beyond the window's visible area (the general
// editor's carried boxes, the welded-mesh editor's other makes); they keep their values.
TEST_F(WindowBehaviourTest, OffAreaControlsAreNoTabStops) {
    for (const char* keyword : {"VGene", "VTreil"}) {
        ui::context().reset();
        QWidget* form = start(keyword);
        ASSERT_NE(form, nullptr) << keyword;
        activate(form);
        QWidget* offArea = child(form, "offArea");
        ASSERT_NE(offArea, nullptr);
        ASSERT_FALSE(offArea->findChildren<QWidget*>().isEmpty());
        for (QWidget* w : offArea->findChildren<QWidget*>())
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << keyword << " " << w->objectName().toStdString();
        for (int tab = 0; tab < tabs(form)->count(); ++tab) {
            clickTab(form, tab);
            QWidget* page = tabs(form)->currentWidget();
            for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
                if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
            for (QWidget* reached : tabCycle(form))
                EXPECT_TRUE(form->rect().contains(reached->mapTo(form, QPoint(0, 0))))
                    << keyword << " tab " << tab << ": " << reached->objectName().toStdString();
        }
        delete form;
        settle();
    }
    // Still loaded and saved.
    writeBytes(varIni(), "[Var_treil]\r\nch_artec=3\r\n");
    ui::context().reset();
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    EXPECT_TRUE(child<QAbstractButton>(form, "Option6")->isChecked());
    ok(form);
    EXPECT_NE(readBytes(userFolder() / "VAR_TREI.LSP").find("(setq ch_artec 3) ;"), std::string::npos);
}

// At open the focus is in the first field of the tab shown; Tab goes through the page's
// fields, then OK and Annuler, then the other two buttons.
TEST_F(WindowBehaviourTest, FocusStartsInThePageAndTheButtonsComeLast) {
    struct Case {
        const char* keyword;
        const char* form;
        const char* firstField;
        const char* chooser;
    };
    const Case cases[] = {
        {"VTreil", "CTreillisForm", "Image1", "Command1"},
        {"VGene", "CGeneralForm", "Text5", "Command7"},
        {"VArm", "CArmatureForm", nullptr, "Command2"},
    };
    for (const Case& c : cases) {
        ui::context().reset();
        QWidget* form = openEditor(c.keyword, c.form);
        ASSERT_NE(form, nullptr) << c.keyword;
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.keyword;
        EXPECT_TRUE(tabs(form)->currentWidget()->isAncestorOf(focus)) << c.keyword;
        if (c.firstField) {
            EXPECT_EQ(focus->objectName(), c.firstField) << c.keyword;
        }
        const std::vector<QWidget*> cycle = tabCycle(form);
        ASSERT_GE(cycle.size(), 6u) << c.keyword;
        const std::vector<std::string> expectedEnd = {"CmdOK", "CmdCancel", c.chooser, "cmdAbout",
                                                      "cmdHistory"};
        const auto buttons = static_cast<std::ptrdiff_t>(expectedEnd.size());
        std::vector<std::string> end;
        for (auto it = cycle.end() - buttons; it != cycle.end(); ++it)
            end.push_back((*it)->objectName().toStdString());
        EXPECT_EQ(end, expectedEnd) << c.keyword;
        for (auto it = cycle.begin(); it != cycle.end() - buttons; ++it)
            EXPECT_TRUE(tabs(form)->currentWidget()->isAncestorOf(*it)) << c.keyword;
        // Ctrl+Tab still changes the tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs(form)->currentIndex(), 1) << c.keyword;
        delete form;
        settle();
    }
}

// Enter on a focused push button presses it; elsewhere Enter presses OK after the box's
// rule, as a click on OK does.
TEST_F(WindowBehaviourTest, EnterPressesTheFocusedButtonOrElseOk) {
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    auto* about = child<QPushButton>(form, "cmdAbout");
    about->setFocus(Qt::TabFocusReason);
    QTest::keyClick(about, Qt::Key_Return);
    EXPECT_NE(window("CAboutForm"), nullptr);
    EXPECT_FALSE(ui::ProgramEnd::requested());
    activate(form);
    auto* box = child<QLineEdit>(form, "Text3");
    typeInto(box, "-2");
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_NE(readBytes(userFolder() / "VAR_TREI.LSP").find("(setq fact_ins_tpast 2) ;"), std::string::npos);
}

// A click into a ruled box selects its whole text, as the Tab key does; a later click
// places the caret.
TEST_F(WindowBehaviourTest, ClickIntoARuledBoxSelectsItsText) {
    writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=1234\r\n");
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    clickTab(form, 1);
    auto* box = child<QLineEdit>(form, "Text1");
    click(child(form, "Text2")); // the focus is elsewhere
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "1234");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_EQ(box->selectedText(), "");
    EXPECT_TRUE(MessageBox::shown().empty());
}

// The editable lists take their text as typed: nothing completes it, and Enter in the
// entry box adds nothing (it presses OK).
TEST_F(WindowBehaviourTest, ListsTakeTheTextAsTyped) {
    struct Case {
        const char* keyword;
        const char* form;
        const char* list;
        const char* add; // nullptr: not a proposal list
        const char* typed;
        int tab;
    };
    const Case cases[] = {
        {"VArm", "CArmatureForm", "LstModif2", "Commande4", "4", -1},
        {"VArm", "CArmatureForm", "LstModif1", "Commande2", "Ext", -1},
        {"VArm", "CArmatureForm", "Combo1", nullptr, "Stand", -1},
        {"VRipa", "CRipaForm", "LstModif1", "Commande2", "Ext", 3},
        {"VPrefa", "CPrefaForm", "LstModif1", "Commande2", "Ext", -1},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.keyword) + " " + c.list;
        ui::context().reset();
        QWidget* form = openEditor(c.keyword, c.form);
        ASSERT_NE(form, nullptr) << where;
        auto* list = child<QComboBox>(form, c.list);
        ASSERT_NE(list, nullptr) << where;
        EXPECT_EQ(list->completer(), nullptr) << where;
        for (int i = 0; i < tabs(form)->count(); ++i)
            if (tabs(form)->widget(i)->isAncestorOf(list))
                tabs(form)->setCurrentIndex(i);
        const QStringList before = entries(form, c.list);
        typeEntry(form, c.list, c.typed);
        EXPECT_EQ(list->currentText(), c.typed) << where;
        if (c.add) {
            press(form, c.add);
            EXPECT_EQ(entries(form, c.list), QStringList(before) << c.typed) << where;
            typeEntry(form, c.list, c.typed);
        }
        const QStringList beforeEnter = entries(form, c.list);
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(entries(form, c.list), beforeEnter) << where;
        EXPECT_TRUE(ui::ProgramEnd::requested()) << where; // Enter pressed OK
        settle();
        ui::ProgramEnd::reset();
    }
}

// Tab reaches a group of options at its chosen one, as on Windows (Space there would choose
// another): the general editor's languages, English stored, in English.
TEST_F(WindowBehaviourTest, TabReachesAGroupAtItsChosenOption) {
    fs::copy_file(zarvel::test::sourceDir() / "data" / "Lang" / "ZarvelMsg_ENG.txt",
                  dir_.path() / "install" / "Lang" / "ZarvelMsg_ENG.txt");
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=ENG\r\n");
    QWidget* form = openEditor("VGene", "CGeneralForm");
    ASSERT_NE(form, nullptr);
    QWidget* english = child(form, "Option5_1");
    for (int i = 0; i < tabs(form)->count(); ++i)
        if (tabs(form)->widget(i)->isAncestorOf(english))
            QTest::mouseClick(tabs(form)->tabBar(), Qt::LeftButton, {},
                              tabs(form)->tabBar()->tabRect(i).center());
    const std::vector<QWidget*> cycle = tabCycle(form);
    for (const char* name : {"Option5_0", "Option5_1", "Option5_2", "Option5_3"})
        EXPECT_EQ(std::count(cycle.begin(), cycle.end(), child(form, name)),
                  name == std::string("Option5_1") ? 1 : 0)
            << name;
    delete form;
    settle();
    ui::useLanguage("FRA");
}

// The arrows move within a group of options and choose as they go; Tab then reaches the one
// chosen: the welded-mesh editor's layer, "Supérieure" stored.
TEST_F(WindowBehaviourTest, ArrowsChooseWithinAGroup) {
    writeBytes(varIni(), "[Var_treil]\r\nlayere=Sup\r\n");
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    ASSERT_NE(form, nullptr);
    auto* sup = child<QRadioButton>(form, "Option4");
    auto* inf = child<QRadioButton>(form, "Option3");
    ASSERT_TRUE(sup && inf);
    ASSERT_TRUE(sup->isChecked());
    for (int i = 0; i < tabs(form)->count(); ++i)
        if (tabs(form)->widget(i)->isAncestorOf(sup))
            QTest::mouseClick(tabs(form)->tabBar(), Qt::LeftButton, {},
                              tabs(form)->tabBar()->tabRect(i).center());
    const auto reached = [&](const QRadioButton* option) {
        const std::vector<QWidget*> cycle = tabCycle(form);
        return std::find(cycle.begin(), cycle.end(), option) != cycle.end();
    };
    EXPECT_TRUE(reached(sup));
    EXPECT_FALSE(reached(inf));
    for (int i = 0; i < 40 && QApplication::focusWidget() != sup; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sup);
    const QPoint toward = inf->mapTo(form, QPoint()) - sup->mapTo(form, QPoint());
    const Qt::Key arrow = std::abs(toward.y()) > std::abs(toward.x())
                              ? (toward.y() < 0 ? Qt::Key_Up : Qt::Key_Down)
                              : (toward.x() < 0 ? Qt::Key_Left : Qt::Key_Right);
    QTest::keyClick(sup, arrow);
    EXPECT_EQ(QApplication::focusWidget(), inf);
    EXPECT_TRUE(inf->isChecked());
    EXPECT_TRUE(reached(inf));
    EXPECT_FALSE(reached(sup));
}

// A group of pictures is a group of options: Tab reaches the chosen picture only (the first
// while the design state shows them all), the arrows choose the next or previous one (round
// the group), and a screen reader hears option buttons, the chosen one checked: the
// reinforcement editor's arrow heads.
TEST_F(WindowBehaviourTest, TabReachesAPictureGroupAtItsChosenPicture) {
    const auto reachedOf = [&](QWidget* form) {
        std::set<std::string> names;
        for (QWidget* w : tabCycle(form))
            if (w->objectName().startsWith("Image"))
                names.insert(w->objectName().toStdString());
        return names;
    };
    const auto checked = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a && a->role() == QAccessible::RadioButton && a->state().checkable && a->state().checked;
    };
    const auto showArrowTab = [&](QWidget* form) {
        QWidget* head = child(form, "Image1");
        for (int i = 0; i < tabs(form)->count(); ++i)
            if (tabs(form)->widget(i)->isAncestorOf(head))
                QTest::mouseClick(tabs(form)->tabBar(), Qt::LeftButton, {},
                                  tabs(form)->tabBar()->tabRect(i).center());
    };
    const struct {
        const char* stored;
        const char* chosen;
    } cases[] = {{"5", "Image5"}, {"6", "Image6"}, {nullptr, "Image3"}}; // 3: the default
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        ui::context().reset();
        writeBytes(varIni(), c.stored ? std::string("[Var_arm]\r\nx_typ_fl=") + c.stored + "\r\n" : "");
        QWidget* form = openEditor("VArm", "CArmatureForm");
        ASSERT_NE(form, nullptr);
        showArrowTab(form);
        EXPECT_EQ(reachedOf(form), std::set<std::string>{c.chosen});
        for (int i = 1; i <= 6; ++i) {
            QWidget* picture = child(form, QStringLiteral("Image%1").arg(i));
            EXPECT_EQ(checked(picture), picture->objectName() == c.chosen) << i;
        }
        delete form;
        settle();
    }
    // Right from the last picture goes round to the first and chooses it; Left comes back.
    writeBytes(varIni(), "[Var_arm]\r\nx_typ_fl=6\r\n");
    ui::context().reset();
    QWidget* form = openEditor("VArm", "CArmatureForm");
    showArrowTab(form);
    QWidget* last = child(form, "Image6");
    for (int i = 0; i < 60 && QApplication::focusWidget() != last; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), last);
    QTest::keyClick(last, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), child(form, "Image1"));
    EXPECT_EQ(look(form, "Image1"), ui::StylePicker::Look::Chosen);
    EXPECT_EQ(look(form, "Image6"), ui::StylePicker::Look::NotChosen);
    EXPECT_EQ(reachedOf(form), std::set<std::string>{"Image1"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), child(form, "Image5"));
    ok(form);
    EXPECT_NE(readBytes(userFolder() / "VAR_ARM.LSP").find("(setq x_typ_fl 5) ;"), std::string::npos);
}

// Shift+Tab is Tab backwards on every tab with a proposal list: its add and remove buttons
// are reached both ways.
TEST_F(WindowBehaviourTest, ShiftTabIsTabBackwards) {
    const struct {
        const char* keyword;
        const char* form;
        const char* list;
    } cases[] = {{"VArm", "CArmatureForm", "LstModif1"},
                 {"VRipa", "CRipaForm", "LstModif1"},
                 {"VPrefa", "CPrefaForm", "LstModif1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        ui::context().reset();
        QWidget* form = openEditor(c.keyword, c.form);
        ASSERT_NE(form, nullptr);
        QWidget* list = child(form, c.list);
        for (int i = 0; i < tabs(form)->count(); ++i)
            if (tabs(form)->widget(i)->isAncestorOf(list))
                QTest::mouseClick(tabs(form)->tabBar(), Qt::LeftButton, {},
                                  tabs(form)->tabBar()->tabRect(i).center());
        const std::vector<QWidget*> forward = tabCycle(form);
        ASSERT_GT(forward.size(), 5u);
        std::vector<QWidget*> backward;
        for (std::size_t i = 0; i < forward.size(); ++i) {
            backward.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        // From the first control, backwards: the first, then the cycle from its end.
        std::vector<QWidget*> expected{forward.front()};
        expected.insert(expected.end(), forward.rbegin(), forward.rend() - 1);
        const auto names = [](const std::vector<QWidget*>& ws) {
            std::string text;
            for (const QWidget* w : ws)
                text += w->objectName().toStdString() + " ";
            return text;
        };
        EXPECT_EQ(names(backward), names(expected));
        delete form;
        settle();
    }
}

// The chooser offers the mesh-panel editor and the two layout dialogs on the window;
// Enter presses the focused button, Escape "Quitter"; Tab reaches no button beyond the
// window but the adapter address.
TEST_F(WindowBehaviourTest, ChooserKeyboard) {
    QWidget* chooser = start("");
    activate(chooser);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    std::set<std::string> reached;
    for (QWidget* w : tabCycle(chooser)) {
        reached.insert(w->objectName().toStdString());
        if (w->objectName() != "CommandMAC") {
            EXPECT_TRUE(chooser->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    for (const char* name : {"CmdChoixMaps", "Command1", "CmdChoixArmAuto", "CommandMAC", "CmdChoixQuitter"})
        EXPECT_TRUE(reached.count(name)) << name;

    auto* treillis = child<QPushButton>(chooser, "CmdChoixTreil");
    treillis->setFocus(Qt::TabFocusReason);
    QTest::keyClick(treillis, Qt::Key_Return);
    settle();
    EXPECT_EQ(window("CChoixForm"), nullptr);
    QWidget* editor = window("CTreillisForm");
    ASSERT_NE(editor, nullptr);
    delete editor;
    settle();

    chooser = start("");
    activate(chooser);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
}

} // namespace
} // namespace zarvel::test
