#pragma once
// One user's files as a run of the command line reads them, and what the commands that
// save, compare or export them say alike.
#include "app/editors.h"
#include "cli/report.h"
#include "core/check.h"
#include "core/environment.h"
#include "core/ini.h"
#include "core/legends.h"
#include "core/save.h"
#include "core/store.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zarvel::app::cli {

// The installation's legend file in the run's language, read once for every user of the
// run, and what is wrong with it ("" when nothing).
struct RunLegends {
    LegendTable table;
    std::string fault;

    void load(const Environment& env, const std::string& language, const Translator& tr,
              std::span<const EditorEntry* const> editors);
};

// One user's files as the run reads them: var.ini once for every module, when first asked
// for (a save reads it under its lock, and a --write or --apply needs no other read); the
// run's legends and language for naming boxes.
class UserRun {
  public:
    UserRun(const Environment& env, char decimalSeparator, const RunLegends& legends, const Translator& tr)
        : env(env), separator(decimalSeparator), iniPath(VarIniPath(env)), tr(tr), legends_(legends) {}

    const IniFile& varIni() const {
        if (!varIni_)
            varIni_ = readIniFile(iniPath);
        return *varIni_;
    }
    void setVarIni(IniFile file) { varIni_ = std::move(file); }

    const LegendTable& legends() const { return legends_.table; }

    // The module as its editor loads it from `file` (var.ini, or var.ini with a standard's
    // values in it); false when var.ini could not be read.
    bool load(const EditorEntry& editor, const IniFile& file, VariableStore& store) const {
        store.env = env;
        store.office = office;
        return loadModuleVariables(store, *editor.tables().module, file).empty();
    }

    Environment env;
    char separator;
    std::string iniPath;
    SaveRecord record; // what the history says of this run's saves
    std::shared_ptr<const OfficeStandard> office; // the office standard every load follows
    Translator tr;     // the run's language

  private:
    const RunLegends& legends_;
    mutable std::optional<IniFile> varIni_;
};

// A value named as the user meets it: key = "value" ("caption" on tab "tab" (Control)).
std::string namedValue(const std::string& key, const std::string& value, const KeyPlace& place,
                       const Translator& tr);

// Where a key shows, as the JSON document gives it.
Json placeJson(const KeyPlace& place);

// The module's plan as OK would compose it on the state its load gives.
SavePlan planOf(const EditorEntry& editor, const VariableStore& store, char separator);

// Refuses a plan with values that would go into unquoted lines as code, naming each box.
bool refusePlan(Report& report, UserRun& run, const EditorEntry& editor, const SavePlan& plan);

// As OK saves nothing from an editor that could not read var.ini: it would write the
// defaults over the user's values.
// written: true for --write and --apply, false for --against (nothing compared).
bool refuseUnread(Report& report, UserRun& run, const EditorEntry& editor, bool written);

// An interrupted save that this run's save undid first: said, with its snapshot.
void reportRecovered(Report& report, UserRun& run, const std::string& recovered);

} // namespace zarvel::app::cli
