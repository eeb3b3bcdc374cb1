#include "core/platform/console.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace zarvel::platform {

void useParentConsole() {} // the program keeps the terminal it was started from

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

bool terminalIsUtf8() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string locale = value;
            const std::size_t dot = locale.find('.');
            if (dot == std::string::npos)
                return true; // no codeset named ("C", "fr_FR"): today's terminals are UTF-8
            std::string codeset;
            for (const char c : locale.substr(dot + 1, locale.find('@', dot) - dot - 1))
                if (c != '-' && c != '_')
                    codeset += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            return codeset == "utf8";
        }
    return true;
}

} // namespace zarvel::platform
