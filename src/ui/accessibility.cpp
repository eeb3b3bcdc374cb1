#include "ui/accessibility.h"

#include "ui/style_picker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zarvel::ui {
namespace {

// The areas kept off screen (one a window at most). Qt asks the factory below about every
// control the first time one of its texts changes, screen reader or not, once for each of
// the control's classes: the answer costs a walk up the control's parents, not a property
// lookup at each of them. An area leaves the list when it is destroyed.
std::vector<const QWidget*>& offScreenAreas() {
    static std::vector<const QWidget*> areas;
    return areas;
}

QAccessible::Role roleOf(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const StylePicker*>(w))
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

// A control kept outside the window (what it is and what it is called, as for any control,
// but neither visible nor on screen), a picture of a picker (one option of a group, as an
// option button is: chosen or not, and chosen by a press), or a frame (named by its title).
class Control : public QAccessibleWidget {
  public:
    explicit Control(QWidget* w) : QAccessibleWidget(w, roleOf(w)) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* picker = qobject_cast<const StylePicker*>(widget())) {
            s.checkable = true;
            s.checked = picker->isChosenOfGroup();
        }
        if (isKeptOffScreen(widget())) {
            s.invisible = true;
            s.offscreen = true;
            s.focusable = false;
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        // A frame is named by its own title, not by the frame it stands in.
        auto* frame = qobject_cast<const QGroupBox*>(widget());
        if (frame && t == QAccessible::Name && frame->accessibleName().isEmpty())
            return frame->title().remove(QLatin1Char('&'));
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

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<const StylePicker*>(widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            if (auto* picker = qobject_cast<StylePicker*>(widget())) {
                picker->click();
                return;
            }
        QAccessibleWidget::doAction(action);
    }
};

// The text of the label whose buddy w is, or "".
QString buddyText(const QWidget* w) {
    for (const QLabel* label : w->window()->findChildren<QLabel*>())
        if (label->buddy() == w)
            return label->text().remove(QLatin1Char('&'));
    return {};
}

// A list (combo box) says what it is called, not what it holds (that is its value), on
// every system; its drop-down list is one of its parts only while it shows, so that a
// closed list's entries are not told as shown.
class ListControl : public QAccessibleWidget {
  public:
    explicit ListControl(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    bool dropped() const { return list()->view() && list()->view()->isVisible(); }
    std::vector<QObject*> parts() const {
        std::vector<QObject*> parts;
        if (dropped())
            parts.push_back(list()->view());
        if (list()->lineEdit())
            parts.push_back(list()->lineEdit());
        return parts;
    }

    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QObject*> all = parts();
        return index >= 0 && index < static_cast<int>(all.size())
                   ? QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        const std::vector<QObject*> all = parts();
        const auto at = part ? std::find(all.begin(), all.end(), part->object()) : all.end();
        return at == all.end() ? -1 : static_cast<int>(at - all.begin());
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText();
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!list()->accessibleName().isEmpty())
            return list()->accessibleName();
        if (list()->lineEdit() && !list()->lineEdit()->accessibleName().isEmpty())
            return list()->lineEdit()->accessibleName();
        return buddyText(list());
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = dropped();
        s.collapsed = !dropped();
        s.editable = list()->isEditable();
        if (isKeptOffScreen(widget())) {
            s.invisible = true;
            s.offscreen = true;
            s.focusable = false;
        }
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (dropped())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (auto* list = qobject_cast<QComboBox*>(w))
        return new ListControl(list);
    auto* frame = qobject_cast<QGroupBox*>(w);
    if (!w || !(isKeptOffScreen(w) || qobject_cast<StylePicker*>(w) || (frame && !frame->isCheckable())))
        return nullptr;
    return new Control(w);
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void describeControls() { installFactory(); }

void keepOffScreen(QWidget* area) {
    installFactory();
    std::vector<const QWidget*>& areas = offScreenAreas();
    if (!area || std::find(areas.begin(), areas.end(), area) != areas.end())
        return;
    areas.push_back(area);
    QObject::connect(area, &QObject::destroyed, [area] { std::erase(offScreenAreas(), area); });
}

bool isKeptOffScreen(const QWidget* w) {
    // As far as w's window: an area of another window does not hold it.
    return w && std::any_of(offScreenAreas().begin(), offScreenAreas().end(),
                            [w](const QWidget* area) { return area == w || area->isAncestorOf(w); });
}

} // namespace zarvel::ui
