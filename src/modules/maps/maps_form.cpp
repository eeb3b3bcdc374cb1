#include "modules/maps/maps_form.h"

#include "modules/maps/tables.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"

#include <QGridLayout>
#include <QLabel>

namespace zarvel::maps {
namespace {

using namespace ui;

ui::EditorDefinition makeDefinition() {
    ui::EditorDefinition d{
        "CMapsForm",     "Maps",     "Command1",       "Choisir",   {6800, 4800}, &editorTables(),
        kCaptionLegends, kTabTitles, kTabTitleLegends, kTabLegends, true};
    d.designTab = kDesignTab;
    return d;
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

} // namespace

CMapsForm::CMapsForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildFileTab(addPage());
    buildDrawingTab(addPage());
    QWidget* arrow = addPage();
    QWidget* attach = addPage();
    // clang-format off
    buildArrowPage(this, arrow,
                   {"Frame3", kArrowOptions, kArrowPreview,
                    {"Line6_10", "Line7_12", "Line7_13", "Line7_14", "Line7_15", "Line7_16", "Line7_23"},
                    "Text9", "Text7", "Text8", "Text6", 0, 0},
                   colourNumber("Label4_0", "Text10", arrow));
    buildCirclePage(this, attach,
                    {CirclePage::Kind::Attach, "Frame4", "Type d'attache", kAttachOptions, kAttachPreview,
                     "AttachPreview", {"Line5_2", "Line5_3"}, "Shape1", "Shape2", "Text11", 2, 2,
                     "Label4_2", "Text12"});
    // clang-format on
    load();
}

void CMapsForm::buildFileTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* l = label("Label3", "Epaisseur des lignes pour la création du fichier Maps", page);
    l->setWordWrap(true);
    auto* b = box("Text1", page);
    l->setBuddy(b);
    layout->addWidget(l, 0, 0);
    layout->addWidget(b, 0, 1, Qt::AlignLeft);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
}

void CMapsForm::buildDrawingTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    labelled(layout, "Label5", "Couleur des barres (no)", "Text2", page);
    labelled(layout, "Label2", "Type de trait en sup.", "Text3", page, 120);
    labelled(layout, "Label1", "Couleur des champs (no)", "Text4", page);
    labelled(layout, "Label6", "Couleur des recouvrements (no)", "Text5", page);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(layout->rowCount(), 1);
}

} // namespace zarvel::maps
