#include "core/save.h"

#include "core/ini.h"
#include "core/lisp_file.h"
#include "core/number_text.h"
#include "core/platform/platform.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

namespace zarvel {

namespace {

// The program's own words for a cause the system names.
Cause causeProblem(SaveError::Cause cause) {
    switch (cause) {
    case SaveError::Cause::IsAFolder:
        return Cause::IsAFolder;
    case SaveError::Cause::PermissionDenied:
        return Cause::PermissionDenied;
    case SaveError::Cause::ReadOnlyMedium:
        return Cause::ReadOnlyMedium;
    case SaveError::Cause::DiskFull:
        return Cause::DiskFull;
    case SaveError::Cause::PathNotFound:
        return Cause::PathNotFound;
    case SaveError::Cause::InUse:
        return Cause::InUse;
    case SaveError::Cause::Other:
        break;
    }
    return Cause::None;
}

// The cause of a failure whose reason carries the system's words, as far as they say.
SaveError::Cause causeOf(const Problem& reason) {
    const platform::FailureKind kind = platform::failureKindOf(reason);
    switch (kind) {
    case platform::FailureKind::IsAFolder:
        return SaveError::Cause::IsAFolder;
    case platform::FailureKind::PermissionDenied:
        return SaveError::Cause::PermissionDenied;
    case platform::FailureKind::ReadOnlyMedium:
        return SaveError::Cause::ReadOnlyMedium;
    case platform::FailureKind::DiskFull:
        return SaveError::Cause::DiskFull;
    case platform::FailureKind::PathNotFound:
        return SaveError::Cause::PathNotFound;
    case platform::FailureKind::InUse:
        return SaveError::Cause::InUse;
    case platform::FailureKind::Other:
        break;
    }
    return SaveError::Cause::Other;
}

// The system's own words a reason carries, if it is made of them.
std::string systemWords(const Problem& reason) {
    return reason.cause == Cause::System && !reason.args.empty() ? reason.args.front() : std::string();
}

// A file operation that failed, with the reason the system gave: the cause it names, in
// the program's own words; that reason for another cause.
SaveError failed(const std::string& file, const Problem& reason, const Problem& systemReason) {
    SaveError error{file, reason};
    error.cause = causeOf(systemReason);
    error.systemText = systemWords(systemReason);
    if (error.cause != SaveError::Cause::Other)
        error.reason = Problem(causeProblem(error.cause));
    return error;
}

SaveError failed(const std::string& file, SaveError::Cause cause) {
    // A file that may not be written because its medium takes no writes is said as such.
    if (cause == SaveError::Cause::PermissionDenied && platform::onReadOnlyMedium(file))
        cause = SaveError::Cause::ReadOnlyMedium;
    SaveError error{file, Problem(causeProblem(cause))};
    error.cause = cause;
    return error;
}

// A write, a close or a rename that failed. A folder in the file's place is said as such
// (Windows calls it "access denied").
SaveError writeFailed(const std::string& file, const Problem& reason) {
    if (platform::fileInfo(file).kind == platform::FileKind::Folder) {
        SaveError error = failed(file, SaveError::Cause::IsAFolder);
        error.systemText = systemWords(reason);
        return error;
    }
    return failed(file,
                  reason.empty() ? Problem(Cause::WriteError) : Problem(Cause::WriteErrorSaid, {}, {reason}),
                  reason);
}

bool folderExists(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(platform::toPath(folder), ec);
}

// A user folder that cannot be found: too long a path for the system, or not there.
SaveError missingFolder(const Environment& env, const std::string& file) {
    if (platform::pathTooLong(UserFolder(env))) {
        SaveError error{file, Problem(Cause::PathTooLong, {std::to_string(UserFolder(env).size())})};
        return error;
    }
    return failed(file, SaveError::Cause::PathNotFound);
}

// The folder part of a path, as the platform separates names.
std::string folderOf(const std::string& path) {
    const std::size_t at = path.find_last_of(platform::pathSeparator() == '\\' ? "\\/" : "/");
    return at == std::string::npos ? std::string(".") : path.substr(0, at);
}

bool rowApplies(std::string_view when, const FormReader& form) {
    if (when.empty())
        return true;
    if (when.front() == '!')
        return !form.chosen(when.substr(1));
    return form.chosen(when);
}

std::string joinEntries(const std::vector<std::string>& entries) {
    std::string joined;
    for (const auto& entry : entries) {
        if (&entry != &entries.front())
            joined += ';';
        joined += entry;
    }
    return joined;
}

} // namespace

bool fitsUnquotedLine(std::string_view text, char decimalSeparator) {
    // A number beyond a double's range is no number for a LISP reader either.
    if (readNumber(text, decimalSeparator).status != NumberStatus::Ok)
        return false;
    // The number's own characters only: a separator other than the point or the comma
    // (no locale has one) is not let through either.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
              c == '\t' || (c == decimalSeparator && (c == '.' || c == ','))))
            return false;
    return true;
}

