/*
 * Builds the nine pages of the reinforcement editor and loads them at the end of the constructor.
 * Controls are known by object name: the builders here and the shared page builders give them the
 * names under which tables.cpp lists their fields, legends and save lines, so a control renamed
 * here has to be renamed there too. Translated texts go through the keep helpers, and field
 * captions come from the field table. After loading, the numbering options rewrite the captions of
 * the layer rows, and the browse buttons open a file dialog.
 */
#include "modules/armature/armature_form.h"

#include "modules/armature/tables.h"
#include "ui/context.h"
#include "ui/form_widgets.h"
#include "ui/previews.h"
#include "ui/proposal_list.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/style_pickers.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zarvel::armature {
namespace {

// lupdate files a marked text under the literal written in QT_TRANSLATE_NOOP, and a lookup under
// another context finds no translation. This value therefore has to stay equal to the literal
// repeated in the macros below.
constexpr const char* kContext = "CArmatureForm";

// The initialisers go by position, so their order is that of EditorDefinition's members. Both
// texts are stored as source texts: QT_TRANSLATE_NOOP only marks them for extraction and
// translates nothing itself.
ui::EditorDefinition makeDefinition() {
    return {&editor(),
            QT_TRANSLATE_NOOP("CArmatureForm", "Armature"),
            QT_TRANSLATE_NOOP("CArmatureForm", "Choisir"),
            {9300, 6900},
            true};
}

// The static is built on the first call, not during program start, and lives until the program
// ends, so the reference handed to EditorForm stays valid for every form that is opened.
const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

using namespace ui;

// ---- the form's texts, kept so that they follow a language change ----------------------

void keep(QWidget* control, const char* source) {
    ui::keepText(control, TextRole::Text, kContext, source);
}

// What a screen reader says a control is.
void keepName(QWidget* control, const char* source) {
    ui::keepText(control, TextRole::AccessibleName, kContext, source);
}

// A picture choice: its name, also shown as its tooltip.
void keepPictureName(QWidget* control, const char* source) {
    keepName(control, source);
    ui::keepText(control, TextRole::ToolTip, kContext, source);
}

// The design caption of a field (a legend replaces it where it has one).
const char* captionOf(std::string_view key) {
    // Reads the caption from the key's row in kFields, so that a field's text is written once, in
    // tables.cpp: "epai_dalle" gives "Epaisseur du béton". The key has to be spelled as it is
    // there.
    return fieldCaption(editor().fields, key);
}

// The frame is made with an empty caption and gets its text from keep(), so the text is registered
// for language changes from the start. The helpers below do the same for labels, check boxes,
// options and buttons. The source passed in is the untranslated text, never a translated one.
QGroupBox* keptFrame(const char* name, const char* source, QWidget* parent) {
    auto* f = frame(name, "", parent);
    keep(f, source);
    return f;
}
QLabel* keptLabel(const char* name, const char* source, QWidget* parent) {
    auto* l = label(name, "", parent);
    keep(l, source);
    return l;
}
QCheckBox* keptCheck(const char* name, const char* source, QWidget* parent) {
    auto* c = check(name, "", parent);
    keep(c, source);
    return c;
}
QRadioButton* keptOption(const char* name, const char* source, QWidget* parent) {
    auto* o = option(name, "", parent);
    keep(o, source);
    return o;
}
QPushButton* keptButton(const char* name, const char* source, QWidget* parent) {
    auto* b = button(name, "", parent);
    keep(b, source);
    return b;
}
// A field's check box, captioned from its field row.
QCheckBox* fieldCheck(const char* name, std::string_view key, QWidget* parent) {
    return keptCheck(name, captionOf(key), parent);
}
// A field's caption with its box on the next row of a two-column grid.
RuledLineEdit* fieldBox(QGridLayout* grid, const char* labelName, std::string_view key, const char* boxName,
                        QWidget* parent, int width = 64) {
    // Read once, before anything is added, because adding the label makes the grid grow. An empty
    // QGridLayout already counts one row, so the first field of a fresh grid lands in row 1 and
    // row 0 stays empty. With check boxes in rows 0 and 1, the first field lands in row 2.
    const int row = grid->rowCount();
    auto* l = keptLabel(labelName, captionOf(key), parent);
    auto* b = box(boxName, parent, width);
    // The buddy ties the caption to its box: a mnemonic in the caption moves the focus there.
    l->setBuddy(b);
    grid->addWidget(l, row, 0);
    grid->addWidget(b, row, 1, Qt::AlignLeft);
    return b;
}
// A text of a control the shared page builders made, found in form by name.
void keepOn(QWidget* form, const char* name, TextRole role, const char* source) {
    // The search goes through all descendants of form, so it works only after the shared builder
    // has made the control. A name that is not found is skipped without a message: a misspelt name
    // shows up only as a missing text.
    if (auto* control = form->findChild<QWidget*>(QString::fromLatin1(name)))
        ui::keepText(control, role, kContext, source);
}

// The rows of the layers' colours and indices: the row's caption (in Roman numbering its
// field's caption) and the name of the row's index box, in Roman and in Arabic numbering.
struct LayerRow {
    // Object name of the caption's label, by which OnLayerNumberingChanged finds it again.
    const char* label;
    // Key of the colour field. Its caption is the Roman text of the row, "Nappe I - couleur" for
    // the first one, which is why the struct holds no separate Roman caption.
    std::string_view colourKey;
    const char* colourBox;
    // The index box has no caption of its own in the grid, so it needs the two accessible names
    // below.
    const char* indexBox;
    const char* romanIndex;
    // Caption of the row in Arabic numbering. The first row alone adds "couleur", as its Roman
    // caption does.
    const char* arabic;
    const char* arabicIndex;
};
// clang-format off
constexpr LayerRow kLayerRows[] = {
    {"Label20", "x_coZone1A", "Text30", "Text34", QT_TRANSLATE_NOOP("CArmatureForm", "Nappe I - indice"),
     QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 1 - couleur"), QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 1 - indice")},
    {"Label21", "x_coZone2A", "Text31", "Text35", QT_TRANSLATE_NOOP("CArmatureForm", "Nappe II - indice"),
     QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 2"),           QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 2 - indice")},
    {"Label22", "x_coZone3A", "Text32", "Text36", QT_TRANSLATE_NOOP("CArmatureForm", "Nappe III - indice"),
     QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 3"),           QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 3 - indice")},
    {"Label23", "x_coZone4A", "Text33", "Text37", QT_TRANSLATE_NOOP("CArmatureForm", "Nappe IV - indice"),
     QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 4"),           QT_TRANSLATE_NOOP("CArmatureForm", "Nappe 4 - indice")},
};
// clang-format on

