/*
 * Builds a tabbed window for the drawing settings of formwork plans: the constructor makes six
 * empty pages, hands each to its builder, then adds the buttons and an off-screen area. The free
 * functions draw the symbols from the proportions of the area they are given, and the builders
 * pass them to Sketch or imagePair. Boxes and labels take their object names from two shared
 * counters, texts_ and labels_, in the order of creation. Moving a builder call, or a box within a
 * builder, therefore renames the controls after it.
 */
#include "dialogs/coffrage_form.h"

#include "dialogs/dialog_frame.h"
#include "ui/accessibility.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace zarvel::dialogs {
namespace {

// Must stay equal to the context written out in the QT_TRANSLATE_NOOP calls, which need a literal
// there; otherwise texts are extracted under one context and looked up under another.
constexpr const char* kContext = "CCoffrageForm";
// Turns an index from 0 into the number shown, so index 0 gives "1". The highest index used is 8,
// for the ninth section mark; a longer row of pictures or boxes needs more entries here, or the
// read runs past the end.
constexpr const char* kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// A control's caption, in the user's language.
template <typename Control> Control* kept(Control* control, const char* source) {
    ui::keepText(control, ui::TextRole::Text, kContext, source);
    return control;
}

// A picture named by its frame's text with its place in the row ("Ombrage, modèle 2").
QWidget* named(QWidget* picture, const char* name, int index) {
    // The index counts from 0 while the name counts from 1. The picture is handed back so that the
    // call can be nested in addWidget.
    ui::keepText(picture, ui::TextRole::AccessibleName, kContext, name, {nullptr, kNumbers[index]});
    return picture;
}

// Black for the chosen state and light grey for the other, fixed colours that do not follow the
// palette.
QColor ink(bool chosen) {
    return chosen ? QColor(Qt::black) : QColor(160, 160, 160);
}

// The level value written beside a level symbol.
void drawLevelText(QPainter& p, QPointF at) {
    // The smaller font stays set in the painter, so both callers write this text as their last
    // step. The point given is the left end of the baseline, not a corner of a box.
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(at, "+0.00");
}

// A level in plan: a circle in quarters, two opposite quarters filled.
void drawPlanLevel(QPainter& p, const QRectF& area) {
    // The circle sits left of the middle to leave room for the value. In an area of 120 by 70 at
    // the origin the radius is 19.6, the centre (38.4, 35), and the text starts at x = 62.
    const double r = std::min(area.width(), area.height()) * 0.28;
    const QPointF c(area.left() + area.width() * 0.32, area.center().y());
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.save();
    p.setBrush(p.pen().color());
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock, hence
    // the factor 16. The first call fills the upper right quarter, the second the lower left.
    p.drawPie(circle, 0, 90 * 16);
    p.drawPie(circle, 180 * 16, 90 * 16);
    p.restore();
    // Drawn after the restore, with the caller's brush. That brush has to be empty, or the circle
    // would cover the two filled quarters.
    p.drawEllipse(circle);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    drawLevelText(p, QPointF(c.x() + r + 4, c.y() - 3));
}

// A level in section or elevation: a triangle standing on its point on the level line,
// filled in section, open in elevation with a stem down to the line.
void drawLevelMark(QPainter& p, const QRectF& area, bool filled) {
    // The level line lies a little below the middle because the triangle stands above it. For an
    // area of 120 by 70 at the origin, y is 47.6 and the triangle is 21 high.
    const double y = area.center().y() + area.height() * 0.18;
    const double s = std::min(area.width(), area.height()) * 0.3;
    const double x = area.left() + area.width() * 0.32;
    p.drawLine(QPointF(area.left() + 6, y), QPointF(area.right() - 6, y));
    // The filled triangle touches the line; the open one is raised by 0.4 of its height and joined
    // to it by the stem. With y = 47.6 and s = 21, its tip is at 39.2.
    const double tip = filled ? y : y - s * 0.4;
    if (!filled)
        p.drawLine(QPointF(x, tip), QPointF(x, y));
    QPolygonF triangle;
    // Starts at the tip and goes up to the two upper corners, since y grows downwards; the width
    // is 1.1 times the height.
    triangle << QPointF(x, tip) << QPointF(x - s * 0.55, tip - s) << QPointF(x + s * 0.55, tip - s);
    p.save();
    p.setBrush(filled ? p.pen().color() : QColor(Qt::transparent));
    p.drawPolygon(triangle);
    p.restore();
    drawLevelText(p, QPointF(x + s * 0.7, tip - s * 0.5));
}

// Concrete stops, drawn upright in the middle of the image: 0 a break in zigzag,
// 1 a line hatched on one side, 2 a wavy line.
void drawConcreteStop(QPainter& p, const QRectF& area, bool chosen, int kind) {
    p.save();
    p.setPen(QPen(ink(chosen), 1.4));
    const double x = area.center().x(), top = area.top() + 4, bottom = area.bottom() - 4;
    const double h = bottom - top;
    // The path already starts at the top point, so each kind only adds to it, and one drawPath at
    // the end strokes them all.
    QPainterPath path(QPointF(x, top));
    if (kind == 0) {
        // The break takes up the middle of the line, from 38 to 62 percent of its height, and
        // swings 6 units right, then 6 left. With a height of 88 it is about 21 long.
        path.lineTo(x, top + h * 0.38);
        path.lineTo(x + 6, top + h * 0.45);
        path.lineTo(x - 6, top + h * 0.55);
        path.lineTo(x, top + h * 0.62);
        path.lineTo(x, bottom);
    } else if (kind == 1) {
        path.lineTo(x, bottom);
        for (double y = top + 3; y < bottom; y += 5) {
            // A new subpath for each stroke; without the move, the strokes would be joined to one
            // another.
            path.moveTo(x, y);
            path.lineTo(x - 5, y + 4);
        }
    } else {
        // Two full waves over the height, 4 units to each side: the angle runs from 0 to 4 pi. A
        // point at each unit of height makes the straight pieces look like a curve.
        for (double y = top; y <= bottom; y += 1)
            path.lineTo(x + 4 * std::sin((y - top) / h * 4 * M_PI), y);
    }
    p.drawPath(path);
    p.restore();
}

// A section mark, nine ways: the cut line's end (plain, with a circle, with a tail),
// and the arrow that shows the direction of view (filled, open, half).
void drawSectionMark(QPainter& p, const QRectF& area, bool chosen, int kind) {
    // One number from 0 to 8 holds two choices of three. The remainder picks the arrow head and
    // the quotient the line's end: kind 5 is head 2, the half arrow, with end 1, the circle.
    const int head = kind % 3, end = kind / 3;
    const QColor colour = ink(chosen);
    p.save();
    const double x = area.left() + area.width() * 0.3;
    const double top = area.top() + area.height() * 0.25, bottom = area.bottom() - area.height() * 0.15;
    // The flat cap stops the thick line exactly at top and bottom; a square cap would add 1.5
    // units at each end and run into the circle.
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QPen(colour, 1.2));
    // The circle's centre is one radius below the line, so that it just touches the end. End 0
    // adds nothing.
    if (end == 1)
        p.drawEllipse(QPointF(x, bottom + 3), 3, 3);
    else if (end == 2)
        p.drawLine(QPointF(x, bottom), QPointF(x, area.bottom()));
    const double tipX = area.right() - area.width() * 0.15;
    p.drawLine(QPointF(x, top), QPointF(tipX, top));
    // The head's length and half width follow the picture's width: 56 gives 11.2 and about 5.
    const double l = area.width() * 0.2, w = l * 0.45;
    QPolygonF arrow;
    // The last point of the half arrow lies on the shaft, which leaves only the upper half. In
    // both shapes the tip is the middle point, so the open polyline below forms a V.
    if (head == 2)
        arrow << QPointF(tipX - l, top - w) << QPointF(tipX, top) << QPointF(tipX - l, top);
    else
        arrow << QPointF(tipX - l, top - w) << QPointF(tipX, top) << QPointF(tipX - l, top + w);
    if (head == 1) {
        p.drawPolyline(arrow);
    } else {
        // Set this late so that the circle at the line's end is not filled along with the head.
        p.setBrush(colour);
        p.drawPolygon(arrow);
    }
    p.restore();
}

