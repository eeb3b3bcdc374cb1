#include "modules/prefa/prefa_form.h"

#include "modules/prefa/tables.h"
#include "modules/ripa/ripa_form.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/style_pickers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zarvel::prefa {
namespace {

using namespace ui;

ui::EditorDefinition makeDefinition() {
    return {"CPrefaForm",
            "Armature préfabriquée",
            "Command1",
            "Choisir",
            {6800, 4800},
            &editorTables(),
            kCaptionLegends,
            kTabTitles,
            kTabTitleLegends,
            kTabLegends,
            true};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

} // namespace

CPrefaForm::CPrefaForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildGeneralTab(addPage());
    ripa::buildArrowTab(this, addPage());
    ripa::buildConnectorTab(this, addPage());
    buildBarMarkTab(addPage());
    load();
}

void CPrefaForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* makes = frame("Frame4", "Marques", page);
    auto* makesLayout = new QVBoxLayout(makes);
    const char* const captions[] = {"Egcotec", "Ebea", "Comax"};
    for (std::size_t i = 0; i < kMakeOptions.size(); ++i) {
        const QByteArray name = utf8(kMakeOptions[i].control).toUtf8();
        makesLayout->addWidget(option(name.constData(), captions[i], makes));
    }
    // EGCOTEC is the design choice.
    makes->findChild<QRadioButton*>("Option2")->setChecked(true);
    auto* boxes = new QGridLayout;
    labelled(boxes, "Label3", "Nom du plan ", "Text10", page, 120)->setText("Prefa_");
    labelled(boxes, "Label2", "Couleur du bloc", "Text9", page)->setText("1");
    layout->addWidget(makes, 0, 0, Qt::AlignTop);
    layout->addLayout(boxes, 0, 1, Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
}

void CPrefaForm::buildBarMarkTab(QWidget* page) {
    QGridLayout* layout = ripa::buildBarMarkTab(page);
    findChild<QLineEdit*>("Text8")->setText("1");
    auto* orientation = frame("Cadre3", "Orientation", page);
    auto* grid = new QGridLayout(orientation);
    new ui::OrientationPicker(this, kOrientationOptions, orientation);
    grid->addWidget(findChild<QWidget*>("Image16"), 0, 0, Qt::AlignHCenter);
    grid->addWidget(findChild<QWidget*>("Image17"), 0, 1, Qt::AlignHCenter);
    grid->addWidget(label("Label9", "Origine", orientation), 1, 0, Qt::AlignHCenter);
    grid->addWidget(label("Label10", "Verticale", orientation), 1, 1, Qt::AlignHCenter);
    layout->addWidget(orientation, 1, 0, Qt::AlignLeft | Qt::AlignTop);
}

} // namespace zarvel::prefa
