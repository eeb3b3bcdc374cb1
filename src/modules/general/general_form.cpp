/*
 * Builds the window that edits the general variables: six tab pages, and an off area that holds
 * further boxes out of the user's sight. The constructor creates the controls page by page under
 * fixed object names, has load() fill them and then gives the office boxes their hints. Those
 * names tie the parts together, since legends, hints and the path chooser find their controls by
 * name. A click on a language option runs SwitchLanguage, which stores the choice, reloads the
 * legends and puts captions, tab titles and hints again on the same controls. A click on a program
 * button runs ProgramPathChooser, which puts the chosen file in the box beside it.
 */
#include "modules/general/general_form.h"

#include "modules/general/catalog.h"
#include "core/languages.h"
#include "ui/context.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QPalette>

#include <QCheckBox>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>
#include <utility>

namespace zarvel::general {
namespace {

// The translation context that keep and keepName look texts up in. It must stay equal to the
// literal in the QT_TRANSLATE_NOOP calls, because the texts are extracted under that literal; if
// the two differ, lookups find no translation.
constexpr const char* kContext = "CGeneralForm";

// QT_TRANSLATE_NOOP only marks a text for extraction and yields the French source unchanged, so
// the definition holds untranslated texts whatever language is in use when it is built.
ui::EditorDefinition makeDefinition() {
    return {&editor(),
            QT_TRANSLATE_NOOP("CGeneralForm", "Général"),
            QT_TRANSLATE_NOOP("CGeneralForm", "Choisir"),
            {7200, 5100},
            true};
}

// Built on the first call and kept until the program ends, so the reference given to the
// EditorForm constructor stays valid for every window. Building it late also means that editor()
// is not called during static initialisation.
const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The length is passed along because a string_view need not end in a null character.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field's design caption, from its row (a legend replaces it once the tab is shown).
const char* fieldCaption(std::string_view key) {
    // The qualified name reaches the function of the same name in the outer namespace, which this
    // one hides from plain lookup.
    return zarvel::fieldCaption(editor().fields, key);
}

// Takes the source text, not a translated one: it is handed on with its context and role. A
// literal passed here needs QT_TRANSLATE_NOOP around it to be extracted for translation.
void keep(QWidget* control, const char* source) {
    ui::keepText(control, ui::TextRole::Text, kContext, source);
}

// What a screen reader says a control is, for a control without a caption of its own.
void keepName(QWidget* control, const char* source) {
    // Differs from keep in the role alone, so a control can have both: the unit options show "mm"
    // and are announced by a full sentence.
    ui::keepText(control, ui::TextRole::AccessibleName, kContext, source);
}

// The parent owns the label, as it does for the other controls made by these helpers, so callers
// never delete one. The object name must be unique within the form, since findChild returns a
// single match.
QLabel* label(const char* name, const char* caption, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    keep(l, caption);
    return l;
}

// The widths of the texts the boxes are sized by, measured once for each text and font
// while the window is built: its fifty boxes ask for eight.
QHash<std::pair<QFont, QString>, int> gMeasured;

// Gives the width of a text in the widget's font, from gMeasured when the same pair was measured
// before. The font is part of the key because equal texts differ in width between fonts. The
// widget needs its parent by now, as it inherits its font from it.
int advance(const QWidget* w, const QString& text) {
    const std::pair<QFont, QString> key(w->font(), text);
    const auto known = gMeasured.constFind(key);
    if (known != gMeasured.cend())
        return *known;
    const int width = w->fontMetrics().horizontalAdvance(text);
    gMeasured.insert(key, width);
    return width;
}

// While it lives, the widths measured are kept.
struct Measuring {
    // Cleared at the start so that no width from an earlier window is reused, and at the end so
    // that no QFont stays behind in a global.
    Measuring() { gMeasured.clear(); }
    ~Measuring() { gMeasured.clear(); }
    // A copy's destructor would empty the shared cache while the original still relies on it,
    // hence no copies.
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
};

// Sizes a box by a count of zeros. If a zero is 7 pixels wide, 6 characters give a minimum of 6 *
// 7 + 12 = 54 pixels and a maximum of 108; 9 characters give a minimum of 75 and no maximum. The
// limit of 6 therefore decides whether a box can grow with the window.
ui::RuledLineEdit* box(const char* name, QWidget* parent, int minimumChars = 6) {
    auto* b = new ui::RuledLineEdit(name, parent);
    b->setMinimumWidth(advance(b, QString(minimumChars, QChar('0'))) + 12);
    // Number boxes stay narrow; name boxes take the room they are given.
    if (minimumChars <= 6)
        b->setMaximumWidth(b->minimumWidth() * 2);
    return b;
}

// The frame becomes the parent of the controls inside it, and for radio buttons that also sets the
// limits of their group.
QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    auto* f = new QGroupBox(parent);
    f->setObjectName(name);
    keep(f, caption);
    return f;
}

// Radio buttons under one parent exclude each other by default, so the parent decides which
// options form a choice. Two sets under the same parent would clear each other's selection.
QRadioButton* option(const char* name, const char* caption, QWidget* parent) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(name);
    keep(o, caption);
    return o;
}

