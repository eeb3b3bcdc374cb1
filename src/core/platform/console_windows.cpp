#include "core/platform/console.h"

#include <cstdio>
#include <windows.h>

namespace zarvel::platform {
namespace {

bool missing(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void useParentConsole() {
    // Redirected output (a script's "> file", a pipe) is already there and stays.
    const bool noOutput = missing(STD_OUTPUT_HANDLE);
    const bool noErrors = missing(STD_ERROR_HANDLE);
    if (!noOutput && !noErrors)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started without a console (from the add-on or a shortcut)
    // The lines are UTF-8: the console shows them so, accents included.
    SetConsoleOutputCP(CP_UTF8);
    if (noOutput)
        std::freopen("CONOUT$", "w", stdout);
    if (noErrors)
        std::freopen("CONOUT$", "w", stderr);
}

bool outputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

bool terminalIsUtf8() {
    return GetConsoleOutputCP() == CP_UTF8;
}

} // namespace zarvel::platform