// The drawn sample of a field with its texts: a field's limits, its bars, "32 o" and "e=15".
class FieldSample : public QWidget {
  public:
    // The fixed size goes with the fixed coordinates in paintEvent and the label positions: a
    // change to one means a change to the others.
    explicit FieldSample(QWidget* parent) : QWidget(parent) {
        setObjectName("Line4");
        setFixedSize(170, 70);
        // The two texts are child labels, not painted, so they can be reached by name: kTab1 gives
        // Label8_1 a legend, while Label8_0 keeps "32 o". They sit above and below the drawing, at
        // y 4 and y 48, around the band from 24 to 44.
        auto* diameter = label("Label8_0", "32 o", this);
        auto* spacing = label("Label8_1", "e=15", this);
        diameter->move(60, 4);
        spacing->move(60, 48);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        // The limits of the field run from y 24 to y 44, and the line that joins them lies
        // halfway, at y 34.
        const double top = 24, bottom = 44;
        p.drawLine(QPointF(8, top), QPointF(8, bottom));
        p.drawLine(QPointF(162, top), QPointF(162, bottom));
        p.drawLine(QPointF(8, (top + bottom) / 2), QPointF(162, (top + bottom) / 2));
        for (int i = 0; i < 5; ++i) {
            // The five bars stand at x 30, 58, 86, 114 and 142, inside the limits at 8 and 162.
            // Each runs from y 27 to y 41, 3 pixels short of both ends of the limits.
            const double x = 30 + i * 28;
            p.drawLine(QPointF(x, top + 3), QPointF(x, bottom - 3));
        }
    }
};

// Where the bar lies when a skewed field is placed: at its small end, its middle or its
// large end (a trapezoid with the bar drawn at each of the three places).
class SkewSketch : public QWidget {
  public:
    // The size is fixed because the trapezoid and the bars are drawn at fixed coordinates: the
    // field reaches x 140 and y 64 in a widget of 150 by 70.
    explicit SkewSketch(QWidget* parent) : QWidget(parent) {
        setObjectName("Line3");
        setFixedSize(150, 70);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        // The small end is on the left, 30 high (y 20 to 50), and the large end on the right, 58
        // high (y 6 to 64). The options under the sketch follow the same order from left to right.
        const QPolygonF field({QPointF(10, 20), QPointF(140, 6), QPointF(140, 64), QPointF(10, 50)});
        p.drawPolygon(field);
        p.setPen(QPen(palette().color(QPalette::WindowText), 2));
        for (double x : {18.0, 75.0, 132.0}) {
            // t is the share of the way from the small end to the large one. The upper edge rises
            // by 14 over that way and the lower edge falls by 14, so each bar fits the height of
            // the field at its place, less 2 at each end. For x = 75, t is 0.5 and the bar runs
            // from y 15 to y 55.
            const double t = (x - 10) / 130;
            p.drawLine(QPointF(x, 20 - 14 * t + 2), QPointF(x, 50 + 14 * t - 2));
        }
    }
};

} // namespace