std::optional<std::string> savedValue(const SavePlan& plan, std::string_view key) {
    std::optional<std::string> value;
    for (const IniWrite& w : plan.iniWrites)
        if (sameName(w.key, key))
            value = w.value;
    return value;
}

std::vector<std::string_view> refusedControls(std::span<const SaveRow> rows, const FormReader& form,
                                              char decimalSeparator) {
    std::vector<std::string_view> controls;
    for (const SaveRow& row : rows)
        if (row.kind == LineKind::Composed && rowApplies(row.when, form) &&
            !fitsUnquotedLine(form.text(row.control), decimalSeparator))
            controls.push_back(row.control);
    return controls;
}

SavePlan composeSave(const ModuleInfo& module, std::span<const SaveRow> rows, const FormReader& form,
                     char decimalSeparator) {
    SavePlan plan;
    plan.lispFile = std::string(module.lispFile);
    const std::string section(module.sectionWritten);

    for (const SaveRow& row : rows) {
        if (!rowApplies(row.when, form))
            continue;
        std::string value;
        switch (row.kind) {
        case LineKind::Fixed:
            plan.lines.emplace_back(row.text);
            value = std::string(row.value);
            break;
        case LineKind::Composed:
            value = form.text(row.control);
            if (!fitsUnquotedLine(value, decimalSeparator))
                plan.refused.push_back({std::string(row.control), std::string(row.iniKey), value});
            plan.lines.push_back(composedLine(row.text, value, row.suffix));
            break;
        case LineKind::Quoted:
            value = row.control.empty() ? std::string(row.value) : form.text(row.control);
            plan.lines.push_back(quotedLine(row.text, value, row.suffix));
            break;
        case LineKind::List: {
            auto entries = form.listEntries(row.control);
            // An empty proposal list is saved with the single entry "Aucun".
            if (entries.empty())
                entries.emplace_back("Aucun");
            plan.lines.push_back(listLine(row.text, entries));
            value = joinEntries(entries);
            break;
        }
        case LineKind::Comment:
            plan.lines.emplace_back(row.text);
            plan.lineKeys.emplace_back(row.iniKey);
            continue;
        }
        plan.lineKeys.emplace_back(row.iniKey);
        if (!row.iniKey.empty())
            plan.iniWrites.push_back({section, std::string(row.iniKey), std::move(value)});
    }
    return plan;
}

