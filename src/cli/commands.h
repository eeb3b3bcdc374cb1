#pragma once
// The commands of the command line, each run for one user into the run's report and
// returning his exit status, and what they share: the office standard that --apply and
// --check --against read, the snapshots that --history lists.
#include "app/editors.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/user_run.h"
#include "core/check.h"
#include "core/environment.h"
#include "core/history.h"
#include "core/ini.h"
#include "core/store.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace zarvel::app::cli {

// ---- writing and checking (write_apply.cpp, check.cpp) --------------------------------

// --write: each module's LISP file and var.ini as OK in its editor would write them.
int writeModules(const Request& request, Report& report, UserRun& run);

// --check: the stored values that each editor would not keep as they are.
int checkModules(const Request& request, Report& report, UserRun& run);

// ---- office standards (standards.cpp, write_apply.cpp) --------------------------------

// A file of values made by --export: per module, the keys it sets, in file order.
struct Standard {
    std::string path;
    IniFile file;
    std::vector<std::pair<const EditorEntry*, std::vector<std::string>>> modules;
};

// Reads and checks the file of values: each section a module's, each key one its editor
// keeps; --keys narrows it (a key it names must be in the file). "" or what is wrong.
std::string readStandard(const Request& request, Standard& standard, const Translator& tr);

// What a module of a user holds once the standard's values are put in as if typed into
// their boxes: the store to save from, or the values its editor refuses.
struct Applied {
    VariableStore store;
    std::vector<std::pair<Finding, std::string>> refused; // the finding and why, in words
};

// The module of the user once keys of the standard are typed into it over varIni.
Applied applyValues(UserRun& run, const IniFile& varIni, const EditorEntry& editor, const Standard& standard,
                    const std::vector<std::string>& keys);

// The refusals of a standard's values, in one line; true when there are some.
bool refuseValues(Report& report, UserRun& run, const EditorEntry& editor, const Standard& standard,
                  const Applied& applied);

// --apply: the standard's values typed into the user's modules, then all of them saved
// together as OK would (with dryRun, only said).
int applyStandard(const Standard& standard, Report& report, UserRun& run, bool dryRun);

// --check --against: the keys whose values differ from the standard's.
int checkAgainst(const Standard& standard, Report& report, UserRun& run);

// --export: the user's values of each module as var.ini's section holds them once OK has saved:
// Windows-1252 and CR LF as var.ini, or UTF-8 (with its mark) when a value has a character
// that Windows-1252 lacks. A value stored otherwise than OK would write it is exported as
// stored, so that applying the file to its user changes nothing, and said.
int exportModules(const Request& request, Report& report, UserRun& run, std::ostream& out);

// ---- the history (history.cpp) ------------------------------------------------------------

// A snapshot and the user whose it is.
struct UserSnapshot {
    std::string user;
    Snapshot snapshot;
};

// A snapshot as the JSON document gives it, and back (as a user's own process hands it over).
Json snapshotJson(const std::string& user, const Snapshot& s);
Snapshot snapshotFromJson(const Json& j);

// The snapshots of the user of env that the request asks for, newest first.
std::vector<UserSnapshot> historyOf(const Request& request, Report& report, const Environment& env,
                                    const std::string& user, const Translator& tr);

// The snapshots, in lines for people (each naming its user with namesUsers) and in the
// document's list.
void reportHistory(Report& report, const Translator& tr, const std::vector<UserSnapshot>& snapshots,
                   bool namesUsers);

// --restore: the user's snapshot put back, what it replaces kept as a snapshot too.
int restoreSnapshot(const Request& request, Report& report, UserRun& run);

} // namespace zarvel::app::cli
