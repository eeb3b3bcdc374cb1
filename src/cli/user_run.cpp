/*
 * Loads the installation's legends with no dialog, and gives the commands that save their shared
 * steps: naming a value's box, composing a module's plan and reporting why nothing was written.
 * RunLegends::load lets the loader report into a NoQuestions object, then turns the fault it
 * caught, or a table that is too short, into one line of text. For a save, refuseUnread comes
 * first because it needs only var.ini; planOf then composes a plan from a loaded store, and
 * refusePlan reports the values that plan refuses. Both refusing functions return true once they
 * have reported an error, and the caller must then not save.
 */
#include "cli/user_run.h"

#include "core/messages.h"
#include "core/questions.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zarvel::app::cli {
namespace {

// Legend questions have nobody to answer them here: a missing legend file leaves the
// design captions, and is reported as a fault of the installation.
class NoQuestions : public UserQuestions {
  public:
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void endProgram() override {}
    bool legendFault(LegendFault fault, const std::string& path, int, int) override {
        // Only the first fault is kept, with the path that belongs to it. The comma makes both
        // assignments one statement under the if, and this-> is needed because the parameters hide
        // the fields.
        if (!this->fault)
            this->fault = fault, this->path = path;
        return false;
    }
    std::optional<LegendFault> fault;
    std::string path;
};

// What is wrong with the installation's legend file, in one line, or "": missing,
// unreadable, or without the lines the editors' captions need.
std::string legendFileFault(const Translator& tr, const NoQuestions& load, const LegendTable& legends,
                            std::span<const EditorEntry* const> editors) {
    // A load fault is told before the table is measured: a file that was not read would otherwise
    // be described as one that is too short.
    if (load.fault)
        return said(tr,
                    load.fault == UserQuestions::LegendFault::Missing
                        ? ZARVEL_TR_NOOP("zarvel",
                                         "Installation : %1 est introuvable : les libellés ci-dessous "
                                         "sont les libellés français de conception, et les "
                                         "fenêtres montrent les leurs")
                        : ZARVEL_TR_NOOP("zarvel", "Installation : %1 ne peut pas être lu : les libellés "
                                                   "ci-dessous sont les libellés français de conception, et "
                                                   "les fenêtres montrent les leurs"),
                    {load.path});
    // The highest legend number in use is the number of lines the file needs. With captions at 12
    // and 31, a column caption at 40 and a tab title at 7, needed ends at 40, and a table of 38
    // lines is reported as too short. Places without a legend number (0) leave it unchanged.
    int needed = 0;
    for (const EditorEntry* editor : editors) {
        for (const ControlPlace& place : editor->places().places)
            needed = std::max({needed, place.legend, place.columnLegend});
        for (const int legend : editor->places().tabTitleLegends)
            needed = std::max(needed, legend);
    }
    if (legends.size() >= needed)
        return {};
    // Both sentences take the same three arguments; the singular one leaves out %2, so %3 has to
    // stay the needed count in both.
    return said(tr,
                legends.size() == 1
                    ? ZARVEL_TR_NOOP("zarvel",
                                     "Installation : %1 n'a qu'une ligne là où les éditeurs en demandent "
                                     "%3 : les libellés sont donnés en libellés français de conception, "
                                     "comme dans les fenêtres")
                    : ZARVEL_TR_NOOP("zarvel",
                                     "Installation : %1 n'a que %2 lignes là où les éditeurs en demandent "
                                     "%3 : les libellés au-delà de sa fin sont donnés en libellés français "
                                     "de conception, comme dans les fenêtres"),
                {legends.path(), std::to_string(legends.size()), std::to_string(needed)});
}

} // namespace

void RunLegends::load(const Environment& env, const std::string& language, const Translator& tr,
                      std::span<const EditorEntry* const> editors) {
    // Lives for this call only: what it caught must be turned into text before it goes, and the
    // table must be loaded before its size is compared.
    NoQuestions questions;
    table.LoadLegends(LegendFolder(env), language, questions);
    fault = legendFileFault(tr, questions, table, editors);
}

std::string namedValue(const std::string& key, const std::string& value, const KeyPlace& place,
                       const Translator& tr) {
    // Empty for a key with no known place, in which case the parentheses are dropped too: key =
    // "value" and nothing after it.
    const std::string where = describePlace(place, tr);
    return key + " = " + quoted(value) + (where.empty() ? std::string() : " (" + where + ")");
}

Json placeJson(const KeyPlace& place) {
    return {
        {"control", place.control}, {"tab", place.tab}, {"caption", place.caption}, {"shown", place.shown}};
}

SavePlan planOf(const EditorEntry& editor, const VariableStore& store, char separator) {
    const EditorTables& tables = editor.tables();
    // The separator that reads the store into the controls is also the one the plan is composed
    // with; two different ones would make decimal values read one way and written another.
    return composeSave(*tables.module, tables.save, loadState(tables, store, separator), separator);
}

bool refusePlan(Report& report, UserRun& run, const EditorEntry& editor, const SavePlan& plan) {
    if (plan.refused.empty())
        return false;
    std::string values;
    // Each refused value becomes its own "refused" item for the JSON document, while the lines get
    // a single error that lists them all.
    for (const RefusedValue& r : plan.refused) {
        const KeyPlace place = keyPlace(editor.places(), run.legends(), r.key, run.tr);
        // The address tells the first element from the others, so a comma goes before every value
        // but the first, even when two values have the same text. This needs r to stay a reference
        // into plan.refused.
        values += (&r == &plan.refused.front() ? "" : ", ") + namedValue(r.key, r.value, place, run.tr);
        Json item = placeJson(place);
        item["module"] = editor.keyword;
        item["key"] = r.key;
        item["value"] = r.value;
        report.add("refused", std::move(item));
    }
    report.error(
        "refused",
        said(run.tr,
             ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : pas un nombre là où %2 en demande un (le "
                                      "texte serait du code LISP) : %3 ; corrigez-le dans %4 ou dans "
                                      "l'éditeur"),
             {std::string(editor.keyword), plan.lispFile, values, run.iniPath}),
        run.iniPath, editor.keyword);
    return true;
}

bool refuseUnread(Report& report, UserRun& run, const EditorEntry& editor, bool written) {
    // The first call reads the file and later ones reuse the result, so asking again for each
    // module of the user costs no further read.
    if (run.varIni().problem.empty())
        return false;
    report.error(
        "var.ini",
        said(run.tr,
             written ? ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : impossible de lire %2 : %3")
                     : ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été comparé : impossible de lire %2 : %3"),
             {std::string(editor.keyword), run.iniPath, oneLine(describe(run.varIni().problem, run.tr))}),
        run.iniPath, editor.keyword);
    return true;
}

void reportRecovered(Report& report, UserRun& run, const std::string& recovered) {
    // Empty means that no interrupted save was undone.
    if (recovered.empty())
        return;
    report.say() << said(run.tr,
                         ZARVEL_TR_NOOP("zarvel",
                                        "Un enregistrement interrompu a été défait d'abord : les fichiers "
                                        "de l'instantané %1 sont remis dans %2"),
                         {recovered, UserFolder(run.env)})
                 << "\n";
    report.add("recovered", recovered);
}

} // namespace zarvel::app::cli
