// Where --check says a key is: every place table names the control the window shows the
// key in, the tab it is on and the caption beside it, as the window shows them; a key
// the window keeps off its visible area is named as not shown.
#include "app/editors.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/editor_form.h"
#include "ui/ruled_line_edit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <set>

namespace zarvel::test {
namespace {

// The place of a key as the window shows it: computed from the widgets.
struct Seen {
    std::string control;
    int tab = kNotShown;
    int legend = 0;
    std::string caption;
    int columnLegend = 0; // a box of a grid: the frame over its column
    std::string columnCaption;
};

QString captionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

QGroupBox* frameAround(QWidget* w, QWidget* page) {
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(p))
            return frame;
    return nullptr;
}

QLabel* labelFor(QWidget* form, QWidget* w) {
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == w)
            return label;
    return nullptr;
}

// A box in a grid of boxes: the label at the start of its row and the frame drawn behind
// its column (a group box spanning the rows, that does not hold the box).
struct GridCell {
    QLabel* row = nullptr;
    QGroupBox* column = nullptr;
};

GridCell gridCell(QWidget* box, QWidget* page) {
    GridCell cell;
    for (QGridLayout* grid : page->findChildren<QGridLayout*>()) {
        int row = -1, column = -1;
        for (int i = 0; i < grid->count() && row < 0; ++i) {
            QLayoutItem* item = grid->itemAt(i);
            if (item->widget() == box || (item->layout() && item->layout()->indexOf(box) >= 0)) {
                int rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            }
        }
        if (row < 0)
            continue;
        if (QLayoutItem* first = grid->itemAtPosition(row, 0); first && first->widget() != box)
            cell.row = qobject_cast<QLabel*>(first->widget());
        for (int i = 0; i < grid->count(); ++i) {
            auto* frame = qobject_cast<QGroupBox*>(grid->itemAt(i)->widget());
            int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
            if (frame && !frame->isAncestorOf(box) && rowSpan > 1 && c <= column && column < c + columnSpan)
                cell.column = frame;
        }
        return cell;
    }
    return cell;
}

int legendOf(QWidget* caption, int tab, std::span<const std::span<const LegendBinding>> legends) {
    for (const LegendBinding& binding : legends[static_cast<std::size_t>(tab)])
        if (binding.control == caption->objectName().toStdString())
            return binding.legend;
    return 0;
}

Seen seenPlace(ui::EditorForm* form, const LoadRow& row,
               std::span<const std::span<const LegendBinding>> legends) {
    std::vector<QWidget*> controls;
    if (!row.control.empty())
        controls.push_back(form->findChild<QWidget*>(QString::fromUtf8(row.control)));
    else
        for (const OptionCode& option : row.options)
            controls.push_back(form->findChild<QWidget*>(QString::fromUtf8(option.control)));
    QTabWidget* tabs = form->tabs();
    Seen seen;
    QWidget* shown = nullptr;
    for (QWidget* w : controls) {
        if (!w)
            continue;
        if (seen.control.empty())
            seen.control = w->objectName().toStdString();
        for (int i = 0; i < tabs->count() && !shown; ++i)
            if (tabs->widget(i)->isAncestorOf(w)) {
                shown = w;
                seen.tab = i;
            }
    }
    if (!shown)
        return seen;
    tabs->setCurrentIndex(seen.tab);
    QWidget* page = tabs->widget(seen.tab);
    QWidget* caption = nullptr;
    if (qobject_cast<QCheckBox*>(shown))
        caption = shown;
    else if (QLabel* label = row.control.empty() ? nullptr : labelFor(form, shown))
        caption = label; // (a label under one option of several names that option, not the key)
    else if (QGroupBox* frame = frameAround(shown, page))
        caption = frame;
    else if (!row.control.empty() && qobject_cast<QAbstractButton*>(shown))
        caption = shown; // a button's own text (options outside a frame name no caption)
    seen.control = shown->objectName().toStdString();
    if (row.control.empty() && caption && caption != shown)
        seen.control = caption->objectName().toStdString(); // the frame of the options
    const GridCell cell = gridCell(shown, page);
    if (!caption)
        caption = cell.row; // a box of a grid without a label of its own: its row's
    if (cell.column) {
        seen.columnCaption = captionOf(cell.column).toStdString();
        seen.columnLegend = legendOf(cell.column, seen.tab, legends);
    }
    if (!caption)
        return seen;
    seen.caption = captionOf(caption).toStdString();
    seen.legend = legendOf(caption, seen.tab, legends);
    return seen;
}

class ControlPlaces : public GuiTest {};

TEST_F(ControlPlaces, EveryKeyIsNamedWhereTheWindowShowsIt) {
    for (const app::EditorEntry& editor : app::builtEditors()) {
        const QString keyword = QString::fromUtf8(editor.keyword);
        auto* form = static_cast<ui::EditorForm*>(start(keyword));
        ASSERT_NE(form, nullptr) << editor.keyword;
        const EditorPlaces& places = editor.places();
        std::set<std::string_view> keys;
        for (const LoadRow& row : editor.tables().load) {
            if (row.key.empty() || !keys.insert(row.key).second)
                continue;
            const Seen seen = seenPlace(form, row, editor.tabLegends);
            const std::string where = std::string(editor.keyword) + " " + std::string(row.key) + ": ";
            const ControlPlace* place = nullptr;
            for (const ControlPlace& p : places.places)
                if (p.key == row.key)
                    place = &p;
            ASSERT_NE(place, nullptr) << where << "no place";
            EXPECT_EQ(place->control, seen.control) << where;
            EXPECT_EQ(place->tab, seen.tab) << where;
            EXPECT_EQ(place->legend, seen.legend) << where;
            EXPECT_EQ(place->caption, seen.caption) << where;
            // A grid's column: its frame's legend, or without one its design caption.
            EXPECT_EQ(place->columnLegend, seen.columnLegend) << where;
            if (place->columnLegend > 0) {
                EXPECT_EQ(ui::context().legend(place->columnLegend).toStdString(), seen.columnCaption)
                    << where;
            } else {
                EXPECT_EQ(place->columnCaption, seen.columnCaption) << where;
            }
            // The caption the window shows is that legend in the user's language.
            if (place->legend > 0) {
                EXPECT_EQ(ui::context().legend(place->legend).toStdString(), seen.caption) << where;
            }
            // A report names a box as the eye reads it beside the box (and as a screen
            // reader and a refusal name it): the second box of a row by the row and its part,
            // a box of a grid by its row and its column, never by the frame around them.
            auto* box = form->findChild<QWidget*>(QString::fromUtf8(place->control));
            if (place->tab != kNotShown && (qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box))) {
                const KeyPlace named = keyPlace(places, ui::context().legends, row.key);
                EXPECT_EQ(named.caption, ui::boxCaption(box).toStdString()) << where << "named as the eye reads it";
            }
        }
        EXPECT_EQ(keys.size(), places.places.size())
            << editor.keyword << ": a place for a key the load has not";
        delete form;
        settle();
    }
}

} // namespace
} // namespace zarvel::test
