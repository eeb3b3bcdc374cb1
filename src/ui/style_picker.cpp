/*
 * Draws the options of an image picker and keeps one of them chosen within its group. A click, an
 * arrow key or a code all end in PickerGroup::select, which gives every option its look and then
 * emits changed. The choice is not stored separately: chosen() reads it from the looks, taking the
 * first option that shows the chosen one. Tab order follows from the same answer, so it is worked
 * out again whenever a look is set or an option is added. Options are held by QPointer, and the
 * loops skip those already destroyed.
 */
#include "ui/style_picker.h"

#include "ui/accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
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
    describeControls();
}

// In the design state every option shows the chosen look, yet only the first of the group answers
// true here. Without a group the option's own look decides.
bool StylePicker::isChosenOfGroup() const { return group_ ? group_->chosen() == this : showsChosenLook(); }

void StylePicker::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Returns without calling the base class, which has its own arrow-key handling between
    // buttons. Space still reaches the base and becomes a click.
    if (group_ && (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)) {
        group_->move(this, key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1);
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void StylePicker::setLook(Look look) {
    look_ = look;
    const bool wasChosen = isChosenOfGroup();
    setChecked(look != Look::NotChosen);
    if (group_)
        group_->keepTabOnChosen();
    if (isChosenOfGroup() != wasChosen && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    // Going from Design to Chosen leaves the button checked, so setChecked alone would not repaint
    // it.
    update();
}

void StylePicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A picker that cannot be changed (a key the office sets) is drawn faded, as a disabled
    // control is.
    const double shade = isEnabled() ? 1.0 : 0.4;
    p.setOpacity(shade);
    if (look_ == Look::Design) {
        // Both images stand at the same place; the greyed one lies on top.
        painter_(p, area, true);
        // The factors multiply: on a disabled picker the greyed image is drawn at 0.5 * 0.4 = 0.2.
        p.setOpacity(0.5 * shade);
        painter_(p, area, false);
        p.setOpacity(shade);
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
    picker->group_ = this;
    connect(picker, &QAbstractButton::clicked, this, [this, picker] { select(picker); });
    keepTabOnChosen();
}

void PickerGroup::keepTabOnChosen() {
    const StylePicker* tabStop = chosen();
    // An option that takes no focus at all (kept out of the window) stays so.
    for (auto& [option, code] : options_)
        if (option && option->focusPolicy() != Qt::NoFocus)
            option->setFocusPolicy(option == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

StylePicker* PickerGroup::chosen() const {
    for (const auto& [option, code] : options_)
        if (option && option->showsChosenLook())
            return option;
    return nullptr;
}

void PickerGroup::move(StylePicker* picker, int step) {
    // Disabled and hidden options are stepped over, and a picker that is itself one of them moves
    // nothing.
    std::vector<StylePicker*> reachable;
    for (const auto& [option, code] : options_)
        if (option && option->isEnabled() && option->isVisible())
            reachable.push_back(option);
    const auto at = std::find(reachable.begin(), reachable.end(), picker);
    if (at == reachable.end())
        return;
    const auto n = static_cast<std::ptrdiff_t>(reachable.size());
    // Adding n before the last remainder keeps a backward step from going negative: with 3
    // options, -1 from the first gives (0 - 1 + 3) % 3 = 2, the last.
    StylePicker* next = reachable[static_cast<std::size_t>(((at - reachable.begin()) + step % n + n) % n)];
    next->setFocus(Qt::TabFocusReason);
    next->click();
}

void PickerGroup::select(StylePicker* picker) {
    for (auto& [option, code] : options_)
        if (option)
            option->setLook(option == picker ? StylePicker::Look::Chosen : StylePicker::Look::NotChosen);
    // Sent once, after all looks are set, so a receiver asking for ChosenCode() gets the new
    // choice. It is sent even when the same option is chosen again.
    emit changed();
}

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
    const StylePicker* picked = chosen();
    // The null check matters when nothing is chosen: a destroyed option would otherwise equal the
    // null picked and return its code.
    for (const auto& [option, code] : options_)
        if (option && option == picked)
            return code;
    return {};
}

} // namespace zarvel::ui
