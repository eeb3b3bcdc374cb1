// GUI tests run on real widgets: on Linux with the offscreen platform; the Windows build on
// Qt's windows platform with the Windows style, as the program shows itself (under Wine on
// a private Xvfb: Wine hands a Windows program no QT_* variable), and on no other.
#include "core/test_support.h"
#include "gui/gui_support.h"
#include "ui/platform.h"
#include "ui/program_style.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
#ifndef _WIN32
    if (!std::getenv("QT_QPA_PLATFORM"))
        zarvel::test::setEnvironment("QT_QPA_PLATFORM", "offscreen");
#endif
    // Tests compare numbers written with a point; the comma cases set their own locale.
    zarvel::test::setEnvironment("LC_ALL", "C");
    QApplication app(argc, argv);
#ifdef _WIN32
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        std::fprintf(stderr,
                     "gui_tests: the Windows build's GUI tests run on the windows platform, not \"%s\"\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    zarvel::ui::applyPlatformStyle(); // as the program does: the Windows style
#endif
    QApplication::setQuitOnLastWindowClosed(false);
    zarvel::ui::installProgramStyle(); // the windows look as the program shows them
    ::testing::InitGoogleTest(&argc, argv);
    // After every test, the locale, the language and the context as they were (owned and
    // deleted by GoogleTest).
    ::testing::UnitTest::GetInstance()->listeners().Append(new zarvel::test::ProgramStateRestorer);
    return RUN_ALL_TESTS();
}
