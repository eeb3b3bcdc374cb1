/*
 * Builds the welded-mesh window in code: four tab pages, an area kept off the window and two
 * hand-drawn pictures, and then calls load(). The widgets are tied to the tables behind editor()
 * by their object names, so a name such as "Text1" or "Option11" must match the tables exactly.
 * Captions are registered as source texts with ui::keepText, and those of fields are looked up by
 * key in the field table. Nearly all widgets are owned by their Qt parent and are not stored in
 * the form.
 */
#include "modules/treillis/treillis_form.h"

#include "modules/treillis/tables.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/style_picker.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace zarvel::treillis {
namespace {

// The translation macros repeat this text as a literal because Qt's extraction tool reads the
// source and cannot follow a constant. If the two differed, translations would not be found at run
// time.
constexpr const char* kContext = "CTreillisForm";

ui::EditorDefinition makeDefinition() {
    return {&editor(),   QT_TRANSLATE_NOOP("CTreillisForm", "Treillis"),        QT_TRANSLATE_NOOP("CTreillisForm", "Choisir"),
            {4560, 3105},      false};
}

// Made on first use, which avoids relying on the order in which static objects of different source
// files are initialised. The reference stays valid for every later window.
const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The plate's tag: an octagon holding the digit 1, lying on its side or upright;
// black when chosen, grey when not.
void drawTag(QPainter& p, const QRectF& area, bool chosen, bool lying) {
    const QColor ink = chosen ? QColor(Qt::black) : QColor(160, 160, 160);
    const double side = std::min(area.width(), area.height());
    // The largest centred square, so the tag keeps its shape when the area is wider or taller than
    // it needs.
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    // The margin of 1.5 keeps the outline, 1.2 wide, inside the square. A side of 25 gives a
    // radius of 11.
    const double r = side / 2 - 1.5;
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right; starting at
        // 0 would put corners there. With a radius of 11 the first corner lies about (10.2, 4.2)
        // from the centre.
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        octagon << box.center() + QPointF(r * std::cos(a), r * std::sin(a));
    }
    // The pen, brush and transform changed below are undone by restore(), so the caller's painter
    // comes back as it was.
    p.save();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(octagon);
    // Moving the origin to the centre first makes the rotation turn the digit about its own
    // middle. Minus 90 is counter-clockwise in Qt, so the top of a lying digit points left. The
    // octagon is already drawn and is not affected.
    p.translate(box.center());
    if (lying)
        p.rotate(-90);
    // The digit as strokes, so that it stays sharp at any scale.
    const double h = side * 0.5;
    // Coordinates are relative to the centre, with y growing downwards. The second moveTo starts
    // the foot as a separate stroke, so no line joins it to the stem. For a side of 25, h is 12.5
    // and the foot runs from -2.5 to 3.75.
    QPainterPath one;
    one.moveTo(-h * 0.18, -h * 0.3);
    one.lineTo(h * 0.05, -h * 0.5);
    one.lineTo(h * 0.05, h * 0.5);
    one.moveTo(-h * 0.2, h * 0.5);
    one.lineTo(h * 0.3, h * 0.5);
    // The stroke grows with the tag, about 1.8 for a side of 25, and stays at 1.2 for sides below
    // 16.8.
    p.setPen(QPen(ink, std::max(1.2, side / 14), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Otherwise the white brush set for the octagon would still apply and the open path would be
    // filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(one);
    p.restore();
}

// Four plates overlapping in two rows of two, each crossed by a diagonal, with a
// dimension mark across the row overlap and one across the column overlap.
class OverlapSketch : public QWidget {
  public:
    explicit OverlapSketch(QWidget* parent) : QWidget(parent) {
        setObjectName("Shape1");
        setMinimumSize(150, 100);
        ui::keepText(this, ui::TextRole::AccessibleName, kContext,
                     QT_TRANSLATE_NOOP("CTreillisForm", "Schéma du recouvrement des plaques"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Leaves a margin of 10 pixels on each side; origin below supplies the left and top ones.
        const double w = width() - 20, h = height() - 20;
        // Two plates of 0.58 cover 1.16 of the length, so they overlap by 0.16 of it. At the
        // minimum size of 150 by 100, w is 130 and the column overlap is 20.8 wide; h is 80 and
        // the row overlap is 12.8 high. The share must stay above one half for an overlap to
        // exist. The proportions are fixed and do not follow the values typed in the boxes.
        const double pw = w * 0.58, ph = h * 0.58;
        const QPointF origin(10, 10);
        const QRectF plates[] = {
            QRectF(origin, QSizeF(pw, ph)),
            QRectF(origin + QPointF(w - pw, 0), QSizeF(pw, ph)),
            QRectF(origin + QPointF(0, h - ph), QSizeF(pw, ph)),
            QRectF(origin + QPointF(w - pw, h - ph), QSizeF(pw, ph)),
        };
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const QRectF& r : plates) {
            // No brush is set, so the plates are outlines and the edges of those beneath stay
            // visible in the overlaps.
            p.drawRect(r);
            p.drawLine(r.topLeft(), r.bottomRight());
        }
        p.setPen(QPen(QColor(200, 0, 0), 1));
        // Row overlap, measured vertically at the right.
        const double rx = origin.x() + w - 4;
        // Runs from the top edge of the lower row to the bottom edge of the upper row: 43.6 to
        // 56.4 at the minimum height of 100.
        p.drawLine(QPointF(rx, origin.y() + h - ph), QPointF(rx, origin.y() + ph));
        // Column overlap, measured horizontally at the bottom.
        const double cy = origin.y() + h - 4;
        // The same between the left edge of the right column and the right edge of the left one:
        // 64.6 to 85.4 at the minimum width of 150.
        p.drawLine(QPointF(origin.x() + w - pw, cy), QPointF(origin.x() + pw, cy));
    }
};

// A control's caption: its field's design caption (the legend replaces it when it has one).
void keepFieldCaption(QWidget* control, std::string_view key) {
    ui::keepText(control, ui::TextRole::Text, kContext, fieldCaption(editor().fields, key));
}

void keep(QWidget* control, const char* source) {
    ui::keepText(control, ui::TextRole::Text, kContext, source);
}

} // namespace

// The order of the addPage() calls sets the tab numbers that the tables use. load() comes last
// because it needs the controls of all pages and of the off-window area to exist.
CTreillisForm::CTreillisForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildTagTab(addPage());
    buildOverlapTab(addPage());
    buildMakeTab(addPage());
    buildGeneralTab(addPage());
    buildOffArea();
    load();
}

void CTreillisForm::buildTagTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(page);
    frame->setObjectName("Cadre2");
    keepFieldCaption(frame, "choi_mod_tnum");
    auto* grid = new QGridLayout(frame);
    // Kept as a member, unlike the other widgets, which are reached by object name. Its parent is
    // the form, which deletes it.
    orientation_ = new ui::PickerGroup(this);
    const QSize tagSize(25, 25);
    // Both pictures share drawTag and differ only in the last argument; the picker passes in
    // whether it is chosen.
    auto* lying = new ui::StylePicker(
        "Image1", tagSize, [](QPainter& p, const QRectF& r, bool c) { drawTag(p, r, c, true); }, frame);
    auto* upright = new ui::StylePicker(
        "Image2", tagSize, [](QPainter& p, const QRectF& r, bool c) { drawTag(p, r, c, false); }, frame);
    for (auto [picker, name] : {std::pair{lying, QT_TRANSLATE_NOOP("CTreillisForm", "Numéro de la pastille couché (normale)")},
                                std::pair{upright, QT_TRANSLATE_NOOP("CTreillisForm", "Numéro de la pastille debout (horizontale)")}}) {
        ui::keepText(picker, ui::TextRole::AccessibleName, kContext, name);
        ui::keepText(picker, ui::TextRole::ToolTip, kContext, name);
    }
    // The codes must match kTag and the choi_mod_tnum rows in the tables: "0" for Image1 and "1"
    // for Image2.
    orientation_->add(lying, "0");
    orientation_->add(upright, "1");
    auto* origin = new QLabel(frame);
    origin->setObjectName("Label1_0");
    keep(origin, QT_TRANSLATE_NOOP("CTreillisForm", "Origine"));
    auto* vertical = new QLabel(frame);
    vertical->setObjectName("Label1_1");
    keep(vertical, QT_TRANSLATE_NOOP("CTreillisForm", "Verticale"));
    grid->addWidget(lying, 0, 0, Qt::AlignHCenter);
    grid->addWidget(upright, 0, 1, Qt::AlignHCenter);
    grid->addWidget(origin, 1, 0, Qt::AlignHCenter);
    grid->addWidget(vertical, 1, 1, Qt::AlignHCenter);
    layout->addWidget(frame);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(page);
    label->setObjectName("Etiquette5");
    keepFieldCaption(label, "fact_ins_tpast");
    auto* factor = new ui::RuledLineEdit("Text3", page);
    // The buddy ties the caption to the box, so that a shortcut in the label moves the focus there
    // and assistive tools can name the box by it.
    label->setBuddy(factor);
    factor->setMaximumWidth(80);
    row->addWidget(label);
    row->addWidget(factor);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

// The transversal box stands beside the sketch and the longitudinal one under it, each next to the
// dimension mark it belongs to: the row overlap is marked at the right, the column overlap at the
// bottom.
void CTreillisForm::buildOverlapTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    auto* sketch = new OverlapSketch(page);
    auto* transversal = new QLabel(page);
    transversal->setObjectName("Etiquette1");
    keepFieldCaption(transversal, "rec_min_trans");
    auto* text1 = new ui::RuledLineEdit("Text1", page);
    transversal->setBuddy(text1);
    auto* longitudinal = new QLabel(page);
    longitudinal->setObjectName("Etiquette3");
    keepFieldCaption(longitudinal, "rec_min_long");
    auto* text2 = new ui::RuledLineEdit("Text2", page);
    longitudinal->setBuddy(text2);
    text1->setMaximumWidth(70);
    text2->setMaximumWidth(70);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(transversal);
    side->addWidget(text1);
    side->addStretch(1);
    auto* under = new QHBoxLayout;
    under->addWidget(longitudinal);
    under->addWidget(text2);
    under->addStretch(1);
    grid->addWidget(sketch, 0, 0);
    grid->addLayout(side, 0, 1);
    grid->addLayout(under, 1, 0);
}

