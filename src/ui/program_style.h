#pragma once
// The program's widget style: the platform's own, except that under the Fusion style the
// frames of group boxes are drawn as etched lines. Fusion stretches a picture for every
// frame, each time it is painted, and those frames were a third of the time it took to
// paint an editor's page.
namespace zarvel::ui {

// Installs the program's style on the application (once, after QApplication exists), and
// what a screen reader is told of its controls (describeControls).
void installProgramStyle();

} // namespace zarvel::ui
