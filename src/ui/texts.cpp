#include "ui/texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTabWidget>

#include <string_view>
#include <utility>
#include <vector>

namespace zarvel::ui {
namespace {

struct Entry {
    QPointer<QWidget> control; // null once the control is gone or the text forgotten
    TextRole role;
    int tab; // the tab index for a tab title, -1 otherwise
    const char* context;
    const char* source;
    KeptText argument; // %1 of source, when it has one
};

// Every kept text of the program, in the order kept, with the places of each control's
// own: a window keeps a few hundred, each looked up when its control gets a text, and a
// search of them all at each would cost the square of their number.
class KeptTexts {
  public:
    // The entry of control's role (and tab), or nullptr.
    Entry* find(const QWidget* control, TextRole role, int tab) {
        if (!control)
            return nullptr;
        const auto places = byControl_.constFind(control);
        if (places == byControl_.cend())
            return nullptr;
        for (const std::size_t at : *places) {
            Entry& e = entries_[at];
            if (e.control == control && e.role == role && e.tab == tab)
                return &e;
        }
        return nullptr;
    }
    void forget(const QWidget* control, TextRole role, int tab) {
        if (Entry* e = find(control, role, tab))
            e->control = nullptr;
    }
    const Entry& add(Entry entry) {
        // The places of entries whose control is gone are dropped now and then, all at once.
        if (entries_.size() >= 2 * liveAfterCompaction_ + 64)
            compact();
        byControl_[entry.control.data()].push_back(entries_.size());
        entries_.push_back(std::move(entry));
        return entries_.back();
    }
    std::size_t size() const { return entries_.size(); }
    // A copy: showing a text may keep another one.
    Entry at(std::size_t i) const { return entries_[i]; }

  private:
    void compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.control; });
        byControl_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            byControl_[entries_[i].control.data()].push_back(i);
        liveAfterCompaction_ = entries_.size();
    }

    std::vector<Entry> entries_;
    QHash<const QWidget*, std::vector<std::size_t>> byControl_;
    std::size_t liveAfterCompaction_ = 0;
};

// A window's own are found by its window, so that a language change touches only the
// controls that hold kept texts.
KeptTexts& entries() {
    static KeptTexts all;
    return all;
}

void show(const Entry& e) {
    QWidget* w = e.control.data();
    if (!w)
        return;
    QString text = translatedText(e.context, e.source);
    if (e.argument.source)
        text = text.arg(e.argument.context ? translatedText(e.argument.context, e.argument.source)
                                           : QString::fromUtf8(e.argument.source));
    if (e.tab >= 0) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && e.tab < tabs->count())
            tabs->setTabText(e.tab, text);
        return;
    }
    switch (e.role) {
    case TextRole::Text:
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            box->setTitle(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(text);
        else if (auto* progress = qobject_cast<QProgressDialog*>(w))
            progress->setLabelText(text);
        break;
    case TextRole::WindowTitle:
        w->setWindowTitle(text);
        break;
    case TextRole::ToolTip:
        w->setToolTip(text);
        break;
    case TextRole::Placeholder:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setPlaceholderText(text);
        break;
    case TextRole::AccessibleName:
        w->setAccessibleName(text);
        break;
    case TextRole::AccessibleDescription:
        w->setAccessibleDescription(text);
        break;
    }
}

void keep(QWidget* control, TextRole role, int tab, const char* context, const char* source,
          KeptText argument = {}) {
    if (!control)
        return;
    KeptTexts& all = entries();
    all.forget(control, role, tab);
    if (!source || !*source)
        return;
    // Shown from a copy: showing a text may keep another one.
    const Entry kept = all.add({control, role, tab, context, source, argument});
    show(kept);
}

} // namespace

QString translatedText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

void keepText(QWidget* control, TextRole role, const char* context, const char* source) {
    keep(control, role, -1, context, source);
}

void keepText(QWidget* control, TextRole role, const char* context, const char* source, KeptText argument) {
    keep(control, role, -1, context, source, argument);
}

void keepTabTitle(QTabWidget* tabs, int index, const char* context, const char* source) {
    keep(tabs, TextRole::Text, index, context, source);
}

void forgetText(QWidget* control, TextRole role) {
    entries().forget(control, role, -1);
}

KeptText keptText(const QWidget* control, TextRole role) {
    if (const Entry* e = entries().find(control, role, -1))
        return {e->context, e->source};
    return {};
}

KeptText keptTabTitle(const QTabWidget* tabs, int index) {
    if (const Entry* e = entries().find(tabs, TextRole::Text, index))
        return {e->context, e->source};
    return {};
}

void forgetTabTitle(QTabWidget* tabs, int index) {
    entries().forget(tabs, TextRole::Text, index);
}

void retranslateKept(QWidget* window) {
    KeptTexts& all = entries();
    // The window's own taken first: showing a text may keep another one, and keeping may
    // compact the list, which would move the places of those not yet shown.
    std::vector<Entry> own;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Entry e = all.at(i);
        if (e.control && (e.control->window() == window || e.control == window))
            own.push_back(std::move(e));
    }
    for (const Entry& e : own) {
        // As kept now: a text shown before it may have replaced or forgotten it.
        if (const Entry* now = all.find(e.control.data(), e.role, e.tab)) {
            const Entry current = *now;
            show(current);
        }
    }
}

} // namespace zarvel::ui

namespace zarvel::ui {
namespace {

// Watches one window for a language change.
class LanguageFollower : public QObject {
  public:
    LanguageFollower(QWidget* window, std::function<void()> after)
        : QObject(window), window_(window), after_(std::move(after)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::LanguageChange) {
            retranslateKept(window_);
            if (after_)
                after_();
        }
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> after_;
};

} // namespace

void followLanguage(QWidget* window, std::function<void()> after) {
    if (window)
        new LanguageFollower(window, std::move(after));
}

} // namespace zarvel::ui
