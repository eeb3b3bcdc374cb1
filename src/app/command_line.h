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

// The translator of a language, by its x_lang code ("FRA", "ENG", "DEU", "ITA").
using Translators = std::function<Translator(std::string_view languageCode)>;

// True when the arguments ask for the command line rather than a window.
bool isCommandLine(const std::vector<std::string>& arguments);

// The long names of every option ("--write", ...), as the usage lists them.
std::vector<std::string> commandLineOptions();

// Runs the command line (arguments without the program's name). windowsFolder holds
// zarvel.ini; decimalSeparator is the user's. Returns the exit status: 0 done (or, for
// --check, nothing found), 1 something found, 2 a usage or file error, or for --write a
// module not saved (a value that is not a number where its LISP file needs one) or saved
// without var.ini (read-only): what --write or --apply could not do is 2, as for any file
// error. With --json, standard output carries one JSON document whatever happens.
// Its sentences speak the language of the user whose files it reads, English before (or
// when his var.ini names none that the program speaks), each through translators; without
// translators every sentence is said in French, the program's source language.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& windowsFolder,
                   char decimalSeparator, std::ostream& out, std::ostream& err,
                   const Translators& translators = {});

} // namespace zarvel::app
