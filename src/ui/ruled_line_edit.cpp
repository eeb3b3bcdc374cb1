#include "ui/ruled_line_edit.h"

#include "ui/context.h"
#include "ui/services.h"

#include <QFocusEvent>

namespace zarvel::ui {

RuledLineEdit::RuledLineEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    // A corrected text is judged again when the box is left.
    connect(this, &QLineEdit::textEdited, this, [this] { refused_ = false; });
}

void RuledLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (rule_)
        selectAll();
}

void RuledLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a message box, another program) is not leaving
    // the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (rule_ && !inRule_)
        applyRule();
}

bool RuledLineEdit::applyRule() {
    if (!rule_)
        return true;
    inRule_ = true;
    const std::string partner = partner_ ? partner_->text().toStdString() : std::string();
    const RuleOutcome outcome = applyFieldRule(rule_->rule, text().toStdString(), rule_->def,
                                               Context::decimalSeparator(), partner, rule_->pointReset);
    if (outcome.refused) {
        refused_ = true;
        MessageBox::show(MessageBox::Icon::Information, MessageBox::Buttons::Ok, context().legend(791),
                         context().legend(790));
        setFocus(Qt::OtherFocusReason);
        selectAll();
        inRule_ = false;
        return false;
    }
    refused_ = false;
    const QString newText = QString::fromStdString(outcome.text);
    if (newText != text())
        setText(newText);
    inRule_ = false;
    return true;
}

} // namespace zarvel::ui
