// zarvel-vars: the variables editor of the Zarvel add-on for AutoCAD.
#include "app/command_line.h"
#include "app/startup.h"
#include "core/platform/console.h"
#include "core/platform/platform.h"
#include "ui/context.h"
#include "ui/platform.h"
#include "ui/program_style.h"
#include "ui/services.h"
#include "ui/translations.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Qt aborts when it finds no display; say so in one line instead.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    // --write and --check run without a window, on a server or in a login script.
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (zarvel::app::isCommandLine(words)) {
        zarvel::platform::useParentConsole();
        return zarvel::app::runCommandLine(words, zarvel::platform::WindowsFolder(),
                                           zarvel::ui::Context::decimalSeparator(), std::cout, std::cerr,
                                           zarvel::ui::languageTranslator);
    }
    if (!displayAvailable()) {
        std::fprintf(stderr, "zarvel-vars: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                             "run it in a desktop session or under Xvfb.\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("zarvel-vars");
    QApplication::setQuitOnLastWindowClosed(false); // the program decides when it ends
    zarvel::ui::applyPlatformStyle();
    zarvel::ui::installProgramStyle();

    // The add-on passes one keyword; the whole argument text is what is compared.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const QString argument = arguments.join(' ');

    zarvel::app::registerWindows();
    if (!zarvel::app::Main(argument))
        return zarvel::ui::ProgramEnd::requested() ? zarvel::ui::ProgramEnd::status() : 0;
    if (zarvel::ui::ProgramEnd::requested())
        return zarvel::ui::ProgramEnd::status();
    return QApplication::exec();
}
