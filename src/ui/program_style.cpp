#include "ui/program_style.h"

#include "ui/accessibility.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace zarvel::ui {
namespace {

class ProgramStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // A push button keeps room on each side of its caption, as a Windows button does
    // (half a line), whatever the language and the size of the font.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_PushButton && option)
            size.setWidth(std::max(size.width(), contents.width() + option->fontMetrics.height()));
        return size;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || !option || !painter) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A dark line with a light one below and to the right of it, each as four solid
        // strips: filled as rectangles, with no picture and no curve. The frame starts
        // below the title, where Fusion puts it.
        constexpr int kTopGap = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
                            ? kTopGap
                            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                       option->fontMetrics.height()) +
                                  kTopGap;
        const QRect r = option->rect.adjusted(0, top, -2, -2);
        if (r.width() < 2 || r.height() < 2)
            return;
        auto lines = [painter](const QRect& f, const QColor& colour) {
            painter->fillRect(QRect(f.left(), f.top(), f.width(), 1), colour);
            painter->fillRect(QRect(f.left(), f.bottom(), f.width(), 1), colour);
            painter->fillRect(QRect(f.left(), f.top(), 1, f.height()), colour);
            painter->fillRect(QRect(f.right(), f.top(), 1, f.height()), colour);
        };
        lines(r.translated(1, 1), option->palette.color(QPalette::Light));
        lines(r, option->palette.color(QPalette::Mid));
    }
};

} // namespace

void installProgramStyle() {
    // What a screen reader is told of the program's own kinds of controls goes with their look.
    describeControls();
    QStyle* current = QApplication::style();
    if (!current || current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return; // the platform's own style draws its frames natively
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new ProgramStyle(base));
}

} // namespace zarvel::ui
