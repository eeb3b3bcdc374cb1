#pragma once
// Everything that differs between Windows and other systems, behind plain functions.
#include "core/messages.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvel::platform {

// "\" on Windows, "/" elsewhere.
char pathSeparator();

// The folders where zarvel.ini is looked for, in order, no trailing separator: the folder
// named by $ZARVEL_WINDIR alone when it is set (on Windows too, so that tests and demos can
// point elsewhere); else on Windows the Windows folder; elsewhere the user's own,
// $XDG_CONFIG_HOME/zarvel (else ~/.config/zarvel), then the system's, "zarvel" in each
// absolute folder of $XDG_CONFIG_DIRS (colon-separated; /etc/xdg when unset or empty).
std::vector<std::string> zarvelIniFolders();

// The folder that holds zarvel.ini: the first of zarvelIniFolders where anything stands at
// zarvel.ini (a file that cannot be read too), else the first of them.
std::string WindowsFolder();

// A UTF-8 path text as a filesystem path.
std::filesystem::path toPath(const std::string& utf8);

// The program reads no file larger than this: a var.ini, a zarvel.ini or a legend file
// is some hundred kilobytes at most, and a larger one is refused before it is read.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{64} << 20; // 64 MiB

enum class FileKind {
    Missing, // nothing there (or a link that leads nowhere)
    Regular,
    Folder,
    Other, // a FIFO, a device, a socket, or something that cannot be looked at
};

struct FileInfo {
    FileKind kind = FileKind::Missing;
    std::uint64_t size = 0; // Regular only
    bool readOnly = false;  // Regular only: see isReadOnly
};

// What stands at a path, links followed.
FileInfo fileInfo(const std::string& utf8Path);
// Only its kind (no look at the rights to write it).
FileKind fileKind(const std::string& utf8Path);

enum class ReadStatus { Ok, Missing, NotAFile, TooLarge, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;              // Ok only
    std::string systemText;         // the system's words for Failed
    bool linkToMissingFile = false; // Failed: a symbolic link that leads nowhere
    std::uint64_t size = 0;         // TooLarge: the size found
};

// Reads a regular file of at most kMaxFileBytes, links followed. Anything else (a folder,
// a FIFO, a device) is NotAFile and is never read: nothing here waits on a writer that
// does not come. The memory used is the file's size. Missing means that nothing stands
// at the path, not even a link: a link that leads nowhere, or round in a circle, is
// Failed.
ReadResult readRegularFile(const std::string& utf8Path);

// The whole file, or nothing when readRegularFile does not give it.
std::optional<std::string> readFile(const std::string& utf8Path);

bool fileExists(const std::string& utf8Path);

// True when the file exists and may not be written: its owner may not write it
// (read-only attribute), or this process may not.
bool isReadOnly(const std::string& utf8Path);

// The file a write to path replaces: path itself, or the file its symbolic links lead
// to (so that a link stays a link and its target is the file that changes). Nothing,
// with reason set, when the links go round in a circle or lead to a missing file.
std::optional<std::string> writeTarget(const std::string& utf8Path, Problem& reason);

// A temporary file written beside the file it is to replace, named "." + the target's
// name + ".zarvel-tmp-" + six letters or digits (a name no user gives a file). It stays open
// (and, on POSIX, locked) until it replaces its target, so that no other save takes it
// for a left-over; dropped without replacing anything, it is removed.
class TempFile {
  public:
    TempFile() = default;
    TempFile(std::string path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}
    TempFile(TempFile&& other) noexcept { *this = std::move(other); }
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const std::string& path() const { return path_; }

  private:
    friend bool closeTemp(TempFile& temp, Problem& reason);
    friend bool replaceWith(TempFile& temp, const std::string& target, Problem& reason);
    void close(); // keeps the file
    void drop();  // removes the file, if it is still the temporary one, and closes it

    std::string path_;
    std::intptr_t handle_ = -1;
};

// Writes bytes to a new temporary file in the folder of target (a writeTarget result),
// flushed to the disk. The file takes target's owner, group and permission bits (one that
// cannot be kept is a failure: the file would otherwise change hands or change who may
// read it); without a target it gets the usual permissions of a new file. On failure sets reason
// and leaves nothing behind.
std::optional<TempFile> writeTempBeside(const std::string& target, const std::string& bytes, Problem& reason);

// Closes temp: a failed close is a failed write (a network folder reports it there). On
// failure sets reason; temp is then still there, and removed when it is dropped.
bool closeTemp(TempFile& temp, Problem& reason);

// Renames temp over target (replacing it), closing it first where closeTemp has not. On
// failure sets reason; temp is then still there, and removed when it is dropped.
bool replaceWith(TempFile& temp, const std::string& target, Problem& reason);

// Removes the temporary files that an interrupted save left beside target: names of
// this program's pattern only (see TempFile), not held by a save still running (POSIX:
// at once; Windows: untouched for a minute).
void removeStaleTemps(const std::string& target);

// Makes renames in the folder of file survive a power cut (POSIX: the folder is synced;
// Windows renames write through already). False, with reason set, when it could not be
// done.
bool syncFolderOf(const std::string& utf8Path, Problem& reason);

