#pragma once
// OK of an editor: every LISP line and var.ini write composed first, then both files
// replaced, each through a temporary file in the same folder.
#include "core/environment.h"
#include "core/history.h"
#include "core/messages.h"
#include "core/module.h"
#include "core/platform/platform.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

struct IniWrite {
    std::string section;
    std::string key;
    std::string value;
};

// A value that an unquoted line would carry without its reading as a number. The LISP
// file is source code that the add-on loads: such a text (") (startapp ...", "50 ; cm")
// would become code, so the save is refused until the box holds a number.
struct RefusedValue {
    std::string control; // the text box it comes from
    std::string key;     // its var.ini key
    std::string value;
};

struct SavePlan {
    std::string lispFile;              // file name in the user folder
    std::vector<std::string> lines;    // without line endings
    std::vector<std::string> lineKeys; // the var.ini key of the row each line comes from ("" none)
    std::vector<IniWrite> iniWrites;   // in the order the lines produce them
    // The values of unquoted lines that are not numbers, in row order: the plan may not
    // be written while there is one.
    std::vector<RefusedValue> refused;
};

struct SaveError {
    enum class Kind {
        NothingWritten,   // both files are as they were; `file` could not be written
        Refused,          // nothing was tried: reason says why (zarvel.ini, a value)
        Cancelled,        // nothing was written: the wait for another save was given up
        VarIniNotUpdated, // the LISP file was written, var.ini (`file`) was left as it was
        NotSynced,        // both files are new, but their folder (`file`) could not be synced:
                          // a power cut may still bring the old ones back
    };
    std::string file; // full path of the file concerned
    Problem reason;   // why, said by describe
    Kind kind = Kind::NothingWritten;
    std::string lispFile{}; // VarIniNotUpdated: the LISP file that was written
    // What the system said went wrong, when it said so: each cause has its own phrase in
    // the user's language; Other shows the system's own words (systemText).
    enum class Cause { Other, IsAFolder, PermissionDenied, ReadOnlyMedium, DiskFull, PathNotFound, InUse };
    Cause cause = Cause::Other;
    std::string systemText{};
};

// True when text reads as a number with decimalSeparator that a double holds (a LISP
// reader fails on the whole file at 1e999) and holds nothing else (digits, sign,
// exponent, separator, blanks): what an unquoted LISP line may carry.
bool fitsUnquotedLine(std::string_view text, char decimalSeparator);

// The lock file of a var.ini, beside it (beside the file a var.ini that is a link leads to).
constexpr const char* kLockFileName = ".var.ini.zarvel-lock";

// The program's own note of the user's workstation, beside var.ini: the decimal separator
// its editors read and write numbers with ("[Poste]" "Separateur=,"), written by a window's
// OK when it changes. The add-on reads only its LISP files, and var.ini stays as it is: the
// note changes nothing the add-on loads.
constexpr const char* kWorkstationFileName = ".zarvel-poste.ini";
// The separator noted for the user of env, if any (a note that cannot be read: none).
std::optional<char> workstationSeparator(const Environment& env);

// How long a save waits for another save of the same user folder to finish (10 s unless
// a test sets it).
std::chrono::milliseconds& saveLockWait();

// Set, a save that finds the lock held waits as long as this says instead (a window shows
// that it waits and lets the user give up): called every few tens of milliseconds with
// the time waited; false gives up, and the save fails as Cancelled with nothing written.
platform::LockWaiting& saveLockWaiting();

// Writes plan to UserFilePath(env, plan.lispFile) and applies its writes to
// VarIniPath(env), each file replaced through a temporary file beside it (a file that is
// a symbolic link: beside its target, which is the file replaced), with the old file's
// owner and permissions. The lock of var.ini (kLockFileName, beside the file replaced) is
// held from the read of var.ini to the last rename: saves at the same moment follow each other, each keeping
// the other's changes. Refused, with nothing written, for a plan with refused values or a user folder with a
// userFolderProblem. A var.ini that is there but cannot be read (read as a load reads it), or that would grow
// past the size the program reads, fails with nothing written. A read-only var.ini is found before anything
// is written: the LISP file is still written (the add-on needs it) and the error says that var.ini was not
// updated. A folder that cannot be synced after the renames is reported (NotSynced). Any other failure leaves
// both files as they were.
//
// Before the first rename, the files about to be replaced (var.ini and the LISP files, with
// record.alsoKeep) are kept as one snapshot of the user's history (see history.h); one that
// cannot be taken fails the save with nothing replaced. A save that finds an interrupted
// one first puts back the files that one was replacing.
std::optional<SaveError> commitSave(const Environment& env, const SavePlan& plan,
                                    const SaveRecord& record = {});

// What commitSave refuses before it tries anything: a plan with refused values, a user
// folder with a userFolderProblem or that is not there (said of the LISP file).
std::optional<SaveError> saveRefusal(const Environment& env, const SavePlan& plan);

struct IniFile;

