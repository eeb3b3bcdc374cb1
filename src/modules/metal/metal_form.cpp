#include "modules/metal/metal_form.h"

#include "modules/metal/tables.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zarvel::metal {
namespace {

ui::EditorDefinition makeDefinition() {
    return {"CMetalForm", "Métal",    "Command1",       "<< Choix",  {5880, 3135}, &editorTables(),
            kCaptionLegends, kTabTitles, kTabTitleLegends, kTabLegends, false};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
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

    const char* frameNames[] = {"Frame1_0", "Frame1_1", "Frame1_2"};
    const char* frameCaptions[] = {"Couche", "Couleur", "Type ligne"};
    const int rows = static_cast<int>(kGrid.size());
    QGroupBox* frames[3];
    for (int c = 0; c < 3; ++c) {
        frames[c] = new QGroupBox(QString::fromUtf8(frameCaptions[c]), page);
        frames[c]->setObjectName(frameNames[c]);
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
        auto* label = new QLabel(QString::fromUtf8(r.labelCaption), page);
        label->setObjectName(r.label);
        auto* layer = new ui::RuledLineEdit(r.layerBox, page);
        auto* colour = new ui::RuledLineEdit(r.colourBox, page);
        auto* lineType = new ui::RuledLineEdit(r.lineTypeBox, page);
        label->setBuddy(layer);
        // Each box by its row and its column, as --check names it.
        layer->setAccessibleName(label->text() + " - " + frames[0]->title());
        colour->setAccessibleName(label->text() + " - " + frames[1]->title());
        lineType->setAccessibleName(label->text() + " - " + frames[2]->title());
        grid->addWidget(label, row, 0);
        cell(layer, row, 1, nameWidth);
        cell(colour, row, 2, colourWidth);
        cell(lineType, row, 3, nameWidth);
        ++row;
    }
    // The focus goes along each row, as the boxes read.
    QWidget* previous = nullptr;
    for (const GridRow& r : kGrid) {
        for (const char* name : {r.layerBox, r.colourBox, r.lineTypeBox}) {
            QWidget* box = findChild<QWidget*>(name);
            if (previous)
                setTabOrder(previous, box);
            previous = box;
        }
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    auto* check = new QCheckBox("Forcer les couleurs de la couche profilé", page);
    check->setObjectName("Check1");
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
