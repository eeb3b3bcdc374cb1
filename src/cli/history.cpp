/*
 * Lists users' snapshots, restores one, and turns snapshots into JSON and back. For a listing,
 * historyOf reads the snapshots of one environment and keeps those the request's modules concern,
 * then reportHistory hands each to the report as text and as a document entry. A restore goes
 * through commitRestore, whose result restoreSnapshot turns into messages and an exit code. The
 * two JSON conversions share their key names, so a key renamed in one must be renamed in the
 * other.
 */
#include "cli/commands.h"

#include "core/messages.h"
#include "core/save.h"

#include <optional>
#include <ostream>
#include <span>

namespace zarvel::app::cli {
namespace {

// Whether the snapshot changed keys of one of the editors (all: every snapshot).
bool touches(const Snapshot& snapshot, std::span<const EditorEntry* const> editors) {
    // No editors means no filter: even a snapshot that records no key change is kept, which the
    // loop below would refuse.
    if (editors.empty())
        return true;
    // One change in one editor's section is enough. The snapshot is then listed whole, with its
    // changes in other sections too.
    for (const KeyChange& change : snapshot.changes)
        for (const EditorEntry* editor : editors)
            if (sameName(change.section, editor->tables().module->sectionRead))
                return true;
    return false;
}

// One snapshot for people: its line, then one line a key it changed (out is a report's lines,
// which show control characters escaped).
void printSnapshot(std::ostream& out, const Translator& tr, const std::string& user, const Snapshot& s) {
    if (!user.empty())
        out << user << ": ";
    out << s.id << "  " << s.time << "  " << s.account << "@" << s.machine << "  " << s.command << "\n";
    if (s.damaged)
        out << "    "
            << said(tr, ZARVEL_TR_NOOP("zarvel", "(instantané endommagé : il ne peut pas être restauré)"))
            << "\n";
    // An absent side of a change is said in words, without quoted(), so that a key that had no
    // value can be told from one whose value was empty text.
    const std::string notSaved = said(tr, ZARVEL_TR_NOOP("zarvel", "(non enregistré)"));
    for (const KeyChange& c : s.changes)
        out << "    [" << c.section << "] " << c.key << ": " << (c.before ? quoted(*c.before) : notSaved)
            << " -> " << (c.after ? quoted(*c.after) : notSaved) << "\n";
}

} // namespace

Json snapshotJson(const std::string& user, const Snapshot& s) {
    // Both start as arrays so that a snapshot without files or changes gives [] and not null.
    Json files = Json::array(), changes = Json::array();
    for (const KeptFile& f : s.files)
        files.push_back({{"name", f.name}, {"present", f.present}});
    for (const KeyChange& c : s.changes)
        changes.push_back({{"section", c.section},
                           {"key", c.key},
                           {"before", c.before ? Json(*c.before) : Json(nullptr)},
                           {"after", c.after ? Json(*c.after) : Json(nullptr)}});
    return {{"user", user},         {"id", s.id},           {"time", s.time},
            {"account", s.account}, {"machine", s.machine}, {"command", s.command},
            {"files", files},       {"changes", changes},   {"damaged", s.damaged}};
}

// Each field has a default, so an absent one gives empty text, false or an empty list. The user
// that snapshotJson wrote is not read back. j must be an object: value() throws on another type.
Snapshot snapshotFromJson(const Json& j) {
    Snapshot s;
    s.id = j.value("id", "");
    s.time = j.value("time", "");
    s.account = j.value("account", "");
    s.machine = j.value("machine", "");
    s.command = j.value("command", "");
    s.damaged = j.value("damaged", false);
    for (const Json& f : j.value("files", Json::array()))
        s.files.push_back({f.value("name", ""), f.value("present", false)});
    // Only a string counts as a value: null, or a key left out, gives nullopt, while "" gives a
    // text that is present but empty.
    const auto optionalText = [](const Json& v) {
        return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
    };
    for (const Json& c : j.value("changes", Json::array()))
        s.changes.push_back({c.value("section", ""), c.value("key", ""),
                             optionalText(c.value("before", Json())),
                             optionalText(c.value("after", Json()))});
    return s;
}

std::vector<UserSnapshot> historyOf(const Request& request, Report& report, const Environment& env,
                                    const std::string& user, const Translator& tr) {
    Problem problem;
    std::vector<UserSnapshot> found;
    // The test comes before the move, which may leave s without its changes.
    for (Snapshot& s : listSnapshots(env, problem))
        if (touches(s, request.editors))
            found.push_back({user, std::move(s)});
    // Looked at after the loop, so that the snapshots that were listed are still returned beside
    // the error.
    if (!problem.empty())
        report.error("history",
                     said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire l'historique %1 : %2"),
                          {historyFolder(env), oneLine(describe(problem, tr))}),
                     historyFolder(env));
    return found;
}

void reportHistory(Report& report, const Translator& tr, const std::vector<UserSnapshot>& snapshots,
                   bool namesUsers) {
    report.startList("history");
    for (const UserSnapshot& u : snapshots) {
        // namesUsers matters to the text alone; the document entry carries the user either way.
        if (std::ostream* out = report.lines())
            printSnapshot(*out, tr, namesUsers ? u.user : std::string(), u.snapshot);
        report.addToDocument("history", snapshotJson(u.user, u.snapshot));
    }
}

int restoreSnapshot(const Request& request, Report& report, UserRun& run) {
    const RestoreResult restored = commitRestore(run.env, request.snapshot, run.record);
    // Said before the error is tested, so that what was recovered is reported even when the
    // restore itself failed.
    reportRecovered(report, run, restored.recovered);
    if (restored.error) {
        report.error("restore",
                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "Rien n'a été restauré : %1"),
                          {oneLine(describe(*restored.error, run.tr))}),
                     restored.error->file);
        return kFailed;
    }
    std::string put, removed;
    for (const std::string& name : restored.restored)
        put += (put.empty() ? "" : ", ") + name;
    for (const std::string& name : restored.removed)
        removed += (removed.empty() ? "" : ", ") + name;
    if (std::ostream* out = report.lines()) {
        *out << said(run.tr,
                     ZARVEL_TR_NOOP("zarvel",
                                    "Instantané %1 remis dans %2 : %3 ; ce qu'il a remplacé est gardé "
                                    "dans l'instantané %4"),
                     {request.snapshot, UserFolder(run.env), put, restored.snapshot})
             << "\n";
        if (!removed.empty())
            *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Enlevés (absents de l'instantané) : %1"),
                         {removed})
                 << "\n";
    }
    // The document gets the names as lists, not the joined texts; "kept" is the snapshot holding
    // what this restore replaced.
    report.add("restored", {{"snapshot", request.snapshot},
                            {"files", restored.restored},
                            {"removed", restored.removed},
                            {"kept", restored.snapshot}});
    return kDone;
}

} // namespace zarvel::app::cli
