// Checks over every window of the program: the French legend file holds a text for
// every legend the windows use, and every control can be found and used by assistive
// tools.
#include "app/editors.h"
#include "core/encoding.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/editor_form.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zarvel::test {
namespace {

class WindowsTest : public GuiTest {
  protected:
    // Opens every window and shows every tab, so that every legend is asked for.
    std::vector<QWidget*> openAll() {
        std::vector<QWidget*> windows;
        QStringList keywords = {"", "VAbout"};
        for (const app::EditorEntry& editor : app::builtEditors())
            keywords << QString::fromUtf8(editor.keyword.data(), editor.keyword.size());
        for (const QString& keyword : keywords) {
            QWidget* w = start(keyword);
            EXPECT_NE(w, nullptr) << keyword.toStdString();
            if (!w)
                continue;
            if (auto* tabs = w->findChild<QTabWidget*>("SSTab1"))
                for (int i = 0; i < tabs->count(); ++i)
                    tabs->setCurrentIndex(i);
            windows.push_back(w);
        }
        return windows;
    }
};

TEST_F(WindowsTest, FrenchLegendFileHasATextForEveryLegendUsed) {
    ui::context().forgetLegendsUsed(); // the program's own windows only, not other tests' files
    openAll();
    const std::string file =
        readBytes(zarvel::test::sourceDir() / "data/Lang/ZarvelMsg_FRA.txt");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(file.substr(start, end - start));
    const auto& used = ui::context().legendsUsed();
    ASSERT_GT(used.size(), 40u);
    for (int n : used) {
        ASSERT_LE(n, static_cast<int>(lines.size())) << "legend " << n;
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        char code[5];
        std::snprintf(code, sizeof code, "%04d", n);
        EXPECT_EQ(line.substr(0, 4), code) << "legend " << n;
        EXPECT_GT(line.find_first_not_of(' ', 5), 4u) << "legend " << n;
        EXPECT_NE(line.find_first_not_of(' ', 5), std::string::npos) << "legend " << n << " is empty";
    }
    EXPECT_TRUE(ui::MessageBox::shown().empty());
}

TEST_F(WindowsTest, EveryControlHasAnAccessibleNameAndPickersReportTheirChoice) {
    for (QWidget* w : openAll()) {
        for (QWidget* control : w->findChildren<QWidget*>()) {
            const bool operable =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
            if (!operable || control->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << w->objectName().toStdString() << "." << control->objectName().toStdString();
        }
        for (auto* picker : w->findChildren<ui::StylePicker*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picker);
            EXPECT_TRUE(a->state().checkable) << picker->objectName().toStdString();
            EXPECT_EQ(a->state().checked, picker->showsChosenLook()) << picker->objectName().toStdString();
        }
    }
}

TEST_F(WindowsTest, EveryControlIsReachedByTheTabKey) {
    for (QWidget* w : openAll()) {
        if (!qobject_cast<ui::EditorForm*>(w))
            continue;
        // The focus chain holds every enabled control of the window.
        std::set<QWidget*> chain;
        QWidget* next = w;
        do {
            next = next->nextInFocusChain();
            chain.insert(next);
        } while (next != w);
        for (QWidget* control : w->findChildren<QWidget*>()) {
            const bool operable =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
            if (operable && (control->focusPolicy() & Qt::TabFocus)) {
                EXPECT_TRUE(chain.count(control)) << control->objectName().toStdString();
            }
        }
    }
}

// In each of the four languages, every editor opens at a size that holds every one of its
// pages and every tab title: showing a tab never clips its controls, and the window keeps
// its size whichever tab the user shows.
TEST_F(WindowsTest, EveryPageFitsItsEditorInEveryLanguage) {
    for (const std::string& language : languageCodes()) {
        chooseLanguage(language);
        for (const app::EditorEntry& editor : app::builtEditors()) {
            const std::string where = std::string(language) + " " + std::string(editor.keyword);
            ui::context().reset();
            QWidget* form = start(QString::fromUtf8(editor.keyword.data(), editor.keyword.size()));
            ASSERT_NE(form, nullptr) << where;
            activate(form);
            expectEveryTabFits(form, where);
            EXPECT_TRUE(ui::MessageBox::shown().empty()) << where;
            delete form;
            settle();
        }
    }
}

// Every caption in sight is shown whole: a label, an option or a check box at least as wide
// as its text asks, a button wider than its text.
void expectCaptionsWhole(QWidget* window, const std::string& where) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Controls kept beyond the client area are never seen.
        if (!w->isVisible() || !window->rect().contains(w->mapTo(window, QPoint(0, 0))))
            continue;
        auto* label = qobject_cast<QLabel*>(w);
        auto* push = qobject_cast<QPushButton*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty() || (label && label->wordWrap()))
            continue;
        // A push button's own hint has a floor of its style's; its text needs less.
        const int needed = push ? push->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 6
                                : w->sizeHint().width();
        EXPECT_GE(w->width(), needed)
            << where << " " << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
    }
}

// Every tab of every window, and the layout dialogs the chooser opens.
void expectCaptionsWholeOnEveryTab(QWidget* window, const std::string& where) {
    auto* tabs = window->findChild<QTabWidget*>();
    for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
        if (tabs)
            tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        expectCaptionsWhole(window, where + " tab " + std::to_string(i));
    }
}

TEST_F(WindowsTest, EveryCaptionShowsWholeInEveryLanguage) {
    for (const std::string& language : languageCodes()) {
        chooseLanguage(language);
        QStringList keywords = {"", "VAbout"};
        for (const app::EditorEntry& editor : app::builtEditors())
            keywords << QString::fromUtf8(editor.keyword.data(), editor.keyword.size());
        for (const QString& keyword : keywords) {
            const std::string where = std::string(language) + " '" + keyword.toStdString() + "'";
            ui::context().reset();
            QWidget* w = start(keyword);
            ASSERT_NE(w, nullptr) << where;
            activate(w);
            expectCaptionsWholeOnEveryTab(w, where);
            if (keyword.isEmpty()) {
                for (FormId dialog : {FormId::ListeFers, FormId::Coffrage, FormId::ArmAuto}) {
                    QWidget* d = ui::context().open(dialog);
                    ASSERT_NE(d, nullptr) << where;
                    activate(d);
                    expectCaptionsWholeOnEveryTab(d, where + " " + d->objectName().toStdString());
                    delete d;
                    settle();
                }
            }
            delete w;
            settle();
        }
    }
}

} // namespace
} // namespace zarvel::test
