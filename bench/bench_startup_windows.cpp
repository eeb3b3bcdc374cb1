// Start-up of the Windows program, one process a measurement: from the process's creation
// (as Windows records it) to its first window shown on the screen, then the process ends.
//
//   bench_startup_windows KEYWORD        the program's start-up with that keyword (zarvel.ini
//                                        found as the program finds it); prints the window's
//                                        size beside the time
//   bench_startup_windows bare W H       a bare Qt window of that size, built the same way
//
// Prints one line "startup MS WIDTHxHEIGHT NAME". tests/drive/startup_windows.sh runs it,
// alternating the two, and bounds the ratio of the medians.
#include "app/startup.h"
#include "ui/platform.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef MessageBox

namespace {

// Milliseconds since this process was created.
double sinceProcessCreation() {
    FILETIME created, exited, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(ticks(now) - ticks(created)) / 10'000.0; // 100 ns ticks
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("zarvel-vars");
    QApplication::setQuitOnLastWindowClosed(false);
    zarvel::ui::applyPlatformStyle();
    zarvel::ui::installProgramStyle();
    const QStringList arguments = QApplication::arguments();
    QWidget* window = nullptr;
    QWidget bare;
    if (arguments.value(1) == QLatin1String("bare")) {
        bare.setObjectName("bare");
        bare.resize(arguments.value(2).toInt(), arguments.value(3).toInt());
        bare.show();
        window = &bare;
    } else {
        zarvel::app::registerWindows();
        window = zarvel::app::Main(arguments.value(1));
    }
    if (!window) {
        std::fprintf(stderr, "bench_startup_windows: no window opened\n");
        return 2;
    }
    // Shown: its native window exposed on the screen.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWindow* native = window->windowHandle();
        if (!native || !native->isExposed())
            return;
        std::printf("startup %.1f %dx%d %s\n", sinceProcessCreation(), window->width(), window->height(),
                    qPrintable(window->objectName()));
        std::fflush(stdout);
        std::_Exit(0);
    });
    poll.start(1);
    return QApplication::exec();
}
