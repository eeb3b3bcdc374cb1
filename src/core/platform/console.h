#pragma once
// The console of the command line (--write, --check).
namespace zarvel::platform {

// On Windows the program has no console of its own (the add-on starts it as a window
// program): when it is started from a command prompt without redirection, its output goes
// to the prompt's console. Elsewhere nothing is needed.
void useParentConsole();

} // namespace zarvel::platform
