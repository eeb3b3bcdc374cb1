#pragma once
// A text box that selects its whole text when entered and applies its field rule when
// left. A refused text keeps the focus in the box.
#include "core/field_rules.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

namespace zarvel::ui {

class RuledLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit RuledLineEdit(const QString& objectName, QWidget* parent = nullptr);

    void setRule(const BoxRule& rule) { rule_ = rule; }
    // The other box of a range pair.
    void setPartner(RuledLineEdit* partner) { partner_ = partner; }
    bool hasRule() const { return rule_.has_value(); }
    const BoxRule* rule() const { return rule_ ? &*rule_ : nullptr; }

    // Applies the rule as on leaving the box; false when refused (then the box is
    // refused as refuseText does).
    bool applyRule();
    // True while the box holds a text its rule refused.
    bool isRefused() const { return refused_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::optional<BoxRule> rule_;
    QPointer<RuledLineEdit> partner_;
    bool refused_ = false;
    bool inRule_ = false;
    // Entered by a click: that click keeps the whole text selected (later ones place the
    // caret).
    bool clickEntering_ = false;
    bool swallowingClick_ = false;
};

// The one way a box's text is refused: the box's tab comes to the front, the number
// message shows, the focus goes into the box with its whole text selected.
void refuseText(QLineEdit* box);
// How the user knows a box: the caption beside it, its accessible name, or its frame's
// title ("" when it has none).
QString boxCaption(const QWidget* box);
// How many refusals refuseText has shown since the program started: a user action that
// finds the count changed while it was being delivered has met its refusal already.
unsigned refusalCount();

// Makes the tab holding w the current one, in every tab container around it.
void bringToFront(QWidget* w);

// A control (Cancel) or a window that drops what the window holds: moving the focus to it,
// or closing the window, leaves a box without applying its rule.
void setDiscards(QWidget* w, bool on = true);
bool discards(const QWidget* w);

} // namespace zarvel::ui