void CTreillisForm::buildMakeTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* standard = new QRadioButton(page);
    standard->setObjectName("Option11");
    keep(standard, QT_TRANSLATE_NOOP("CTreillisForm", "Treillis standard"));
    auto* older = new QRadioButton(page);
    older->setObjectName("Option12");
    keep(older, QT_TRANSLATE_NOOP("CTreillisForm", "Anciennes versions"));
    // Gives the pair a chosen button before load() runs; kShownMakes names the same one.
    standard->setChecked(true);
    layout->addWidget(standard);
    layout->addWidget(older);
    layout->addStretch(1);
}

void CTreillisForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(page);
    frame->setObjectName("Frame1");
    keepFieldCaption(frame, "layere");
    auto* inner = new QVBoxLayout(frame);
    // The frame as parent makes these two exclude each other and keeps them apart from any option
    // button placed directly on the page.
    auto* upper = new QRadioButton(frame);
    upper->setObjectName("Option4");
    keep(upper, QT_TRANSLATE_NOOP("CTreillisForm", "Supérieure"));
    auto* lower = new QRadioButton(frame);
    lower->setObjectName("Option3");
    keep(lower, QT_TRANSLATE_NOOP("CTreillisForm", "Inférieure"));
    inner->addWidget(upper);
    inner->addWidget(lower);
    layout->addWidget(frame);
    auto* check = new QCheckBox(page);
    check->setObjectName("Check1");
    keepFieldCaption(check, "cotat_tr");
    layout->addWidget(check);
    layout->addStretch(1);
}

