/*
 * Carries values between a standard file and a user's var.ini, in both directions. readStandard
 * checks the file and sorts its keys by module; checkAgainst then applies them to a copy of the
 * user's values and compares what would be saved before and after. applyValues and refuseValues
 * form a pair: the first collects the values an editor would not accept, the second reports them
 * and tells the caller to stop with that module. exportModules goes the other way, building a
 * standard from what the editors would save. Faults of the user's run go to the Report, and the
 * exit status is returned.
 */
#include "cli/commands.h"

#include "core/encoding.h"
#include "core/messages.h"
#include "core/module.h"
#include "core/office_standard.h"
#include "core/platform/console.h"
#include "core/platform/platform.h"
#include "core/save.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <ostream>
#include <set>

namespace zarvel::app::cli {
namespace {

// Today's date, as a file's comment gives it.
std::string today() {
    // system_clock counts in UTC, so this is the UTC day, which near midnight can differ from the
    // local one.
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{days};
    // The text takes ten characters and its terminator for a four-digit year.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

// Returns an empty string when the standard can be used, otherwise the message to show. modules is
// appended to, so the caller passes a fresh Standard, and after a message its contents may be
// incomplete.
std::string readStandard(const Request& request, Standard& standard, const Translator& tr) {
    standard.path = request.standard;
    standard.file = readIniFile(request.standard);
    // A standard saved by a UTF-8 editor, without a byte-order mark, is read as UTF-8.
    if (standard.file.problem.empty() && !standard.file.missing &&
        standard.file.doc.encoding() == IniDocument::Encoding::Windows1252) {
        const std::string bytes = standard.file.doc.bytes();
        // The text is parsed anew with the mark in front. Otherwise an é stored as C3 A9 would be
        // read as the two Windows-1252 characters Ã and ©.
        if (isUtf8BeyondAscii(bytes))
            standard.file.doc = IniDocument::fromBytes("\xEF\xBB\xBF" + bytes);
    }
    if (standard.file.missing)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : fichier absent"),
                    {request.standard});
    if (!standard.file.problem.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : %2"),
                    {request.standard, oneLine(describe(standard.file.problem, tr))});
    // Names are compared folded here and below; a set filled with unfolded names would miss keys
    // that differ from the request in their spelling alone.
    std::set<std::string> wanted;
    for (const std::string& key : request.keys)
        wanted.insert(foldedName(key));
    std::set<std::string> seen;
    for (const std::string& section : standard.file.doc.sections()) {
        // The office standard's locks: not values.
        if (sameName(section, kLockedSection))
            continue;
        // The pointer outlives this loop: it is stored in standard.modules and compared by address
        // with request.editors, so both must refer to the same entries of builtEditors().
        const EditorEntry* editor = nullptr;
        for (const EditorEntry& entry : builtEditors())
            if (sameName(entry.tables().module->sectionRead, section))
                editor = &entry;
        // One unknown section refuses the whole file, even if the request names other modules.
        if (!editor)
            return said(
                tr, ZARVEL_TR_NOOP("zarvel", "%1 : [%2] n'est la section d'aucun module de cette version"),
                {request.standard, section});
        std::vector<std::string> keys;
        for (const std::string& key : standard.file.doc.keys(section)) {
            // Checked before --keys and the named modules narrow the choice, so a misspelt key is
            // reported even where it would not have been used.
            if (!catalogEntry(*editor->tables().module, key)) {
                std::vector<std::string> known;
                for (const CatalogEntry& entry : editor->tables().module->catalog)
                    known.emplace_back(entry.key);
                return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 : [%2] %3 n'est pas une clé de %4%5"),
                            {request.standard, section, key, std::string(editor->keyword),
                             didYouMean(tr, key, known)});
            }
            // A value of 254 characters passes, one of 255 refuses the file.
            if (standard.file.doc.valueLength(section, key) > 254)
                return said(tr,
                            ZARVEL_TR_NOOP("zarvel",
                                           "%1 : [%2] %3 dépasse les 254 caractères qu'une valeur peut "
                                           "avoir"),
                            {request.standard, section, key});
            // Noted before the filters: a key the file holds under a module that was not named is
            // not reported as absent from the file. If nothing else remains, the message about the
            // named modules answers instead.
            seen.insert(foldedName(key));
            // An empty set means that --keys was not given, and the section's keys are all taken.
            if (wanted.empty() || wanted.count(foldedName(key)))
                keys.push_back(key);
        }
        // Only the modules named, when modules are named.
        const bool named =
            request.editors.empty() ||
            std::find(request.editors.begin(), request.editors.end(), editor) != request.editors.end();
        // A module left without keys gets no entry, which is what lets the test on modules.empty()
        // below find that there is nothing to apply.
        if (named && !keys.empty())
            standard.modules.emplace_back(editor, std::move(keys));
    }
    // Each key asked for must have been met in some section; the first that was not ends the
    // reading, with the file's own keys as candidates for the suggestion.
    for (const std::string& key : request.keys)
        if (!seen.count(foldedName(key))) {
            std::vector<std::string> known;
            for (const std::string& section : standard.file.doc.sections())
                for (const std::string& k : standard.file.doc.keys(section))
                    known.push_back(k);
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--keys nomme %1, que %2 ne contient pas%3"),
                        {key, request.standard, didYouMean(tr, key, known)});
        }
    if (standard.modules.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 ne contient aucune valeur des modules nommés"),
                    {request.standard});
    return {};
}

