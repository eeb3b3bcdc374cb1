/*
 * Works out the Tab order of an area from where its controls stand, and renews it whenever the
 * area is shown. placesIn collects the children that matter, bands cuts them into rows or columns,
 * and read and readPlace call each other to go down into containers, adding to one shared list.
 * The order needs real positions, so keepReadingOrder works from an event filter on Show. Radio
 * button groups and tab bars are handled apart, through focus policies instead of the chain.
 */
#include "ui/focus_order.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <map>

namespace zarvel::ui {
namespace {

struct Place {
    QWidget* widget;
    QRect rect; // in the area's coordinates
    bool stop;  // takes the focus itself
};

// A widget with a focus proxy hands the focus on, so it is no stop; the proxy counts where it is
// met itself.
bool isStop(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus && !w->focusProxy(); }

bool holdsStop(const QWidget* w, const QWidget* area) {
    for (const QWidget* c : w->findChildren<QWidget*>())
        if (isStop(c) && c->isVisibleTo(area))
            return true;
    return false;
}

// Takes direct children only; a container is one place when a stop lies at any depth in it. Child
// windows, such as dialogs, are left out.
std::vector<Place> placesIn(QWidget* parent, QWidget* area) {
    std::vector<Place> places;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(area))
            continue;
        const bool stop = isStop(w);
        if (stop || holdsStop(w, area))
            places.push_back({w, QRect(w->mapTo(area, QPoint(0, 0)), w->size()), stop});
    }
    return places;
}

// Splits places into bands along one axis where no place crosses from one to the next;
// top (or left) first.
std::vector<std::vector<Place>> bands(std::vector<Place> places, bool rows) {
    const auto start = [rows](const Place& p) { return rows ? p.rect.top() : p.rect.left(); };
    const auto end = [rows](const Place& p) { return rows ? p.rect.bottom() : p.rect.right(); };
    std::stable_sort(places.begin(), places.end(),
                     [&](const Place& a, const Place& b) { return start(a) < start(b); });
    std::vector<std::vector<Place>> result;
    int reach = 0;
    for (const Place& p : places) {
        // QRect's bottom and right are inclusive, so places that just touch are split: with tops 0
        // and 20 and heights of 20, reach is 19 and 20 > 19 starts a new band. A top of 19 would
        // join the first.
        if (result.empty() || start(p) > reach) {
            result.emplace_back();
            reach = end(p);
        }
        reach = std::max(reach, end(p));
        result.back().push_back(p);
    }
    return result;
}

void read(std::vector<Place> places, QWidget* area, std::vector<QWidget*>& order);

void readPlace(const Place& p, QWidget* area, std::vector<QWidget*>& order) {
    if (p.stop)
        order.push_back(p.widget);
    // A control's own parts are not read; a checkable frame's controls are.
    if (!p.stop || qobject_cast<QGroupBox*>(p.widget))
        read(placesIn(p.widget, area), area, order);
}

void read(std::vector<Place> places, QWidget* area, std::vector<QWidget*>& order) {
    if (places.size() <= 1) {
        for (const Place& p : places)
            readPlace(p, area, order);
        return;
    }
    // A split is followed only when it gives two bands or more, so each call gets fewer places and
    // the recursion ends.
    for (const bool rows : {true, false}) {
        std::vector<std::vector<Place>> split = bands(places, rows);
        if (split.size() > 1) {
            for (std::vector<Place>& band : split)
                read(std::move(band), area, order);
            return;
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    });
    for (const Place& p : places)
        readPlace(p, area, order);
}

// Calls shown each time area is shown, or only the first time (once).
class OnShow : public QObject {
  public:
    OnShow(QWidget* area, std::function<void()> shown, bool once)
        : QObject(area), area_(area), shown_(std::move(shown)), once_(once) {
        area->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != area_ || event->type() != QEvent::Show)
            return false;
        if (once_) {
            // Taken off before shown_ runs, so a second Show cannot call it again; deleted later,
            // because this object is still inside its own filter.
            area_->removeEventFilter(this);
            deleteLater();
        }
        shown_();
        return false;
    }

  private:
    QWidget* area_;
    std::function<void()> shown_;
    bool once_;
};

} // namespace

std::vector<QWidget*> readingOrder(QWidget* area) {
    std::vector<QWidget*> order;
    if (area)
        read(placesIn(area, area), area, order);
    return order;
}

void tabOntoChosenOptions(QWidget* window) {
    std::map<QWidget*, std::vector<QRadioButton*>> groups;
    // Qt makes auto-exclusive options without a button group exclude each other by parent, hence
    // the map's key.
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        if (option->autoExclusive() && !option->group() && option->focusPolicy() != Qt::NoFocus)
            groups[option->parentWidget()].push_back(option);
    for (const auto& entry : groups) {
        const std::vector<QRadioButton*> members = entry.second;
        const auto tabOntoChosen = [members] {
            const bool anyChosen = std::any_of(members.begin(), members.end(),
                                               [](const QRadioButton* o) { return o->isChecked(); });
            // With the second of three chosen, only it gets StrongFocus; with none chosen, the
            // first does. The others keep ClickFocus, not NoFocus, so readingOrder still lists
            // them and the chain holds when the choice moves.
            for (QRadioButton* o : members)
                o->setFocusPolicy(o->isChecked() || (!anyChosen && o == members.front()) ? Qt::StrongFocus
                                                                                         : Qt::ClickFocus);
        };
        tabOntoChosen();
        for (QRadioButton* o : members)
            QObject::connect(o, &QAbstractButton::toggled, o, tabOntoChosen);
    }
}

// The pairs must go front to back, each building on the one before. Fewer than two widgets change
// nothing.
void chainInOrder(const std::vector<QWidget*>& ws) {
    for (std::size_t i = 1; i < ws.size(); ++i)
        QWidget::setTabOrder(ws[i - 1], ws[i]);
}

void keepReadingOrder(QWidget* area, std::function<void()> shown) {
    if (area)
        new OnShow(
            area,
            [area, shown = std::move(shown)] {
                chainInOrder(readingOrder(area));
                if (shown)
                    shown();
            },
            false);
}

void arrangeKeyboard(QWidget* window) {
    tabOntoChosenOptions(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        tabs->setFocusPolicy(Qt::NoFocus);
        tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    }
}

void arrangeKeyboardWhenShown(QWidget* window) {
    if (window)
        new OnShow(window, [window] { arrangeKeyboard(window); }, true);
}

} // namespace zarvel::ui