// Shading along the edge of a wall seen in plan: 0 even strokes, 1 strokes long and
// short in turn, 2 dots.
void drawShading(QPainter& p, const QRectF& area, bool chosen, int kind) {
    const QColor colour = ink(chosen);
    p.save();
    p.setPen(QPen(colour, 1.2));
    // The wall takes the left part and leaves the rest for the strokes. It is drawn before the
    // brush is set, so it stays an outline; only the dots need the brush.
    const QRectF wall(area.left() + 6, area.top() + 6, area.width() * 0.45, area.height() - 12);
    p.drawRect(wall);
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    int i = 0;
    for (double y = wall.top() + 3; y < wall.bottom() - 1; y += 5, ++i) {
        // The parity of i shortens each second stroke for kind 1: at a width of 56, 16.8 and 6.72
        // in turn. For kind 2 the same parity shifts the dots between two columns, 6 and 12 units
        // from the wall.
        const double length = kind == 1 && i % 2 ? area.width() * 0.12 : area.width() * 0.3;
        if (kind == 2)
            p.drawEllipse(QPointF(wall.right() + 6 + (i % 2) * 6, y), 1.2, 1.2);
        else
            p.drawLine(QPointF(wall.right(), y), QPointF(wall.right() + length, y));
    }
    p.restore();
}