// Plays the typing of the standard's values into the editor's boxes, on a copy: varIni itself is
// not changed. The result holds the variables as they would then stand and the values refused. The
// store is filled even when some are refused, so look at refused before using it.
Applied applyValues(UserRun& run, const IniFile& varIni, const EditorEntry& editor, const Standard& standard,
                    const std::vector<std::string>& keys) {
    const ModuleInfo& module = *editor.tables().module;
    IniFile merged = varIni;
    // A value the user holds already, to the byte, is not typed again: his own box would not
    // have been touched (a user's own standard changes nothing, whatever his box's rule).
    std::vector<std::string> typed;
    for (const std::string& key : keys) {
        const std::string value = standard.file.doc.read(module.sectionRead, key);
        // Two empty readings do not count as a value already held: the key is written and checked
        // like the others.
        if (varIni.doc.read(module.sectionRead, key) == value && !value.empty())
            continue;
        merged.doc.write(module.sectionRead, key, value);
        typed.push_back(key);
    }
    // Findings are weighed for the typed keys alone, so an odd value the user had before is not
    // held against the standard.
    const auto applied = [&typed](const std::string& key) {
        return std::any_of(typed.begin(), typed.end(),
                           [&key](const std::string& k) { return sameName(k, key); });
    };
    Applied out;
    // A box repairs what is typed into it when the focus leaves it, and refuses what is not
    // a number; a choice outside the list, or a value that keeps OK from saving, is refused.
    VariableStore store;
    // The check needs the variables as loaded from the merged file, so this comes after the writes
    // above and before checkEditor.
    run.load(editor, merged, store);
    bool repaired = false;
    for (const Finding& f :
         checkEditor(editor.tables(), editor.places(), run.legends(), store, merged.doc, run.separator, run.tr)) {
        if (!applied(f.key))
            continue;
        switch (f.kind) {
        case Finding::Kind::Repaired:
            if (f.shown && f.result) {
                // The repaired text replaces the standard's in merged, and the variables already
                // loaded no longer match it; repaired records that they have to be loaded again.
                merged.doc.write(module.sectionRead, f.key, *f.result);
                repaired = true;
            }
            break;
        case Finding::Kind::Refused:
            // A value that is not a number is refused only where the finding is marked as shown;
            // the three kinds below are refused without that condition.
            if (f.shown)
                out.refused.emplace_back(f, said(run.tr, ZARVEL_TR_NOOP("zarvel", "pas un nombre")));
            break;
        case Finding::Kind::Blocked:
            out.refused.emplace_back(
                f,
                said(run.tr, ZARVEL_TR_NOOP("zarvel", "pas un nombre là où le fichier LISP en demande un")));
            break;
        case Finding::Kind::Choice:
            out.refused.emplace_back(f, said(run.tr, ZARVEL_TR_NOOP("zarvel", "aucun de ses choix")));
            break;
        case Finding::Kind::Cut:
            out.refused.emplace_back(f,
                                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "plus long que 254 caractères")));
            break;
        case Finding::Kind::Locked: // not a finding of the editor's own
            break;
        }
    }
    // After a repair the store must come from the corrected file. Without one, the store that was
    // checked is still right and is handed over without a second load.
    if (repaired)
        run.load(editor, merged, out.store);
    else
        out.store = std::move(store);
    return out;
}