// The user frame: a rectangle with its double frame inside, as it is drawn on paper.
class FrameSketch : public QWidget {
  public:
    explicit FrameSketch(QWidget* parent) : QWidget(parent) {
        setObjectName("Shape1");
        // A painted widget without a layout or a size hint of its own could be squeezed to nothing
        // by the grid; the minimum keeps the drawing visible.
        setMinimumSize(150, 90);
        keepName(this, QT_TRANSLATE_NOOP("CGeneralForm", "Cadre utilisateur"));
    }

  protected:
    // Both rectangles follow the widget's size. At the minimum of 150 by 90 the outer one is 142
    // by 82 and the red one, 6 pixels further in, is 130 by 70. The outer line takes the palette's
    // text colour and so stays readable on a dark theme.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF outer = QRectF(rect()).adjusted(4, 4, -4, -4);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        p.drawRect(outer);
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawRect(outer.adjusted(6, 6, -6, -6));
    }
};

// The static pictures of the level symbols above their colour boxes.
class LevelIcon : public QWidget {
  public:
    enum class Kind { CircleCross, FilledTriangle, EmptyTriangle, Cross, EmptyMark, FilledMark };
    // The meaning serves as both accessible name and tooltip, since a picture has no caption to
    // explain it. It must be a marked source text, not a translated one.
    LevelIcon(const char* name, Kind kind, const char* meaning, QWidget* parent)
        : QWidget(parent), kind_(kind) {
        setObjectName(name);
        keepName(this, meaning);
        ui::keepText(this, ui::TextRole::ToolTip, kContext, meaning);
        // The two elevation marks are drawn as a pair of triangles side by side and get 42 by 21
        // pixels; the other symbols fit in a square of 21.
        const bool wide = kind == Kind::EmptyMark || kind == Kind::FilledMark;
        setFixedSize(wide ? 42 : 21, 21);
    }

  protected:
    // Draws within a 2 pixel margin. In the square icons r runs from 2 to 19 with its centre at
    // 10.5; in the wide ones it runs from 2 to 40 across, with the centre at 21.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.2));
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        const QPointF c = r.center();
        switch (kind_) {
        case Kind::CircleCross:
            // The circle is 2 pixels smaller on each side than r, with a radius of 6.5, so the
            // arms of the cross that the fall-through adds stick out beyond it.
            p.drawEllipse(r.adjusted(2, 2, -2, -2));
            [[fallthrough]];
        case Kind::Cross:
            p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
            p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
            break;
        case Kind::FilledTriangle:
        case Kind::EmptyTriangle: {
            // A triangle standing on its point on the level line.
            const QPolygonF t{QPointF(r.left() + 2, r.top() + 3), QPointF(r.right() - 2, r.top() + 3),
                              QPointF(c.x(), r.bottom() - 3)};
            // The two kinds share their outline and differ in the brush. In a 21 pixel icon the
            // corners are (4, 5), (17, 5) and (10.5, 16), and the level line below runs at y = 16,
            // through the lower point.
            p.setBrush(kind_ == Kind::FilledTriangle ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            p.drawPolygon(t);
            p.drawLine(QPointF(r.left(), r.bottom() - 3), QPointF(r.right(), r.bottom() - 3));
            break;
        }
        case Kind::EmptyMark:
        case Kind::FilledMark: {
            // The elevation mark: a flag of two triangles on the level line, one filled.
            const double y = r.bottom() - 2;
            // Here y is 17 and the line runs from 2 to 40. The triangles meet at the tip (21, 17)
            // and along the vertical above it, one reaching left to 13 and the other right to 29.
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            const QPointF tip(c.x(), y);
            const QPolygonF left{tip, QPointF(c.x() - 8, r.top() + 2), QPointF(c.x(), r.top() + 2)};
            const QPolygonF right{tip, QPointF(c.x(), r.top() + 2), QPointF(c.x() + 8, r.top() + 2)};
            p.setBrush(kind_ == Kind::FilledMark ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            p.drawPolygon(left);
            // Removes the black brush before the right half is drawn; otherwise a filled mark
            // would have both halves filled.
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(right);
            break;
        }
        }
    }

  private:
    Kind kind_;
};

} // namespace

CGeneralForm::CGeneralForm(QWidget* parent) : EditorForm(definition(), parent) {
    // Has to come before the pages are built: it empties the width cache that box() fills, and its
    // destructor empties it again when the constructor ends.
    const Measuring measuring;
    // The order of these calls sets the tab numbers, starting at 0, by which SwitchLanguage picks
    // legends and titles. Moving a page means changing the tab tables as well.
    buildStartTab(addPage());
    buildStyleTab(addPage());
    buildTextLevelTab(addPage());
    buildOfficeTab(addPage());
    buildMiscTab(addPage());
    buildProgramsTab(addPage());
    buildOffArea();
    // Runs once all boxes exist, those of the off area included, so that they are there to receive
    // their values.
    load();
    showOfficePlaceholders();
}

