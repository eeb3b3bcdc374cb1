/*
 * Builds the pickers from tables of options and draws their pictures. Each option becomes a
 * StylePicker whose painter remembers the option's code, or what follows from it, and calls one of
 * the draw functions. A choice, by click or from a stored value, ends in the group's changed
 * signal, which shows or hides the preview widgets under scope to suit the new code. The drawings
 * take their measures from the area they are given and restore the painter afterwards, so that the
 * two looks can be laid over each other.
 */
#include "ui/style_pickers.h"

#include "ui/texts.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace zarvel::ui {
namespace {

QColor inkFor(bool chosen) {
    return chosen ? QColor(Qt::black) : QColor(165, 165, 165);
}

QPen pen(bool chosen, double width) {
    return QPen(inkFor(chosen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A string_view need not end in a zero byte, so its length is passed along.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Connected before there are options, so the very first choice already updates the preview.
OptionPicker::OptionPicker(QWidget* scope, std::span<const PreviewPart> preview, QObject* parent)
    : PickerGroup(parent), scope_(scope), preview_(preview) {
    connect(this, &PickerGroup::changed, this, &OptionPicker::applyPreview);
}

// Registers the option twice: with the group, which handles the choice, and in options_, which
// ShowStoredValue searches. The control's name becomes the picture's object name, and parent owns
// the picture.
StylePicker* OptionPicker::addOption(const OptionCode& option, QSize size, StylePicker::Painter painter,
                                     QWidget* parent) {
    auto* picker = new StylePicker(text(option.control), size, std::move(painter), parent);
    add(picker, text(option.code));
    options_.push_back(option);
    return picker;
}

// A code that no option has leaves the looks and the preview as they were.
void OptionPicker::SelectOption(const QString& code) {
    selectCode(code);
}

// Tries the options in table order with a comparison as numbers and selects the first match.
// Without a match nothing is selected and the looks stay as they are.
void OptionPicker::ShowStoredValue(const Slot& value, char decimalSeparator) {
    for (const OptionCode& option : options_) {
        if (codeMatches(value, option.code, Compare::Number, decimalSeparator)) {
            SelectOption(text(option.code));
            return;
        }
    }
}

// Runs after each selection. Preview controls are looked up by object name under scope, and one
// that is not found is skipped.
void OptionPicker::applyPreview() {
    const std::string code = ChosenCode().toStdString();
    for (const PreviewPart& part : preview_)
        if (QWidget* w = scope_->findChild<QWidget*>(text(part.control)))
            w->setHidden(!previewShows(part, code));
}

// ---- the pictures ----------------------------------------------------------------------

void drawArrowStyle(QPainter& p, const QRectF& area, bool chosen, int code) {
    // An arrow pointing left along the middle, its head at the left, its mark (a short bar
    // across the shaft) at the right end for codes 1 to 3.
    const double w = area.width(), h = area.height();
    // The measures are shares of the area: one 47 wide from 0.5 puts the tip at 5.2 and ends the
    // head 15.04 further right.
    const QPointF tip(area.left() + w * 0.1, area.center().y());
    const double headLength = w * 0.32, headHalf = h * 0.26;
    const QPointF upper(tip.x() + headLength, tip.y() - headHalf),
        lower(tip.x() + headLength, tip.y() + headHalf);
    // A sixteenth of the height, but at least 1, so the lines stay visible in areas lower than 16.
    const double stroke = std::max(1.0, h / 16);
    p.save();
    p.setPen(pen(chosen, stroke));
    // Codes 1 and 4 have an open head, 2 and 5 an outlined one, 3 and 6 a filled one.
    const bool closed = code == 2 || code == 3 || code == 5 || code == 6;
    const bool full = code == 3 || code == 6;
    QPolygonF head;
    head << upper << tip << lower;
    if (full) {
        p.setBrush(inkFor(chosen));
        p.drawPolygon(head);
    } else if (closed) {
        // Set explicitly, since drawPolygon would fill the head with whatever brush the caller
        // left in the painter.
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(head);
    } else {
        p.drawPolyline(head);
    }
    // The shaft starts at the tip, so it also runs through the inside of an outlined head.
    p.drawLine(tip, QPointF(area.right() - w * 0.1, tip.y()));
    // The mark stands slightly inside the shaft's end, at 14 percent from the right edge against
    // 10, with a pen 2.6 times as thick. In the 47 wide area that is 40.92 against 42.8.
    if (code >= 1 && code <= 3) {
        const double x = area.right() - w * 0.14;
        p.setPen(pen(chosen, stroke * 2.6));
        p.drawLine(QPointF(x, tip.y() - h * 0.3), QPointF(x, tip.y() + h * 0.3));
    }
    p.restore();
}

void drawStickStyle(QPainter& p, const QRectF& area, bool chosen, int code) {
    // A bar seen along its length, with the stick's symbol on it.
    const double w = area.width(), h = area.height();
    const double stroke = std::max(1.0, h / 16);
    const QPointF centre = area.center();
    p.save();
    p.setPen(pen(chosen, stroke));
    // Drawn first, so that the symbol lies on top of the bar.
    p.drawLine(QPointF(area.left() + w * 0.08, centre.y()), QPointF(area.right() - w * 0.08, centre.y()));
    const double r = h * 0.22;
    // Code 1 is a filled circle, 2 a hollow one, and any other code the slanted bar.
    if (code == 1) {
        p.setBrush(inkFor(chosen));
        p.drawEllipse(centre, r, r);
    } else if (code == 2) {
        // Filled with white rather than left without a brush, so that the bar does not show
        // through the circle.
        p.setBrush(Qt::white);
        p.drawEllipse(centre, r, r);
    } else {
        p.setPen(pen(chosen, stroke * 2.4));
        // Y grows downwards, so this runs from lower left to upper right. At a height of 29, r is
        // 6.38 and the ends lie about 4.5 across and 8.3 up or down from the centre.
        p.drawLine(centre + QPointF(-r * 0.7, r * 1.3), centre + QPointF(r * 0.7, -r * 1.3));
    }
    p.restore();
}

void drawCircleStyle(QPainter& p, const QRectF& area, bool chosen, int code, bool leader) {
    // A leader line coming down to the bar, and the symbol where it meets it.
    const double h = area.height();
    const double stroke = std::max(1.0, h / 16);
    // A little below the middle, which leaves room above for the leader. In an area 29 high
    // starting at 0.5, the meeting point is at 18.48 and the leader's far end at 5.43.
    const QPointF meet(area.center().x(), area.center().y() + h * 0.12);
    const double r = h * 0.18;
    p.save();
    p.setPen(pen(chosen, stroke));
    p.drawLine(QPointF(area.left() + area.width() * 0.1, meet.y()),
               QPointF(area.right() - area.width() * 0.1, meet.y()));
    // Comes before the symbol, so that a circle covers the part of the leader inside it.
    if (leader)
        p.drawLine(meet, meet + QPointF(area.width() * 0.25, -h * 0.45));
    if (code == 1) {
        p.drawLine(meet + QPointF(-r, -r), meet + QPointF(r, r));
        p.drawLine(meet + QPointF(-r, r), meet + QPointF(r, -r));
    } else {
        // Code 3 is filled with the ink colour; the other codes that reach this branch get a white
        // circle that hides the lines beneath.
        p.setBrush(code == 3 ? inkFor(chosen) : QColor(Qt::white));
        p.drawEllipse(meet, r, r);
    }
    p.restore();
}

void drawMarkNumber(QPainter& p, const QRectF& area, bool chosen, bool vertical) {
    // The bar mark: a circle holding the digit 1, upright or turned a quarter.
    const double side = std::min(area.width(), area.height());
    // The margin of 1.5 keeps the outline inside the area: a side of 27 gives a radius of 12 and a
    // pen of 1.5, so the ink ends at 12.75 of the 13.5 available.
    const double r = side / 2 - 1.5;
    p.save();
    p.setPen(pen(chosen, std::max(1.0, side / 18)));
    p.setBrush(Qt::white);
    p.drawEllipse(area.center(), r, r);
    // With the origin at the centre, the digit is laid out around (0, 0) and a rotation turns it
    // on the spot.
    p.translate(area.center());
    if (vertical)
        p.rotate(-90);
    // Half the digit's height: for a side of 27, d is 6.75 and the stem runs from -6.75 to 6.75.
    const double d = side * 0.25;
    QPainterPath one;
    one.moveTo(-d * 0.35, -d * 0.6);
    one.lineTo(d * 0.1, -d);
    one.lineTo(d * 0.1, d);
    // Starts a second stroke for the foot; without the move, a line would join it to the stem.
    one.moveTo(-d * 0.4, d);
    one.lineTo(d * 0.6, d);
    p.setPen(QPen(inkFor(chosen), std::max(1.2, side / 14), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The white brush from the circle is still set and would fill the corner between the flag and
    // the stem.
    p.setBrush(Qt::NoBrush);
    p.drawPath(one);
    p.restore();
}

// ---- the pickers ------------------------------------------------------------------------

namespace {

constexpr QSize kStyleSize(48, 30);

// Only the first character counts, so a code is expected to start with its digit: "3" gives 3, and
// an empty code gives 0.
int codeOf(const OptionCode& option) {
    return option.code.empty() ? 0 : option.code.front() - '0';
}

// A picture choice says what it is: to a screen reader (its name) and to the mouse (its
// tooltip), in the user's language.
void nameChoice(QWidget* image, const char* name) {
    keepText(image, TextRole::AccessibleName, "zarvel::ui", name);
    keepText(image, TextRole::ToolTip, "zarvel::ui", name);
}

} // namespace

// The pictures and the group itself share imagesParent as their parent, which therefore deletes
// them.
ArrowStylePicker::ArrowStylePicker(QWidget* scope, std::span<const OptionCode> options,
                                   std::span<const PreviewPart> preview, QWidget* imagesParent)
    : OptionPicker(scope, preview, imagesParent) {
    // Indexed by code, which is why the first slot is unused for codes 1 to 6. QT_TRANSLATE_NOOP
    // only marks a text for translation and leaves it unchanged here.
    static const char* const kNames[] = {nullptr,
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : Tête ouverte avec marque"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : Tête fermée avec marque"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : Tête pleine avec marque"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : Tête ouverte sans marque"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : Tête fermée sans marque"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : Tête pleine sans marque")};
    for (const OptionCode& option : options) {
        const int code = codeOf(option);
        // The painter captures code by value, because it is called long after this loop has ended.
        auto* image = addOption(
            option, kStyleSize,
            [code](QPainter& p, const QRectF& r, bool c) { drawArrowStyle(p, r, c, code); }, imagesParent);
        // The remainder keeps the index within the seven slots; codes 1 to 6 pick their own names.
        nameChoice(image, kNames[code % 7]);
    }
}

MarkStylePicker::MarkStylePicker(QWidget* scope, std::span<const OptionCode> options,
                                 std::span<const PreviewPart> preview, QWidget* imagesParent)
    : OptionPicker(scope, preview, imagesParent) {
    // The order has to follow drawStickStyle: 1 filled circle, 2 hollow circle, 3 bar.
    static const char* const kNames[] = {nullptr, QT_TRANSLATE_NOOP("zarvel::ui", "Bâton : rond plein"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Bâton : rond vide"),
                                         QT_TRANSLATE_NOOP("zarvel::ui", "Bâton : barre")};
    for (const OptionCode& option : options) {
        const int code = codeOf(option);
        auto* image = addOption(
            option, kStyleSize,
            [code](QPainter& p, const QRectF& r, bool c) { drawStickStyle(p, r, c, code); }, imagesParent);
        nameChoice(image, kNames[code % 4]);
    }
}

namespace {

// The attachment and the connector: a cross, a hollow or a filled circle on the bar; the
// connector's pictures carry the leader that meets the bar.
void addCircleOptions(OptionPicker& picker, std::span<const OptionCode> options, QWidget* imagesParent,
                      bool leader) {
    // Both tables have to keep the order of the symbols in drawCircleStyle: 1 cross, 2 hollow
    // circle, 3 filled circle.
    static const char* const kAttach[] = {nullptr, QT_TRANSLATE_NOOP("zarvel::ui", "Attache : croix"),
                                          QT_TRANSLATE_NOOP("zarvel::ui", "Attache : rond vide"),
                                          QT_TRANSLATE_NOOP("zarvel::ui", "Attache : rond plein")};
    static const char* const kConnector[] = {nullptr, QT_TRANSLATE_NOOP("zarvel::ui", "Raccord : croix"),
                                             QT_TRANSLATE_NOOP("zarvel::ui", "Raccord : rond vide"),
                                             QT_TRANSLATE_NOOP("zarvel::ui", "Raccord : rond plein")};
    // One flag chooses both the names and the drawing, so that the two cannot disagree.
    const char* const* kNames = leader ? kConnector : kAttach;
    for (const OptionCode& option : options) {
        const int code = codeOf(option);
        auto* image = picker.addOption(
            option, kStyleSize,
            [code, leader](QPainter& p, const QRectF& r, bool c) { drawCircleStyle(p, r, c, code, leader); },
            imagesParent);
        nameChoice(image, kNames[code % 4]);
    }
}

} // namespace

AttachStylePicker::AttachStylePicker(QWidget* scope, std::span<const OptionCode> options,
                                     std::span<const PreviewPart> preview, QWidget* imagesParent)
    : OptionPicker(scope, preview, imagesParent) {
    addCircleOptions(*this, options, imagesParent, false);
}

ConnectorStylePicker::ConnectorStylePicker(QWidget* scope, std::span<const OptionCode> options,
                                           std::span<const PreviewPart> preview, QWidget* imagesParent)
    : OptionPicker(scope, preview, imagesParent) {
    addCircleOptions(*this, options, imagesParent, true);
}

// Passes an empty preview, so a choice here shows or hides no other widget.
OrientationPicker::OrientationPicker(QWidget* scope, std::span<const OptionCode> options,
                                     QWidget* imagesParent)
    : OptionPicker(scope, {}, imagesParent) {
    for (const OptionCode& option : options) {
        // Code 0 is the upright number; any other code is the turned one.
        const bool vertical = codeOf(option) != 0;
        auto* image = addOption(
            option, QSize(28, 28),
            [vertical](QPainter& p, const QRectF& r, bool c) { drawMarkNumber(p, r, c, vertical); },
            imagesParent);
        nameChoice(image, vertical ? QT_TRANSLATE_NOOP("zarvel::ui", "Numéro de la pastille vertical")
                                   : QT_TRANSLATE_NOOP("zarvel::ui", "Numéro de la pastille normal"));
    }
}

// Unlike the base version, this does not look for a matching option: a value equal to 0 selects
// "0" and whatever else is stored selects "1". The option table has to contain both codes for this
// to take effect.
void OrientationPicker::ShowStoredValue(const Slot& value, char decimalSeparator) {
    SelectOption(value.equalsNumber(0, decimalSeparator) ? QStringLiteral("0") : QStringLiteral("1"));
}

} // namespace zarvel::ui
