#pragma once
// The pickers of the field markers' styles (arrow, stick, attachment, connector, the
// bar-mark number's orientation): options with their codes and pictures, and the parts of
// a preview drawing that the chosen code shows. The reinforcement, Ripa, precast and
// mesh-panel editors build theirs from these.
#include "core/form_state.h"
#include "ui/style_picker.h"

#include <span>

namespace zarvel::ui {

class OptionPicker : public PickerGroup {
    Q_OBJECT
  public:
    // scope: the window whose preview parts (by object name) the picker shows and hides.
    OptionPicker(QWidget* scope, std::span<const PreviewPart> preview, QObject* parent = nullptr);

    // Adds the option code, an image named as options says, drawn by painter.
    StylePicker* addOption(const OptionCode& option, QSize size, StylePicker::Painter painter,
                           QWidget* parent);

    // What a click on either look of the option of that code does: that option chosen,
    // the others not, and the preview of its code.
    void SelectOption(const QString& code);
    // The stored value compared numerically with the codes: a match is SelectOption;
    // no match keeps the design state.
    void ShowStoredValue(const Slot& value, char decimalSeparator);

    std::span<const PreviewPart> preview() const { return preview_; }

  private:
    void applyPreview();
    QWidget* scope_;
    std::span<const PreviewPart> preview_;
    std::vector<OptionCode> options_;
};

// 1 open head with mark, 2 closed with mark, 3 full with mark, 4 open, 5 closed, 6 full.
class ArrowStylePicker : public OptionPicker {
    Q_OBJECT
  public:
    ArrowStylePicker(QWidget* scope, std::span<const OptionCode> options,
                     std::span<const PreviewPart> preview, QWidget* imagesParent);
};

// 1 filled circle, 2 hollow circle, 3 bar.
class MarkStylePicker : public OptionPicker {
    Q_OBJECT
  public:
    MarkStylePicker(QWidget* scope, std::span<const OptionCode> options, std::span<const PreviewPart> preview,
                    QWidget* imagesParent);
};

// 1 cross, 2 hollow circle, 3 filled circle.
class AttachStylePicker : public OptionPicker {
    Q_OBJECT
  public:
    AttachStylePicker(QWidget* scope, std::span<const OptionCode> options,
                      std::span<const PreviewPart> preview, QWidget* imagesParent);
};

// 1 cross, 2 hollow circle, 3 filled circle, where a bar mark's leader meets the bar.
class ConnectorStylePicker : public OptionPicker {
    Q_OBJECT
  public:
    ConnectorStylePicker(QWidget* scope, std::span<const OptionCode> options,
                         std::span<const PreviewPart> preview, QWidget* imagesParent);
};

// 0 normal, 1 vertical: the number of the bar mark. Any stored value but 0 is vertical.
class OrientationPicker : public OptionPicker {
    Q_OBJECT
  public:
    OrientationPicker(QWidget* scope, std::span<const OptionCode> options, QWidget* imagesParent);
    // 0 the normal option, anything else the vertical one.
    void ShowStoredValue(const Slot& value, char decimalSeparator);
};

// The option pictures, black when chosen and grey when not (shared with tests and the
// other pictures of the program).
void drawArrowStyle(QPainter& p, const QRectF& area, bool chosen, int code);
void drawStickStyle(QPainter& p, const QRectF& area, bool chosen, int code);
void drawCircleStyle(QPainter& p, const QRectF& area, bool chosen, int code, bool leader);
void drawMarkNumber(QPainter& p, const QRectF& area, bool chosen, bool vertical);

} // namespace zarvel::ui