void CGeneralForm::showOfficePlaceholders() {
    // The office boxes show what they hold and save just that: their built-in defaults
    // ("Nom du bureau", ...) are the add-on's data, shown as text like any value. Legends
    // 749, 750 and 800 to 803 say in the user's language what each box is for: as its
    // tooltip, and as its placeholder while the user has emptied it and is still in it
    // (leaving it empty puts its default back).
    struct Office {
        const char* box;
        int legend;
    };
    static constexpr Office kOffice[] = {
        {"Val15", 749}, {"Val16", 750}, {"Val17", 800}, {"Val18", 801}, {"Val19", 802}, {"Val20", 803},
    };
    for (const Office& office : kOffice) {
        auto* edit = findChild<ui::RuledLineEdit*>(office.box);
        // A box that is not found is skipped and the others still get their hints.
        if (!edit)
            continue;
        // The text is fetched at this moment and copied into the box, so it does not follow a
        // later change of language by itself; SwitchLanguage calls this method again for that
        // reason.
        const QString purpose = ui::context().legendText(office.legend);
        edit->setPlaceholderText(purpose);
        edit->setToolTip(purpose);
    }
}

// The colour frame fills the left column over two rows, with the user frame and the default units
// stacked to its right. Row 2 is empty and takes the spare height, which keeps the frames at the
// top.
void CGeneralForm::buildStartTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    auto* zoom = frame("Frame9", QT_TRANSLATE_NOOP("CGeneralForm", "Couleurs des zmults"), page);
    auto* zoomGrid = new QGridLayout(zoom);
    struct Zoom {
        const char* label;
        const char* key;
        const char* box;
    };
    static constexpr Zoom kZooms[] = {
        {"Label9", "x_color_zm10", "Text5"},   {"Label10", "x_color_zm20", "Text6"},
        {"Label11", "x_color_zm50", "Text7"},  {"Label12", "x_color_zm100", "Text8"},
        {"Label13", "x_color_zm200", "Text9"}, {"Label14", "x_color_zm500", "Text10"},
    };
    // The bound is a written number, as in the table loops of several other tabs, so it has to
    // change together with the table.
    for (int i = 0; i < 6; ++i) {
        auto* l = label(kZooms[i].label, fieldCaption(kZooms[i].key), zoom);
        auto* b = box(kZooms[i].box, zoom, 4);
        // The buddy link moves the focus to the box when the label's mnemonic is used, and lets
        // the label name the box for screen readers. Boxes without a label of their own get
        // keepName instead.
        l->setBuddy(b);
        zoomGrid->addWidget(l, i, 0);
        zoomGrid->addWidget(b, i, 1);
    }
    // Row 6 is the first one below the six colours; its stretch takes the free height, so the rows
    // above stay close together.
    zoomGrid->setRowStretch(6, 1);
    layout->addWidget(zoom, 0, 0, 2, 1);

    auto* userFrame = frame("Frame7", fieldCaption("cadre_usery"), page);
    auto* frameGrid = new QGridLayout(userFrame);
    auto* layerLabel = label("Txt2", fieldCaption("cadre_layer"), userFrame);
    auto* layer = box("Val4", userFrame, 10);
    layerLabel->setBuddy(layer);
    frameGrid->addWidget(layerLabel, 0, 0);
    frameGrid->addWidget(layer, 0, 1, 1, 2);
    frameGrid->addWidget(
        label("Txt1", QT_TRANSLATE_NOOP("CGeneralForm", "Dimension [user] en mm."), userFrame), 1, 0, 1, 3);
    // These two boxes have no label. Their place tells them apart, the length above the sketch and
    // the width to its right, so the accessible names set below are what a screen reader has to go
    // by.
    auto* length = box("Val1", userFrame, 6);
    auto* width = box("Val0", userFrame, 6);
    keepName(length, QT_TRANSLATE_NOOP("CGeneralForm", "Longueur du cadre [mm]"));
    keepName(width, QT_TRANSLATE_NOOP("CGeneralForm", "Largeur du cadre [mm]"));
    frameGrid->addWidget(length, 2, 0, 1, 2, Qt::AlignHCenter);
    frameGrid->addWidget(new FrameSketch(userFrame), 3, 0, 1, 2);
    frameGrid->addWidget(width, 3, 2, Qt::AlignVCenter);

    auto* doubleFrame = frame("Box2", QT_TRANSLATE_NOOP("CGeneralForm", "Double cadre"), userFrame);
    auto* doubleGrid = new QGridLayout(doubleFrame);
    auto* colourLabel = label("Txt3", fieldCaption("cadre_couleur"), doubleFrame);
    auto* colour = box("Val2", doubleFrame, 4);
    colourLabel->setBuddy(colour);
    auto* offsetLabel = label("Txt4", fieldCaption("cadre_decal"), doubleFrame);
    auto* offset = box("Val3", doubleFrame, 4);
    offsetLabel->setBuddy(offset);
    doubleGrid->addWidget(colourLabel, 0, 0);
    doubleGrid->addWidget(colour, 0, 1);
    doubleGrid->addWidget(offsetLabel, 1, 0);
    doubleGrid->addWidget(offset, 1, 1);
    doubleGrid->addWidget(label("Txt4_1", QT_TRANSLATE_NOOP("CGeneralForm", "[mm papier]"), doubleFrame), 1,
                          2);
    doubleGrid->setColumnStretch(3, 1);
    frameGrid->addWidget(doubleFrame, 4, 0, 1, 3);
    layout->addWidget(userFrame, 0, 1);

    auto* defaults = frame("Frame4", QT_TRANSLATE_NOOP("CGeneralForm", "Valeurs par défaut"), page);
    auto* defaultsRow = new QHBoxLayout(defaults);
    auto* paper = frame("Frame6", fieldCaption("x_def_punit"), defaults);
    auto* object = frame("Frame5", fieldCaption("x_def_ounit"), defaults);
    // The units are symbols, the same in every language; each option's name says which
    // space it is for, as the two rows of options look alike.
    struct Unit {
        const char* option;
        const char* symbol;
        const char* name;
    };
    static constexpr Unit kPaperUnits[] = {
        {"Option2_0", "mm", QT_TRANSLATE_NOOP("CGeneralForm", "Unité dans l'espace papier : mm")},
        {"Option2_1", "cm", QT_TRANSLATE_NOOP("CGeneralForm", "Unité dans l'espace papier : cm")},
        {"Option2_2", "m", QT_TRANSLATE_NOOP("CGeneralForm", "Unité dans l'espace papier : m")},
    };
    static constexpr Unit kObjectUnits[] = {
        {"Option1_0", "mm", QT_TRANSLATE_NOOP("CGeneralForm", "Unité dans l'espace objet : mm")},
        {"Option1_1", "cm", QT_TRANSLATE_NOOP("CGeneralForm", "Unité dans l'espace objet : cm")},
        {"Option1_2", "m", QT_TRANSLATE_NOOP("CGeneralForm", "Unité dans l'espace objet : m")},
    };
    // The arrays are wrapped in spans because bare arrays in a pair would decay to pointers and
    // lose the length the inner loop needs. The options are created under their own frame, so a
    // choice of paper unit leaves the object unit alone.
    for (auto [group, units] : {std::pair{paper, std::span<const Unit>(kPaperUnits)},
                                std::pair{object, std::span<const Unit>(kObjectUnits)}}) {
        auto* row = new QHBoxLayout(group);
        for (const Unit& unit : units) {
            auto* o = option(unit.option, unit.symbol, group);
            keepName(o, unit.name);
            row->addWidget(o);
        }
        row->addStretch(1);
    }
    defaultsRow->addWidget(paper);
    defaultsRow->addWidget(object);
    layout->addWidget(defaults, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);
}

