#include "modules/treillis/treillis_form.h"

#include "modules/treillis/tables.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/style_picker.h"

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

ui::EditorDefinition makeDefinition() {
    return {"CTreillisForm", "Treillis",      "Command1",       "Choisir",   {4560, 3105}, &editorTables(),
            kCaptionLegends, kTabTitles,      kTabTitleLegends, kTabLegends, false};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The plate's tag: an octagon holding the digit 1, lying on its side or upright;
// black when chosen, grey when not.
void drawTag(QPainter& p, const QRectF& area, bool chosen, bool lying) {
    const QColor ink = chosen ? QColor(Qt::black) : QColor(160, 160, 160);
    const double side = std::min(area.width(), area.height());
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    const double r = side / 2 - 1.5;
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        octagon << box.center() + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.save();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(octagon);
    p.translate(box.center());
    if (lying)
        p.rotate(-90);
    // The digit as strokes, so that it stays sharp at any scale.
    const double h = side * 0.5;
    QPainterPath one;
    one.moveTo(-h * 0.18, -h * 0.3);
    one.lineTo(h * 0.05, -h * 0.5);
    one.lineTo(h * 0.05, h * 0.5);
    one.moveTo(-h * 0.2, h * 0.5);
    one.lineTo(h * 0.3, h * 0.5);
    p.setPen(QPen(ink, std::max(1.2, side / 14), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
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
        setAccessibleName("Schéma du recouvrement des plaques");
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width() - 20, h = height() - 20;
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
            p.drawRect(r);
            p.drawLine(r.topLeft(), r.bottomRight());
        }
        p.setPen(QPen(QColor(200, 0, 0), 1));
        // Row overlap, measured vertically at the right.
        const double rx = origin.x() + w - 4;
        p.drawLine(QPointF(rx, origin.y() + h - ph), QPointF(rx, origin.y() + ph));
        // Column overlap, measured horizontally at the bottom.
        const double cy = origin.y() + h - 4;
        p.drawLine(QPointF(origin.x() + w - pw, cy), QPointF(origin.x() + pw, cy));
    }
};

} // namespace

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
    auto* frame = new QGroupBox("Orientation", page);
    frame->setObjectName("Cadre2");
    auto* grid = new QGridLayout(frame);
    orientation_ = new ui::PickerGroup(this);
    const QSize tagSize(25, 25);
    auto* lying = new ui::StylePicker(
        "Image1", tagSize, [](QPainter& p, const QRectF& r, bool c) { drawTag(p, r, c, true); }, frame);
    auto* upright = new ui::StylePicker(
        "Image2", tagSize, [](QPainter& p, const QRectF& r, bool c) { drawTag(p, r, c, false); }, frame);
    lying->setAccessibleName("Numéro de la pastille couché (normale)");
    upright->setAccessibleName("Numéro de la pastille debout (horizontale)");
    orientation_->add(lying, "0");
    orientation_->add(upright, "1");
    auto* origin = new QLabel("Origine", frame);
    origin->setObjectName("Label1_0");
    auto* vertical = new QLabel("Verticale", frame);
    vertical->setObjectName("Label1_1");
    grid->addWidget(lying, 0, 0, Qt::AlignHCenter);
    grid->addWidget(upright, 0, 1, Qt::AlignHCenter);
    grid->addWidget(origin, 1, 0, Qt::AlignHCenter);
    grid->addWidget(vertical, 1, 1, Qt::AlignHCenter);
    layout->addWidget(frame);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Facteur d'insertion", page);
    label->setObjectName("Etiquette5");
    auto* factor = new ui::RuledLineEdit("Text3", page);
    label->setBuddy(factor);
    factor->setMaximumWidth(80);
    row->addWidget(label);
    row->addWidget(factor);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

void CTreillisForm::buildOverlapTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    auto* sketch = new OverlapSketch(page);
    auto* transversal = new QLabel("Transversal [cm]", page);
    transversal->setObjectName("Etiquette1");
    auto* text1 = new ui::RuledLineEdit("Text1", page);
    transversal->setBuddy(text1);
    auto* longitudinal = new QLabel("Longitudinal [cm]", page);
    longitudinal->setObjectName("Etiquette3");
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
    auto* standard = new QRadioButton("Treillis standard", page);
    standard->setObjectName("Option11");
    auto* older = new QRadioButton("Anciennes versions", page);
    older->setObjectName("Option12");
    standard->setChecked(true);
    layout->addWidget(standard);
    layout->addWidget(older);
    layout->addStretch(1);
}

void CTreillisForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox("Nappe", page);
    frame->setObjectName("Frame1");
    auto* inner = new QVBoxLayout(frame);
    auto* upper = new QRadioButton("Supérieure", frame);
    upper->setObjectName("Option4");
    auto* lower = new QRadioButton("Inférieure", frame);
    lower->setObjectName("Option3");
    inner->addWidget(upper);
    inner->addWidget(lower);
    layout->addWidget(frame);
    auto* check = new QCheckBox("Cotation entre plaques lors de la pose par champ", page);
    check->setObjectName("Check1");
    layout->addWidget(check);
    layout->addStretch(1);
}

void CTreillisForm::buildOffArea() {
    // The other makes: kept, loaded and saved, but not offered.
    struct Make {
        const char* name;
        const char* caption;
    };
    static constexpr Make kMakes[] = {
        {"Option2", "Artec standard"}, {"Option1", "Artec plus"},
        {"Option5", "Forwa"},          {"Option6", "Bimatte / Armatte"},
        {"Option7", "Static"},         {"Option8", "Artec 500"},
        {"Option9", "Topa-M"},         {"Option10", "ATM"},
    };
    auto* layout = new QVBoxLayout(offArea());
    for (const Make& make : kMakes) {
        auto* button = new QRadioButton(QString::fromUtf8(make.caption), offArea());
        button->setObjectName(make.name);
        layout->addWidget(button);
    }
}

} // namespace zarvel::treillis
