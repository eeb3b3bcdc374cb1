#include "ui/ruled_line_edit.h"

#include "ui/context.h"
#include "ui/services.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

namespace zarvel::ui {

namespace {
constexpr char kDiscardsProperty[] = "zarvelDiscards";
unsigned gRefusals = 0;
} // namespace

unsigned refusalCount() {
    return gRefusals;
}

void setDiscards(QWidget* w, bool on) {
    if (w)
        w->setProperty(kDiscardsProperty, on);
}

bool discards(const QWidget* w) {
    return w && w->property(kDiscardsProperty).toBool();
}

void bringToFront(QWidget* w) {
    for (QWidget* inner = w; inner; inner = inner->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(inner->parentWidget());
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) == w || tabs->widget(i)->isAncestorOf(w)) {
                tabs->setCurrentIndex(i);
                break;
            }
    }
}

QString boxCaption(const QWidget* box) {
    // The name the editor gives the box where the label beside it does not say which box
    // it is (a box of a grid, the second box of a row), else the label that names it, else
    // its frame's title. A label that goes on from its frame's title ("Couleurs" over "de
    // la flèche") is said with it, as the eye reads it.
    const auto frameTitle = [box]() -> QString {
        for (const QWidget* w = box->parentWidget(); w; w = w->parentWidget())
            if (auto* frame = qobject_cast<const QGroupBox*>(w); frame && !frame->title().trimmed().isEmpty())
                return frame->title().remove(QLatin1Char('&')).trimmed();
        return {};
    };
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    for (const QLabel* label : box->window()->findChildren<QLabel*>())
        if (label->buddy() == box && !label->text().trimmed().isEmpty()) {
            const QString text = label->text().remove(QLatin1Char('&')).trimmed();
            const QString frame = text.front().isLower() ? frameTitle() : QString();
            return frame.isEmpty() ? text : frame + QLatin1Char(' ') + text;
        }
    return frameTitle();
}

void refuseText(QLineEdit* box) {
    if (!box)
        return;
    ++gRefusals;
    bringToFront(box);
    // The message names the box (the focus may be on a button by now) and stands beside it.
    const QString caption = boxCaption(box);
    const QString message = context().numberMessage();
    MessageBox::show(MessageBox::Icon::Information, MessageBox::Buttons::Ok, context().numberMessageTitle(),
                     caption.isEmpty() ? message : caption + QStringLiteral("\n\n") + message, box);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

RuledLineEdit::RuledLineEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    // A corrected text is judged again when the box is left.
    connect(this, &QLineEdit::textEdited, this, [this] { refused_ = false; });
}

void RuledLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (rule_) {
        selectAll();
        clickEntering_ = event->reason() == Qt::MouseFocusReason;
    }
}

void RuledLineEdit::mousePressEvent(QMouseEvent* event) {
    // The click that entered the box keeps the whole text selected, as entering by the
    // Tab key does; it neither places the caret nor starts a drag.
    if (clickEntering_ && event->button() == Qt::LeftButton) {
        clickEntering_ = false;
        swallowingClick_ = true;
        selectAll();
        event->accept();
        return;
    }
    clickEntering_ = false;
    QLineEdit::mousePressEvent(event);
}

void RuledLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (swallowingClick_) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void RuledLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (swallowingClick_) {
        swallowingClick_ = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RuledLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    clickEntering_ = false;
    swallowingClick_ = false;
    // Another window taking the focus (a message box, another program) is not leaving
    // the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Nor is dropping what the window holds (Cancel, the window closing).
    if (discards(window()) || discards(QApplication::focusWidget()))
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
        refuseText(this);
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
