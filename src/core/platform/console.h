#pragma once
// The console of the command line (--write, --check).
namespace zarvel::platform {

// On Windows the program has no console of its own (the add-on starts it as a window
// program): when it is started from a command prompt without redirection, its output goes
// to the prompt's console. Elsewhere nothing is needed.
void useParentConsole();

// Whether standard output is a terminal (a console on Windows), not a file or a pipe.
bool outputIsTerminal();

// Whether that terminal shows UTF-8: on Windows the console, once useParentConsole has set
// it to UTF-8; elsewhere unless the locale (LC_ALL, LC_CTYPE, LANG) names another codeset.
bool terminalIsUtf8();

} // namespace zarvel::platform