void CGeneralForm::buildStyleTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* heights = frame("Box5", fieldCaption("x_style_txt1"), page);
    auto* grid = new QGridLayout(heights);
    // The same heading stands twice because the styles are laid out in two blocks; columns 2 and 6
    // are those of the font boxes.
    grid->addWidget(label("Label1", QT_TRANSLATE_NOOP("CGeneralForm", "Type de police"), heights), 0, 2);
    grid->addWidget(label("Label19", QT_TRANSLATE_NOOP("CGeneralForm", "Type de police"), heights), 0, 6);
    struct Style {
        const char* label;
        const char* heightKey;
        const char* height;
        const char* font;
        const char* fontName; // the font box: its row and its column, as the user reads them
    };
    static constexpr Style kStyles[] = {
        {"Txt7", "x_ht_gc1", "Val7", "Text1", QT_TRANSLATE_NOOP("CGeneralForm", "GC1 - Type de police")},
        {"Txt8", "x_ht_gc2", "Val8", "Text20", QT_TRANSLATE_NOOP("CGeneralForm", "GC2 - Type de police")},
        {"Txt9", "x_ht_gc3", "Val9", "Text21", QT_TRANSLATE_NOOP("CGeneralForm", "GC3 - Type de police")},
        {"Txt10", "x_ht_gc4", "Val10", "Text22", QT_TRANSLATE_NOOP("CGeneralForm", "GC4 - Type de police")},
        {"Txt11", "x_ht_gc5", "Val11", "Text23", QT_TRANSLATE_NOOP("CGeneralForm", "GC5 - Type de police")},
        {"Txt12", "x_ht_gc7", "Val12", "Text24", QT_TRANSLATE_NOOP("CGeneralForm", "GC7 - Type de police")},
        {"Txt13", "x_ht_gc10", "Val13", "Text25", QT_TRANSLATE_NOOP("CGeneralForm", "GC10 - Type de police")},
        {"Txt14", "x_ht_gc15", "Val14", "Text26", QT_TRANSLATE_NOOP("CGeneralForm", "GC15 - Type de police")},
    };
    for (int i = 0; i < 8; ++i) {
        // The first four styles go to the left block and the rest to the right, below the headings
        // in row 0. For i = 5 the row is 1 + 5 % 4 = 2 and the column 4, so label, height and font
        // land in columns 4, 5 and 6. Column 3 stays empty as a gap.
        const int row = 1 + i % 4, column = i < 4 ? 0 : 4;
        auto* l = label(kStyles[i].label, fieldCaption(kStyles[i].heightKey), heights);
        auto* h = box(kStyles[i].height, heights, 4);
        l->setBuddy(h);
        auto* font = box(kStyles[i].font, heights, 9);
        // The label in front is the buddy of the height box, so the font box needs a name that
        // joins its row and its column heading.
        keepName(font, kStyles[i].fontName);
        grid->addWidget(l, row, column);
        grid->addWidget(h, row, column + 1);
        grid->addWidget(font, row, column + 2);
    }
    grid->setColumnMinimumWidth(3, 16);
    auto* currentLayer = new QCheckBox(heights);
    currentLayer->setObjectName("Check3");
    keep(currentLayer, fieldCaption("x_chtlay"));
    // Row 5 is the first one free below the four style rows, and the box spans all seven columns.
    grid->addWidget(currentLayer, 5, 0, 1, 7);
    layout->addWidget(heights);

    auto* dimensions = frame("Frame2", QT_TRANSLATE_NOOP("CGeneralForm", "Cotations (style GC_Cote)"), page);
    auto* row = new QHBoxLayout(dimensions);
    auto* fontLabel = label("Label2", fieldCaption("x_style_cot"), dimensions);
    auto* font = box("Text2", dimensions, 9);
    fontLabel->setBuddy(font);
    row->addWidget(fontLabel);
    row->addWidget(font);
    row->addStretch(1);
    layout->addWidget(dimensions);
    layout->addStretch(1);
}

