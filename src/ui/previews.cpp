/*
 * Draws the marker previews as vectors in fixed pixel coordinates. Each preview's constructor lays
 * out its whole picture through the helpers of the base class: unnamed lines and dimensions go to
 * a list that the drawing paints itself, while named shapes become child widgets that can be shown
 * and hidden one by one. Children appear above the parent's painting, and later ones above earlier
 * ones, so the order of calls in a constructor decides what covers what.
 */
#include "ui/previews.h"

#include <QPainter>

#include <cmath>

namespace zarvel::ui {
namespace {

QString nameOf(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Slack in pixels beyond half the pen width, for smoothed edges and for mitred corners, which
// reach further out than the stroke's half width.
constexpr double kMargin = 3;

} // namespace

// The widget covers just the path's bounds, grown and rounded outwards. A circle of radius 13 at
// (160, 84) with pen 1.2 grows by 3.6, so it spans 143 to 177 across and 67 to 101 down. Without
// the growth a horizontal line would have bounds of no height.
DrawingPart::DrawingPart(const QString& name, const QPainterPath& path, double width, Fill fill,
                         QWidget* drawing)
    : QWidget(drawing), path_(path), width_(width), fill_(fill) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const double grow = width / 2 + kMargin;
    setGeometry(path.boundingRect().adjusted(-grow, -grow, grow, grow).toAlignedRect());
}

void DrawingPart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The path keeps the drawing's coordinates, so the widget's own position is taken off: with
    // the widget at (143, 67), the point (147, 84) lands at (4, 17).
    p.translate(-QPointF(pos()));
    const QColor ink = palette().color(QPalette::WindowText);
    // A QPen of width 0 would still draw a one-pixel line, hence NoPen.
    p.setPen(width_ > 0 ? QPen(ink, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    p.setBrush(fill_ == Fill::Ink     ? QBrush(ink)
               : fill_ == Fill::Paper ? palette().brush(QPalette::Base)
                                      : QBrush());
    p.drawPath(path_);
}

PreviewDrawing::PreviewDrawing(const QString& name, QSize size, QWidget* parent)
    : QWidget(parent), size_(size) {
    setObjectName(name);
    setFixedSize(size);
}

void PreviewDrawing::line(std::string_view name, QLineF l, double width) {
    // Without a name nothing needs to find the line later, so it is only stored for paintEvent. A
    // named part is owned by the drawing as its child.
    if (name.empty()) {
        fixed_.emplace_back(l, width);
        return;
    }
    QPainterPath path(l.p1());
    path.lineTo(l.p2());
    new DrawingPart(nameOf(name), path, width, DrawingPart::Fill::None, this);
}

void PreviewDrawing::circle(std::string_view name, QPointF centre, double radius, bool filled) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    new DrawingPart(nameOf(name), path, 1.2, filled ? DrawingPart::Fill::Ink : DrawingPart::Fill::Paper,
                    this);
}

void PreviewDrawing::slice(std::string_view name, const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    // A hair of outline closes the seams between neighbouring slices.
    new DrawingPart(nameOf(name), path, 0.6, DrawingPart::Fill::Ink, this);
}

void PreviewDrawing::dimension(QPointF a, QPointF b) {
    fixed_.emplace_back(QLineF(a, b), 0.8);
    // Ticks across the line at both ends, slanted as on a drawing.
    const QLineF along(a, b);
    // The lower bound of 1 avoids a division by zero when both ends coincide.
    const QPointF unit = (b - a) / std::max(1.0, along.length());
    // Adding the direction to its perpendicular turns the tick by 45 degrees: for a horizontal
    // line the unit is (1, 0) and the tick (3.5, 3.5), drawn to both sides of the end.
    const QPointF tick = QPointF(unit.x() - unit.y(), unit.y() + unit.x()) * 3.5;
    fixed_.emplace_back(QLineF(a - tick, a + tick), 0.8);
    fixed_.emplace_back(QLineF(b - tick, b + tick), 0.8);
}

// Reparents the caller's box, which must not be null, and puts it on top of the parts made so far.
// The height comes from the size hint, as no layout manages the box.
void PreviewDrawing::placeBox(QWidget* box, QPointF centre, int width) {
    box->setParent(this);
    box->setFixedWidth(width);
    const int h = box->sizeHint().height();
    box->move(static_cast<int>(centre.x() - width / 2.0), static_cast<int>(centre.y() - h / 2.0));
}

void PreviewDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QColor ink = palette().color(QPalette::WindowText);
    for (const auto& [l, width] : fixed_) {
        p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(l);
    }
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the one-pixel pen on the outermost pixel row and column instead of
    // across the widget's edge.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

ArrowPreview::ArrowPreview(const QString& name, const Parts& parts, QWidget* parent)
    : PreviewDrawing(name, QSize(350, 160), parent) {
    // The arrow points left along y = 80; its head runs from the tip to x = 130.
    const QPointF tip(72, 80);
    const double base = 132, half = 22;
    const QPointF upper(base, tip.y() - half), lower(base, tip.y() + half);
    line({}, QLineF(tip, upper));
    line({}, QLineF(tip, lower));
    line({}, QLineF(tip, QPointF(278, tip.y())));
    line(parts.closing, QLineF(upper, lower));
    // Six slices of the head, side by side, fill it.
    auto edge = [&](double x) { return half * (x - tip.x()) / (base - tip.x()); };
    // Each slice is 10 wide, (132 - 72) / 6. The first runs from x = 72, where edge gives 0, to
    // 82, where it gives about 3.7, so it is a triangle; the last ends at the full half height of
    // 22.
    for (int i = 0; i < 6; ++i) {
        const double x0 = tip.x() + (base - tip.x()) * i / 6.0,
                     x1 = tip.x() + (base - tip.x()) * (i + 1) / 6.0;
        slice(parts.fill[i], QPolygonF({QPointF(x0, tip.y() - edge(x0)), QPointF(x1, tip.y() - edge(x1)),
                                        QPointF(x1, tip.y() + edge(x1)), QPointF(x0, tip.y() + edge(x0))}));
    }
    // The mark across the end of the shaft, its width and its thickness dimensioned.
    const double mx = 268, mTop = 54, mBottom = 106;
    // With a pen of 4 the mark covers x = 266 to 270, which is why the thickness lines below stand
    // at mx - 2 and mx + 2.
    line(parts.mark[0], QLineF(QPointF(mx, mTop), QPointF(mx, mBottom)), 4);
    line(parts.mark[1], QLineF(QPointF(292, mTop), QPointF(292, mBottom)), 0.8);
    line(parts.mark[2], QLineF(QPointF(mx + 3, mTop), QPointF(296, mTop)), 0.8);
    line(parts.mark[3], QLineF(QPointF(mx + 3, mBottom), QPointF(296, mBottom)), 0.8);
    line(parts.mark[4], QLineF(QPointF(252, 40), QPointF(284, 40)), 0.8);
    line(parts.mark[5], QLineF(QPointF(mx - 2, 36), QPointF(mx - 2, mTop - 2)), 0.8);
    line(parts.mark[6], QLineF(QPointF(mx + 2, 36), QPointF(mx + 2, mTop - 2)), 0.8);
    // The head's length under it, its width at its left.
    dimension(QPointF(tip.x(), 124), QPointF(base, 124));
    dimension(QPointF(56, upper.y()), QPointF(56, lower.y()));
    placeBox(parts.length, QPointF((tip.x() + base) / 2, 143));
    placeBox(parts.width, QPointF(28, tip.y()));
    placeBox(parts.markWidth, QPointF(322, tip.y()));
    placeBox(parts.markThickness, QPointF(mx, 18));
}

StickPreview::StickPreview(const QString& name, const Parts& parts, QWidget* parent)
    : PreviewDrawing(name, QSize(350, 160), parent) {
    // A bar along y = 84 with the stick at x = 160.
    const QPointF at(160, 84);
    line({}, QLineF(QPointF(24, at.y()), QPointF(326, at.y())), 2.2);
    // The bar stroke, its length dimensioned at its right.
    const QPointF top = at + QPointF(12, -30), bottom = at + QPointF(-12, 30);
    // The stroke slants from (148, 114) up to (172, 54); its dimension line spans the same
    // heights, so it measures the vertical extent.
    line(parts.bar[0], QLineF(bottom, top), 3.5);
    line(parts.bar[1], QLineF(QPointF(206, top.y()), QPointF(206, bottom.y())), 0.8);
    line(parts.bar[2], QLineF(top + QPointF(4, 0), QPointF(210, top.y())), 0.8);
    line(parts.bar[3], QLineF(bottom + QPointF(4, 0), QPointF(210, bottom.y())), 0.8);
    // The hollow circle with its line, the filled circle.
    circle(parts.hollow, at, 13, false);
    // Must come after the hollow circle, whose paper fill would otherwise hide the middle of this
    // line.
    line(parts.hollowLine, QLineF(at + QPointF(-20, 20), at + QPointF(20, -20)), 1.2);
    circle(parts.filled, at, 13, true);
    // Width under the stick, thickness above it.
    dimension(QPointF(at.x() - 13, 126), QPointF(at.x() + 13, 126));
    placeBox(parts.length, QPointF(240, top.y() + 12));
    placeBox(parts.width, QPointF(at.x(), 145));
    placeBox(parts.thickness, QPointF(at.x() - 60, 36));
}

ConnectorPreview::ConnectorPreview(const QString& name, const Parts& parts, QWidget* parent)
    : PreviewDrawing(name, QSize(280, 140), parent) {
    // A bar along y = 80 and a leader coming down to it at x = 140.
    const QPointF at(140, 80);
    line({}, QLineF(QPointF(24, at.y()), QPointF(256, at.y())), 2.2);
    line({}, QLineF(at, at + QPointF(60, -56)));
    line({}, QLineF(at + QPointF(60, -56), at + QPointF(100, -56)));
    // The cross, both circles and the dimension share this radius, so the dimension line spans 130
    // to 150, the circles' diameter without their outline.
    const double r = 10;
    line(parts.cross[0], QLineF(at + QPointF(-r, -r), at + QPointF(r, r)), 1.6);
    line(parts.cross[1], QLineF(at + QPointF(-r, r), at + QPointF(r, -r)), 1.6);
    circle(parts.hollow, at, r, false);
    circle(parts.filled, at, r, true);
    dimension(QPointF(at.x() - r, 104), QPointF(at.x() + r, 104));
    placeBox(parts.width, QPointF(at.x(), 124));
}

} // namespace zarvel::ui