namespace {

SaveError refusedValueError(const std::string& lispPath, const RefusedValue& value) {
    return SaveError{lispPath, Problem(Cause::NotANumber, {value.key, value.value, lispPath}),
                     SaveError::Kind::Refused};
}

// The lock that guards var.ini: beside the file that a save replaces, so that two user
// folders sharing one var.ini by a link take the same lock; in the user folder when there
// is no such file yet (or its links lead nowhere: the read says why).
std::string lockPathFor(const Environment& env) {
    const std::string iniPath = VarIniPath(env);
    Problem reason;
    if (platform::fileInfo(iniPath).kind == platform::FileKind::Regular)
        if (const std::optional<std::string> target = platform::writeTarget(iniPath, reason))
            return folderOf(*target) + platform::pathSeparator() + kLockFileName;
    return UserFilePath(env, kLockFileName);
}

// One module of a transaction on its way: its LISP file and temporary file.
struct ModuleWrite {
    const SavePlan* plan = nullptr;
    std::string lispPath;
    std::string target;
    std::optional<platform::TempFile> temp;
    std::optional<SaveError>* error = nullptr; // set: this module is not saved
    bool going() const { return !error->has_value(); }
};

// Files of the user folder put in place together: each given bytes (through a temporary
// file beside the file it replaces, links followed) or removed (nothing: the file was not
// there). beforeRenames runs once every temporary file is written whole; false stops
// everything with nothing replaced. False, with error set, when something failed.
using NamedFiles = std::vector<std::pair<std::string, std::optional<std::string>>>;

bool putFiles(const Environment& env, const NamedFiles& files,
              const std::function<bool(SaveError&)>& beforeRenames, SaveError& error,
              std::vector<std::string>* put = nullptr, std::vector<std::string>* removed = nullptr) {
    Problem systemText;
    struct Going {
        std::string name, path, target;
        std::optional<platform::TempFile> temp;
    };
    std::vector<Going> going;
    for (const auto& [name, bytes] : files) {
        Going g{name, UserFilePath(env, name), {}, std::nullopt};
        if (bytes) {
            const std::optional<std::string> target = platform::writeTarget(g.path, systemText);
            if (!target) {
                error = failed(g.path, systemText, systemText);
                return false;
            }
            if (platform::isReadOnly(*target)) {
                error = failed(g.path, SaveError::Cause::PermissionDenied);
                return false;
            }
            g.target = *target;
            platform::removeStaleTemps(g.target);
            g.temp = platform::writeTempBeside(g.target, *bytes, systemText);
            if (!g.temp || !platform::closeTemp(*g.temp, systemText)) {
                error = writeFailed(g.path, systemText);
                return false;
            }
        }
        going.push_back(std::move(g));
    }
    if (!beforeRenames(error))
        return false;
    std::vector<std::string> touched;
    for (Going& g : going) {
        if (g.temp) {
            if (!platform::replaceWith(*g.temp, g.target, systemText)) {
                error = writeFailed(g.path, systemText);
                return false;
            }
            touched.push_back(g.target);
            if (put)
                put->push_back(g.name);
        } else if (platform::fileInfo(g.path).kind == platform::FileKind::Regular) {
            platform::removeQuietly(g.path);
            touched.push_back(g.path);
            if (removed)
                removed->push_back(g.name);
        }
    }
    for (const std::string& path : touched)
        if (!platform::syncFolderOf(path, systemText)) {
            error = failed(folderOf(path), systemText, systemText);
            error.kind = SaveError::Kind::NotSynced;
            return false;
        }
    return true;
}

// The files of a snapshot as they are to be put back; false when one of them is not there.
bool snapshotContent(const Environment& env, const Snapshot& snapshot, NamedFiles& files) {
    for (const KeptFile& f : snapshot.files) {
        std::optional<std::string> bytes;
        if (f.present && !(bytes = snapshotFile(env, snapshot, f.name)))
            return false;
        files.emplace_back(f.name, std::move(bytes));
    }
    return true;
}

// A file as it is now, for a snapshot: its bytes, nothing when it is not there; false when
// it is there but cannot be read (the snapshot could not keep it).
bool currentBytes(const std::string& path, std::optional<std::string>& bytes, Problem& reason) {
    platform::ReadResult read = platform::readRegularFile(path);
    // A folder or a device in a file's place is not replaced either (the rename says so).
    if (read.status == platform::ReadStatus::Missing || read.status == platform::ReadStatus::NotAFile) {
        bytes.reset();
        return true;
    }
    if (read.status != platform::ReadStatus::Ok) {
        reason = readFailureReason(read);
        if (reason.empty())
            reason = Problem(Cause::IniUnreadable);
        return false;
    }
    bytes = std::move(read.bytes);
    return true;
}

SaveError historyFailed(const Environment& env, const Problem& reason) {
    SaveError error{historyFolder(env), reason};
    if (reason.cause != Cause::HistoryNotWritten)
        error.reason = Problem(Cause::HistoryNotWritten, {historyFolder(env)}, {reason});
    return error;
}

// A save that was stopped between its first rename and its last (the history's pending
// snapshot): the files it was replacing are put back as they were. Its snapshot's id, ""
// when there was none; false, with error set, when they could not be put back (nothing
// else may be written then).
bool recoverInterrupted(const Environment& env, std::string& recovered, SaveError& error) {
    const std::optional<std::string> pending = pendingSnapshot(env);
    if (!pending)
        return true;
    const std::optional<Snapshot> snapshot = findSnapshot(env, *pending);
    NamedFiles files;
    if (snapshot && !snapshot->damaged && snapshotContent(env, *snapshot, files)) {
        if (!putFiles(
                env, files, [](SaveError&) { return true; }, error))
            return false;
        recovered = *pending;
    }
    clearPending(env);
    return true;
}

// Keeps the files about to be replaced as a snapshot and names it pending.
bool keepBefore(const Environment& env, const SaveRecord& record, const SnapshotContent& content,
                std::string& id, SaveError& error) {
    Problem reason;
    const std::optional<std::string> taken = takeSnapshot(env, record, content, reason);
    if (!taken || !markPending(env, *taken, reason)) {
        error = historyFailed(env, reason);
        return false;
    }
    id = *taken;
    return true;
}

// What every save of a user's files holds while it reads and replaces them: the user folder
// checked, its owner's rights taken, the lock of var.ini held (one save of this var.ini at a
// time, from its read to the last rename: what is saved is composed from what is read under
// the lock, never from an earlier read), and a save stopped half-way undone first. When
// error is set, nothing is held.
class UserFolderHold {
  public:
    UserFolderHold(const Environment& env, std::string& recovered, std::optional<SaveError>& error) {
        if (const Problem problem = userFolderProblem(env); !problem.empty()) {
            error = SaveError{env.iniFile, problem, SaveError::Kind::Refused};
            return;
        }
        if (!folderExists(UserFolder(env))) {
            error = missingFolder(env, UserFolder(env));
            return;
        }
        // An administrator saves a user's files with the user's own rights.
        Problem rightsProblem;
        rights_.emplace(UserFolder(env), rightsProblem);
        if (!rightsProblem.empty()) {
            error = SaveError{UserFolder(env), rightsProblem, SaveError::Kind::Refused};
            return;
        }
        Problem systemText;
        const std::string lockPath = lockPathFor(env);
        bool cancelled = false;
        lock_ = platform::lockFile(lockPath, saveLockWait(), systemText, &saveLockWaiting(), &cancelled);
        if (!lock_) {
            // The lock's own reason (another save holds it, the lock file cannot be made):
            // not that of var.ini.
            SaveError locked{VarIniPath(env), Problem(Cause::LockUnavailable, {lockPath}, {systemText})};
            locked.systemText = systemWords(systemText);
            if (cancelled)
                locked.kind = SaveError::Kind::Cancelled;
            error = locked;
            return;
        }
        // A save stopped half-way is undone before anything else is written.
        if (SaveError undone; !recoverInterrupted(env, recovered, undone))
            error = undone;
    }