// The text settings and the command choice share the left column, while the level frame fills the
// right one over both rows. Row 2 takes the spare height.
void CGeneralForm::buildTextLevelTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    auto* text = frame("Box3", QT_TRANSLATE_NOOP("CGeneralForm", "Texte"), page);
    auto* textGrid = new QGridLayout(text);
    auto* slantLabel = label("Txt5", fieldCaption("x_incli"), text);
    auto* slant = box("Val5", text, 4);
    slantLabel->setBuddy(slant);
    auto* compressLabel = label("Txt6", fieldCaption("x_compress"), text);
    auto* compress = box("Val6", text, 4);
    compressLabel->setBuddy(compress);
    textGrid->addWidget(slantLabel, 0, 0);
    textGrid->addWidget(slant, 0, 1);
    textGrid->addWidget(label("Txt5_1", QT_TRANSLATE_NOOP("CGeneralForm", "degrés"), text), 0, 2);
    textGrid->addWidget(compressLabel, 1, 0);
    textGrid->addWidget(compress, 1, 1);
    textGrid->setColumnStretch(3, 1);
    layout->addWidget(text, 0, 0);

    auto* command = frame("Box4", fieldCaption("x_chttt"), page);
    auto* commandColumn = new QVBoxLayout(command);
    commandColumn->addWidget(
        option("Option4_5", QT_TRANSLATE_NOOP("CGeneralForm", "Texte sur une ligne"), command));
    commandColumn->addWidget(
        option("Option4_6", QT_TRANSLATE_NOOP("CGeneralForm", "Texte paragraphe"), command));
    auto* dynamic = option("Option4_4", QT_TRANSLATE_NOOP("CGeneralForm", "Texte dynamique"), command);
    // Gives the group a choice before load() runs; picking another option later clears this one,
    // as they share a parent.
    dynamic->setChecked(true);
    commandColumn->addWidget(dynamic);
    commandColumn->addWidget(option("Option4_3", QT_TRANSLATE_NOOP("CGeneralForm", "Aucun"), command));
    layout->addWidget(command, 1, 0);

    auto* levels = frame("Frame3", fieldCaption("color_niv_tr_pl1"), page);
    // The grid has seven columns: the first for the caption "Couleur" and one for each of the six
    // symbols. The rows further down fit their labels and boxes into these same columns by
    // spanning them.
    auto* grid = new QGridLayout(levels);
    grid->addWidget(label("Label25", QT_TRANSLATE_NOOP("CGeneralForm", "Couleur"), levels), 1, 0);
    struct Symbol {
        const char* image;
        LevelIcon::Kind kind;
        const char* picture; // what the picture shows
        const char* box;
        const char* meaning; // the colour box under it
    };
    static constexpr Symbol kSymbols[] = {
        {"Image2_0", LevelIcon::Kind::CircleCross, QT_TRANSLATE_NOOP("CGeneralForm", "Rond, niveau en plan"),
         "Text29", QT_TRANSLATE_NOOP("CGeneralForm", "Couleur du rond, niveau en plan")},
        {"Image8_2", LevelIcon::Kind::FilledTriangle,
         QT_TRANSLATE_NOOP("CGeneralForm", "Triangle plein, niveau en coupe"), "Text30",
         QT_TRANSLATE_NOOP("CGeneralForm", "Couleur du triangle plein, niveau en coupe")},
        {"Image5_1", LevelIcon::Kind::EmptyTriangle,
         QT_TRANSLATE_NOOP("CGeneralForm", "Triangle vide, niveau en coupe"), "Text31",
         QT_TRANSLATE_NOOP("CGeneralForm", "Couleur du triangle vide, niveau en coupe")},
        {"Image13_2", LevelIcon::Kind::Cross, QT_TRANSLATE_NOOP("CGeneralForm", "Croix, niveau en plan"),
         "Text33", QT_TRANSLATE_NOOP("CGeneralForm", "Couleur de la croix, niveau en plan")},
        {"Image25_0", LevelIcon::Kind::EmptyMark,
         QT_TRANSLATE_NOOP("CGeneralForm", "Marque vide, niveau en élévation"), "Text34",
         QT_TRANSLATE_NOOP("CGeneralForm", "Couleur de la marque vide, niveau en élévation")},
        {"Image25_1", LevelIcon::Kind::FilledMark,
         QT_TRANSLATE_NOOP("CGeneralForm", "Marque pleine, niveau en élévation"), "Text35",
         QT_TRANSLATE_NOOP("CGeneralForm", "Couleur de la marque pleine, niveau en élévation")},
    };
    for (int i = 0; i < 6; ++i) {
        // Picture and colour box share column i + 1, which is all that shows the user which colour
        // belongs to which symbol. The box's accessible name says the same in words.
        grid->addWidget(new LevelIcon(kSymbols[i].image, kSymbols[i].kind, kSymbols[i].picture, levels), 0,
                        i + 1, Qt::AlignHCenter);
        auto* b = box(kSymbols[i].box, levels, 3);
        keepName(b, kSymbols[i].meaning);
        grid->addWidget(b, 1, i + 1);
    }
    auto* line = new QFrame(levels);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 7);
    struct Row {
        const char* label;
        const char* key;
        const char* box;
        int chars;
    };
    static constexpr Row kRows[] = {
        {"Label23", "X_style_niv", "Text32", 9},   {"Label27", "fact_niv_ins", "Text38", 4},
        {"Label24", "color_niv_txt", "Text36", 3}, {"Label26", "x_ht_niv", "Text37", 4},
        {"Label28", "color_niv_att", "Text39", 3},
    };
    for (int i = 0; i < 5; ++i) {
        // The five rows follow the separator in row 2, so i = 4 lands in row 7 and the stretch
        // goes to row 8. Labels span columns 0 to 2 and boxes 3 and 4, which keeps long captions
        // from widening the first symbol columns alone.
        auto* l = label(kRows[i].label, fieldCaption(kRows[i].key), levels);
        auto* b = box(kRows[i].box, levels, kRows[i].chars);
        l->setBuddy(b);
        grid->addWidget(l, 3 + i, 0, 1, 3);
        grid->addWidget(b, 3 + i, 3, 1, 2);
    }
    grid->setRowStretch(8, 1);
    layout->addWidget(levels, 0, 1, 2, 1);
    layout->setRowStretch(2, 1);
}

