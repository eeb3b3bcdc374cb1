// GUI tests run on real widgets with the offscreen platform.
#include "ui/program_style.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Tests compare numbers written with a point; the comma cases set their own locale.
    ::setenv("LC_ALL", "C", 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zarvel::ui::installProgramStyle(); // the windows look as the program shows them
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
