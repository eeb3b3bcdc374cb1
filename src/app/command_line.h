#pragma once
// The command line for scripts: --write and --check of the editors' modules, without a
// window. The add-on's keywords never start with "--".
#include "core/texts.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel::app {

// The translator of a language, by its x_lang code (one of core/languages.h).
using Translators = std::function<Translator(std::string_view languageCode)>;

// True when the arguments ask for the command line rather than a window.
bool isCommandLine(const std::vector<std::string>& arguments);

// The long names of every option ("--write", ...), as the usage lists them.
std::vector<std::string> commandLineOptions();

// Runs the command line (arguments without the program's name). windowsFolder holds
// zarvel.ini; decimalSeparator is this process's own. Returns the exit status: 0 done (or,
// for --check, nothing found), 1 something found or differing, 2 a user or file not done, 3
// the installation broken, 64 a usage error. With --json, standard output carries one JSON
// document whatever happens.
// The whole run speaks one language, whoever's files it reads: --lang, else the session's
// (platform::messagesLanguage), else English, each sentence through translators and each box
// named by that language's legend file. Without translators the program has only its source
// language, French, and speaks it (with the French legends) unless --lang says otherwise.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& windowsFolder,
                   char decimalSeparator, std::ostream& out, std::ostream& err,
                   const Translators& translators = {});

} // namespace zarvel::app
