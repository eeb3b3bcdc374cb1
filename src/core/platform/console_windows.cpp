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
    if (noOutput)
        std::freopen("CONOUT$", "w", stdout);
    if (noErrors)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace zarvel::platform