// An axis: its dash-dot line and its bubble holding the axis's name.
void drawAxis(QPainter& p, const QRectF& area) {
    // The bubble grows with the height up to a radius of 16, which a height of 50 just reaches; a
    // taller area keeps 16.
    const double r = std::min(area.height() * 0.32, 16.0);
    const QPointF c(area.right() - r - 4, area.center().y());
    QPen dashDot = p.pen();
    dashDot.setStyle(Qt::DashDotLine);
    p.save();
    p.setPen(dashDot);
    // The line stops at the bubble's edge, so no dashes run through the letter. The restore after
    // it brings the solid pen back for the circle.
    p.drawLine(QPointF(area.left() + 4, c.y()), QPointF(c.x() - r, c.y()));
    p.restore();
    p.drawEllipse(c, r, r);
    QFont font = p.font();
    // The letter follows the bubble's size: a radius of 16 gives 17.6, cut to 17 pixels.
    font.setPixelSize(static_cast<int>(r * 1.1));
    p.setFont(font);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, "A");
}

// The shading's measures: the wall's width a, the shading's depth b.
void drawShadingMeasures(QPainter& p, const QRectF& area) {
    // The larger margin at the top keeps a band free for the dimension line at 5 units, whose
    // ticks reach down to 8.
    const QRectF wall(area.left() + 14, area.top() + 12, area.width() * 0.4, area.height() - 18);
    p.drawRect(wall);
    for (double y = wall.top() + 3; y < wall.bottom(); y += 5)
        p.drawLine(QPointF(wall.right(), y), QPointF(wall.right() + area.width() * 0.3, y));
    p.save();
    p.setPen(QPen(QColor(0, 90, 170), 1));
    const double y = area.top() + 5;
    p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
    // The depth, 0.3 of the area's width, is written out for the strokes, for this line and for
    // the last tick. All three have to change together, or the measure no longer matches the
    // shading.
    p.drawLine(QPointF(wall.right(), y), QPointF(wall.right() + area.width() * 0.3, y));
    // Three ticks serve both measures, since the wall's right edge ends one and begins the other.
    // For an area of 110 by 60 at the origin they stand at 14, 58 and 91.
    for (double x : {wall.left(), wall.right(), wall.right() + area.width() * 0.3})
        p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    p.restore();
}

} // namespace

CCoffrageForm::CCoffrageForm(QWidget* parent) : QWidget(parent) {
    setObjectName("CCoffrageForm");
    ui::keepText(this, ui::TextRole::WindowTitle, kContext, QT_TRANSLATE_NOOP("CCoffrageForm", "Coffrage"));
    ui::trackWindow(this);

    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    layout->addWidget(tabs, 1);
    // The position in this list is the page number: the loop and the builder calls below use the
    // same order, so a tab can only be moved by changing both.
    const char* titles[] = {
        QT_TRANSLATE_NOOP("CCoffrageForm", "Niveaux"),  QT_TRANSLATE_NOOP("CCoffrageForm", "Arret béton"),
        QT_TRANSLATE_NOOP("CCoffrageForm", "Axes"),     QT_TRANSLATE_NOOP("CCoffrageForm", "Coupe"),
        QT_TRANSLATE_NOOP("CCoffrageForm", "Marquage"), QT_TRANSLATE_NOOP("CCoffrageForm", "Ombre")};
    for (int i = 0; i < 6; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        // The page gets the tab widget as owner here. Its title is left empty because keepTabTitle
        // addresses the tab by its index, which exists only once the tab has been added.
        tabs->addTab(page, QString());
        ui::keepTabTitle(tabs, i, kContext, titles[i]);
    }
    buildLevelsTab(tabs->widget(0));
    buildConcreteStopTab(tabs->widget(1));
    buildAxesTab(tabs->widget(2));
    buildSectionTab(tabs->widget(3));
    buildMarkingTab(tabs->widget(4));
    buildShadingTab(tabs->widget(5));
    // Nothing to write: OK ends the program as Cancel does.
    layout->addLayout(frameButtons(this, {"Command1", "cmdAbout", "CmdOK", "CmdCancel"},
                                   [] { ui::ProgramEnd::request(0); }));

    // Kept but not offered, and without an action.
    auto* offArea = new QWidget(this);
    // This area has the window as parent but is in none of its layouts, so it takes no space
    // there; it is passed to fixClientArea separately.
    offArea->setObjectName("offArea");
    ui::keepOffScreen(offArea);
    auto* offLayout = new QVBoxLayout(offArea);
    auto* save = kept(new QPushButton(offArea), QT_TRANSLATE_NOOP("CCoffrageForm", "Sauver"));
    save->setObjectName("CmdSauver");
    save->setAutoDefault(false);
    offLayout->addWidget(save);
    fixClientArea(this, QSize(9000, 5400), offArea);
}

