#include "ui/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace zarvel::ui {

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
    // The program carries Qt's translations in its resources (":/i18n/qtbase_de.qm"), so
    // that a copy of the program needs no file beside it.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString language = qtLanguageOf(code);
    if (language.isEmpty() || language == QLatin1String("en"))
        return true; // Qt's own texts are English
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/qtbase_") + language + QStringLiteral(".qm")))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace zarvel::ui
