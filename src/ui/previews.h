#pragma once
// Preview drawings of the field markers, drawn as vectors so that they stay sharp at any
// scale. Every part that a style shows or hides is a child widget named after it, so that
// it is shown and hidden by name; the size boxes of a marker stand on the drawing.
#include <QLineF>
#include <QPainterPath>
#include <QWidget>

#include <array>
#include <string_view>
#include <vector>

namespace zarvel::ui {

// A line, a circle or a filled slice of a drawing.
class DrawingPart : public QWidget {
    Q_OBJECT
  public:
    enum class Fill { None, Paper, Ink };
    // path is in the drawing's coordinates.
    DrawingPart(const QString& name, const QPainterPath& path, double width, Fill fill, QWidget* drawing);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPainterPath path_;
    double width_;
    Fill fill_;
};

class PreviewDrawing : public QWidget {
    Q_OBJECT
  public:
    PreviewDrawing(const QString& name, QSize size, QWidget* parent);
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

  protected:
    // A named part (shown or hidden by its style), or with no name a fixed line.
    void line(std::string_view name, QLineF line, double width = 1.2);
    void circle(std::string_view name, QPointF centre, double radius, bool filled);
    void slice(std::string_view name, const QPolygonF& polygon);
    // A dimension line between a and b with short ticks at both ends (fixed).
    void dimension(QPointF a, QPointF b);
    // Puts a size box on the drawing, centred at centre.
    void placeBox(QWidget* box, QPointF centre, int width = 46);
    void paintEvent(QPaintEvent*) override;

  private:
    QSize size_;
    std::vector<std::pair<QLineF, double>> fixed_;
};

// The arrow of a field: its head (open, closed or full) and its mark.
class ArrowPreview : public PreviewDrawing {
    Q_OBJECT
  public:
    struct Parts {
        std::string_view closing;             // the closing line of the head
        std::array<std::string_view, 6> fill; // the lines that fill the head
        std::array<std::string_view, 7> mark; // the mark and its dimension lines
        QWidget* length;                      // size boxes
        QWidget* width;
        QWidget* markWidth;
        QWidget* markThickness;
    };
    ArrowPreview(const QString& name, const Parts& parts, QWidget* parent);
};

// The stick drawn on a bar: a bar stroke, a hollow circle with its line, a filled circle.
class StickPreview : public PreviewDrawing {
    Q_OBJECT
  public:
    struct Parts {
        std::array<std::string_view, 4> bar; // the stroke and its dimension lines
        std::string_view hollow;             // the hollow circle
        std::string_view hollowLine;         // and its line
        std::string_view filled;
        QWidget* length;
        QWidget* width;
        QWidget* thickness;
    };
    StickPreview(const QString& name, const Parts& parts, QWidget* parent);
};

// Where a leader meets the bar: a cross, a hollow circle or a filled circle.
class ConnectorPreview : public PreviewDrawing {
    Q_OBJECT
  public:
    struct Parts {
        std::array<std::string_view, 2> cross;
        std::string_view hollow;
        std::string_view filled;
        QWidget* width;
    };
    ConnectorPreview(const QString& name, const Parts& parts, QWidget* parent);
};

} // namespace zarvel::ui