QLineEdit* CCoffrageForm::nextBox(QWidget* parent, int characters) {
    auto* edit = new QLineEdit(parent);
    // The counter rises before it is used, so after Text4 comes Text5. Each box made by any tab
    // takes the next number.
    edit->setObjectName(QStringLiteral("Text%1").arg(++texts_));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters, '0')) + 14);
    return edit;
}

QLabel* CCoffrageForm::nextLabel(const char* caption, QWidget* parent, bool marked) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label%1").arg(++labels_));
    // Marked captions are source texts that follow the language. Unmarked ones, such as "a" or
    // "(a+b) /", are signs shown as they stand, but they use up a label number all the same.
    if (marked)
        kept(label, caption);
    else
        label->setText(QString::fromUtf8(caption));
    return label;
}

QGroupBox* CCoffrageForm::valuesFrame(const char* name, const char* boxNames, int count, bool paperUnits,
                                      QWidget* parent) {
    auto* frame = kept(new QGroupBox(parent), QT_TRANSLATE_NOOP("CCoffrageForm", "Valeurs"));
    frame->setObjectName(name);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // The unit line takes row 0 across both columns and moves the boxes down by one; without it
    // they start in row 0.
    if (paperUnits)
        grid->addWidget(nextLabel(QT_TRANSLATE_NOOP("CCoffrageForm", "mm papier"), frame), row++, 0, 1, 2);
    for (int i = 0; i < count; ++i) {
        QLineEdit* edit = nextBox(frame);
        // Each box by its tab and its place in the frame ("Axes - Valeurs 2").
        ui::keepText(edit, ui::TextRole::AccessibleName, kContext, boxNames, {nullptr, kNumbers[i]});
        // Two boxes to a row. With the unit line and a count of 5 they fill rows 1 and 2 and the
        // left half of row 3; the stretch then goes to row 1 + 6 / 2 = 4, the first free one.
        grid->addWidget(edit, row + i / 2, i % 2);
    }
    grid->setRowStretch(row + (count + 1) / 2, 1);
    return frame;
}

void CCoffrageForm::buildLevelsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* frames = new QHBoxLayout;
    struct Level {
        const char* frame;
        const char* title;
        const char* symbol;
        void (*draw)(QPainter&, const QRectF&);
    };
    // The draw member is a plain function pointer, which a lambda converts to only while it
    // captures nothing. The filled flag is therefore written into each lambda.
    static constexpr Level kLevels[] = {
        {"Frame3", QT_TRANSLATE_NOOP("CCoffrageForm", "En plan"), "PlanLevel", drawPlanLevel},
        {"Frame4", QT_TRANSLATE_NOOP("CCoffrageForm", "En coupe"), "SectionLevel",
         [](QPainter& p, const QRectF& r) { drawLevelMark(p, r, true); }},
        {"Frame5", QT_TRANSLATE_NOOP("CCoffrageForm", "Elévation"), "ElevationLevel",
         [](QPainter& p, const QRectF& r) { drawLevelMark(p, r, false); }},
    };
    for (const Level& level : kLevels) {
        auto* frame = kept(new QGroupBox(page), level.title);
        frame->setObjectName(level.frame);
        auto* inner = new QVBoxLayout(frame);
        auto* symbol = new Sketch(level.symbol, QSize(120, 70), level.draw, frame);
        ui::keepText(symbol, ui::TextRole::AccessibleName, kContext, level.title);
        inner->addWidget(symbol);
        frames->addWidget(frame);
    }
    layout->addLayout(frames);
    auto* row = new QHBoxLayout;
    auto* label = nextLabel(QT_TRANSLATE_NOOP("CCoffrageForm", "Nom du plan"), page);
    QLineEdit* name = nextBox(page, 24);
    label->setBuddy(name);
    row->addWidget(label);
    row->addWidget(name);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