// The order of the calls is the order of the pages, and it has to match kTitles, kTabs and the tab
// numbers of the fields in tables.cpp: buildGeneralTab makes page 0 and buildBarListTab page 8.
CArmatureForm::CArmatureForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildGeneralTab(addPage());
    buildFieldTab(addPage());
    buildArrowTab(addPage());
    buildMarkTab(addPage());
    buildAttachTab(addPage());
    buildConnectorTab(addPage());
    buildBarMarkTab(addPage());
    buildLayerTab(addPage());
    buildBarListTab(addPage());
    // Loading comes last because the load rows name controls on all the pages. Checking one of the
    // numbering options also runs OnLayerNumberingChanged, which looks up the labels and boxes of
    // the layer page.
    load();
}

void CArmatureForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* steel = keptFrame("Cadre5", QT_TRANSLATE_NOOP("CArmatureForm", "Acier"), page);
    auto* steelGrid = new QGridLayout(steel);
    steelGrid->addWidget(fieldCheck("Check7", "arond_arm", steel), 0, 0, 1, 2);
    steelGrid->addWidget(fieldCheck("Check1", "x_trich_bar", steel), 1, 0, 1, 2);
    fieldBox(steelGrid, "Label12", "val_trich", "Text23", steel);
    fieldBox(steelGrid, "Label17", "x_di_def", "Text27", steel);
    fieldBox(steelGrid, "Label29", "x_di_pt", "Text40", steel);
    // rowCount() is the first row after the last field, here 5, and stretching it takes up the
    // spare height so that the fields stay together at the top. It has to follow the last fieldBox
    // call, since a later one would be placed under the stretched row.
    steelGrid->setRowStretch(steelGrid->rowCount(), 1);

    auto* formwork = keptFrame("Cadre4", QT_TRANSLATE_NOOP("CArmatureForm", "Coffrage"), page);
    auto* formworkGrid = new QGridLayout(formwork);
    // The number 4 matches the suffixes of Frame7_4 and Label11_4, the names under which kTab0
    // gives this note its legends.
    formworkGrid->addWidget(unitNote(4, 4, kDrawingUnits, formwork), 0, 0, 1, 2);
    formworkGrid->addWidget(fieldCheck("Check6", "x_ded_enrob", formwork), 1, 0, 1, 2);
    fieldBox(formworkGrid, "Etiquette4", "epai_dalle", "Text2", formwork);
    fieldBox(formworkGrid, "Etiquette6", "enrob_arm", "Text3", formwork);
    formworkGrid->setRowStretch(formworkGrid->rowCount(), 1);

    auto* folder = keptFrame("Frame12", captionOf("Path_barre"), page);
    auto* folderRow = new QHBoxLayout(folder);
    // The folder is shown in a label, not a box, so it cannot be typed over. The text here stands
    // only until the Path_barre field, whose control is Label14, is loaded. It can be selected
    // with the mouse for copying.
    auto* path = label("Label14", "C:\\...", folder);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setWordWrap(true);
    auto* browse = keptButton("Command1", QT_TRANSLATE_NOOP("CArmatureForm", "Parcourir..."), folder);
    folderRow->addWidget(path, 1);
    folderRow->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, &CArmatureForm::browseBarFolder);

    layout->addWidget(steel, 0, 0);
    layout->addWidget(formwork, 0, 1);
    layout->addWidget(folder, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
}

void CArmatureForm::buildFieldTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* bars = keptFrame("Frame2", QT_TRANSLATE_NOOP("CArmatureForm", "Armature"), page);
    auto* barsGrid = new QGridLayout(bars);
    fieldBox(barsGrid, "Label5", "x_color_arm", "Text4", bars);
    fieldBox(barsGrid, "Label18", "x_color_pt", "Text28", bars);
    fieldBox(barsGrid, "Label15", "x_color_miniat", "Text26", bars);
    fieldBox(barsGrid, "Label3", "x_lay_arm_inf", "Text5", bars, 100);
    fieldBox(barsGrid, "Label6", "x_lay_arm_sup", "Text6", bars, 100);
    fieldBox(barsGrid, "Label2", "x_tl_arm_sup", "Text7", bars, 100);
    barsGrid->setRowStretch(barsGrid->rowCount(), 1);

    auto* fieldText = keptFrame("Frame1", QT_TRANSLATE_NOOP("CArmatureForm", "Texte champ"), page);
    auto* textGrid = new QGridLayout(fieldText);
    fieldBox(textGrid, "Label1_0", "x_color_chtxt_arm", "Text8", fieldText);
    // This pair is laid out by hand, since fieldBox makes only a text box. The colour field above
    // took row 1 of the fresh grid, so the style goes in row 2, the sample in row 3 and the
    // stretch in row 4.
    auto* styleLabel = keptLabel("Label7", captionOf("x_style_chtxt_arm"), fieldText);
    auto* style = new QComboBox(fieldText);
    style->setObjectName("Combo1");
    // Has to come before the loop below: lineEdit() returns null as long as a combo box is not
    // editable.
    makeEditable(style);
    // A style typed by the user stays in the entry box but is not added to the entries, which the
    // load step of Combo1 provides.
    style->setInsertPolicy(QComboBox::NoInsert);
    // A combo box reads its text as its name: it gets its own, and so does its entry box.
    for (QWidget* w : {static_cast<QWidget*>(style), static_cast<QWidget*>(style->lineEdit())})
        keepName(w, QT_TRANSLATE_NOOP("CArmatureForm", "Style de texte des champs"));
    styleLabel->setBuddy(style);
    textGrid->addWidget(styleLabel, 2, 0);
    textGrid->addWidget(style, 2, 1, Qt::AlignLeft);
    textGrid->addWidget(new FieldSample(fieldText), 3, 0, 1, 2, Qt::AlignCenter);
    textGrid->setRowStretch(4, 1);

    auto* skew = keptFrame("Frame21", captionOf("x_empl_bchamp"), page);
    auto* skewGrid = new QGridLayout(skew);
    skewGrid->addWidget(
        keptLabel("Label28", QT_TRANSLATE_NOOP("CArmatureForm", "pose des champs en biais"), skew), 0, 0, 1,
        3);
    skewGrid->addWidget(new SkewSketch(skew), 1, 0, 1, 3, Qt::AlignCenter);
    // Three options under the sketch, without captions: where the bar lies.
    const std::pair<const char*, const char*> places[] = {
        {"Option12", QT_TRANSLATE_NOOP("CArmatureForm", "Petit côté")},
        {"Option13", QT_TRANSLATE_NOOP("CArmatureForm", "Milieu")},
        {"Option14", QT_TRANSLATE_NOOP("CArmatureForm", "Grand côté")},
    };
    // The options fill the columns from left to right, one under each bar of the sketch.
    int column = 0;
    for (const auto& [name, meaning] : places) {
        auto* o = option(name, "", skew);
        keepPictureName(o, meaning);
        skewGrid->addWidget(o, 2, column++, Qt::AlignCenter);
    }
    skewGrid->addWidget(fieldCheck("Check9", "x_ent_rect", skew), 3, 0, 1, 3);

    layout->addWidget(bars, 0, 0, 2, 1);
    layout->addWidget(fieldText, 0, 1);
    layout->addWidget(skew, 1, 1);
    layout->setRowStretch(2, 1);
}