// Returns true when something was refused, and the caller must then leave the module unsaved and
// uncompared. Each value becomes an entry of the user's refused list, while a single error names
// them all.
bool refuseValues(Report& report, UserRun& run, const EditorEntry& editor, const Standard& standard,
                  const Applied& applied) {
    if (applied.refused.empty())
        return false;
    std::string values;
    for (const auto& [f, why] : applied.refused) {
        const KeyPlace place = keyPlace(editor.places(), run.legends(), f.key, run.tr);
        // The address tells the first element from the rest, which works because f refers into the
        // vector; with a copied pair the comparison would fail and the list would begin with a
        // comma.
        values += (&f == &applied.refused.front().first ? "" : ", ") +
                  said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 : %2"),
                       {namedValue(f.key, f.stored, place, run.tr), why});
        Json item = placeJson(place);
        item["module"] = editor.keyword;
        item["key"] = f.key;
        item["value"] = f.stored;
        item["reason"] = why;
        report.add("refused", std::move(item));
    }
    // Besides printing the line, this marks the open user as failed.
    report.error(
        "refused",
        said(run.tr,
             ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : %2 contient des valeurs que l'éditeur "
                                      "refuse : %3"),
             {std::string(editor.keyword), standard.path, values}),
        standard.path, editor.keyword);
    return true;
}

// Compares the outcome of saving, not the raw text of the two files: a value that the editor would
// write the same way either way is no difference. A module that fails is skipped and the rest are
// still compared.
int checkAgainst(const Standard& standard, Report& report, UserRun& run) {
    int status = kDone;
    bool differs = false;
    for (const auto& [editor, keys] : standard.modules) {
        if (refuseUnread(report, run, *editor, false)) {
            status = kFailed;
            continue;
        }
        VariableStore store;
        run.load(*editor, run.varIni(), store);
        // The plan for the user's values as they are, made by the same route as the one after
        // applying, so that what separates the two comes from the standard.
        const SavePlan now = planOf(*editor, store, run.separator);
        const Applied applied = applyValues(run, run.varIni(), *editor, standard, keys);
        if (refuseValues(report, run, *editor, standard, applied)) {
            status = kFailed;
            continue;
        }
        const SavePlan then = planOf(*editor, applied.store, run.separator);
        const ModuleInfo& module = *editor->tables().module;
        for (const std::string& key : keys) {
            // An empty optional means that the key would not be saved. Absent on both sides is
            // equal; absent now and "5" afterwards is a difference, shown as (non enregistré) ->
            // "5".
            const std::optional<std::string> old = savedValue(now, key), wanted = savedValue(then, key);
            if (old == wanted)
                continue;
            differs = true;
            const KeyPlace place = keyPlace(editor->places(), run.legends(), key, run.tr);
            const std::string where = describePlace(place, run.tr);
            const std::string notSaved = said(run.tr, ZARVEL_TR_NOOP("zarvel", "(non enregistré)"));
            // With JSON there is no stream here, and the difference is told by the item below
            // alone.
            if (std::ostream* out = report.lines())
                *out << editor->keyword << " [" << module.sectionRead << "] " << key << ": "
                     << (old ? quoted(*old) : notSaved) << " -> " << (wanted ? quoted(*wanted) : notSaved)
                     << (where.empty() ? std::string() : " (" + where + ")") << "\n";
            Json item = placeJson(place);
            item["module"] = editor->keyword;
            item["section"] = module.sectionRead;
            item["key"] = key;
            item["old"] = old ? Json(*old) : Json(nullptr);
            item["standard"] = wanted ? Json(*wanted) : Json(nullptr);
            report.add("differences", std::move(item));
        }
    }
    if (differs) {
        // A failure outweighs a difference: if one module failed and another differs, the user
        // stays failed and the maximum of kFailed (2) and kFound (1) is 2.
        report.userStatus(status == kDone ? "found" : "failed");
        status = std::max(status, kFound);
    } else if (status == kDone) {
        // Said only when no module failed, since a module that was skipped has not been compared.
        if (std::ostream* out = report.lines())
            *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Rien ne diffère de %1 dans %2"),
                         {standard.path, run.iniPath})
                 << "\n";
    }
    return status;
}