// What a transaction composes once it holds the lock: one plan a module, from var.ini as
// read under the lock.
using ComposeSaves = std::function<std::vector<SavePlan>(const IniFile& varIni)>;

struct UserSave {
    std::optional<SaveError> error;                // set: nothing was saved (the lock, var.ini)
    std::vector<SavePlan> plans;                   // what compose made
    std::vector<std::optional<SaveError>> modules; // one a plan: why it was not saved whole
    std::string snapshot;  // the snapshot of the files replaced ("" when nothing was replaced)
    std::string recovered; // an interrupted save whose files were put back first: its snapshot
    std::vector<std::string> changedFiles; // the files replaced (a preview: would be), by name
    std::vector<KeyChange> changes;        // var.ini's keys the save changes, old and new
};

// How a save treats files it would not change.
struct SaveManner {
    // A file whose bytes would stay the same is left as it is, times included (the command
    // line: a user already up to date keeps his files untouched). OK rewrites them.
    bool leaveUnchanged = false;
};

// Several modules of one user folder saved as one transaction: the lock beside var.ini
// (beside the file it leads to, when var.ini is a link) taken once; var.ini read once under
// it, as a load reads it, and handed to compose for the plans; every module's LISP file
// and var.ini, with the writes of every module saved, written once, each through a
// temporary file as commitSave writes them; the lock released. A module whose plan has
// refused values or whose LISP file cannot be written is not saved, nor are its var.ini
// writes; the others are. A var.ini that cannot be read, or that would grow too large, or
// a failure once the temporary files are written, saves nothing at all.
UserSave commitUserSave(const Environment& env, const ComposeSaves& compose, const SaveRecord& record = {},
                        const SaveManner& manner = {});

// What commitUserSave would do, without the lock and without writing anything (nor
// finishing an interrupted save): the plans, and the files and keys that would change.
UserSave previewUserSave(const Environment& env, const ComposeSaves& compose);

// Under the lock of the user's var.ini, puts back the files of a save that was stopped
// between its first rename and its last (what every save does first). The snapshot's id
// in recovered ("" when there was nothing to finish), or why it could not be done.
std::optional<SaveError> finishInterruptedSave(const Environment& env, std::string& recovered);

struct RestoreResult {
    std::optional<SaveError> error;    // set: nothing was restored
    std::string snapshot;              // the restore's own snapshot (of the files it replaced)
    std::string recovered;             // as UserSave's
    std::vector<std::string> restored; // the files put back, in the snapshot's order
    std::vector<std::string> removed;  // the files removed (not there when the snapshot was taken)
};

// Puts back together the files of snapshot id of the user's history, under the lock, as a
// save replaces files (each through a temporary file, then the renames, then the folder
// synced); a file the snapshot says was not there is removed. The files it replaces are
// kept first as a snapshot of their own, so that a restore can be undone.
RestoreResult commitRestore(const Environment& env, std::string_view id, const SaveRecord& record);

// The message shown for a failed save, in the translator's language: what was and was not
// written, why, and what it means for the user, one line each.
std::string describe(const SaveError& error, const Translator& translate);

// ---- save rows: a module's save Part as a table -------------------------------------

// What the save asks of an open form.
class FormReader {
  public:
    virtual ~FormReader() = default;
    virtual std::string text(std::string_view control) const = 0;
    // Check box ticked, option button chosen, picker image shown (index-0 look).
    virtual bool chosen(std::string_view control) const = 0;
    virtual std::vector<std::string> listEntries(std::string_view control) const = 0;
};

enum class LineKind {
    Fixed,    // line = text; var.ini value = value
    Composed, // line = text + control's text + suffix; var.ini value = the control's text
    Quoted,   // line = text + '"' + escaped value + '"' + suffix; value = control's text, or
              // the row's value when it names no control
    List,     // line = listLine(text, entries of control); var.ini value = entries joined by ";"
    Comment,  // line = text; no var.ini write
};

struct SaveRow {
    std::string_view when; // "" always; "Name" when chosen; "!Name" when not chosen
    LineKind kind;
    std::string_view text; // whole line or prefix
    std::string_view control{};
    std::string_view suffix{};
    std::string_view iniKey{};
    std::string_view value{}; // fixed var.ini value (Fixed, constant Quoted)
};

// The value the plan's writes leave for key in var.ini (its last write of it), if it
// writes one.
std::optional<std::string> savedValue(const SavePlan& plan, std::string_view key);

// The controls of the rows that apply whose values composeSave would refuse (an unquoted
// line's value that does not read as a number), without composing the rest.
std::vector<std::string_view> refusedControls(std::span<const SaveRow> rows, const FormReader& form,
                                              char decimalSeparator);

// The lines and var.ini writes of the rows that apply, from the form's controls, and the
// values of unquoted lines that do not read as numbers with decimalSeparator.
SavePlan composeSave(const ModuleInfo& module, std::span<const SaveRow> rows, const FormReader& form,
                     char decimalSeparator);

} // namespace zarvel
