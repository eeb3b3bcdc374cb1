/*
 * Draws one picture option in its current look and keeps a group of such options to a single
 * choice. A click on a picture reaches the group's select, which sets the look of each option and
 * then emits changed. The group does not own the pictures: it holds guarded pointers and skips
 * those already destroyed.
 */
#include "ui/style_picker.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zarvel::ui {

StylePicker::StylePicker(const QString& objectName, QSize logicalSize, Painter painter, QWidget* parent)
    : QAbstractButton(parent), size_(logicalSize), painter_(std::move(painter)) {
    setObjectName(objectName);
    setCheckable(true);
    setChecked(true); // the design state shows the chosen look
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// Keeps the button's checked state in step with the look; the design look counts as checked.
void StylePicker::setLook(Look look) {
    look_ = look;
    setChecked(look != Look::NotChosen);
    update();
}

void StylePicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts an antialiased one-pixel line along the edge on whole pixels.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (look_ == Look::Design) {
        // Both images stand at the same place; the greyed one lies on top.
        painter_(p, area, true);
        p.setOpacity(0.5);
        painter_(p, area, false);
        p.setOpacity(1.0);
    } else {
        painter_(p, area, look_ == Look::Chosen);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void PickerGroup::add(StylePicker* picker, QString code) {
    options_.emplace_back(picker, std::move(code));
    connect(picker, &QAbstractButton::clicked, this, [this, picker] { select(picker); });
}

// Emits changed even when picker was already the chosen one.
void PickerGroup::select(StylePicker* picker) {
    for (auto& [option, code] : options_)
        if (option)
            option->setLook(option == picker ? StylePicker::Look::Chosen : StylePicker::Look::NotChosen);
    emit changed();
}

// With duplicate codes the first option in order wins.
bool PickerGroup::selectCode(const QString& code) {
    for (auto& [option, optionCode] : options_) {
        if (option && optionCode == code) {
            select(option);
            return true;
        }
    }
    return false;
}

QString PickerGroup::ChosenCode() const {
    for (const auto& [option, code] : options_)
        if (option && option->showsChosenLook())
            return code;
    return {};
}

} // namespace zarvel::ui
