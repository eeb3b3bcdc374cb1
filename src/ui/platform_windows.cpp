/*
 * Gives the program the native Windows look at startup: a style the user asked for wins, one
 * already in place is kept, and otherwise the native one is created and set for the whole
 * application.
 */
#include "ui/platform.h"

#include <QApplication>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace zarvel::ui {
namespace {

bool styleChosenByUser() {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        return true;
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-style") || argument.startsWith(QLatin1String("-style=")))
            return true;
    }
    return false;
}

} // namespace

void applyPlatformStyle() {
    constexpr auto kNative = "windowsvista";
    if (styleChosenByUser())
        return;
    if (QApplication::style() &&
        QApplication::style()->name().compare(QLatin1String(kNative), Qt::CaseInsensitive) == 0)
        return;
    // create returns null when no plugin offers the style, and the current one then stays.
    if (QStyle* style = QStyleFactory::create(QLatin1String(kNative)))
        QApplication::setStyle(style);
}

} // namespace zarvel::ui
