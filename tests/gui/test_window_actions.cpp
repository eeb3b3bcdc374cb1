// What a person's mouse and keyboard do to an editor, through the window system's own
// path (a press given to the window, which moves the focus before the control gets it),
// with the real message boxes: one refusal per action, Tab then Enter saves, "Choisir"
// asks before it drops typed changes.
#include "app/editors.h"
#include "core/field_rules.h"
#include "core/platform/platform.h"
#include "core/save.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;
using ui::MessageBox;

struct Editor {
    QString keyword;
    const char* form;
    QString chooser; // its "Choisir" button
    std::string lispFile;
};
// Every editor of the registry, as these tests name it.
std::vector<Editor> registeredEditors() {
    std::vector<Editor> editors;
    for (const app::EditorEntry& e : app::builtEditors())
        editors.push_back({QString::fromUtf8(e.keyword), e.formName, QString::fromUtf8(e.chooserButton),
                           std::string(e.module.lispFile)});
    return editors;
}
const std::vector<Editor> kEditors = registeredEditors();

// The real message boxes, each answered by a person a moment after it shows: counts them
// and presses the button given (the first one otherwise).
class RealMessageBoxes {
  public:
    RealMessageBoxes() {
        MessageBox::installTestHook(false);
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++answered_;
            frames_.push_back(box->frameGeometry());
            QAbstractButton* button = answer_ ? box->button(*answer_) : nullptr;
            if (button)
                button->click();
            else
                box->done(0);
        });
        timer_.start();
    }
    ~RealMessageBoxes() { MessageBox::installTestHook(true); }
    void answerWith(QMessageBox::StandardButton b) { answer_ = b; }
    int answered() const { return answered_; }
    // Where each box stood on the screen.
    const std::vector<QRect>& frames() const { return frames_; }

  private:
    QTimer timer_;
    int answered_ = 0;
    std::vector<QRect> frames_;
    std::optional<QMessageBox::StandardButton> answer_;
};

class WindowActionsTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        takeTheEndOfTheLoop(); // an earlier test may have closed the program's last window
    }
    // Deletes an editor. The program ends when its last window goes, which asks the
    // application's event loop to end; these tests run none, so that request would end
    // every modal loop later (a real message box would close at once): a short run of
    // the application's loop takes it.
    static void close(const QPointer<QWidget>& form) {
        delete form.data(); // a window the program closed itself is gone already
        settle();
        takeTheEndOfTheLoop();
    }
    static void takeTheEndOfTheLoop() {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        ui::ProgramEnd::reset();
    }
    // A left click as the window system gives it: to the window, at w's centre.
    static void realClick(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
        settle();
    }
    // A key as the window system gives it, to the active window.
    static void realKey(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
        settle();
    }
    // The first ruled box of the tab shown that refuses a text that is not a number.
    static ui::RuledLineEdit* refusingBox(QWidget* form) {
        QWidget* page = child<QTabWidget>(form, "SSTab1")->currentWidget();
        for (auto* box : page->findChildren<ui::RuledLineEdit*>()) {
            const BoxRule* rule = box->rule();
            if (!rule || !box->isEnabled() || box->isHidden() || !box->isVisibleTo(page) ||
                box->focusPolicy() == Qt::NoFocus)
                continue;
            if (applyFieldRule(rule->rule, "abc", rule->def, '.', "", rule->pointReset).refused)
                return box;
        }
        return nullptr;
    }
    bool written(const Editor& e) const {
        return fs::exists(varIni()) || fs::exists(userFolder() / e.lispFile);
    }
};

