#pragma once
// Start-up: the environment, the general variables, the legends, then the window the
// command line asks for.
#include <QString>

class QWidget;

namespace zarvel::app {

// Makes every window of the program openable through the shared context.
void registerWindows();

// The start-up sequence; returns the first window (nullptr when the user chose to stop
// at a legend question).
QWidget* Main(const QString& argument);

} // namespace zarvel::app
