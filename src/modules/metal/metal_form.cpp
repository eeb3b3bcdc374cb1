#include "modules/metal/metal_form.h"

#include "modules/metal/catalog.h"
#include "modules/metal/tables.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zarvel::metal {
namespace {

ui::EditorSpec makeSpec() {
    ui::EditorSpec spec{"CMetalForm", "Métal", 0, "Command1", "<< Choix", {5880, 3135}, &module(),
                        kTabTitles, kTabTitleLegends, kTabLegends, kBoxRules, kSaveRows, true};
    return spec;
}

const ui::EditorSpec& spec() {
    static const ui::EditorSpec s = makeSpec();
    return s;
}

} // namespace

CMetalForm::CMetalForm(QWidget* parent) : EditorForm(spec(), parent) {
    QWidget* page = addPage();
    auto* outer = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    const char* frameNames[] = {"Frame1_0", "Frame1_1", "Frame1_2"};
    const char* frameCaptions[] = {"Couche", "Couleur", "Type ligne"};
    QGroupBox* frames[3];
    QGridLayout* columns[3];
    for (int c = 0; c < 3; ++c) {
        frames[c] = new QGroupBox(QString::fromUtf8(frameCaptions[c]), page);
        frames[c]->setObjectName(frameNames[c]);
        columns[c] = new QGridLayout(frames[c]);
        grid->addWidget(frames[c], 0, c + 1);
        grid->setColumnStretch(c + 1, c == 1 ? 1 : 2);
    }
    // The row labels stand left of the frames, each level with its boxes.
    auto* labels = new QWidget(page);
    auto* labelColumn = new QGridLayout(labels);
    labelColumn->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(labels, 0, 0, Qt::AlignBottom);
    int row = 0;
    for (const GridRow& r : kGrid) {
        auto* label = new QLabel(QString::fromUtf8(r.labelCaption), labels);
        label->setObjectName(r.label);
        auto* layer = new ui::RuledLineEdit(r.layerBox, frames[0]);
        auto* colour = new ui::RuledLineEdit(r.colourBox, frames[1]);
        auto* lineType = new ui::RuledLineEdit(r.lineTypeBox, frames[2]);
        colour->setMaximumWidth(60);
        label->setBuddy(layer);
        layer->setAccessibleName(label->text() + " - couche");
        colour->setAccessibleName(label->text() + " - couleur");
        lineType->setAccessibleName(label->text() + " - type de ligne");
        // A hidden box keeps its cell, so the rows stay level.
        for (QWidget* w : {static_cast<QWidget*>(layer), static_cast<QWidget*>(colour),
                           static_cast<QWidget*>(lineType)}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        label->setFixedHeight(layer->sizeHint().height());
        labelColumn->addWidget(label, row, 0);
        columns[0]->addWidget(layer, row, 0);
        columns[1]->addWidget(colour, row, 0);
        columns[2]->addWidget(lineType, row, 0);
        ++row;
    }
    labelColumn->setVerticalSpacing(columns[0]->verticalSpacing());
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

void CMetalForm::fillFromStore() {
    const bool single = !slotEquals("xm_typ_layer", 0);
    findChild<QCheckBox*>("Check1")->setChecked(single);
    showLayerBoxes(!single);
    for (const GridRow& r : kGrid) {
        findChild<QLineEdit*>(r.layerBox)->setText(slotText(r.layerKey));
        findChild<QLineEdit*>(r.colourBox)->setText(slotText(r.colourKey));
        findChild<QLineEdit*>(r.lineTypeBox)->setText(slotText(r.lineTypeKey));
    }
}

} // namespace zarvel::metal
