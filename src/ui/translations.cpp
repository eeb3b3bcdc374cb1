#include "ui/translations.h"

#include "core/save.h"
#include "ui/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>
#include <QVariant>

#include <memory>

namespace zarvel::ui {
namespace {

// What a control carries: its French source and the text last put from it.
constexpr const char* kLegendProperty = "zarvelLegendCaption";
constexpr const char* kSourceProperty = "zarvelSource";
constexpr const char* kShownProperty = "zarvelShown";

std::unique_ptr<QTranslator>& installed(int which) {
    static std::unique_ptr<QTranslator> translators[2]; // Qt's own, the program's
    return translators[which];
}

// Replaces translator `which` by the file name from the resources (none for "").
bool install(int which, const QString& file) {
    std::unique_ptr<QTranslator>& slot = installed(which);
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
        slot.reset();
    }
    if (file.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return false;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
    return true;
}

// One text of a control (its caption, a tab title) kept with its source under a name.
template <typename Get, typename Set>
void translateText(QObject* holder, const char* sourceName, const char* shownName, Get get, Set set) {
    const QString current = get();
    const QVariant shown = holder->property(shownName);
    QString source = holder->property(sourceName).toString();
    // A text the program put since (or the first time): that is the source now.
    if (!shown.isValid() || shown.toString() != current) {
        source = current;
        holder->setProperty(sourceName, source);
    }
    if (source.isEmpty())
        return;
    const QString text = translated(source.toStdString());
    if (text != current)
        set(text);
    holder->setProperty(shownName, text);
}

} // namespace

QString qtLanguageOf(std::string_view code) {
    struct Pair {
        std::string_view code;
        const char* qt;
    };
    static constexpr Pair kLanguages[] = {{"FRA", "fr"}, {"ENG", "en"}, {"DEU", "de"}, {"ITA", "it"}};
    for (const Pair& p : kLanguages)
        if (p.code == code)
            return QString::fromLatin1(p.qt);
    return {};
}

bool useLanguage(std::string_view code) {
    // The program carries the translations in its resources (":/i18n/qtbase_de.qm",
    // ":/i18n/zarvel_de.qm"), so that a copy of the program needs no file beside it.
    // Qt's own texts are English without a translation; the program's are French.
    const QString language = qtLanguageOf(code);
    const bool qtOwn = install(0, language.isEmpty() || language == QLatin1String("en")
                                      ? QString()
                                      : QStringLiteral(":/i18n/qtbase_") + language + QStringLiteral(".qm"));
    const bool program =
        install(1, language.isEmpty() || language == QLatin1String("fr")
                       ? QString()
                       : QStringLiteral(":/i18n/zarvel_") + language + QStringLiteral(".qm"));
    // The windows already open follow at once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("zarvelWindow").toBool())
            translateWindow(w);
    return qtOwn && program;
}

QString translated(const char* french) {
    return QCoreApplication::translate(kTranslationContext, french);
}

QString translated(const std::string& french) {
    return translated(french.c_str());
}

void markLegendCaption(QWidget* control) {
    if (control)
        control->setProperty(kLegendProperty, true);
}

void translateWindow(QWidget* window) {
    if (!window)
        return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->property(kLegendProperty).toBool())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            translateText(
                w, kSourceProperty, kShownProperty, [label] { return label->text(); },
                [label](const QString& t) { label->setText(t); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            translateText(
                w, kSourceProperty, kShownProperty, [button] { return button->text(); },
                [button](const QString& t) { button->setText(t); });
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            translateText(
                w, kSourceProperty, kShownProperty, [box] { return box->title(); },
                [box](const QString& t) { box->setTitle(t); });
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (QWidget* page = tabs->widget(i))
                    translateText(
                        page, "zarvelTabSource", "zarvelTabShown", [tabs, i] { return tabs->tabText(i); },
                        [tabs, i](const QString& t) { tabs->setTabText(i, t); });
        }
        if (w->isWindow())
            translateText(
                w, "zarvelTitleSource", "zarvelTitleShown", [w] { return w->windowTitle(); },
                [w](const QString& t) { w->setWindowTitle(t); });
    }
}

QString saveFailureText(const SaveError& error) {
    // The core's own sentences, in the language installed: the command line says the same.
    return QString::fromStdString(describe(error, currentTranslator()));
}

QString problemText(const Problem& problem) {
    return QString::fromStdString(describe(problem, currentTranslator()));
}

Translator languageTranslator(std::string_view code) {
    const QString language = qtLanguageOf(code);
    if (language.isEmpty() || language == QLatin1String("fr"))
        return frenchText;
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/zarvel_") + language + QStringLiteral(".qm")))
        return frenchText;
    return [translator](const char* context, const char* source) {
        const QString text = translator->translate(context, source);
        return text.isEmpty() ? frenchText(context, source) : text.toStdString();
    };
}

Translator currentTranslator() {
    return
        [](const char* context, const char* source) { return translatedText(context, source).toStdString(); };
}

} // namespace zarvel::ui