  private:
    std::optional<platform::OwnerRights> rights_;
    std::optional<platform::FileLock> lock_;
};
} // namespace

std::chrono::milliseconds& saveLockWait() {
    static std::chrono::milliseconds wait{10'000};
    return wait;
}

platform::LockWaiting& saveLockWaiting() {
    static platform::LockWaiting waiting;
    return waiting;
}

// Puts the var.ini writes of plans, in their order, into file; changes gets each key they
// change with its value before. False when the plans write nothing to var.ini.
static bool writeIniValues(IniFile& file, std::span<const SavePlan* const> plans,
                           std::vector<KeyChange>& changes) {
    bool writes = false;
    std::map<std::string, std::set<std::string>> keysOf; // folded section -> folded keys
    for (const SavePlan* plan : plans)
        for (const IniWrite& w : plan->iniWrites) {
            std::set<std::string>* keys = nullptr;
            if (const auto known = keysOf.find(foldedName(w.section)); known != keysOf.end())
                keys = &known->second;
            else {
                keys = &keysOf[foldedName(w.section)];
                for (const std::string& key : file.doc.keys(w.section))
                    keys->insert(foldedName(key));
            }
            std::optional<std::string> before;
            if (keys->count(foldedName(w.key)))
                before = file.doc.read(w.section, w.key);
            file.doc.write(w.section, w.key, w.value);
            keys->insert(foldedName(w.key));
            writes = true;
            const auto same = [&w](const KeyChange& c) {
                return sameName(c.section, w.section) && sameName(c.key, w.key);
            };
            if (auto it = std::find_if(changes.begin(), changes.end(), same); it != changes.end())
                it->after = w.value;
            else
                changes.push_back({w.section, w.key, before, w.value});
        }
    std::erase_if(changes, [](const KeyChange& c) { return c.before == c.after; });
    return writes;
}

std::optional<char> workstationSeparator(const Environment& env) {
    const std::string value = ReadIniText(UserFilePath(env, kWorkstationFileName), "Poste", "Separateur");
    if (value == "," || value == ".")
        return value.front();
    return std::nullopt;
}

UserSave previewUserSave(const Environment& env, const ComposeSaves& compose) {
    UserSave result;
    const std::string iniPath = VarIniPath(env);
    IniFile file = readIniFile(iniPath);
    if (!file.problem.empty()) {
        result.error = failed(iniPath, file.problem, file.problem);
        return result;
    }
    const std::optional<std::string> iniBefore =
        file.missing ? std::nullopt : std::optional(file.doc.bytes());
    result.plans = compose(file);
    result.modules.assign(result.plans.size(), std::nullopt);
    std::vector<const SavePlan*> going;
    for (std::size_t i = 0; i < result.plans.size(); ++i) {
        const SavePlan& plan = result.plans[i];
        const std::string lispPath = UserFilePath(env, plan.lispFile);
        if (!plan.refused.empty()) {
            result.modules[i] = refusedValueError(lispPath, plan.refused.front());
            continue;
        }
        going.push_back(&plan);
        std::optional<std::string> bytes;
        Problem why;
        if (!currentBytes(lispPath, bytes, why) || bytes != std::optional(lispFileBytes(plan.lines)))
            result.changedFiles.push_back(plan.lispFile);
    }
    if (writeIniValues(file, going, result.changes) && file.doc.bytes() != iniBefore)
        result.changedFiles.emplace_back("var.ini");
    return result;
}

UserSave commitUserSave(const Environment& env, const ComposeSaves& compose, const SaveRecord& record,
                        const SaveManner& manner) {
    UserSave result;
    const std::string iniPath = VarIniPath(env);
    const UserFolderHold hold(env, result.recovered, result.error);
    if (result.error)
        return result;
    Problem systemText;
    // What cannot be read cannot be rewritten without losing its other sections.
    IniFile file = readIniFile(iniPath);
    if (!file.problem.empty()) {
        result.error = platform::fileInfo(iniPath).kind == platform::FileKind::Folder
                           ? failed(iniPath, SaveError::Cause::IsAFolder)
                           : failed(iniPath, file.problem, file.problem);
        return result;
    }
    // var.ini as it is now, for the snapshot (an unchanged document gives its file's bytes).
    const std::optional<std::string> iniBefore =
        file.missing ? std::nullopt : std::optional(file.doc.bytes());
    result.plans = compose(file);
    result.modules.assign(result.plans.size(), std::nullopt);
    std::vector<ModuleWrite> modules(result.plans.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
        ModuleWrite& m = modules[i];
        m.plan = &result.plans[i];
        m.error = &result.modules[i];
        m.lispPath = UserFilePath(env, m.plan->lispFile);
        if (!m.plan->refused.empty()) {
            *m.error = refusedValueError(m.lispPath, m.plan->refused.front());
            continue;
        }
        const std::optional<std::string> target = platform::writeTarget(m.lispPath, systemText);
        if (!target)
            *m.error = failed(m.lispPath, systemText, systemText);
        else if (platform::isReadOnly(*target))
            *m.error = failed(m.lispPath, SaveError::Cause::PermissionDenied);
        else
            m.target = *target;
    }
    // Every module fails with the same error: nothing of the transaction is written.
    const auto failAll = [&result](const SaveError& error) {
        for (std::optional<SaveError>& e : result.modules)
            if (!e)
                e = error;
        return result;
    };

    // var.ini: where it is replaced, or why it is left as it is (read-only: the LISP files
    // are still written, as the add-on needs them).
    bool touchIni = false;
    for (const ModuleWrite& m : modules)
        touchIni = touchIni || (m.going() && !m.plan->iniWrites.empty());
    std::optional<std::string> iniTarget;
    SaveError iniFailure{iniPath, {}};
    if (touchIni) {
        iniTarget = platform::writeTarget(iniPath, systemText);
        if (!iniTarget)
            return failAll(failed(iniPath, systemText, systemText));
        if (platform::isReadOnly(*iniTarget))
            iniFailure = failed(iniPath, SaveError::Cause::PermissionDenied);
    }

    // Left-overs of an interrupted save go first, then the temporary files are written (a
    // file that would keep its bytes is left as it is, when the caller asks so).
    for (ModuleWrite& m : modules) {
        if (!m.going())
            continue;
        if (manner.leaveUnchanged) {
            std::optional<std::string> bytes;
            Problem why;
            if (currentBytes(m.target, bytes, why) && bytes == std::optional(lispFileBytes(m.plan->lines)))
                continue;
        }
        platform::removeStaleTemps(m.target);
        m.temp = platform::writeTempBeside(m.target, lispFileBytes(m.plan->lines), systemText);
        if (!m.temp)
            *m.error = writeFailed(m.lispPath, systemText);
    }
    std::optional<platform::TempFile> iniTemp;
    std::optional<std::string> iniAfter; // the new var.ini, when it is replaced
    // The keys the writes change, with their values before (for the snapshot's record).
    std::vector<KeyChange> changes;
    if (touchIni && iniFailure.reason.empty()) {
        // The writes of the modules whose LISP file is on its way, in their order.
        std::vector<const SavePlan*> going;
        for (const ModuleWrite& m : modules)
            if (m.going())
                going.push_back(m.plan);
        const bool writes = writeIniValues(file, going, changes);
        if (writes && !(manner.leaveUnchanged && iniBefore && file.doc.bytes() == *iniBefore)) {
            const std::string bytes = file.doc.bytes();
            // A file the program would refuse to read at the next start.
            if (bytes.size() > platform::kMaxFileBytes)
                return failAll(SaveError{iniPath, Problem(Cause::WouldGrowTooLarge,
                                                          {std::to_string(bytes.size()),
                                                           std::to_string(platform::kMaxFileBytes >> 20)})});
            platform::removeStaleTemps(*iniTarget);
            iniTemp = platform::writeTempBeside(*iniTarget, bytes, systemText);
            if (!iniTemp)
                return failAll(writeFailed(iniPath, systemText));
            iniAfter = bytes;
        }
    }

    // Everything written whole (a failed close is a failed write) before anything is
    // renamed.
    for (ModuleWrite& m : modules)
        if (m.temp && !platform::closeTemp(*m.temp, systemText))
            return failAll(writeFailed(m.lispPath, systemText));
    if (iniTemp && !platform::closeTemp(*iniTemp, systemText))
        return failAll(writeFailed(iniPath, systemText));

    // A rename would replace a read-only file: look again right before the renames.
    for (ModuleWrite& m : modules)
        if (m.temp && platform::isReadOnly(m.target))
            return failAll(failed(m.lispPath, SaveError::Cause::PermissionDenied));
    if (iniTemp && platform::isReadOnly(*iniTarget)) {
        iniTemp.reset();
        iniAfter.reset();
        iniFailure = failed(iniPath, SaveError::Cause::PermissionDenied);
    }

    // The files about to be replaced are kept first, together: var.ini, the LISP files of
    // the modules saved, and those of the other modules named, as they are now.
    bool replacing = iniTemp.has_value();
    for (const ModuleWrite& m : modules)
        replacing = replacing || m.temp.has_value();
    std::string snapshotId;
    if (replacing) {
        SnapshotContent content;
        content.files.emplace_back("var.ini", iniBefore);
        std::vector<std::string> kept = {"var.ini"};
        const auto keptAlready = [&kept](const std::string& name) {
            return std::any_of(kept.begin(), kept.end(),
                               [&](const std::string& k) { return sameName(k, name); });
        };
        for (const ModuleWrite& m : modules) {
            if (!m.temp || keptAlready(m.plan->lispFile))
                continue;
            std::optional<std::string> bytes;
            Problem why;
            if (!currentBytes(m.target, bytes, why))
                return failAll(historyFailed(env, why));
            content.files.emplace_back(m.plan->lispFile, std::move(bytes));
            kept.push_back(m.plan->lispFile);
        }
        for (const std::string& name : record.alsoKeep) {
            std::optional<std::string> bytes;
            Problem why;
            // Another module's file that cannot be read is left out: it is not replaced.
            if (keptAlready(name) || !isPlainName(name) || !currentBytes(UserFilePath(env, name), bytes, why))
                continue;
            content.files.emplace_back(name, std::move(bytes));
            kept.push_back(name);
        }
        // A save that changes no byte of any file loses nothing: there is nothing to keep.
        bool changed = iniAfter && iniAfter != iniBefore;
        for (const ModuleWrite& m : modules)
            for (const auto& [name, bytes] : content.files)
                if (m.temp && name == m.plan->lispFile)
                    changed = changed || bytes != std::optional(lispFileBytes(m.plan->lines));
        content.changes = changes; // (the result says them too)
        // var.ini, when it is replaced, is kept by a second name for the file being replaced
        // (a hard link) where the system allows it: its bytes are not written again.
        if (iniTemp && iniTarget)
            content.linked.emplace_back("var.ini", *iniTarget);
        SaveError error;
        if (changed && !keepBefore(env, record, content, snapshotId, error))
            return failAll(error);
    }
    std::vector<ModuleWrite*> renamed;
    for (ModuleWrite& m : modules) {
        if (!m.temp)
            continue;
        if (!platform::replaceWith(*m.temp, m.target, systemText)) {
            *m.error = writeFailed(m.lispPath, systemText);
            // var.ini would hold its values without its LISP file: it stays as it was.
            if (iniTemp) {
                iniTemp.reset();
                iniFailure = **m.error;
            }
            continue;
        }
        renamed.push_back(&m);
    }
    if (iniTemp && !platform::replaceWith(*iniTemp, *iniTarget, systemText)) {
        const SaveError error = writeFailed(iniPath, systemText);
        iniFailure = error;
        iniFailure.systemText = systemWords(systemText);
    }

    // The renames are made durable.
    std::string syncFolder;
    std::vector<std::string> synced;
    const auto sync = [&](const std::string& path) {
        const std::string folder = folderOf(path);
        if (!syncFolder.empty() || std::find(synced.begin(), synced.end(), folder) != synced.end())
            return;
        if (platform::syncFolderOf(path, systemText))
            synced.push_back(folder);
        else
            syncFolder = folder;
    };
    for (const ModuleWrite* m : renamed) {
        sync(m->target);
        result.changedFiles.push_back(m->plan->lispFile);
    }
    if (iniTemp && iniFailure.reason.empty()) {
        sync(*iniTarget);
        result.changedFiles.emplace_back("var.ini");
    }
    result.changes = changes;
    // The workstation's separator noted (rewritten only when it changes). A note that cannot
    // be written costs nothing but the note: the save itself is done.
    if (record.workstationSeparator && !renamed.empty())
        WriteIniText(UserFilePath(env, kWorkstationFileName), "Poste", "Separateur",
                     std::string(1, *record.workstationSeparator));

    // Whatever came of the renames, each file is whole and each module's pair agrees.
    if (!snapshotId.empty()) {
        clearPending(env);
        pruneHistory(env, historyLimits(env));
        result.snapshot = snapshotId;
    }

    for (ModuleWrite* m : renamed) {
        if (touchIni && !iniFailure.reason.empty() && !m->plan->iniWrites.empty())
            *m->error = SaveError{iniPath,     iniFailure.reason, SaveError::Kind::VarIniNotUpdated,
                                  m->lispPath, iniFailure.cause,  iniFailure.systemText};
        else if (!syncFolder.empty()) {
            SaveError error = failed(syncFolder, systemText, systemText);
            error.kind = SaveError::Kind::NotSynced;
            error.lispFile = m->lispPath;
            *m->error = error;
        }
    }
    return result;
}

std::optional<SaveError> saveRefusal(const Environment& env, const SavePlan& plan) {
    const std::string lispPath = UserFilePath(env, plan.lispFile);
    // Refusals: nothing is tried.
    if (!plan.refused.empty())
        return refusedValueError(lispPath, plan.refused.front());
    if (const Problem problem = userFolderProblem(env); !problem.empty())
        return SaveError{env.iniFile, problem, SaveError::Kind::Refused};
    // Faults that can be seen beforehand: nothing is written at all.
    if (!folderExists(UserFolder(env)))
        return missingFolder(env, lispPath);
    return std::nullopt;
}

std::optional<SaveError> commitSave(const Environment& env, const SavePlan& plan, const SaveRecord& record) {
    if (std::optional<SaveError> refusal = saveRefusal(env, plan))
        return refusal;
    const UserSave saved = commitUserSave(
        env, [&plan](const IniFile&) { return std::vector<SavePlan>{plan}; }, record);
    if (saved.error)
        return saved.error;
    return saved.modules.front();
}

} // namespace zarvel