void CCoffrageForm::buildConcreteStopTab(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(valuesFrame("Frame7_0", QT_TRANSLATE_NOOP("CCoffrageForm", "Arret béton - Valeurs %1"),
                                  4, true, page),
                      0, Qt::AlignTop);
    // Each drawing function below captures i by value, because it can be called long after the
    // loop has ended. The object names run from Image18 to Image20.
    auto* images = new QHBoxLayout;
    images->setSpacing(12);
    for (int i = 0; i < 3; ++i)
        images->addWidget(named(
            imagePair(
                QStringLiteral("Image%1").arg(18 + i), QSize(64, 96),
                [i](QPainter& p, const QRectF& r, bool chosen) { drawConcreteStop(p, r, chosen, i); }, page),
            QT_TRANSLATE_NOOP("CCoffrageForm", "Arret béton, modèle %1"), i));
    images->addStretch(1);
    auto* column = new QVBoxLayout;
    column->addLayout(images);
    // The stretch under the pictures holds them at the top, level with the values frame.
    column->addStretch(1);
    layout->addLayout(column, 1);
}

void CCoffrageForm::buildAxesTab(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(
        valuesFrame("Frame7_1", QT_TRANSLATE_NOOP("CCoffrageForm", "Axes - Valeurs %1"), 3, true, page), 0,
        Qt::AlignTop);
    auto* sketch = new Sketch("Axis", QSize(160, 50), drawAxis, page);
    ui::keepText(sketch, ui::TextRole::AccessibleName, kContext, QT_TRANSLATE_NOOP("CCoffrageForm", "Axe A"));
    layout->addWidget(sketch, 0, Qt::AlignTop);
    layout->addStretch(1);
}

// A grid of three columns: the values and the plans span rows 0 and 1, while the hatching and the
// sample title share the third column, one in each row. The stretches in row 2 and column 3 take
// the space left over.
void CCoffrageForm::buildSectionTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->addWidget(
        valuesFrame("Frame7_2", QT_TRANSLATE_NOOP("CCoffrageForm", "Coupe - Valeurs %1"), 5, true, page), 0,
        0, 2, 1, Qt::AlignTop);

    auto* plans = kept(new QGroupBox(page), QT_TRANSLATE_NOOP("CCoffrageForm", "Plans"));
    plans->setObjectName("Frame1");
    auto* rows = new QGridLayout(plans);
    rows->setVerticalSpacing(2);
    int row = 0;
    for (const char* caption :
         {QT_TRANSLATE_NOOP("CCoffrageForm", "Coupés"), QT_TRANSLATE_NOOP("CCoffrageForm", "Vues"),
          QT_TRANSLATE_NOOP("CCoffrageForm", "B.M."), QT_TRANSLATE_NOOP("CCoffrageForm", "Limites de coupe"),
          QT_TRANSLATE_NOOP("CCoffrageForm", "Cotations"), QT_TRANSLATE_NOOP("CCoffrageForm", "Trame")}) {
        // The label is made before its box, so label and box numbers rise in the order of the
        // captions.
        auto* label = nextLabel(caption, plans);
        QLineEdit* edit = nextBox(plans, 10);
        label->setBuddy(edit);
        rows->addWidget(label, row, 0);
        rows->addWidget(edit, row, 1);
        ++row;
    }
    grid->addWidget(plans, 0, 1, 2, 1, Qt::AlignTop);

    auto* hatching = kept(new QGroupBox(page), QT_TRANSLATE_NOOP("CCoffrageForm", "Info hachures"));
    hatching->setObjectName("Frame2");
    auto* info = new QGridLayout(hatching);
    // Starts again at 0 for the second grid. After the three captions it is 3, the row of the
    // check box.
    row = 0;
    for (const char* caption :
         {QT_TRANSLATE_NOOP("CCoffrageForm", "Style"), QT_TRANSLATE_NOOP("CCoffrageForm", "Echelle"),
          QT_TRANSLATE_NOOP("CCoffrageForm", "Rotation")}) {
        auto* label = nextLabel(caption, hatching);
        QLineEdit* edit = nextBox(hatching, 8);
        label->setBuddy(edit);
        info->addWidget(label, row, 0);
        info->addWidget(edit, row, 1);
        ++row;
    }
    auto* hatch = kept(new QCheckBox(hatching), QT_TRANSLATE_NOOP("CCoffrageForm", "Hachures"));
    hatch->setObjectName("Check1");
    info->addWidget(hatch, row, 0, 1, 2);
    grid->addWidget(hatching, 0, 2, Qt::AlignTop);

    auto* sample = nextLabel(QT_TRANSLATE_NOOP("CCoffrageForm", "Coupe type A-A  1:20"), page);
    // A copy is changed and set back, because the label gives its font out read-only.
    QFont font = sample->font();
    font.setBold(true);
    font.setUnderline(true);
    sample->setFont(font);
    grid->addWidget(sample, 1, 2, Qt::AlignCenter);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);
}