// A click on OK, "Choisir" or "A propos" while the box being left holds a text its rule
// refuses: the message shows once, the button does nothing, the focus is back in the box
// with its text selected; a second click does the same again.
TEST_F(WindowActionsTest, OneRefusalPerClickOnAnyButton) {
    for (const Editor& e : kEditors) {
        for (const QString& button : {QStringLiteral("CmdOK"), e.chooser, QStringLiteral("cmdAbout")}) {
            const std::string where = (e.keyword + " " + button).toStdString();
            ui::context().reset();
            QWidget* form = openEditor(e.keyword, e.form);
            ASSERT_NE(form, nullptr) << where;
            ui::RuledLineEdit* box = refusingBox(form);
            ASSERT_NE(box, nullptr) << where;
            typeInto(box, "abc");
            MessageBox::clearShown();
            {
                RealMessageBoxes boxes;
                for (int attempt = 1; attempt <= 2; ++attempt) {
                    realClick(child<QPushButton>(form, button));
                    (void)QTest::qWaitFor([&] { return boxes.answered() >= attempt; }, 10'000); // checked below
                    QTest::qWait(100); // a second box would show by now
                    settle();
                    EXPECT_EQ(boxes.answered(), attempt) << where << " click " << attempt;
                    ASSERT_TRUE(QTest::qWaitForWindowActive(form, 10'000)) << where;
                    EXPECT_TRUE(box->hasFocus()) << where;
                    EXPECT_EQ(box->selectedText(), "abc") << where;
                }
                // Each message named the box and stood beside it, not over it.
                for (const MessageBox::Shown& shown : MessageBox::shown())
                    EXPECT_TRUE(shown.text.startsWith(ui::boxCaption(box) + "\n")) << where;
                EXPECT_FALSE(ui::boxCaption(box).isEmpty()) << where;
                const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
                for (const QRect& frame : boxes.frames())
                    EXPECT_FALSE(frame.intersects(boxOnScreen)) << where;
            }
            EXPECT_FALSE(ui::ProgramEnd::requested()) << where;
            EXPECT_EQ(window("CAboutForm"), nullptr) << where;
            EXPECT_EQ(window("CChoixForm"), nullptr) << where;
            EXPECT_FALSE(written(e)) << where;
            close(form);
        }
    }
}

// After the last field of a tab, Tab reaches OK: Enter then saves, in every editor.
TEST_F(WindowActionsTest, TabThenEnterSaves) {
    for (const Editor& e : kEditors) {
        ui::context().reset();
        const QPointer<QWidget> form = openEditor(e.keyword, e.form);
        ASSERT_NE(form, nullptr) << e.keyword.toStdString();
        QWidget* page = child<QTabWidget>(form, "SSTab1")->currentWidget();
        ui::RuledLineEdit* box = refusingBox(form);
        ASSERT_NE(box, nullptr) << e.keyword.toStdString();
        typeInto(box, box->text() == "7" ? "8" : "7");
        // Tab through the rest of the page, as a person does.
        for (int i = 0; i < 200 && page->isAncestorOf(QApplication::focusWidget()); ++i)
            realKey(form, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << e.keyword.toStdString();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "CmdOK") << e.keyword.toStdString();
        realKey(form, Qt::Key_Return);
        EXPECT_TRUE(ui::ProgramEnd::requested()) << e.keyword.toStdString();
        EXPECT_EQ(ui::ProgramEnd::status(), 0) << e.keyword.toStdString();
        EXPECT_TRUE(fs::exists(userFolder() / e.lispFile)) << e.keyword.toStdString();
        EXPECT_TRUE(MessageBox::shown().empty()) << e.keyword.toStdString();
        close(form);
        fs::remove(varIni());
        fs::remove(userFolder() / e.lispFile);
    }
}

// OK while another save of the same files is at work (a script's --write all): the window
// waits alive, a box says so, and "Annuler" gives up with the window and its change kept;
// once the other save is done, OK saves.
TEST_F(WindowActionsTest, OkWaitsForAnotherSaveWithTheWindowAlive) {
    const QPointer<QWidget> form = openEditor("VTreil", "CTreillisForm");
    ASSERT_NE(form, nullptr);
    ui::RuledLineEdit* box = refusingBox(form);
    ASSERT_NE(box, nullptr);
    typeInto(box, "7");
    Problem reason;
    std::optional<platform::FileLock> other =
        platform::lockFile((userFolder() / kLockFileName).string(), std::chrono::milliseconds(0), reason);
    ASSERT_TRUE(other.has_value()) << describe(reason, frenchText);

    // A person who sees the box and gives up; meanwhile the window keeps handling events.
    int ticks = 0;
    bool boxSeen = false;
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        ++ticks;
        auto* wait = form ? form->window()->findChild<QProgressDialog*>("SaveWait") : nullptr;
        if (!wait || !wait->isVisible())
            return;
        boxSeen = true;
        EXPECT_EQ(wait->windowModality(), Qt::WindowModal);
        if (ticks > 40) // it has waited a while, alive
            wait->cancel();
    });
    person.start();
    realClick(child<QWidget>(form, "CmdOK"));
    person.stop();
    EXPECT_TRUE(boxSeen);
    EXPECT_GT(ticks, 40);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ui::ProgramEnd::requested());
    EXPECT_EQ(box->text(), "7");
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_TRUE(MessageBox::shown().empty());

    // The other save done: OK saves what the window holds.
    other.reset();
    realClick(child<QWidget>(form, "CmdOK"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    EXPECT_NE(test::readBytes(varIni()).find("=7\r\n"), std::string::npos);
    close(form);
}

// "Choisir" after a change asks whether to leave without saving: No keeps the editor as
// it was, Yes opens the chooser and writes nothing; without a change it leaves at once.
TEST_F(WindowActionsTest, ChooserAsksBeforeDroppingChanges) {
    for (const Editor& e : kEditors) {
        ui::context().reset();
        QWidget* form = openEditor(e.keyword, e.form);
        ASSERT_NE(form, nullptr) << e.keyword.toStdString();
        ui::RuledLineEdit* box = refusingBox(form);
        ASSERT_NE(box, nullptr) << e.keyword.toStdString();
        const QString typed = box->text() == "7" ? "8" : "7";
        typeInto(box, typed);
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        realClick(child<QPushButton>(form, e.chooser));
        ASSERT_EQ(MessageBox::shown().size(), 1u) << e.keyword.toStdString();
        EXPECT_EQ(MessageBox::shown()[0].icon, MessageBox::Icon::Question) << e.keyword.toStdString();
        EXPECT_EQ(window(e.form), form) << e.keyword.toStdString();
        EXPECT_EQ(window("CChoixForm"), nullptr) << e.keyword.toStdString();
        EXPECT_EQ(box->text(), typed) << e.keyword.toStdString();
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        realClick(child<QPushButton>(form, e.chooser));
        EXPECT_EQ(MessageBox::shown().size(), 2u) << e.keyword.toStdString();
        settle();
        EXPECT_EQ(window(e.form), nullptr) << e.keyword.toStdString();
        QWidget* chooser = window("CChoixForm");
        ASSERT_NE(chooser, nullptr) << e.keyword.toStdString();
        EXPECT_FALSE(written(e)) << e.keyword.toStdString();
        close(chooser);

        // Unchanged: no question.
        ui::context().reset();
        form = openEditor(e.keyword, e.form);
        ASSERT_NE(form, nullptr) << e.keyword.toStdString();
        MessageBox::clearShown();
        realClick(child<QPushButton>(form, e.chooser));
        EXPECT_TRUE(MessageBox::shown().empty()) << e.keyword.toStdString();
        settle();
        chooser = window("CChoixForm");
        EXPECT_NE(chooser, nullptr) << e.keyword.toStdString();
        if (chooser)
            close(chooser);
    }
}

// The layout dialogs take Enter and Escape as the editors do: Enter presses the focused
// button, Escape the one that ends the dialog.
TEST_F(WindowActionsTest, LayoutDialogsTakeEnterAndEscape) {
    struct Dialog {
        FormId form;
        const char* name;
        const char* about; // a button that Enter presses when it has the focus
        const char* opens; // the window it opens
    };
    const Dialog dialogs[] = {
        {FormId::ListeFers, "CListeFersForm", "Command2", "CAboutForm"},
        {FormId::Coffrage, "CCoffrageForm", "cmdAbout", "CAboutForm"},
        {FormId::ArmAuto, "CArmAutoForm", nullptr, nullptr},
    };
    for (const Dialog& d : dialogs) {
        ui::context().reset();
        writeZarvelIni(user_);
        start("");
        QWidget* chooser = window("CChoixForm");
        ASSERT_NE(chooser, nullptr) << d.name;
        QWidget* dialog = ui::context().open(d.form);
        ASSERT_NE(dialog, nullptr) << d.name;
        close(chooser);
        activate(dialog);
        if (d.about) {
            auto* about = child<QPushButton>(dialog, d.about);
            ASSERT_NE(about, nullptr) << d.name;
            about->setFocus(Qt::TabFocusReason);
            realKey(dialog, Qt::Key_Return);
            EXPECT_NE(window(d.opens), nullptr) << d.name;
            EXPECT_FALSE(ui::ProgramEnd::requested()) << d.name;
            activate(dialog);
        }
        realKey(dialog, Qt::Key_Escape);
        EXPECT_TRUE(ui::ProgramEnd::requested()) << d.name;
        EXPECT_EQ(ui::ProgramEnd::status(), 0) << d.name;
        settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->property("zarvelWindow").toBool())
                delete w;
        settle();
        takeTheEndOfTheLoop();
    }
}

// Every window opens with the focus of its first control drawn, as after a Tab: the
// styles draw a focus frame only for a window in that state.
TEST_F(WindowActionsTest, FirstFocusIsDrawnWhenAWindowOpens) {
    std::vector<std::pair<std::string, FormId>> windows = {
        {"chooser", FormId::Chooser},   {"about", FormId::About},       {"bar list", FormId::ListeFers},
        {"formwork", FormId::Coffrage}, {"automatic", FormId::ArmAuto},
    };
    for (const app::EditorEntry& e : app::builtEditors())
        windows.emplace_back(e.keyword, e.form);
    for (const auto& [name, form] : windows) {
        ui::context().reset();
        QWidget* w = ui::context().open(form);
        ASSERT_NE(w, nullptr) << name;
        activate(w);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << name;
        EXPECT_EQ(focus->window(), w) << name;
        QStyleOption option;
        option.initFrom(focus);
        EXPECT_TRUE(option.state & QStyle::State_HasFocus) << name;
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange) << name;
        close(w);
    }
}

} // namespace
} // namespace zarvel::test
