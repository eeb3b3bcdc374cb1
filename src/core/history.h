#pragma once
// The history of a user's saves: before his files are replaced, the ones replaced are kept
// together as one snapshot, with when, who, which command and which keys changed, in a
// hidden folder of the program's own in his user folder. The add-on never reads it.
//
//   <user folder>/.zarvel-history/<id>/record.txt   what the snapshot is (see below)
//   <user folder>/.zarvel-history/<id>/<file>       var.ini and the LISP files, as they were
//
// An id is the snapshot's time in UTC, to the millisecond, and four letters of its own
// ("20270104-123456.789-k3f9"): ids sort as the snapshots were taken. The history is
// bounded in count and in bytes; the oldest snapshots go first, the newest always stays.
#include "core/environment.h"
#include "core/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

constexpr const char* kHistoryFolderName = ".zarvel-history";
constexpr const char* kSnapshotRecordName = "record.txt";

// One key of var.ini that a save changed: its value before and after (nothing: absent).
struct KeyChange {
    std::string section;
    std::string key;
    std::optional<std::string> before;
    std::optional<std::string> after;
};

// A file a snapshot keeps: its name in the user folder, and whether it was there.
struct KeptFile {
    std::string name;
    bool present = false;
};

struct Snapshot {
    std::string id;
    std::string time;    // "2027-01-04T12:34:56.789Z"
    std::string account; // who ran the command
    std::string machine;
    std::string command; // what made the save: "OK VGene", "zarvel-vars --write VArm", ...
    std::vector<KeptFile> files;
    std::vector<KeyChange> changes;
    std::uint64_t bytes = 0; // the snapshot's size on disk
    bool damaged = false;    // its record could not be read whole: it cannot be restored
};

// What the history keeps at most: [Historique] of zarvel.ini, Nombre (snapshots) and Mo
// (mebibytes), 100 snapshots and 20 MiB a user where they are not set, or not a whole
// number of at least 1.
struct HistoryLimits {
    std::size_t count = 100;
    std::uint64_t bytes = std::uint64_t{20} << 20;
};
HistoryLimits historyLimits(const Environment& env);

// UserFolder(env) + separator + kHistoryFolderName.
std::string historyFolder(const Environment& env);

// The keys whose values differ between two var.ini texts (their bytes), section by
// section in the order of the new file, then those only the old one has.
std::vector<KeyChange> changedKeys(const std::string& before, const std::string& after);

// What made a save, for its snapshot.
struct SaveRecord {
    std::string command;
    // LISP files of other modules that the snapshot keeps too, so that a restore puts back
    // a set of files that agree with each other (the save's own LISP files are always kept).
    std::vector<std::string> alsoKeep{};
    // The decimal separator of the workstation whose window saved (its OK): kept beside the
    // user's files (kWorkstationFileName) for the command line run elsewhere.
    std::optional<char> workstationSeparator{};
};

// A snapshot about to be taken: the files as they are now (nothing: not there).
struct SnapshotContent {
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    std::vector<KeyChange> changes;
    // Files about to be replaced by a rename, kept by a hard link to the file itself where the
    // system allows it (their entry in files is then not written again): name, path.
    std::vector<std::pair<std::string, std::string>> linked{};
};

// Writes the snapshot into the user's history: every file and the record flushed to the
// disk, in a temporary folder renamed into place. Its id, or nothing with reason set (and
// nothing left behind).
std::optional<std::string> takeSnapshot(const Environment& env, const SaveRecord& record,
                                        const SnapshotContent& content, Problem& reason);

// A save under way: the snapshot of the files it is replacing, named in the history's
// "pending" file from before its first rename to after its last. A save that finds one
// there left by a save that was stopped puts the snapshot's files back first.
bool markPending(const Environment& env, const std::string& id, Problem& reason);
void clearPending(const Environment& env);
std::optional<std::string> pendingSnapshot(const Environment& env);

// Drops the oldest snapshots beyond the limits (never the newest), and what an interrupted
// snapshot left behind. Called with the save's lock held.
void pruneHistory(const Environment& env, const HistoryLimits& limits);

// The user's snapshots, newest first. A history folder that cannot be read gives what it
// could, with problem set.
std::vector<Snapshot> listSnapshots(const Environment& env, Problem& problem);

// One snapshot by its id (one of listSnapshots' ids; any other text finds nothing).
std::optional<Snapshot> findSnapshot(const Environment& env, std::string_view id);

// The bytes a snapshot keeps of one of its files that was present, or nothing.
std::optional<std::string> snapshotFile(const Environment& env, const Snapshot& snapshot,
                                        const std::string& name);

} // namespace zarvel
