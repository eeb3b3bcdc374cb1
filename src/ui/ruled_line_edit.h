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

    // Applies the rule as on leaving the box; false (and the message) when refused.
    bool applyRule();
    // True while the box holds a text its rule refused.
    bool isRefused() const { return refused_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    std::optional<BoxRule> rule_;
    QPointer<RuledLineEdit> partner_;
    bool refused_ = false;
    bool inRule_ = false;
};

} // namespace zarvel::ui
