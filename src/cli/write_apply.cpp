#include "cli/commands.h"

#include "core/messages.h"
#include "core/save.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

namespace zarvel::app::cli {
namespace {

// What a save applied before it wrote (--apply): the number of values and their file.
struct Applying {
    std::string value; // "" for --write
    std::string from;
};

// Says what a save of the module wrote, or why it did not.
bool reportSave(Report& report, UserRun& run, const EditorEntry& editor, const SavePlan& plan,
                const std::optional<SaveError>& error, const Applying& what) {
    if (error) {
        const char* french = error->kind == SaveError::Kind::VarIniNotUpdated
                                 ? ZARVEL_TR_NOOP("zarvel", "%1 : var.ini n'a pas été mis à jour : %2")
                             : error->kind == SaveError::Kind::NotSynced
                                 ? ZARVEL_TR_NOOP("zarvel", "%1 : écrit, mais pas synchronisé : %2")
                                 : ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : %2");
        report.error("save",
                     said(run.tr, french, {std::string(editor.keyword), oneLine(describe(*error, run.tr))}),
                     error->file, editor.keyword);
        return false;
    }
    const std::string lisp = UserFilePath(run.env, plan.lispFile);
    if (std::ostream* out = report.lines()) {
        const std::vector<std::string> args = {std::string(editor.keyword),
                                               lisp,
                                               std::string(editor.tables().module->sectionWritten),
                                               run.iniPath,
                                               what.value,
                                               what.from};
        *out << (what.value.empty()
                     ? said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 : %2 écrit, ainsi que la section %3 de %4"),
                            args)
                 : what.value == "1"
                     ? said(run.tr,
                            ZARVEL_TR_NOOP("zarvel", "%1 : 1 valeur de %6 appliquée ; %2 écrit, ainsi que la "
                                                     "section %3 de %4"),
                            args)
                     : said(run.tr,
                            ZARVEL_TR_NOOP("zarvel",
                                           "%1 : %5 valeurs de %6 appliquées ; %2 écrit, ainsi que la "
                                           "section %3 de %4"),
                            args))
             << "\n";
    }
    report.add("written", {{"module", editor.keyword},
                           {"lispFile", lisp},
                           {"varIni", run.iniPath},
                           {"section", editor.tables().module->sectionWritten}});
    return true;
}

// Saves the user's modules as one transaction (plan makes each module's plan from var.ini
// as read under the lock, nothing if it is not to be saved) and says, module by module,
// what was written or why not.
int saveModules(Report& report, UserRun& run, std::span<const EditorEntry* const> editors,
                const std::function<std::optional<SavePlan>(const EditorEntry&, const IniFile&)>& plan,
                const std::function<Applying(const EditorEntry&)>& what, bool dryRun) {
    std::vector<const EditorEntry*> saving;
    std::vector<SavePlan> keptBack; // the plans not saved, when one of them cannot be
    const ComposeSaves compose = [&](const IniFile& varIni) {
        saving.clear();
        keptBack.clear();
        std::vector<SavePlan> plans;
        for (const EditorEntry* editor : editors)
            if (std::optional<SavePlan> p = plan(*editor, varIni)) {
                saving.push_back(editor);
                plans.push_back(std::move(*p));
            }
        // One user's modules are saved all together or not at all: one kept back (its
        // standard's values refused, or values its LISP file would carry as code) keeps all.
        const bool refused =
            std::any_of(plans.begin(), plans.end(), [](const SavePlan& p) { return !p.refused.empty(); });
        if (saving.size() != editors.size() || refused) {
            keptBack = std::move(plans);
            plans.clear();
        }
        return plans;
    };
    // A file that would keep its bytes is not rewritten: a user already up to date keeps
    // his files as they are, times included.
    const UserSave saved = dryRun ? previewUserSave(run.env, compose)
                                  : commitUserSave(run.env, compose, run.record, SaveManner{true});
    reportRecovered(report, run, saved.recovered);
    int status = kDone;
    if (saved.error) {
        // Nothing of the transaction was written: each module says so.
        for (const EditorEntry* editor : editors)
            reportSave(report, run, *editor, SavePlan{}, saved.error, {});
        return kFailed;
    }
    if (saving.size() != editors.size() || !keptBack.empty()) {
        for (std::size_t i = 0; i < keptBack.size(); ++i)
            refusePlan(report, run, *saving[i], keptBack[i]);
        report.error("refused",
                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit pour cet utilisateur (tous "
                                                           "ses modules ou aucun)"),
                          {UserFolder(run.env)}),
                     UserFolder(run.env));
        return kFailed;
    }
    const auto changed = [&saved](const std::string& name) {
        return std::any_of(saved.changedFiles.begin(), saved.changedFiles.end(),
                           [&name](const std::string& f) { return sameName(f, name); });
    };
    // (A plan with refused values was kept back above, with all the others.)
    for (std::size_t i = 0; i < saving.size(); ++i) {
        const SavePlan& p = saved.plans[i];
        if (!dryRun && (changed(p.lispFile) || changed("var.ini") || saved.modules[i]) &&
            !reportSave(report, run, *saving[i], p, saved.modules[i], what(*saving[i])))
            status = kFailed;
    }
    // The account: each value that changes, old -> new, and the files replaced.
    const std::string notSaved = said(run.tr, ZARVEL_TR_NOOP("zarvel", "(non enregistré)"));
    for (const KeyChange& c : saved.changes) {
        const EditorEntry* module = nullptr;
        for (const EditorEntry* editor : saving)
            if (sameName(editor->tables().module->sectionWritten, c.section))
                module = editor;
        const std::string keyword = module ? std::string(module->keyword) : std::string();
        if (std::ostream* out = report.lines())
            *out << "  " << (keyword.empty() ? std::string() : keyword + " ") << "[" << c.section << "] " << c.key
                 << ": " << (c.before ? quoted(*c.before) : notSaved) << " -> "
                 << (c.after ? quoted(*c.after) : notSaved) << "\n";
        report.add("changes", {{"module", keyword.empty() ? Json(nullptr) : Json(keyword)},
                               {"section", c.section},
                               {"key", c.key},
                               {"old", c.before ? Json(*c.before) : Json(nullptr)},
                               {"new", c.after ? Json(*c.after) : Json(nullptr)}});
    }
    for (const std::string& file : saved.changedFiles) {
        const std::string path = UserFilePath(run.env, file);
        if (dryRun)
            if (std::ostream* out = report.lines())
                *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "  serait remplacé : %1"), {path}) << "\n";
        report.add("changedFiles", path);
    }
    if (status == kDone && saved.changedFiles.empty()) {
        report.say() << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Déjà à jour : rien ne change dans %1"),
                             {UserFolder(run.env)})
                     << "\n";
        report.userStatus("up-to-date");
    } else if (dryRun && status == kDone) {
        report.say() << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Essai (--dry-run) : rien n'a été écrit dans %1"),
                             {UserFolder(run.env)})
                     << "\n";
    }
    return status;
}