void CGeneralForm::buildOfficeTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* office = frame("Frame1", fieldCaption("x_lieu_bureau"), page);
    auto* grid = new QGridLayout(office);
    // Captures by reference, which is fine as long as it is called only while this method runs.
    // Its boxes span columns 1 and 2 so that they line up with the two boxes of the place row.
    auto addRow = [&](int row, const char* name, const char* key, const char* boxName) {
        auto* l = label(name, fieldCaption(key), office);
        auto* b = box(boxName, office, 24);
        l->setBuddy(b);
        grid->addWidget(l, row, 0);
        grid->addWidget(b, row, 1, 1, 2);
    };
    addRow(0, "Etiquette1", "x_nom_bureau", "Val15");
    addRow(1, "Label3", "x_adresse_bureau", "Val16");
    // One caption for two boxes: each box says which part of the place it holds.
    auto* placeLabel = label("Label4", fieldCaption("x_code_bureau"), office);
    auto* code = box("Val17", office, 6);
    auto* town = box("Val18", office, 16);
    // A label has only one buddy, so its mnemonic leads to the code box. Both boxes get a name of
    // their own, as the shared caption would not say which is which.
    placeLabel->setBuddy(code);
    keepName(code, QT_TRANSLATE_NOOP("CGeneralForm", "Localité - N postal"));
    keepName(town, QT_TRANSLATE_NOOP("CGeneralForm", "Localité - Ville"));
    grid->addWidget(placeLabel, 2, 0);
    grid->addWidget(code, 2, 1);
    grid->addWidget(town, 2, 2);
    addRow(3, "Label5", "x_tel_bureau", "Val19");
    addRow(4, "Label8", "x_fax_bureau", "Val20");
    // The spare width goes to the town's column; the code box, made for 6 characters, has a
    // maximum width anyway.
    grid->setColumnStretch(2, 1);
    layout->addWidget(office);
    layout->addStretch(1);
}