// The page is laid out by the shared builder. The names passed to it are those of kArrowParts and
// of the arrow fields in tables.cpp, which is how the pictures, drawn parts and size boxes meet
// their data. The caption of Frame4 can be set only after that call, which makes the frame.
void CArmatureForm::buildArrowTab(QWidget* page) {
    // Built before the call to buildArrowPage, which takes the finished frame as its last
    // argument.
    auto* colours = keptFrame("Frame10", QT_TRANSLATE_NOOP("CArmatureForm", "Couleurs"), page);
    auto* colourGrid = new QGridLayout(colours);
    auto* arrowColour = fieldBox(colourGrid, "Label4_0", "x_color_fl", "Text13", colours);
    auto* leaderColour = fieldBox(colourGrid, "Label4_4", "x_color_rapfl", "Text24", colours);
    // The mark's tab has boxes of the same captions: each names what it colours.
    keepName(arrowColour, QT_TRANSLATE_NOOP("CArmatureForm", "Couleur de la flèche"));
    keepName(leaderColour, QT_TRANSLATE_NOOP("CArmatureForm", "Couleur de la ligne de rappel de la flèche"));
    // clang-format off
    buildArrowPage(this, page,
                   {"Frame4", kArrowOptions, kArrowPreview,
                    {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20"},
                    "Text12", "Text10", "Text11", "Text9", 0, 0},
                   colours);
    // clang-format on
    // The shared page names its pictures, its preview and the size boxes on it.
    keepOn(this, "Frame4", TextRole::Text, captionOf("x_typ_fl"));
}

// The picker gets the codes and the drawn parts from tables.cpp. The names given to the
// StickPreview are those of kStickParts, so a part renamed in one place has to be renamed in the
// other.
void CArmatureForm::buildMarkTab(QWidget* page) {
    auto* type = keptFrame("Frame3", QT_TRANSLATE_NOOP("CArmatureForm", "Type de marque"), page);
    new ui::MarkStylePicker(this, kStickOptions, kStickPreview, type);
    imageRow(this, type, kStickOptions);

    auto* colours = keptFrame("Frame11", QT_TRANSLATE_NOOP("CArmatureForm", "Couleurs"), page);
    auto* colourGrid = new QGridLayout(colours);
    auto* markColour = fieldBox(colourGrid, "Label4_1", "x_color_ma", "Text17", colours);
    auto* leaderColour = fieldBox(colourGrid, "Label4_5", "x_color_rapma", "Text25", colours);
    keepName(markColour, QT_TRANSLATE_NOOP("CArmatureForm", "Couleur de la marque"));
    keepName(leaderColour, QT_TRANSLATE_NOOP("CArmatureForm", "Couleur de la ligne de rappel de la marque"));

    // The three boxes are made while the preview is being made, in the order length, width,
    // thickness: Text16, Text15, Text14. The loop further down gives them their names, so it has
    // to come afterwards.
    auto* preview = new ui::StickPreview("StickPreview",
                                         {{"Line2_7", "Line7_11", "Line7_13", "Line7_14"},
                                          "Shape3",
                                          "Line7_6",
                                          "Shape6",
                                          box("Text16", page),
                                          box("Text15", page),
                                          box("Text14", page)},
                                         page);
    keepName(preview, QT_TRANSLATE_NOOP("CArmatureForm", "Aperçu du bâton"));
    // The same names are given to the fields x_lg_ma, x_la_ma and x_ep_ma in kFields, so both
    // places are changed together.
    const std::pair<const char*, const char*> sizes[] = {
        {"Text16", QT_TRANSLATE_NOOP("CArmatureForm", "Longueur du bâton")},
        {"Text15", QT_TRANSLATE_NOOP("CArmatureForm", "Largeur du bâton")},
        {"Text14", QT_TRANSLATE_NOOP("CArmatureForm", "Epaisseur du bâton")},
    };
    for (const auto& [name, meaning] : sizes)
        keepOn(this, name, TextRole::AccessibleName, meaning);
    // The number 1 of the note matches the legend rows Frame7_1 and Label11_1 of kTab3.
    placeMarker(page, type, preview, unitNote(1, 1, kPaperMillimetres, page), colours);
}

// Shares its builder with the connector page: the kind, the codes, the drawn parts and the control
// names make the difference. The 2s match the suffixes of Frame7_2 and Label11_2 in kTab4, as
// Label4_2 is the colour's caption there. The keepOn calls follow the builder because they look
// for controls that it makes.
void CArmatureForm::buildAttachTab(QWidget* page) {
    // clang-format off
    buildCirclePage(this, page,
                    {CirclePage::Kind::Attach, "Frame5", "", kAttachOptions, kAttachPreview,
                     "AttachPreview", {"Line5_0", "Line5_1"}, "Shape1", "Shape4", "Text18", 2, 2,
                     "Label4_2", "Text19"});
    // clang-format on
    // The shared page names its pictures, its preview and its size box; the frame, the colour's
    // caption and the colour box's name are this editor's.
    keepOn(this, "Frame5", TextRole::Text, captionOf("x_typ_ac"));
    keepOn(this, "Label4_2", TextRole::Text, captionOf("x_color_ac"));
    // The caption "No de couleur" is the same on the connector page, so the box's own name says
    // whose colour it holds.
    keepOn(this, "Text19", TextRole::AccessibleName,
           QT_TRANSLATE_NOOP("CArmatureForm", "No de couleur de l'attache"));
}

// The counterpart of buildAttachTab, with the names and the number 3 of kTab5 and the parts of
// kConnectorParts. Copying a row between the two pages means changing all the names: they are
// looked up over the whole form, where a name used twice would be ambiguous.
void CArmatureForm::buildConnectorTab(QWidget* page) {
    // clang-format off
    buildCirclePage(this, page,
                    {CirclePage::Kind::Connector, "Frame6", "", kConnectorOptions,
                     kConnectorPreview, "ConnectorPreview", {"Line5_2", "Line5_3"}, "Shape2", "Shape5",
                     "Text20", 3, 3, "Label4_3", "Text21"});
    // clang-format on
    // The shared page names its pictures, its preview and its size box; the frame, the colour's
    // caption and the colour box's name are this editor's.
    keepOn(this, "Frame6", TextRole::Text, captionOf("x_typ_ra"));
    keepOn(this, "Label4_3", TextRole::Text, captionOf("x_color_ra"));
    keepOn(this, "Text21", TextRole::AccessibleName,
           QT_TRANSLATE_NOOP("CArmatureForm", "No de couleur du raccord"));
}

void CArmatureForm::buildBarMarkTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    // Has no parent yet: the grid is taken over by the page's layout in addLayout below. Its label
    // and box belong to the page from the start.
    auto* top = new QGridLayout;
    fieldBox(top, "Etiquette3", "fact_ins_past", "Text22", page);

    auto* orientation = keptFrame("Cadre3", captionOf("choi_mod_num"), page);
    auto* orientationGrid = new QGridLayout(orientation);
    // The picker has to exist before the next two lines, which look up its pictures Image16 and
    // Image17 by name in order to place them.
    new ui::OrientationPicker(this, kOrientationOptions, orientation);
    orientationGrid->addWidget(findChild<QWidget*>("Image16"), 0, 0, Qt::AlignHCenter);
    orientationGrid->addWidget(findChild<QWidget*>("Image17"), 0, 1, Qt::AlignHCenter);
    // Each picture is named by the caption under it (a screen reader says what the eye reads).
    const struct {
        const char* picture;
        const char* label;
        const char* caption;
        int column;
    } orientations[] = {{"Image16", "Label9", QT_TRANSLATE_NOOP("CArmatureForm", "Origine"), 0},
                        {"Image17", "Label10", QT_TRANSLATE_NOOP("CArmatureForm", "Verticale"), 1}};
    // Each caption is placed in row 1, under its picture in row 0, and made the picture's buddy,
    // while the same text becomes the picture's accessible name.
    for (const auto& o : orientations) {
        QLabel* caption = keptLabel(o.label, o.caption, orientation);
        auto* picture = findChild<QWidget*>(o.picture);
        caption->setBuddy(picture);
        keepOn(this, o.picture, TextRole::AccessibleName, o.caption);
        orientationGrid->addWidget(caption, 1, o.column, Qt::AlignHCenter);
    }

    auto* limits = keptFrame("Cadre2", captionOf("deslim"), page);
    auto* limitsLayout = new QVBoxLayout(limits);
    limitsLayout->addWidget(keptOption("Option1", QT_TRANSLATE_NOOP("CArmatureForm", "Active"), limits));
    limitsLayout->addWidget(keptOption("Option2", QT_TRANSLATE_NOOP("CArmatureForm", "Inactive"), limits));

    // A proposal list in its frame: the frame's caption is its field's; the list and its
    // two buttons each say what they are.
    struct Proposals {
        const char* frame;
        // Key of the list's field, from which the caption of the frame is taken.
        std::string_view key;
        const char* list;
        const char* add;
        const char* remove;
        // Passed on to proposalFrame: true for the spacings, false for the comments, which are
        // free text.
        bool numbersOnly;
        const char* listName;
        const char* addName;
        const char* removeName;
    };
    // clang-format off
    const Proposals proposals[] = {
        {"Frame8", "lst_comm_a", "LstModif1", "Commande2", "Commande1", false,
         QT_TRANSLATE_NOOP("CArmatureForm", "Commentaire proposé"),
         QT_TRANSLATE_NOOP("CArmatureForm", "Ajouter le commentaire"),
         QT_TRANSLATE_NOOP("CArmatureForm", "Effacer le commentaire")},
        {"Frame9", "lst_eca_a", "LstModif2", "Commande4", "Commande3", true,
         QT_TRANSLATE_NOOP("CArmatureForm", "Ecartement proposé"),
         QT_TRANSLATE_NOOP("CArmatureForm", "Ajouter l'écartement"),
         QT_TRANSLATE_NOOP("CArmatureForm", "Effacer l'écartement")},
    };
    // clang-format on
    QGroupBox* frames[2] = {};
    // The bound 2 is written here and in the size of frames, so a third proposal list needs both
    // changed besides its row. The order of the rows matters too: frames[0] is used below as the
    // comments and frames[1] as the spacings.
    for (int i = 0; i < 2; ++i) {
        const Proposals& p = proposals[i];
        auto* f = proposalFrame(p.frame, "", p.list, p.add, p.remove, p.numbersOnly, page);
        keep(f, captionOf(p.key));
        auto* list = f->findChild<QComboBox*>(p.list);
        keepName(list, p.listName);
        // The entry box inside the list is named as well, which relies on proposalFrame making an
        // editable list: otherwise lineEdit() would be null.
        keepName(list->lineEdit(), p.listName);
        keepOn(f, p.add, TextRole::AccessibleName, p.addName);
        keepOn(f, p.remove, TextRole::AccessibleName, p.removeName);
        frames[i] = f;
    }
    // The cast is not checked at run time, so it holds only as long as proposalFrame gives its
    // frame a QGridLayout. The extra fields are added to that grid from row 2 down.
    auto listGrid = [](QGroupBox* f) { return static_cast<QGridLayout*>(f->layout()); };
    auto* comments = frames[0];
    auto* commentsGrid = listGrid(comments);
    auto* compressLabel = keptLabel("Label30", captionOf("x_max_cara_a"), comments);
    compressLabel->setWordWrap(true);
    auto* compress = box("Text41", comments);
    compressLabel->setBuddy(compress);
    commentsGrid->addWidget(compressLabel, 2, 0);
    commentsGrid->addWidget(compress, 2, 1);

    auto* spacings = frames[1];
    auto* spacingsGrid = listGrid(spacings);
    auto* defaultLabel = keptLabel("Label16", captionOf("x_ec_def"), spacings);
    auto* defaultSpacing = box("Text1", spacings);
    defaultLabel->setBuddy(defaultSpacing);
    spacingsGrid->addWidget(defaultLabel, 2, 0);
    spacingsGrid->addWidget(defaultSpacing, 2, 1);
    // The number 5 matches Frame7_5 and Label11_5, which kTab6 lists for this note.
    spacingsGrid->addWidget(unitNote(5, 5, kDrawingUnits, spacings), 3, 0, 1, 2);

    // The left column holds three blocks in rows 0 to 2. The two proposal frames span those rows
    // beside it, and the check boxes below run across all three columns.
    layout->addLayout(top, 0, 0);
    layout->addWidget(orientation, 1, 0);
    layout->addWidget(limits, 2, 0);
    layout->addWidget(comments, 0, 1, 3, 1);
    layout->addWidget(spacings, 0, 2, 3, 1);
    layout->addWidget(fieldCheck("Check3", "aff_rep_barre", page), 3, 0, 1, 3);
    layout->addWidget(fieldCheck("Check2", "x_rech_nopos", page), 4, 0, 1, 3);
    layout->setRowStretch(5, 1);
}