const std::vector<std::string>& keysOf(const Standard& standard, const EditorEntry& editor) {
    for (const auto& [entry, keys] : standard.modules)
        if (entry == &editor)
            return keys;
    static const std::vector<std::string> none;
    return none;
}

// The editors whose modules can be saved: each one refused while var.ini cannot be read,
// said, and status made kFailed.
std::vector<const EditorEntry*> savable(Report& report, UserRun& run, std::span<const EditorEntry* const> asked,
                                        int& status) {
    std::vector<const EditorEntry*> editors;
    for (const EditorEntry* editor : asked) {
        if (refuseUnread(report, run, *editor, true))
            status = kFailed;
        else
            editors.push_back(editor);
    }
    return editors;
}

} // namespace

int writeModules(const Request& request, Report& report, UserRun& run) {
    int status = kDone;
    const std::vector<const EditorEntry*> editors = savable(report, run, request.editors, status);
    if (editors.empty())
        return status;
    return std::max(status, saveModules(
                                report, run, editors,
                                [&run](const EditorEntry& editor, const IniFile& varIni) {
                                    VariableStore store;
                                    run.load(editor, varIni, store);
                                    return std::optional(planOf(editor, store, run.separator));
                                },
                                [](const EditorEntry&) { return Applying{}; }, request.dryRun));
}

int applyStandard(const Standard& standard, Report& report, UserRun& run, bool dryRun) {
    int status = kDone;
    std::vector<const EditorEntry*> modules;
    for (const auto& [editor, keys] : standard.modules)
        modules.push_back(editor);
    const std::vector<const EditorEntry*> editors = savable(report, run, modules, status);
    if (editors.empty())
        return status;
    // The values go into var.ini as read under the lock; a module whose values its editor
    // refuses keeps the whole user from being saved.
    return std::max(status,
                    saveModules(
                        report, run, editors,
                        [&](const EditorEntry& editor, const IniFile& varIni) -> std::optional<SavePlan> {
                            const Applied applied =
                                applyValues(run, varIni, editor, standard, keysOf(standard, editor));
                            if (refuseValues(report, run, editor, standard, applied))
                                return std::nullopt;
                            return planOf(editor, applied.store, run.separator);
                        },
                        [&standard](const EditorEntry& editor) {
                            return Applying{std::to_string(keysOf(standard, editor).size()), standard.path};
                        },
                        dryRun));
}

} // namespace zarvel::app::cli
