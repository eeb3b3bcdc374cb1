// The keyboard goes through each tab of every editor the way the eye reads it, top to
// bottom and left to right, and Shift+Tab goes the same way back; in French and English,
// whose captions give the controls other places.
#include "app/editors.h"
#include "gui/gui_support.h"
#include "core/environment.h"
#include "ui/context.h"
#include "ui/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;

class FocusOrder : public GuiTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The control the focus is in (an editable list, not its entry box).
    static QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        while (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        return w;
    }
    // From the page's first field, the controls Tab reaches before it leaves the page.
    static std::vector<QWidget*> tabThrough(QWidget* page) {
        std::vector<QWidget*> seen;
        for (int i = 0; i < 200; ++i) {
            QWidget* w = focused();
            if (!w || !page->isAncestorOf(w) || (!seen.empty() && w == seen.front()))
                break;
            seen.push_back(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return seen;
    }
    static std::string name(const QWidget* w) { return w->objectName().toStdString(); }
    // The first control of area that Tab reaches, in the chain, or nullptr.
    static QWidget* firstStop(QWidget* area) {
        for (QWidget* w = area->nextInFocusChain(); w != area; w = w->nextInFocusChain())
            if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
                !w->focusProxy())
                return w;
        return nullptr;
    }
    // No control of reached (in Tab's order) comes back against the reading from one before
    // it; the pairs taken are those same(a, b) says (all: every pair). Places in window.
    static void expectReadingOrder(const std::vector<QWidget*>& reached, QWidget* window,
                                   const std::function<bool(QWidget*, QWidget*)>& same = {});
    // Shift+Tab from the last of reached goes back through the same controls to the first.
    static void expectShiftTabBack(const std::vector<QWidget*>& reached) {
        reached.back()->setFocus(Qt::BacktabFocusReason);
        std::vector<std::string> backward, expected;
        for (std::size_t i = 0; i < reached.size(); ++i) {
            backward.push_back(name(focused()));
            expected.push_back(name(reached[reached.size() - 1 - i]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        EXPECT_EQ(backward, expected);
    }
};

// Whether b, reached after a, goes back against the reading: up within a column, or left
// within a row.
bool goesBack(const QRect& a, const QRect& b) {
    const bool sameColumn = b.left() <= a.right() && a.left() <= b.right();
    const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
    return (sameColumn && b.bottom() < a.top()) || (sameRow && b.right() < a.left());
}

void FocusOrder::expectReadingOrder(const std::vector<QWidget*>& reached, QWidget* window,
                                    const std::function<bool(QWidget*, QWidget*)>& same) {
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (std::size_t j = i + 1; j < reached.size(); ++j) {
            if (same && !same(reached[i], reached[j]))
                continue;
            const QRect a(reached[i]->mapTo(window, QPoint()), reached[i]->size());
            const QRect b(reached[j]->mapTo(window, QPoint()), reached[j]->size());
            EXPECT_FALSE(goesBack(a, b)) << name(reached[j]) << " after " << name(reached[i]);
        }
}

TEST(ReadingOrder, GoingBackIsUpInAColumnOrLeftInARow) {
    const QRect a(100, 100, 50, 20);
    EXPECT_TRUE(goesBack(a, QRect(110, 40, 50, 20)));   // above, overlapping columns
    EXPECT_TRUE(goesBack(a, QRect(20, 105, 50, 20)));   // to the left in its row
    EXPECT_FALSE(goesBack(a, QRect(300, 40, 50, 20)));  // the top of the next column
    EXPECT_FALSE(goesBack(a, QRect(20, 200, 50, 20)));  // the start of the next row
    EXPECT_FALSE(goesBack(a, QRect(200, 100, 50, 20))); // on to the right
}

TEST_P(FocusOrder, EveryTabGoesTheWayTheEyeReadsAndShiftTabComesBack) {
    const std::string language = GetParam();
    chooseLanguage(language);
    for (const app::EditorEntry& editor : app::builtEditors()) {
        SCOPED_TRACE(std::string(editor.keyword) + " " + language);
        ui::context().reset();
        QWidget* form = start(QString::fromUtf8(editor.keyword.data(), editor.keyword.size()));
        ASSERT_NE(form, nullptr);
        activate(form);
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        ASSERT_NE(tabs, nullptr);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
            QWidget* page = tabs->currentWidget();
            QWidget* first = firstStop(page);
            if (!first)
                continue; // a tab of pictures only, none chosen by Tab, or of nothing to type
            first->setFocus(Qt::TabFocusReason);
            const std::vector<QWidget*> forward = tabThrough(page);
            ASSERT_FALSE(forward.empty());
            expectReadingOrder(forward, page);
            // Back from the page's last field to its first, through the same controls.
            expectShiftTabBack(forward);
        }
        delete form;
        settle();
    }
}

// The dialogs and the chooser, each a page of its own: the same reading and the same way
// back, and a group of options reached at its chosen one only (the bar list's margins).
TEST_P(FocusOrder, EveryDialogGoesTheWayTheEyeReadsAndShiftTabComesBack) {
    const std::string language = GetParam();
    chooseLanguage(language);
    for (const FormId id : {FormId::Chooser, FormId::ListeFers, FormId::Coffrage, FormId::ArmAuto}) {
        SCOPED_TRACE(static_cast<int>(id));
        ui::context().reset();
        start("VTreil"); // the language of the user, then the dialog
        QWidget* dialog = ui::context().open(id);
        ASSERT_NE(dialog, nullptr);
        activate(dialog);
        auto* tabs = dialog->findChild<QTabWidget*>();
        std::vector<QWidget*> everyTab; // what Tab reaches on every tab
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            if (tabs)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
            QWidget* area = tabs ? tabs->currentWidget() : dialog;
            QWidget* first = firstStop(area);
            if (!first)
                continue; // a tab of drawings only
            first->setFocus(Qt::TabFocusReason);
            std::vector<QWidget*> forward;
            for (int i = 0; i < 200; ++i) {
                QWidget* w = focused();
                if (!w || (!forward.empty() && w == forward.front()))
                    break;
                forward.push_back(w);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            ASSERT_GT(forward.size(), 1u);
            everyTab.insert(everyTab.end(), forward.begin(), forward.end());
            // Only the controls within the window's client area (the chooser keeps some beyond).
            std::vector<QWidget*> seen;
            for (QWidget* w : forward)
                if (dialog->rect().contains(QRect(w->mapTo(dialog, QPoint()), w->size())))
                    seen.push_back(w);
            // From the page's last control to the window's buttons below it, and from them
            // round to the first: the one step back a cycle makes, left out.
            expectReadingOrder(seen, dialog, [area](QWidget* a, QWidget* b) {
                return area->isAncestorOf(a) == area->isAncestorOf(b);
            });
            expectShiftTabBack(forward);
        }
        if (id == FormId::ListeFers) {
            const auto reached = [&](const char* option) {
                return std::count_if(everyTab.begin(), everyTab.end(),
                                     [&](const QWidget* w) { return w->objectName() == option; });
            };
            EXPECT_EQ(reached("Option3"), 1); // 15mm, chosen
            EXPECT_EQ(reached("Option4"), 0);
        }
        GuiTest::TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FocusOrder, ::testing::Values("FRA", "ENG"));

} // namespace
} // namespace zarvel::test
