/*
 * Builds the four pages of the precast editor window, then loads the values into them. The general
 * page and the orientation frame are put together here, while the arrow page, the connector page
 * and the rest of the bar mark page come from builders shared with another editor. Controls are
 * tied together by object name: builders give the names, and later steps find the widgets by them.
 * Captions come from the field table or from marked literals, and go through keepText under one
 * translation context.
 */
#include "modules/prefa/prefa_form.h"

#include "modules/prefa/tables.h"
#include "ui/arrow_pages.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/style_pickers.h"
#include "ui/texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zarvel::prefa {
namespace {

using namespace ui;

// Must equal the context written in each QT_TRANSLATE_NOOP here: the macro only marks a literal
// for extraction, and the lookup at run time needs the same context.
constexpr const char* kContext = "CPrefaForm";

ui::EditorDefinition makeDefinition() {
    return {&editor(),
            QT_TRANSLATE_NOOP("CPrefaForm", "Armature préfabriquée"),
            QT_TRANSLATE_NOOP("CPrefaForm", "Choisir"),
            {6800, 4800},
            true};
}

const ui::EditorDefinition& definition() {
    // Made on the first call and kept until the program ends, so the reference given to the base
    // class outlives each form.
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The caption of a field's control (its label, its frame) is its field's design caption,
// until the legend replaces it.
void keepCaption(QWidget* caption, std::string_view key) {
    ui::keepText(caption, ui::TextRole::Text, kContext, fieldCaption(editor().fields, key));
}

void keep(QWidget* control, const char* source) {
    ui::keepText(control, ui::TextRole::Text, kContext, source);
}

// This editor's words on the pages it shares with the Fi-ripa editor: its comment list's
// buttons are named with the list's caption.
ui::SharedPageWords sharedWords() {
    return {editor().fields, kContext, QT_TRANSLATE_NOOP("CPrefaForm", "Commentaire - Ajouter"),
            QT_TRANSLATE_NOOP("CPrefaForm", "Commentaire - Effacer")};
}

} // namespace

CPrefaForm::CPrefaForm(QWidget* parent) : EditorForm(definition(), parent) {
    // Pages are added in the order of the tab numbers in the places table: Frame4 on 0, Text1 on
    // 1, Frame2 on 2, Text8 on 3.
    buildGeneralTab(addPage());
    ui::buildSharedArrowTab(this, addPage(), sharedWords());
    ui::buildSharedConnectorTab(this, addPage(), sharedWords());
    buildBarMarkTab(addPage());
    load();
}

void CPrefaForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    // The title starts empty because keepCaption sets it from the field.
    auto* makes = frame("Frame4", "", page);
    keepCaption(makes, "ch_prefa");
    auto* makesLayout = new QVBoxLayout(makes);
    const char* const captions[] = {QT_TRANSLATE_NOOP("CPrefaForm", "Egcotec"),
                                    QT_TRANSLATE_NOOP("CPrefaForm", "Ebea"),
                                    QT_TRANSLATE_NOOP("CPrefaForm", "Comax")};
    for (std::size_t i = 0; i < kMakeOptions.size(); ++i) {
        // The named array keeps the bytes alive while constData() is in use.
        const QByteArray name = utf8(kMakeOptions[i].control).toUtf8();
        auto* make = option(name.constData(), "", makes);
        // Captions pair with kMakeOptions by index, so both need the same order and length.
        keep(make, captions[i]);
        makesLayout->addWidget(make);
    }
    // EGCOTEC is the design choice.
    makes->findChild<QRadioButton*>("Option2")->setChecked(true);
    auto* boxes = new QGridLayout;
    labelled(boxes, "Label3", "", "Text10", page, 120)->setText("Prefa_");
    labelled(boxes, "Label2", "", "Text9", page)->setText("1");
    keepCaption(page->findChild<QLabel*>("Label3"), "xf_lay_prefa");
    keepCaption(page->findChild<QLabel*>("Label2"), "xf_color_bl");
    layout->addWidget(makes, 0, 0, Qt::AlignTop);
    layout->addLayout(boxes, 0, 1, Qt::AlignTop);
    // Empty column 2 and row 1 take the spare room, keeping the controls at the top left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
}

void CPrefaForm::buildBarMarkTab(QWidget* page) {
    QGridLayout* layout = ui::buildSharedBarMarkTab(page, sharedWords());
    findChild<QLineEdit*>("Text8")->setText("1");
    auto* orientation = frame("Cadre3", "", page);
    keepCaption(orientation, "choi_mod_num_f");
    auto* grid = new QGridLayout(orientation);
    // Comes before the lookups of Image16 and Image17, which are then placed above "Origine" and
    // "Verticale".
    new ui::OrientationPicker(this, kOrientationOptions, orientation);
    grid->addWidget(findChild<QWidget*>("Image16"), 0, 0, Qt::AlignHCenter);
    grid->addWidget(findChild<QWidget*>("Image17"), 0, 1, Qt::AlignHCenter);
    auto* origin = label("Label9", "", orientation);
    keep(origin, QT_TRANSLATE_NOOP("CPrefaForm", "Origine"));
    auto* vertical = label("Label10", "", orientation);
    keep(vertical, QT_TRANSLATE_NOOP("CPrefaForm", "Verticale"));
    grid->addWidget(origin, 1, 0, Qt::AlignHCenter);
    grid->addWidget(vertical, 1, 1, Qt::AlignHCenter);
    layout->addWidget(orientation, 1, 0, Qt::AlignLeft | Qt::AlignTop);
}

} // namespace zarvel::prefa
