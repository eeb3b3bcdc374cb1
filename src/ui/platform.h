#pragma once
// What the program's windows do differently on each system, in one small file per system
// (platform_windows.cpp, platform_other.cpp).
namespace zarvel::ui {

// Sets the widget style the program has by default on this system (once, after
// QApplication exists, before installProgramStyle), unless the user chose one with
// -style or QT_STYLE_OVERRIDE. On Windows: "windowsvista", the native look, whatever the
// platform plugin (offscreen included). Elsewhere the platform's own choice stays.
void applyPlatformStyle();

} // namespace zarvel::ui