void CGeneralForm::buildMiscTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* slides = new QCheckBox(page);
    slides->setObjectName("Check1");
    keep(slides, fieldCaption("affilogoQLT"));
    layout->addWidget(slides);

    auto* languages = frame("Frame8", fieldCaption("x_lang"), page);
    auto* grid = new QGridLayout(languages);
    // The design's places of French, English, German and Italian; the options after them
    // fill the lines below, two a line.
    const int designCells[][2] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
    // File names are appended to this text directly, so it has to end with its separator for the
    // existence test below to find the files.
    const std::string folder = LegendFolder(ui::context().store.env);
    for (int i = 0; i < int(kLanguages.size()); ++i) {
        const LanguageOption& language = kLanguages[static_cast<std::size_t>(i)];
        // The std::string supplies the terminated text that option() expects. It is a temporary,
        // but lives until the call returns, and by then the name has been copied into a QString.
        auto* o = option(std::string(language.control).c_str(), language.caption, languages);
        // The first language is the starting choice until load() has run.
        o->setChecked(i == 0);
        // French is always offered; another language when its legend file is installed.
        if (i > 0)
            o->setEnabled(QFileInfo::exists(QString::fromStdString(folder + legendFileName(language.code))));
        // The signal is clicked, not toggled: setChecked does not emit it, so setting the option
        // from code does not start a language switch. The index is captured by value because the
        // loop variable is gone by the time of the click.
        connect(o, &QRadioButton::clicked, this, [this, i] { SwitchLanguage(i); });
        if (i < 4)
            grid->addWidget(o, designCells[i][0], designCells[i][1]);
        else
            grid->addWidget(o, i / 2, i % 2);
    }
    layout->addWidget(languages);

    auto* profile = new QCheckBox(page);
    profile->setObjectName("Check2");
    keep(profile, fieldCaption("AffiProfil"));
    layout->addWidget(profile);

    // The frame's title is the caption in the field row of the last number, while the first
    // number's row supplies the label inside. The last box is thus left without a label and gets
    // its own accessible name.
    auto* numbers = frame("Frame11", fieldCaption("x_val_fin_new_barre"), page);
    auto* column = new QVBoxLayout(numbers);
    auto* row = new QHBoxLayout;
    auto* first = box("Text16", numbers, 3);
    auto* last = box("Text17", numbers, 3);
    auto* firstLabel = label("Label15", fieldCaption("x_val_deb_new_barre"), numbers);
    firstLabel->setBuddy(first);
    keepName(last,
             QT_TRANSLATE_NOOP("CGeneralForm", "Stockage des positions personnalisées - Dernier numéro"));
    row->addWidget(firstLabel);
    row->addWidget(first);
    row->addWidget(label("Label18", QT_TRANSLATE_NOOP("CGeneralForm", "et"), numbers));
    row->addWidget(last);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(label("Label16", QT_TRANSLATE_NOOP("CGeneralForm", "(entre 0 et 99)"), numbers));
    layout->addWidget(numbers);
    layout->addStretch(1);
}

void CGeneralForm::buildProgramsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* programs = frame("Frame10", fieldCaption("Path_Win1"), page);
    auto* grid = new QGridLayout(programs);
    struct Row {
        const char* button;
        const char* caption;
        const char* path; // the path box beside the button: the frame and the button
    };
    // In the order shown: the personal program comes last.
    static constexpr Row kRows[] = {
        {"Command1", QT_TRANSLATE_NOOP("CGeneralForm", "Explorer"),
         QT_TRANSLATE_NOOP("CGeneralForm", "Emplacement des programmes - Explorer")},
        {"Command2", QT_TRANSLATE_NOOP("CGeneralForm", "Calculatrice"),
         QT_TRANSLATE_NOOP("CGeneralForm", "Emplacement des programmes - Calculatrice")},
        {"Command3", QT_TRANSLATE_NOOP("CGeneralForm", "Editeur WordPad"),
         QT_TRANSLATE_NOOP("CGeneralForm", "Emplacement des programmes - Editeur WordPad")},
        {"Command4", QT_TRANSLATE_NOOP("CGeneralForm", "Bloc-Notes"),
         QT_TRANSLATE_NOOP("CGeneralForm", "Emplacement des programmes - Bloc-Notes")},
        {"Command6", QT_TRANSLATE_NOOP("CGeneralForm", "Acrobat Reader"),
         QT_TRANSLATE_NOOP("CGeneralForm", "Emplacement des programmes - Acrobat Reader")},
        {"Command5", QT_TRANSLATE_NOOP("CGeneralForm", "Personnel"),
         QT_TRANSLATE_NOOP("CGeneralForm", "Emplacement des programmes - Personnel")},
    };
    for (int i = 0; i < 6; ++i) {
        // Finds the chooser by the button's name. Every button in kRows needs an entry in
        // kPathChoosers, as the box takes its name from there. The loop goes by reference so that
        // the pointer is to the table's entry, which is still there when the button is clicked,
        // and not to a loop copy.
        const PathChooser* chooser = nullptr;
        for (const PathChooser& c : kPathChoosers)
            if (c.button == kRows[i].button)
                chooser = &c;
        auto* button = new QPushButton(programs);
        button->setObjectName(kRows[i].button);
        keep(button, kRows[i].caption);
        // In a dialog, an auto-default button answers the Enter key, so pressing Enter in a path
        // box could open a file chooser.
        button->setAutoDefault(false);
        auto* path = new QLineEdit(programs);
        path->setObjectName(utf8(chooser->box));
        keepName(path, kRows[i].path);
        // Room for 36 letters, and no maximum: paths are long, and column 1 takes the spare width.
        path->setMinimumWidth(advance(path, QString(36, QChar('x'))));
        grid->addWidget(button, i, 0);
        grid->addWidget(path, i, 1);
        connect(button, &QPushButton::clicked, this, [this, chooser] { ProgramPathChooser(*chooser); });
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(programs);
    layout->addStretch(1);
}