void CArmatureForm::buildLayerTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    layout->addWidget(fieldCheck("Check4", "aff_nappe_barre", page), 0, 0, 1, 2);

    auto* drawOn = keptFrame("Frame15", captionOf("laye"), page);
    auto* drawOnLayout = new QVBoxLayout(drawOn);
    // Option22, the upper layer, is shown above Option21. The order on screen has no effect on the
    // stored value, since kLayerCodes and kSave go by name.
    drawOnLayout->addWidget(keptOption("Option22", QT_TRANSLATE_NOOP("CArmatureForm", "Supérieure"), drawOn));
    drawOnLayout->addWidget(keptOption("Option21", QT_TRANSLATE_NOOP("CArmatureForm", "Inférieure"), drawOn));

    auto* numbering = keptFrame("Frame14", captionOf("alpha_napbar"), page);
    auto* numberingGrid = new QGridLayout(numbering);
    auto* roman = keptOption("Option5", QT_TRANSLATE_NOOP("CArmatureForm", "Romain"), numbering);
    auto* arabic = keptOption("Option6", QT_TRANSLATE_NOOP("CArmatureForm", "Arabe"), numbering);
    numberingGrid->addWidget(roman, 0, 0);
    numberingGrid->addWidget(label("Label13_0", "(I,II,III,IV)", numbering), 0, 1);
    numberingGrid->addWidget(arabic, 1, 0);
    numberingGrid->addWidget(label("Label13_1", "(1,2,3,4)", numbering), 1, 1);
    // Connected before the layer rows below exist. That works because neither option is checked
    // while the page is being built; the first signal comes with the loaded value.
    for (QRadioButton* o : {roman, arabic})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // A change of numbering emits toggled twice, once for the option that goes off and
            // once for the one that goes on. Only the second is acted on, so the rows are
            // rewritten once.
            if (on)
                OnLayerNumberingChanged();
        });

    auto* zones = keptFrame("Frame13", QT_TRANSLATE_NOOP("CArmatureForm", "Zones armées"), page);
    auto* zonesLayout = new QVBoxLayout(zones);
    auto* nameGrid = new QGridLayout;
    fieldBox(nameGrid, "Label19", "x_nZoneA", "Text29", zones, 110);
    zonesLayout->addLayout(nameGrid);
    auto* colours = keptFrame("Frame16", captionOf("x_iZone1A"), zones);
    auto* colourGrid = new QGridLayout(colours);
    colourGrid->addWidget(keptLabel("Label24", QT_TRANSLATE_NOOP("CArmatureForm", "indice"), colours), 0, 2);
    // Row 0 holds the heading "indice" over the index column, so the layers fill rows 1 to 4.
    int row = 1;
    for (const LayerRow& r : kLayerRows) {
        auto* rowLabel = keptLabel(r.label, captionOf(r.colourKey), colours);
        auto* colour = box(r.colourBox, colours, 50);
        auto* index = box(r.indexBox, colours, 50);
        // The caption serves the colour box alone. The index box beside it gets its name
        // separately, in Roman form until the numbering says otherwise.
        rowLabel->setBuddy(colour);
        keepName(index, r.romanIndex);
        colourGrid->addWidget(rowLabel, row, 0);
        colourGrid->addWidget(colour, row, 1);
        colourGrid->addWidget(index, row, 2);
        ++row;
    }
    zonesLayout->addWidget(colours);
    zonesLayout->addStretch(1);

    layout->addWidget(drawOn, 1, 0);
    layout->addWidget(numbering, 2, 0);
    layout->addWidget(zones, 1, 1, 3, 1);
    layout->setRowStretch(3, 1);
}