void CCoffrageForm::buildMarkingTab(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    auto* images = new QGridLayout;
    // Nine pictures for three line ends by three arrow heads. The grid cell uses the same division
    // as drawSectionMark, so each row shares a line end and each column a head.
    for (int i = 0; i < 9; ++i)
        images->addWidget(
            named(imagePair(
                      QStringLiteral("Image%1").arg(21 + i), QSize(56, 44),
                      [i](QPainter& p, const QRectF& r, bool chosen) { drawSectionMark(p, r, chosen, i); },
                      page),
                  QT_TRANSLATE_NOOP("CCoffrageForm", "Marquage, modèle %1"), i),
            i / 3, i % 3);
    auto* column = new QVBoxLayout;
    column->addLayout(images);
    column->addStretch(1);
    layout->addLayout(column);
    layout->addSpacing(12);
    layout->addWidget(
        valuesFrame("Frame7_5", QT_TRANSLATE_NOOP("CCoffrageForm", "Marquage - Valeurs %1"), 5, true, page),
        0, Qt::AlignTop);
    layout->addStretch(1);
}

void CCoffrageForm::buildShadingTab(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    auto* types = kept(new QGroupBox(page), QT_TRANSLATE_NOOP("CCoffrageForm", "Type d'ombrage"));
    types->setObjectName("Frame6");
    // The pictures have this frame as parent, not the page, so they belong to the titled group
    // they are shown in.
    auto* images = new QHBoxLayout(types);
    for (int i = 0; i < 3; ++i)
        images->addWidget(named(
            imagePair(
                QStringLiteral("Image%1").arg(31 + i), QSize(56, 56),
                [i](QPainter& p, const QRectF& r, bool chosen) { drawShading(p, r, chosen, i); }, types),
            QT_TRANSLATE_NOOP("CCoffrageForm", "Ombrage, modèle %1"), i));
    layout->addWidget(types, 0, Qt::AlignTop);

    // Put together here and not by valuesFrame, because it holds a sketch and a formula with a
    // single box in place of numbered boxes.
    auto* values = kept(new QGroupBox(page), QT_TRANSLATE_NOOP("CCoffrageForm", "Valeurs"));
    values->setObjectName("Frame7_4");
    auto* grid = new QGridLayout(values);
    auto* sketch = new Sketch("Shading", QSize(110, 60), drawShadingMeasures, values);
    ui::keepText(sketch, ui::TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CCoffrageForm", "Ombrage"));
    auto* a = nextLabel("a", values, false);
    auto* b = nextLabel("b", values, false);
    // The letters stand in the two columns above the sketch, which spans both: a on the side of
    // the wall's width, b on the side of the shading's depth.
    grid->addWidget(a, 0, 0, Qt::AlignCenter);
    grid->addWidget(b, 0, 1, Qt::AlignCenter);
    grid->addWidget(sketch, 1, 0, 1, 2);
    auto* row = new QHBoxLayout;
    auto* share = nextLabel("(a+b) /", values, false);
    QLineEdit* divisor = nextBox(values);
    // The box has no accessible name of its own, so Qt takes the buddy label's text for screen
    // readers.
    share->setBuddy(divisor);
    row->addWidget(share);
    row->addWidget(divisor);
    row->addStretch(1);
    grid->addLayout(row, 2, 0, 1, 2);
    layout->addWidget(values, 0, Qt::AlignTop);
    layout->addStretch(1);
}

} // namespace zarvel::dialogs