// These controls are built with names like the visible ones, so they can be found and filled in
// the same way.
void CGeneralForm::buildOffArea() {
    // Kept, loaded and saved, never offered.
    auto* grid = new QGridLayout(offArea());
    grid->addWidget(label("Label7", QT_TRANSLATE_NOOP("CGeneralForm", "Texte cotations"), offArea()), 0, 0);
    struct Row {
        const char* label;
        const char* caption;
        QLineEdit* box;
    };
    // The boxes are created while the array is initialised, in the order written, and belong to
    // the off area at once; the array itself holds plain pointers and owns nothing.
    const Row rows[] = {
        {"Label22", QT_TRANSLATE_NOOP("CGeneralForm", "Hauteur"), box("Text4", offArea(), 4)},
        {"Label17", QT_TRANSLATE_NOOP("CGeneralForm", "Couleur"), box("Text19", offArea(), 4)},
        {"Label20", QT_TRANSLATE_NOOP("CGeneralForm", "Variable pour config SavAccroOBJ1"),
         new ui::RuledLineEdit("Text27", offArea())},
        {"Label21", QT_TRANSLATE_NOOP("CGeneralForm", "Variable pour config SavAccroOBJ2"),
         new ui::RuledLineEdit("Text28", offArea())},
    };
    // Starts at 1 because row 0 holds the heading.
    int line = 1;
    for (const Row& r : rows) {
        auto* l = label(r.label, r.caption, offArea());
        l->setBuddy(r.box);
        grid->addWidget(l, line, 0);
        grid->addWidget(r.box, line, 1);
        ++line;
    }
}

void CGeneralForm::putCaption(std::string_view control, int legend) {
    const QString name = utf8(control);
    // The form can be named in the bindings too, for its own title. It needs this test because
    // findChild searches the children only and would never return the form itself.
    QWidget* w = name == objectName() ? this : findChild<QWidget*>(name);
    if (const std::optional<QString> text = ui::context().givenLegend(legend))
        ui::setCaption(w, *text); // else its design caption stays
}

// The order counts: the choice is stored, the legends are loaded, and only then are texts put on
// the controls, as these are read from the loaded legends.
void CGeneralForm::SwitchLanguage(int index) {
    ui::Context& ctx = ui::context();
    const std::string code(languageCode(index));
    // Changes the value in the store, under the section name used for reading; this method itself
    // writes no file.
    ctx.store.set(module().sectionRead, "x_lang", Slot::text(code));
    ctx.legends.LoadLegends(LegendFolder(ctx.store.env), code, ctx.questions);
    // Loading is given a way to ask questions, and the program may be asked to end during it. In
    // that case the window is left as it is, though the language is already stored.
    if (ui::ProgramEnd::requested())
        return;
    // Comes before the legends are put, so in this method a given legend has the last word on a
    // caption, and texts without one can follow the translation.
    ui::useLanguage(code);
    for (const LegendBinding& binding : editor().captionLegends)
        putCaption(binding.control, binding.legend);
    // Walks through the tabs so that each one listed gets its legends. Setting the index a tab
    // widget already has emits no change signal, so the current tab is handled directly. The last
    // tab in kSwitchTabOrder ends up in front.
    for (const int tab : kSwitchTabOrder) {
        if (tabs()->currentIndex() == tab)
            applyTabLegends(tab); // no change of tab, but the tab's legends all the same
        else
            tabs()->setCurrentIndex(tab);
        // The table is indexed by tab number, not by position in kSwitchTabOrder: tab 3 uses entry
        // 3 whenever its turn comes. Without a given legend the title is left alone.
        if (const std::optional<QString> title =
                ctx.givenLegend(kSwitchTabTitleLegends[static_cast<std::size_t>(tab)])) {
            ui::forgetTabTitle(tabs(), tab);
            tabs()->setTabText(tab, *title);
        }
    }
    // The hints hold copies of the previous language's legends and have to be fetched again.
    showOfficePlaceholders();
    // Stands last because the size needed depends on all the captions put above.
    growToFit(); // the new language's captions may be longer
}

void CGeneralForm::ProgramPathChooser(const PathChooser& chooser) {
    // The box is looked up at each click by the name in the table; if it is not there, no dialog
    // opens.
    auto* target = findChild<QLineEdit*>(utf8(chooser.box));
    if (!target)
        return;
    ui::FileDialog::Request request;
    request.initialFileName = target->text();
    // Where programs are installed, when the box names no folder that exists.
    request.folder = qEnvironmentVariable("ProgramFiles");
    request.title = ui::context().legend(chooser.titleLegend);
    // The program filter comes from the legends when they have one, else from the translated
    // built-in text. Like the title, it is read at the click and so follows a change of language.
    request.filter = ui::context().legendOr(
        kProgramFilterLegend,
        ui::translatedText("CGeneralForm", QT_TRANSLATE_NOOP("CGeneralForm", "Programmes (*.exe)|*.exe|Tous (*.*)|*.*")));
    request.filterIndex = 1;
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    // Cancelled: the box keeps its text. The program is only recorded, never started.
    if (!chosen.isEmpty())
        target->setText(chosen);
}

} // namespace zarvel::general
