#pragma once
// What the bar-list, formwork and automatic reinforcement dialogs share: the row of
// buttons along the bottom of the first two (back to the chooser, about, OK, cancel), the
// sketches they draw, and their fixed client area.
#include "ui/style_picker.h"

#include <QPen>
#include <QSize>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPainter;
class QPushButton;

namespace zarvel::dialogs {

struct FrameButtonNames {
    const char* chooser; // closes the dialog and opens the chooser
    const char* about;   // opens the about dialog beside it
    const char* ok;
    const char* cancel; // ends the program
};

// The four buttons, left to right, with their actions; ok does what okAction does
// (nothing when it is empty). Enter and Escape work them as in the editors (Enter: the
// focused button, else ok; Escape: cancel).
QHBoxLayout* frameButtons(QWidget* dialog, const FrameButtonNames& names, std::function<void()> okAction);

// A static drawing in the window's ink, sharp at any scale.
class Sketch : public QWidget {
  public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    Sketch(const QString& objectName, QSize minimum, Painter painter, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Painter painter_;
};

// An image pair that only shows its drawing: both looks at the same place, as the form
// was designed, and no reaction to clicks or to the keyboard.
ui::StylePicker* imagePair(const QString& objectName, QSize size, ui::StylePicker::Painter draw,
                           QWidget* parent);

// Fixes the window at its client area (grown where the captions need more room) and
// places offArea, if any, beyond its right edge.
void fixClientArea(QWidget* dialog, QSize clientTwips, QWidget* offArea = nullptr);

// A pen in the window's ink.
QPen inkPen(const QWidget* w, double width = 1.0);

} // namespace zarvel::dialogs
