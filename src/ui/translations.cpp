#include "ui/translations.h"

#include "core/phrases.h"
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
    // The messages of the saves and of the files read (French for a language without
    // translations, as the windows).
    setMessageLanguage(languageOfCode(code).value_or(Language::French));
    // The windows already open follow at once: the language change Qt has posted to each
    // window is delivered now (their kept texts, then what each puts back itself).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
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

QString saveFailureText(const SaveError& error) {
    // Composed by the save in the message language, which useLanguage sets: the command
    // line says the same phrases.
    return QString::fromStdString(saveErrorMessage(error));
}

} // namespace zarvel::ui
