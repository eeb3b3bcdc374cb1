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
    ui::EditorDefinition d{"CMapsForm",
                           QT_TRANSLATE_NOOP("CMapsForm", "Maps"),
                           "Command1",
                           QT_TRANSLATE_NOOP("CMapsForm", "Choisir"),
                           {6800, 4800},
                           &editorTables(),
                           kCaptionLegends,
                           kTabTitles,
                           kTabTitleLegends,
                           kTabLegends,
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
    if (const FieldRow* field = fieldOf(kFieldRows, key))
        ui::keepText(caption, ui::TextRole::Text, kContext, field->caption);
}

// A label with the field's caption and its box on the next row of a two-column grid.
void captioned(QGridLayout* grid, const char* labelName, std::string_view key, QWidget* page,
               int width = 64) {
    const FieldRow* field = fieldOf(kFieldRows, key);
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
                   colourNumber("Label4_0", "Text10", arrow));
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
    // What a screen reader says of the controls without a caption of their own, and of the
    // two colour boxes that share theirs; a picture choice shows its name as its tooltip.
    struct Named {
        const char* control;
        const char* name;
        bool picture = false;
    };
    // clang-format off
    static constexpr Named kNamed[] = {
        {"Image1",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche : Tête ouverte avec marque"), true},
        {"Image2",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche : Tête fermée avec marque"),  true},
        {"Image3",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche : Tête pleine avec marque"),  true},
        {"Image4",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche : Tête ouverte sans marque"), true},
        {"Image5",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche : Tête fermée sans marque"),  true},
        {"Image6",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche : Tête pleine sans marque"),  true},
        {"Image7",        QT_TRANSLATE_NOOP("CMapsForm", "Attache : croix"),                   true},
        {"Image8",        QT_TRANSLATE_NOOP("CMapsForm", "Attache : rond vide"),               true},
        {"Image9",        QT_TRANSLATE_NOOP("CMapsForm", "Attache : rond plein"),              true},
        {"ArrowPreview",  QT_TRANSLATE_NOOP("CMapsForm", "Aperçu de la flèche")},
        {"Text9",         QT_TRANSLATE_NOOP("CMapsForm", "Longueur de la flèche")},
        {"Text7",         QT_TRANSLATE_NOOP("CMapsForm", "Largeur de la flèche")},
        {"Text8",         QT_TRANSLATE_NOOP("CMapsForm", "Largeur de la marque")},
        {"Text6",         QT_TRANSLATE_NOOP("CMapsForm", "Epaisseur de la marque")},
        {"Text10",        QT_TRANSLATE_NOOP("CMapsForm", "Flèche - No de couleur")},
        {"AttachPreview", QT_TRANSLATE_NOOP("CMapsForm", "Aperçu de l'attache")},
        {"Text11",        QT_TRANSLATE_NOOP("CMapsForm", "Largeur de l'attache")},
        {"Text12",        QT_TRANSLATE_NOOP("CMapsForm", "Attache - No de couleur")},
    };
    // clang-format on
    for (const Named& named : kNamed) {
        QWidget* control = findChild<QWidget*>(named.control);
        ui::keepText(control, ui::TextRole::AccessibleName, kContext, named.name);
        if (named.picture)
            ui::keepText(control, ui::TextRole::ToolTip, kContext, named.name);
    }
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
