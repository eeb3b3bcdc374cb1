#pragma once
// The command line's options: their definitions, from which -h prints the usage, and the
// request that their checks make of what was given.
#include "app/editors.h"
#include "core/texts.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace zarvel::app::cli {

// What the parser fills in, as given.
struct Options {
    bool write = false;
    bool check = false;
    bool exportValues = false;
    bool help = false;
    bool version = false;
    bool json = false;
    bool allUsers = false;
    int userTimeout = 120; // --user-timeout SECONDS
    bool history = false;
    std::string restore; // --restore ID
    std::string apply;   // --apply FILE
    std::string against; // --check --against FILE
    std::vector<std::string> users;    // --user, once or more
    std::vector<std::string> excludes; // --exclude
    bool dryRun = false;
    std::string output; // --export -o FILE
    std::string separator;
    std::string language; // --lang
    std::string keys; // KEY,KEY,...
    std::string locked; // --export --locked KEY,KEY,...
    std::vector<std::string> modules;
};

// The options, their help and their checks in one place: the usage that -h prints is made
// from these definitions.
std::unique_ptr<CLI::App> makeParser(Options& o);

// What the run is asked to do, once the options are checked.
struct Request {
    enum class Mode {
        Write,
        Check,
        Against,
        Export,
        Apply,
        History,
        Restore,
        Help,
        Version
    } mode = Mode::Check;
    bool json = false;
    bool userGiven = false;
    bool allUsers = false;
    std::chrono::seconds userTimeout{120};
    std::string user;                  // the first --user
    std::vector<std::string> users;    // every --user, in order, each once
    std::vector<std::string> excludes; // --exclude
    bool dryRun = false;
    std::string output; // --export -o FILE
    std::optional<char> decimalSeparator; // the users' own, where it is not the process's
    std::vector<const EditorEntry*> editors;
    std::string standard;          // --apply or --against: the file of values
    std::vector<std::string> keys; // --keys
    std::vector<std::string> locked; // --export --locked: the keys the standard locks
    std::string snapshot;          // --restore
    std::string command;           // the command as given, for the history
};

// The mode's name, as the JSON document's "command" gives it.
const char* modeName(Request::Mode mode);

// " (did you mean X?)" for the first of known that name nearly matches, or "".
std::string didYouMean(const Translator& tr, std::string_view name, const std::vector<std::string>& known);

// The language the run speaks: --lang, else that of the session running it, else English
// (a server's "C" locale says none). Taken from the words before they are parsed, so that a
// usage error is said in it too; a --lang that names no language is that usage error.
std::string reportLanguage(const std::vector<std::string>& arguments, bool translated);

// Checks what was parsed; "" when it makes a request, else what is wrong, in one line.
std::string makeRequest(const CLI::App& app, const Options& o, Request& request, const Translator& tr);

// The usage that -h prints.
std::string helpText();

} // namespace zarvel::app::cli