namespace zarvel {

std::optional<SaveError> finishInterruptedSave(const Environment& env, std::string& recovered) {
    std::optional<SaveError> error;
    const UserFolderHold hold(env, recovered, error);
    return error;
}

RestoreResult commitRestore(const Environment& env, std::string_view id, const SaveRecord& record) {
    RestoreResult result;
    const UserFolderHold hold(env, result.recovered, result.error);
    if (result.error)
        return result;
    const std::optional<Snapshot> snapshot = findSnapshot(env, id);
    if (!snapshot) {
        result.error = SaveError{historyFolder(env),
                                 Problem(Cause::SnapshotNotFound, {std::string(id), historyFolder(env)}),
                                 SaveError::Kind::Refused};
        return result;
    }
    NamedFiles files;
    if (snapshot->damaged || !snapshotContent(env, *snapshot, files)) {
        result.error = SaveError{historyFolder(env),
                                 Problem(Cause::SnapshotDamaged, {std::string(id), historyFolder(env)}),
                                 SaveError::Kind::Refused};
        return result;
    }
    // What the restore replaces, kept as a snapshot of its own.
    SnapshotContent content;
    std::optional<std::string> iniNow, iniThen;
    for (const auto& [name, bytes] : files) {
        std::optional<std::string> now;
        Problem why;
        if (!currentBytes(UserFilePath(env, name), now, why)) {
            result.error = historyFailed(env, why);
            return result;
        }
        if (name == "var.ini") {
            iniNow = now;
            iniThen = bytes;
        }
        content.files.emplace_back(name, std::move(now));
    }
    for (const std::string& name : record.alsoKeep) {
        const bool kept =
            std::any_of(files.begin(), files.end(), [&](const auto& f) { return sameName(f.first, name); });
        std::optional<std::string> now;
        Problem why;
        if (!kept && isPlainName(name) && currentBytes(UserFilePath(env, name), now, why))
            content.files.emplace_back(name, std::move(now));
    }
    content.changes = changedKeys(iniNow.value_or(std::string()), iniThen.value_or(std::string()));
    std::string taken;
    SaveError error;
    const bool done = putFiles(
        env, files, [&](SaveError& e) { return keepBefore(env, record, content, taken, e); }, error,
        &result.restored, &result.removed);
    if (!done) {
        // Files replaced before the failure are put back from the snapshot by the next save.
        result.error = error;
        if (taken.empty())
            return result;
        SaveError undo;
        std::string undone;
        if (recoverInterrupted(env, undone, undo))
            result.restored.clear(), result.removed.clear();
        return result;
    }
    clearPending(env);
    pruneHistory(env, historyLimits(env));
    result.snapshot = taken;
    return result;
}

} // namespace zarvel
