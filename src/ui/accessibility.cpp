#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

namespace zarvel::ui {
namespace {

constexpr const char* kOffScreenProperty = "zarvelOffScreen";

QAccessible::Role roleOf(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox*>(w))
        return QAccessible::CheckBox;
    if (qobject_cast<const QAbstractButton*>(w))
        return QAccessible::Button;
    if (qobject_cast<const QLineEdit*>(w))
        return QAccessible::EditableText;
    if (qobject_cast<const QComboBox*>(w))
        return QAccessible::ComboBox;
    if (qobject_cast<const QLabel*>(w))
        return QAccessible::StaticText;
    if (qobject_cast<const QGroupBox*>(w))
        return QAccessible::Grouping;
    return QAccessible::Client;
}

// A control kept outside the window: what it is and what it is called, as for any
// control, but neither visible nor on screen.
class OffScreenControl : public QAccessibleWidget {
  public:
    explicit OffScreenControl(QWidget* w) : QAccessibleWidget(w, roleOf(w)) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        s.focusable = false;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget()))
            return button->text().remove(QLatin1Char('&'));
        if (auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        if (auto* box = qobject_cast<const QGroupBox*>(widget()))
            return box->title();
        return text;
    }
};

QAccessibleInterface* offScreenFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !isKeptOffScreen(w))
        return nullptr;
    return new OffScreenControl(w);
}

} // namespace

void keepOffScreen(QWidget* area) {
    static const bool installed = [] {
        QAccessible::installFactory(offScreenFactory);
        return true;
    }();
    (void)installed;
    if (area)
        area->setProperty(kOffScreenProperty, true);
}

bool isKeptOffScreen(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->property(kOffScreenProperty).toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace zarvel::ui
