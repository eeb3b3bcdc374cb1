#include "ui/texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <vector>

namespace zarvel::ui {
namespace {

struct Entry {
    QPointer<QWidget> control;
    TextRole role;
    int tab; // the tab index for a tab title, -1 otherwise
    const char* context;
    const char* source;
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
    const QString text = translatedText(e.context, e.source);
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

void keep(QWidget* control, TextRole role, int tab, const char* context, const char* source) {
    if (!control)
        return;
    std::vector<Entry>& all = entries();
    std::erase_if(all, [&](const Entry& e) {
        return !e.control || (e.control == control && e.role == role && e.tab == tab);
    });
    if (!source || !*source)
        return;
    all.push_back({control, role, tab, context, source});
    show(all.back());
}

} // namespace

QString translatedText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

void keepText(QWidget* control, TextRole role, const char* context, const char* source) {
    keep(control, role, -1, context, source);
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

void retranslateKept(QWidget* window) {
    std::vector<Entry>& all = entries();
    std::erase_if(all, [](const Entry& e) { return !e.control; });
    for (const Entry& e : all)
        if (e.control->window() == window || e.control == window)
            show(e);
}

} // namespace zarvel::ui
