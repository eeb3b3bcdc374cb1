#include "modules/maps/maps_form.h"

#include "modules/maps/tables.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace zarvel::maps {
namespace {

using namespace ui;

constexpr const char* kContext = "CMapsForm";

ui::EditorDefinition makeDefinition() {
    ui::EditorDefinition d{&editor(),
                           QT_TRANSLATE_NOOP("CMapsForm", "Maps"),
                           QT_TRANSLATE_NOOP("CMapsForm", "Choisir"),
                           {6800, 4800},
                           true};
    d.designTab = kDesignTab;
    return d;
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The caption of a field's control (its label, its frame) is its field's design caption,
// until the legend replaces it.
void keepCaption(QWidget* caption, std::string_view key) {
    ui::keepText(caption, ui::TextRole::Text, kContext, fieldCaption(editor().fields, key));
}

// A label with the field's caption and its box on the next row of a two-column grid.
void captioned(QGridLayout* grid, const char* labelName, std::string_view key, QWidget* page,
               int width = 64) {
    const FieldRow* field = fieldOf(editor().fields, key);
    labelled(grid, labelName, "", std::string(field->control).c_str(), page, width);
    keepCaption(page->findChild<QLabel*>(labelName), key);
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
                   colourNumber("Label4_0", "Text10", kContext,
                                QT_TRANSLATE_NOOP("CMapsForm", "Flèche - No de couleur"), arrow));
    buildCirclePage(this, attach,
                    {CirclePage::Kind::Attach, "Frame4", "", kAttachOptions, kAttachPreview,
                     "AttachPreview", {"Line5_2", "Line5_3"}, "Shape1", "Shape2", "Text11", 2, 2,
                     "Label4_2", "Text12"});
    // clang-format on
    // The pages' shared parts hold the fields' captions.
    keepCaption(findChild<QGroupBox*>("Frame3"), "xm_typ_fl");
    keepCaption(findChild<QLabel*>("Label4_0"), "xm_color_fl");
    keepCaption(findChild<QGroupBox*>("Frame4"), "xm_typ_ac");
    keepCaption(findChild<QLabel*>("Label4_2"), "xm_color_ac");
    // The shared pages name their pictures, previews and size boxes. The two colour boxes
    // share their caption: each is named with what it colours, the attachment's in this
    // window's words rather than its page's.
    ui::keepText(findChild<QWidget*>("Text12"), ui::TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CMapsForm", "Attache - No de couleur"));
    load();
}

void CMapsForm::buildFileTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* l = label("Label3", "", page);
    keepCaption(l, "ep_poly_maps");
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
    captioned(layout, "Label5", "maps_color_barre", page);
    captioned(layout, "Label2", "maps_tl_sup", page, 120);
    captioned(layout, "Label1", "maps_color_champ", page);
    captioned(layout, "Label6", "maps_color_recou", page);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(layout->rowCount(), 1);
}

} // namespace zarvel::maps