void CArmatureForm::buildBarListTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* schemes =
        keptFrame("Frame19", QT_TRANSLATE_NOOP("CArmatureForm", "Représentation des shémas"), page);
    auto* schemesLayout = new QVBoxLayout(schemes);
    schemesLayout->addWidget(keptLabel(
        "Label25", QT_TRANSLATE_NOOP("CArmatureForm", "lors de la sortie de la liste d'armature"), schemes));
    auto* arc = keptFrame("Frame20", captionOf("x_aff_arc"), schemes);
    auto* arcLayout = new QVBoxLayout(arc);
    arcLayout->addWidget(
        keptOption("Option9", QT_TRANSLATE_NOOP("CArmatureForm", "Rayon + angle (degrés)"), arc));
    arcLayout->addWidget(
        keptOption("Option10", QT_TRANSLATE_NOOP("CArmatureForm", "Rayon + angle (grades)"), arc));
    arcLayout->addWidget(
        keptOption("Option11", QT_TRANSLATE_NOOP("CArmatureForm", "Rayon + lg de l'arc"), arc));
    schemesLayout->addWidget(arc);

    auto* margin = keptFrame("Frame18", captionOf("margepageslistefers"), page);
    auto* marginLayout = new QVBoxLayout(margin);
    // The margin options show plain measures, which need no translation, so they are made without
    // keep().
    marginLayout->addWidget(option("Option3", "15mm", margin));
    marginLayout->addWidget(option("Option4", "20mm", margin));
    marginLayout->addStretch(1);

    auto* printing =
        keptFrame("Frame17", QT_TRANSLATE_NOOP("CArmatureForm", "Impression des listes des fers"), page);
    auto* printGrid = new QGridLayout(printing);
    struct FileRow {
        const char* label;
        std::string_view key;
        const char* box;
        const char* button;
        const char* buttonName; // what the "..." button does
        // Numbers of the legends that chooseFile looks up for the dialog's title and for its file
        // filter.
        int titleLegend;
        int filterLegend;
    };
    const FileRow files[] = {
        {"Label26", "x_no_plot", "Text38", "Command3",
         QT_TRANSLATE_NOOP("CArmatureForm", "Choisir le fichier gabarit"), 756, 1878},
        {"Label27", "x_nom_logo", "Text39", "Command4",
         QT_TRANSLATE_NOOP("CArmatureForm", "Choisir le fichier logo"), 1877, 1879},
    };
    int row = 0;
    for (const FileRow& f : files) {
        auto* l = keptLabel(f.label, captionOf(f.key), printing);
        auto* b = box(f.box, printing, 220);
        // The three dots say nothing to a screen reader, hence the accessible name on the next
        // line.
        auto* choose = button(f.button, "...", printing);
        keepName(choose, f.buttonName);
        // The width follows the font: the width of the dots plus 24 pixels.
        choose->setFixedWidth(choose->fontMetrics().horizontalAdvance("...") + 24);
        l->setBuddy(b);
        printGrid->addWidget(l, row, 0, 1, 2);
        printGrid->addWidget(b, row + 1, 0);
        printGrid->addWidget(choose, row + 1, 1);
        // Each file takes two rows, the caption and under it the box with its button: rows 0 and 1
        // for the template, 2 and 3 for the logo.
        row += 2;
        // The row is captured by value because the files array is gone once this method returns,
        // long before a click. Its pointers stay good, as they point to string literals.
        connect(choose, &QPushButton::clicked, this,
                [this, f] { chooseFile(f.box, f.titleLegend, f.filterLegend); });
    }

    layout->addWidget(schemes, 0, 0);
    layout->addWidget(margin, 0, 1);
    layout->addWidget(fieldCheck("Check5", "sor_rem_lst", page), 1, 0, 1, 2);
    layout->addWidget(fieldCheck("Check8", "x_InversImprimLst", page), 2, 0, 1, 2);
    layout->addWidget(printing, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
}

