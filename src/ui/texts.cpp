#include "ui/texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTabWidget>

#include <string_view>
#include <vector>

namespace zarvel::ui {
namespace {

struct Entry {
    QPointer<QWidget> control;
    TextRole role;
    int tab; // the tab index for a tab title, -1 otherwise
    const char* context;
    const char* source;
    KeptText argument; // %1 of source, when it has one
};

// Every kept text of the program: a few hundred at most, a window's own found by its
// window, so that a language change touches only the controls that hold kept texts.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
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
    std::vector<Entry>& all = entries();
    std::erase_if(all, [&](const Entry& e) {
        return !e.control || (e.control == control && e.role == role && e.tab == tab);
    });
    if (!source || !*source)
        return;
    all.push_back({control, role, tab, context, source, argument});
    show(all.back());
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
    std::erase_if(entries(), [&](const Entry& e) {
        return !e.control || (e.control == control && e.role == role && e.tab < 0);
    });
}

KeptText keptText(const QWidget* control, TextRole role) {
    for (const Entry& e : entries())
        if (e.control == control && e.role == role && e.tab < 0)
            return {e.context, e.source};
    return {};
}

KeptText keptTabTitle(const QTabWidget* tabs, int index) {
    for (const Entry& e : entries())
        if (e.control == tabs && e.tab == index)
            return {e.context, e.source};
    return {};
}

void forgetTabTitle(QTabWidget* tabs, int index) {
    std::erase_if(entries(),
                  [&](const Entry& e) { return !e.control || (e.control == tabs && e.tab == index); });
}

void retranslateKept(QWidget* window) {
    std::vector<Entry>& all = entries();
    std::erase_if(all, [](const Entry& e) { return !e.control; });
    for (const Entry& e : all)
        if (e.control->window() == window || e.control == window)
            show(e);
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