// Gathers and checks everything first and writes last, so a refusal along the way leaves no
// partial standard behind.
int exportModules(const Request& request, Report& report, UserRun& run, std::ostream& out) {
    if (!run.varIni().problem.empty()) {
        report.error("var.ini",
                     said(run.tr,
                          ZARVEL_TR_NOOP("zarvel", "Rien n'a été exporté : impossible de lire %1 : %2"),
                          {run.iniPath, oneLine(describe(run.varIni().problem, run.tr))}),
                     run.iniPath);
        return kFailed;
    }
    // Kept in the order the editors were requested; the comment line, the sections and the locks
    // follow it.
    std::vector<std::pair<const EditorEntry*, SavePlan>> plans;
    bool fitsWindows1252 = true;
    for (const EditorEntry* editor : request.editors) {
        VariableStore store;
        run.load(*editor, run.varIni(), store);
        SavePlan plan = planOf(*editor, store, run.separator);
        if (refusePlan(report, run, *editor, plan))
            return kFailed;
        // A character that the code page lacks does not survive the trip there and back. One such
        // value is enough to have the whole file made as UTF-8.
        for (const IniWrite& w : plan.iniWrites)
            fitsWindows1252 = fitsWindows1252 && decodeCp1252(encodeCp1252(w.value)) == w.value;
        plans.emplace_back(editor, std::move(plan));
    }
    std::string names;
    for (const auto& [editor, plan] : plans)
        names += (names.empty() ? "" : ", ") + std::string(editor->keyword);
    // The document begins as this single comment line, and the values are then added by doc.write.
    const std::string comment = "; Zarvel office standard: " + names + ", values of user " +
                                (run.env.currentUser.empty() ? std::string("Default") : run.env.currentUser) +
                                ", exported " + today() + " (zarvel-vars --apply FILE)\r\n";
    // The bytes given here settle the encoding of the document for the writes that follow: with
    // the mark in front it is UTF-8, without it Windows-1252.
    IniDocument doc = fitsWindows1252 ? IniDocument::fromBytes(encodeCp1252(comment))
                                      : IniDocument::fromBytes("\xEF\xBB\xBF" + comment);
    // --keys: those keys only, each one of a module exported.
    std::set<std::string> wanted, found;
    for (const std::string& key : request.keys)
        wanted.insert(foldedName(key));
    for (auto& [editor, plan] : plans) {
        const ModuleInfo& module = *editor->tables().module;
        for (IniWrite& w : plan.iniWrites) {
            // A plan can also hold writes for other sections, which are no part of the module's
            // standard.
            if (!sameName(w.section, module.sectionWritten))
                continue;
            if (!wanted.empty() && !wanted.count(foldedName(w.key)))
                continue;
            // Both checks further down rely on this set, so it takes a key only once the section
            // and --keys have let it through.
            found.insert(foldedName(w.key));
            const std::string stored = run.varIni().doc.read(module.sectionRead, w.key);
            // The stored value wins over the one the editor would save. If 07 is stored and the
            // plan holds 7, 07 is exported and a remark says so; with nothing stored, the plan's
            // value is exported.
            if (!stored.empty() && stored != w.value) {
                const KeyPlace place = keyPlace(editor->places(), run.legends(), w.key, run.tr);
                std::vector<std::string> args;
                args.emplace_back(editor->keyword);
                args.emplace_back(module.sectionRead);
                args.push_back(namedValue(w.key, stored, place, run.tr));
                args.push_back((quoted)(w.value)); // not std::quoted, which w.value would bring in
                report.remark() << said(run.tr,
                                        ZARVEL_TR_NOOP("zarvel", "%1 [%2] %3 : OK enregistrerait %4 ; exporté "
                                                                 "tel qu'il est enregistré"),
                                        args)
                                << "\n";
                // Only after args has taken the value OK would have saved, as the remark quotes
                // it.
                w.value = stored;
            }
            doc.write(module.sectionWritten, w.key, w.value);
        }
    }
    // --locked: the keys exported that the standard locks, one line a module.
    std::set<std::string> locking, lockedFound;
    for (const std::string& key : request.locked)
        locking.insert(foldedName(key));
    std::vector<std::pair<std::string, std::vector<std::string>>> locks;
    for (const auto& [editor, plan] : plans) {
        const ModuleInfo& module = *editor->tables().module;
        std::vector<std::string> keys;
        // A key is locked if its module exported it with a value that is not empty, and is listed
        // once even if the plan writes it twice. The value is read back from doc, so the loop
        // above must have run.
        for (const IniWrite& w : plan.iniWrites)
            if (sameName(w.section, module.sectionWritten) && locking.count(foldedName(w.key)) &&
                found.count(foldedName(w.key)) && !doc.read(module.sectionWritten, w.key).empty() &&
                std::none_of(keys.begin(), keys.end(),
                             [&w](const std::string& k) { return sameName(k, w.key); })) {
                keys.push_back(w.key);
                lockedFound.insert(foldedName(w.key));
            }
        if (!keys.empty())
            locks.emplace_back(std::string(module.sectionWritten), std::move(keys));
    }
    // A name in --locked that locked nothing is an error of the command. The suggestion draws on
    // the keys that --keys let through, as others could not be locked either.
    for (const std::string& key : request.locked)
        if (!lockedFound.count(foldedName(key))) {
            std::vector<std::string> known;
            for (const auto& [editor, plan] : plans)
                for (const IniWrite& w : plan.iniWrites)
                    if (wanted.empty() || wanted.count(foldedName(w.key)))
                        known.push_back(w.key);
            report.error("usage", said(run.tr,
                                       ZARVEL_TR_NOOP("zarvel", "--locked nomme %1, qui n'est pas une "
                                                                "valeur exportée%2"),
                                       {key, didYouMean(run.tr, key, known)}));
            return kFailed;
        }
    // The module's section name serves as the key and its locked keys as the value. readStandard
    // passes over this section when it reads the file again.
    for (const auto& [section, keys] : locks)
        doc.write(kLockedSection, section, lockedLine(keys));
    // Here the suggestion draws on all the planned keys, without the --keys filter, since it is
    // that very list which has the wrong name.
    for (const std::string& key : request.keys)
        if (!found.count(foldedName(key))) {
            std::vector<std::string> known;
            for (const auto& [editor, plan] : plans)
                for (const IniWrite& w : plan.iniWrites)
                    known.push_back(w.key);
            report.error("usage", said(run.tr, ZARVEL_TR_NOOP("zarvel", "--keys nomme %1, qu'aucun des modules "
                                                                       "nommés n'enregistre%2"),
                                       {key, didYouMean(run.tr, key, known)}));
            return kFailed;
        }
    if (request.output.empty()) {
        // A terminal is shown text in its own encoding, lines ending as its lines do, and no
        // value's control character reaches it; a file or a pipe gets the standard's bytes.
        if (&out == &std::cout && platform::outputIsTerminal() && platform::terminalIsUtf8()) {
            const std::string bytes = doc.bytes();
            // Either way the result is UTF-8: the three bytes of the mark are dropped, or the
            // Windows-1252 text is converted.
            std::string text = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : decodeCp1252(bytes);
            // The report's buffer would show a carriage return as \x0D at the end of the lines,
            // since it lets through no control character but newline and tab.
            std::erase(text, '\r');
            report.say() << text << std::flush;
        } else {
            out << doc.bytes();
        }
        return kDone;
    }
    // Into its file: a temporary file beside it, then renamed over it.
    Problem why;
    // The steps run in this order and stop at the first that fails, which leaves its reason in
    // why. The output file keeps its old content unless the temporary one was written and closed.
    std::optional<platform::TempFile> temp = platform::writeTempBeside(request.output, doc.bytes(), why);
    if (!temp || !platform::closeTemp(*temp, why) || !platform::replaceWith(*temp, request.output, why)) {
        report.error("save", said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 n'a pas été écrit : %2"),
                                  {request.output, oneLine(describe(why, run.tr))}),
                     request.output);
        return kFailed;
    }
    // Said as a remark, so it goes to the error stream and standard output stays free of it.
    report.remark() << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Standard écrit dans %1"), {request.output}) << "\n";
    return kDone;
}

} // namespace zarvel::app::cli
