#include "ui/translations.h"

#include "core/languages.h"
#include "core/save.h"
#include "ui/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>
#include <QVariant>

#include <memory>

namespace zarvel::ui {
namespace {

// A control whose caption a legend puts.
constexpr const char* kLegendProperty = "zarvelLegendCaption";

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

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The program's own texts are written in this language: it needs no translation.
QString sourceQtName() {
    return latin1(sourceLanguage().qtName);
}

} // namespace

QString qtLanguageOf(std::string_view code) {
    const Language* language = languageOfCode(code);
    return language ? latin1(language->qtName) : QString();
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
        install(1, language.isEmpty() || language == sourceQtName()
                       ? QString()
                       : QStringLiteral(":/i18n/zarvel_") + language + QStringLiteral(".qm"));
    // The windows already open follow at once: the language change Qt has posted to each
    // window is delivered now (their kept texts, then what each puts back itself).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return qtOwn && program;
}

void markLegendCaption(QWidget* control) {
    if (control)
        control->setProperty(kLegendProperty, true);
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
    if (language.isEmpty() || language == sourceQtName())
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