// Takes the state from Option5 alone, as there are only two numberings. In Arabic, Label21 reads
// "Nappe 2" and Text35 is named "Nappe 2 - indice"; in Roman they go back to "Nappe II" and "Nappe
// II - indice". The texts go through keep again, so the current numbering also follows a language
// change. The controls are found by name and used without a test, so all rows of kLayerRows have
// to exist by then.
void CArmatureForm::OnLayerNumberingChanged() {
    const bool roman = findChild<QRadioButton*>("Option5")->isChecked();
    for (const LayerRow& r : kLayerRows) {
        keep(findChild<QLabel*>(r.label), roman ? captionOf(r.colourKey) : r.arabic);
        keepName(findChild<QWidget*>(r.indexBox), roman ? r.romanIndex : r.arabicIndex);
    }
}

void CArmatureForm::browseBarFolder() {
    // The choice is shown, not kept: the folder of the user's bars is only read here.
    ui::FileDialog::Request request;
    // Translated at the moment of the click: the request lives only for this call, so there is
    // nothing to keep for a later language change.
    request.title = translatedText(
        kContext, QT_TRANSLATE_NOOP("CArmatureForm", "Choix du répertoire des modèles de barre"));
    // Descriptions and patterns alternate, separated by bars: "Textes (*.TXT)" goes with *.txt and
    // "Tous (*.*)" with *.*. A translation has to keep the bars and the patterns.
    request.filter =
        translatedText(kContext, QT_TRANSLATE_NOOP("CArmatureForm", "Textes (*.TXT)|*.txt|Tous (*.*)|*.*"));
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    ui::MessageBox::show(
        ui::MessageBox::Icon::Information, ui::MessageBox::Buttons::Ok,
        translatedText(kContext, QT_TRANSLATE_NOOP("CArmatureForm", "Sélecteur de fichiers")),
        translatedText(kContext, QT_TRANSLATE_NOOP("CArmatureForm", "Vous avez choisi : %1")).arg(chosen));
}

// Serves both file buttons: Command3 passes Text38 with legends 756 and 1878, Command4 passes
// Text39 with 1877 and 1879. The dialog starts from the name now in the box. boxName has to name
// an existing box, since the result of the lookup is used without a test.
void CArmatureForm::chooseFile(const char* boxName, int titleLegend, int filterLegend) {
    auto* target = findChild<QLineEdit*>(boxName);
    ui::FileDialog::Request request;
    request.initialFileName = target->text();
    request.title = ui::context().legend(titleLegend);
    request.filter = ui::context().legend(filterLegend);
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    // An empty result leaves the name in the box as it was.
    if (!chosen.isEmpty())
        target->setText(chosen);
}

} // namespace zarvel::armature