// An exclusive lock on a lock file (POSIX: a record lock of the whole file, fcntl, of the
// kind NFS and Samba carry between clients; Windows: LockFileEx), held until the
// object goes. Saves of one user folder hold the lock of its lock file from reading
// var.ini to their last rename, so that two saves at once each keep the other's changes.
class FileLock {
  public:
    FileLock() = default;
    explicit FileLock(std::intptr_t handle) : handle_(handle) {}
    FileLock(FileLock&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept {
        if (this != &other) {
            release();
            handle_ = other.handle_;
            other.handle_ = -1;
        }
        return *this;
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }

  private:
    void release(); // each system's own: closing the handle drops the lock
    std::intptr_t handle_ = -1;
};

// While a lock is held by another: called every few tens of milliseconds with the time
// waited so far; false gives up.
using LockWaiting = std::function<bool(std::chrono::milliseconds waited)>;

// Locks the file at path (created, empty, when it is not there), waiting at most wait
// while another holds it; with waiting, as long as waiting says (cancelled is then set
// when it gave up). Nothing, with reason set, when it cannot be opened or stays held.
std::optional<FileLock> lockFile(const std::string& utf8Path, std::chrono::milliseconds wait, Problem& reason,
                                 const LockWaiting* waiting = nullptr, bool* cancelled = nullptr);

void removeQuietly(const std::string& utf8Path);

// Whether path stands on a file system or medium that takes no writes (mounted read-only,
// write-protected).
bool onReadOnlyMedium(const std::string& utf8Path);

// Whether the system refuses path for its length (a name or the whole path too long).
bool pathTooLong(const std::string& utf8Path);

// True when this process has more rights on files than their owners (root on POSIX).
bool runsPrivileged();

// While it lives, a privileged process acts on the files of folder with the rights of the
// folder's owner (Linux: its file-system user and group become the folder's owner and
// group): what it reads, creates or replaces there is what the owner himself could, a
// link he planted to a file he may not write is not written through, and every file it
// creates is his, with the folder's group. Nothing changes for a process without such
// rights. problem is set, and nothing changed, for a folder that is a link or whose owner
// cannot be determined.
class OwnerRights {
  public:
    OwnerRights(const std::string& utf8Folder, Problem& problem);
    ~OwnerRights();
    OwnerRights(const OwnerRights&) = delete;
    OwnerRights& operator=(const OwnerRights&) = delete;

  private:
    long previousUser_ = -1;
    long previousGroup_ = -1;
    std::vector<unsigned> previousGroups_; // the supplementary groups before (POSIX)
    bool groupsChanged_ = false;
};

// What the last failure this thread met in a file operation of this file was, as far as
// the system said (set wherever a reason is taken from a system error): each has its own
// phrase for the user; Other shows the system's own words.
enum class FailureKind {
    Other,
    IsAFolder,        // a folder stands where the file goes
    PermissionDenied, // permission refused (or a read-only file)
    ReadOnlyMedium,   // a file system or medium that takes no writes
    DiskFull,         // no space left (or the user's quota)
    PathNotFound,     // a folder of the path is missing
    InUse,            // the file is held by another program
};
FailureKind lastFailureKind();
void clearFailureKind();
// The kind of the failure whose system text reason carries (a reason a platform function
// gave), or Other when reason does not come from the last failure.
FailureKind failureKindOf(const Problem& reason);

// Tests: called before each file operation of a save ("read", "write", "fchown", "fchmod",
// "fsync", "close", "rename", "syncFolder", "lock") with the path it concerns; a non-zero
// result is the system error number that the operation then fails with.
using FaultHook = int (*)(const char* operation, const std::string& path);
inline FaultHook& faultHookForTest() {
    static FaultHook hook = nullptr;
    return hook;
}

// Gives the file at from a second name, to (a hard link); false where the system or the
// file system cannot (nothing is made then). Windows: never, so that a file replaced
// there in place keeps no second name.
bool hardLink(const std::string& from, const std::string& to);

// Hides a file or folder from the usual listings (Windows: the hidden attribute; elsewhere a
// name that starts with a point is hidden already, and nothing is done).
void hideFile(const std::string& utf8Path);

// The account this program runs under ("" when it cannot be told), and the machine's name.
std::string accountName();
std::string machineName();

// The language the person running this program reads, as a lower-case ISO 639 code ("fr",
// "de"), or "" when the system does not say: on Windows the user interface language; on
// POSIX the messages locale (LC_ALL, else LC_MESSAGES, else LANG; "C" and "POSIX" say none).
std::string messagesLanguage();

// Runs work(0) .. work(count - 1), as an --all-users run does its users, and gives each
// one's text to done(i, text, answered), always here and in the works' order, as they come.
// On POSIX the works run in up to processes child processes at once (0 counts as 1), each
// taking every processes-th work in turn (the first work 0, the second work 1, ...), whose
// texts come back through a pipe: a work that gives nothing within limit of its child's
// previous text has its child killed and is done with answered false; one whose child ended
// without giving its text is done with nothing; the works of that child after it go on in a
// new one. Where the system has no fork (Windows), each work runs here, in order, without
// the limit.
void runEachAnswering(std::size_t count, const std::function<std::string(std::size_t)>& work,
                      std::chrono::milliseconds limit,
                      const std::function<void(std::size_t, std::optional<std::string>, bool answered)>& done,
                      std::size_t processes = 1);

// How many processors this process may run on (its affinity where the system says it), at
// least 1.
std::size_t usableProcessors();

// The hardware address of the first non-loopback network adapter, or zeros.
std::array<std::uint8_t, 6> adapterAddress();

// The system-information program of this platform, or "" when there is none.
std::string systemInfoProgram();

// Starts a program without a shell and without waiting for it.
bool startProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace zarvel::platform
