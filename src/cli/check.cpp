/*
 * Compares one user's stored var.ini values with what each requested editor would keep, and
 * reports the differences without writing to the user's files. Per editor, control runs from
 * loading the module's variables, through the check and the office standard's locks, to one report
 * entry per finding. The store is rebuilt for each editor, while the run supplies the var.ini,
 * legends and separator they share. The returned status tells the caller whether this user had
 * findings.
 */
#include "cli/commands.h"

#include "core/check.h"
#include "core/messages.h"
#include "core/office_standard.h"

#include <algorithm>

namespace zarvel::app::cli {

int checkModules(const Request& request, Report& report, UserRun& run) {
    // Tested before the missing case, so an unreadable var.ini counts as a failure and not as a
    // new user.
    if (!run.varIni().problem.empty()) {
        report.error("var.ini",
                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : %2"),
                          {run.iniPath, oneLine(describe(run.varIni().problem, run.tr))}),
                     run.iniPath);
        return kFailed;
    }
    // A broken installation is said whether or not the user has a var.ini (status 3).
    bool found = false;
    int status = kDone;
    if (run.varIni().missing) {
        report.say() << said(run.tr,
                             ZARVEL_TR_NOOP("zarvel",
                                            "Pas de var.ini dans %1 : les éditeurs montrent leurs valeurs "
                                            "par défaut ; rien à signaler"),
                             {UserFolder(run.env)})
                     << "\n";
        report.userStatus("new");
        return status;
    }
    // Each key of var.ini is read once: by the module's load, whose reads the check takes.
    std::vector<IniDocument::Value> read;
    for (const EditorEntry* editor : request.editors) {
        const EditorTables& tables = editor->tables();
        VariableStore store;
        store.env = run.env;
        store.office = run.office;
        // The store needs its environment and office standard before this call, and checkEditor
        // needs the store and the reads this call fills in.
        loadModuleVariables(store, *tables.module, run.varIni(), read);
        std::vector<Finding> findings = checkEditor(editor->checkPlan(), editor->places(), run.legends(),
                                                    store, read, run.varIni().doc, run.separator, run.tr);
        // A key the office standard locks is the standard's, whatever var.ini holds: what
        // var.ini holds otherwise is said once, as such.
        if (run.office) {
            // Dropping the ordinary findings on locked keys before lockedFindings adds its own
            // keeps such a key from being reported twice.
            std::erase_if(findings, [&](const Finding& f) {
                return run.office->locked(tables.module->sectionRead, f.key);
            });
            for (Finding& f : lockedFindings(*editor, *run.office, run.varIni().doc, run.legends(), run.tr))
                findings.push_back(std::move(f));
        }
        for (Finding& f : findings) {
            found = true;
            // The text must be built while the finding is whole, since its tab, caption, stored,
            // result and offered values are moved out below.
            std::string message = describeFinding(f, run.tr);
            if (std::ostream* out = report.lines())
                *out << editor->keyword << " [" << tables.module->sectionRead << "] " << message << "\n";
            // Added even when there is no line output; an absent result or offered value becomes
            // JSON null, distinct from an empty string.
            report.add("findings",
                       jsonObject("user", run.env.currentUser, "module", std::string(editor->keyword),
                                  "section", std::string(tables.module->sectionRead), "key", f.key, "control",
                                  f.control, "tab", std::move(f.tab), "caption", std::move(f.caption),
                                  "shown", f.shown, "finding", findingKindName(f.kind), "stored",
                                  std::move(f.stored), "result",
                                  f.result ? Json(std::move(*f.result)) : Json(nullptr), "offered",
                                  f.offered ? Json(std::move(*f.offered)) : Json(nullptr), "message",
                                  std::move(message)));
        }
    }
    if (!found && status == kDone) {
        if (std::ostream* out = report.lines())
            *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Rien à signaler dans %1"), {run.iniPath}) << "\n";
    } else if (found) {
        report.userStatus("found");
    }
    return std::max(status, found ? kFound : kDone);
}

} // namespace zarvel::app::cli