void CTreillisForm::buildOffArea() {
    // The other makes: kept, loaded and saved, but not offered.
    struct Make {
        const char* name;
        const char* caption;
    };
    // The names must be those of kHiddenMakes, and each has its code in kArtec and its row in
    // kRows. A make missing here would leave those entries without a control.
    static constexpr Make kMakes[] = {
        {"Option2", QT_TRANSLATE_NOOP("CTreillisForm", "Artec standard")},
        {"Option1", QT_TRANSLATE_NOOP("CTreillisForm", "Artec plus")},
        {"Option5", QT_TRANSLATE_NOOP("CTreillisForm", "Forwa")},
        {"Option6", QT_TRANSLATE_NOOP("CTreillisForm", "Bimatte / Armatte")},
        {"Option7", QT_TRANSLATE_NOOP("CTreillisForm", "Static")},
        {"Option8", QT_TRANSLATE_NOOP("CTreillisForm", "Artec 500")},
        {"Option9", QT_TRANSLATE_NOOP("CTreillisForm", "Topa-M")},
        {"Option10", QT_TRANSLATE_NOOP("CTreillisForm", "ATM")},
    };
    auto* layout = new QVBoxLayout(offArea());
    for (const Make& make : kMakes) {
        // Sharing the off-window area as parent makes these eight one exclusive group, separate
        // from the two buttons on the make tab.
        auto* button = new QRadioButton(offArea());
        button->setObjectName(make.name);
        keep(button, make.caption);
        layout->addWidget(button);
    }
}

} // namespace zarvel::treillis
