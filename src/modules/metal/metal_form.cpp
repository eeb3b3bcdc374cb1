#include "modules/metal/metal_form.h"

#include "modules/metal/tables.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zarvel::metal {
namespace {

constexpr const char* kContext = "CMetalForm";

ui::EditorDefinition makeDefinition() {
    return {&editor(),
            QT_TRANSLATE_NOOP("CMetalForm", "Métal"),
            QT_TRANSLATE_NOOP("CMetalForm", "<< Choix"),
            {5880, 3135},
            false};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The field of a control (every control of the window has one).
const FieldRow& fieldOf(const char* control) {
    return *fieldOfControl(editor().fields, control);
}

} // namespace

CMetalForm::CMetalForm(QWidget* parent) : EditorForm(definition(), parent) {
    QWidget* page = addPage();
    auto* outer = new QVBoxLayout(page);
    // One grid holds the row labels and the boxes, so that every label stands level with
    // its boxes; each frame spans its column behind the boxes.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    outer->addLayout(grid);

    // Each frame is titled by its column's caption, as the boxes of the first row have it.
    const char* frameNames[] = {"Frame1_0", "Frame1_1", "Frame1_2"};
    const int rows = static_cast<int>(kGrid.size());
    QGroupBox* frames[3];
    for (int c = 0; c < 3; ++c) {
        frames[c] = new QGroupBox(page);
        frames[c]->setObjectName(frameNames[c]);
        ui::keepText(frames[c], ui::TextRole::Text, kContext, fieldOf(kGrid[0].boxes[c]).columnCaption);
        grid->addWidget(frames[c], 0, c + 1, rows + 2, 1);
    }
    // Room for the frames' titles above the boxes and their border below.
    grid->setRowMinimumHeight(0, frames[0]->fontMetrics().height() + 6);
    grid->setRowMinimumHeight(rows + 1, 6);

    const QFontMetrics metrics(font());
    const int nameWidth = metrics.horizontalAdvance("Metal_cache_xx") + 12;
    const int colourWidth = metrics.horizontalAdvance("0000") + 16;
    auto cell = [&](QWidget* box, int row, int column, int width) {
        auto* padding = new QHBoxLayout;
        padding->setContentsMargins(8, 0, 8, 0);
        padding->addWidget(box);
        box->setMinimumWidth(width);
        // A hidden box keeps its place, so the rows stay level.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        grid->addLayout(padding, row, column);
    };
    int row = 1;
    for (const GridRow& r : kGrid) {
        auto* label = new QLabel(page);
        label->setObjectName(r.label);
        ui::keepText(label, ui::TextRole::Text, kContext, fieldOf(r.boxes[0]).caption);
        const int widths[] = {nameWidth, colourWidth, nameWidth};
        for (int c = 0; c < 3; ++c) {
            auto* box = new ui::RuledLineEdit(r.boxes[c], page);
            // Each box by its row and its column, as one text, as --check names it.
            ui::keepText(box, ui::TextRole::AccessibleName, kContext, r.names[c]);
            if (c == 0)
                label->setBuddy(box);
            cell(box, row, c + 1, widths[c]);
        }
        grid->addWidget(label, row, 0);
        ++row;
    }
    // The focus goes along each row, as the boxes read.
    QWidget* previous = nullptr;
    for (const GridRow& r : kGrid) {
        for (const char* name : r.boxes) {
            QWidget* box = findChild<QWidget*>(name);
            if (previous)
                setTabOrder(previous, box);
            previous = box;
        }
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    auto* check = new QCheckBox(page);
    check->setObjectName("Check1");
    ui::keepText(check, ui::TextRole::Text, kContext, fieldOf("Check1").caption);
    outer->addWidget(check);
    outer->addStretch(1);
    connect(check, &QCheckBox::toggled, this, [this](bool ticked) { showLayerBoxes(!ticked); });
    load();
}

void CMetalForm::showLayerBoxes(bool show) {
    for (const char* name : {"Text2", "Text3", "Text4"})
        findChild<QWidget*>(name)->setHidden(!show);
}

} // namespace zarvel::metal
