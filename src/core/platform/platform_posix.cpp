// Linux and other POSIX systems.
#include "core/platform/platform_shared.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <netpacket/packet.h>
#include <sys/fsuid.h>
#endif

extern char** environ;

namespace zarvel::platform {

char pathSeparator() {
    return '/';
}

std::vector<std::string> zarvelIniFolders() {
    if (const char* dir = std::getenv("ZARVEL_WINDIR"); dir && *dir)
        return {dir};
    // The user's own configuration first, then the system's, as the XDG Base Directory
    // rules order them.
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".config";
    std::vector<std::string> folders{base + "/zarvel"};
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    const std::string_view list = dirs && *dirs ? std::string_view(dirs) : std::string_view("/etc/xdg");
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t colon = std::min(list.find(':', at), list.size());
        std::string_view dir = list.substr(at, colon - at);
        while (dir.size() > 1 && dir.back() == '/')
            dir.remove_suffix(1);
        // Only absolute folders count: a relative one would depend on where the program runs.
        if (!dir.empty() && dir.front() == '/')
            folders.push_back((dir == "/" ? std::string() : std::string(dir)) + "/zarvel");
        at = colon + 1;
    }
    return folders;
}

std::string WindowsFolder() {
    const std::vector<std::string> folders = zarvelIniFolders();
    // The first folder where anything stands at zarvel.ini: one that cannot be read (a link
    // that leads nowhere included) is still the one, and is said so, rather than passed over
    // for another installation's.
    for (const std::string& folder : folders) {
        struct stat st {};
        if (::lstat((folder + "/zarvel.ini").c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR))
            return folder;
    }
    return folders.front(); // where a user's own zarvel.ini goes
}

std::filesystem::path toPath(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

namespace {

FailureKind kindOf(int error) {
    switch (error) {
    case EISDIR:
        return FailureKind::IsAFolder;
    case EACCES:
    case EPERM:
        return FailureKind::PermissionDenied;
    case EROFS:
        return FailureKind::ReadOnlyMedium;
    case ENOSPC:
    case EDQUOT:
        return FailureKind::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return FailureKind::PathNotFound;
    case EBUSY:
    case ETXTBSY:
        return FailureKind::InUse;
    default:
        return FailureKind::Other;
    }
}

std::string systemText(int error) {
    return detail::noteFailure(kindOf(error), std::strerror(error));
}

using detail::injected;
using detail::isTempSuffix;
using detail::tempPrefix;

bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Locks of the whole file of the kind that network file systems, and Samba for Windows
// clients, carry between machines (record locks, as Windows' LockFileEx becomes on a Linux
// server and under Wine), not flock's: on Linux held by the open file itself (released when
// it is closed, whatever else the process opens), elsewhere by the process.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
constexpr int kGetLock = F_OFD_GETLK;
#else
constexpr int kSetLock = F_SETLK;
constexpr int kGetLock = F_GETLK;
#endif

// Takes the lock at once, or fails with errno set (EAGAIN, EACCES: another holds it). A
// file open for reading only takes a shared lock, which still excludes every save's own.
bool lockWhole(int fd, bool forWriting) {
    struct flock lock {};
    lock.l_type = forWriting ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, kSetLock, &lock) == 0;
}

bool heldByAnother(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, kGetLock, &lock) != 0 || lock.l_type != F_UNLCK;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Other;
}

bool statReadOnly(const std::string& path, const struct stat& st) {
    // The owner's write bit is the read-only attribute; access() adds what keeps this
    // process from writing (another owner, a read-only mount). Root passes access()
    // whatever the bits say, hence both.
    return (st.st_mode & S_IWUSR) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

bool writeAll(int fd, const std::string& bytes, const std::string& path, int& error) {
    if ((error = injected("write", path)) != 0)
        return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Random bits for temporary names, from the system (a clock and the process number where
// it has none to give).
std::uint32_t arc4randomLike() {
    std::uint32_t value = 0;
    if (const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC); fd >= 0) {
        const bool got = ::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
        ::close(fd);
        if (got)
            return value;
    }
    static std::uint64_t seed = 0;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    seed = (seed ^ static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(::getpid()) << 32)) *
               6364136223846793005ULL +
           1442695040888963407ULL;
    return static_cast<std::uint32_t>(seed >> 32);
}

bool isDanglingLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

std::string detail::nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileInfo fileInfo(const std::string& utf8Path) {
    FileInfo info;
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0) {
        info.kind = isMissing(errno) ? FileKind::Missing : FileKind::Other;
        return info;
    }
    info.kind = kindOf(st.st_mode);
    if (info.kind == FileKind::Regular) {
        info.size = static_cast<std::uint64_t>(st.st_size);
        info.readOnly = statReadOnly(utf8Path, st);
    }
    return info;
}

FileKind fileKind(const std::string& utf8Path) {
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0)
        return isMissing(errno) ? FileKind::Missing : FileKind::Other;
    return kindOf(st.st_mode);
}

ReadResult readRegularFile(const std::string& utf8Path) {
    ReadResult result;
    // Look before opening: opening a FIFO for reading waits for a writer, and opening a
    // device may do something. The name itself first: nothing there (the common case of an
    // optional file) is said at once; a link is followed.
    struct stat st {};
    const bool named = ::lstat(utf8Path.c_str(), &st) == 0;
    if (!named || S_ISLNK(st.st_mode)) {
        const int nameError = errno;
        if (!named || ::stat(utf8Path.c_str(), &st) != 0) {
            const int error = named ? errno : nameError;
            result.status = isMissing(error) ? ReadStatus::Missing : ReadStatus::Failed;
            result.systemText = systemText(error);
            // A link that leads nowhere (a share gone offline) is there: it cannot be read.
            if (result.status == ReadStatus::Missing && named) {
                result.status = ReadStatus::Failed;
                result.systemText.clear();
                result.linkToMissingFile = true;
            }
            return result;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = ReadStatus::NotAFile;
        return result;
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        result.status = ReadStatus::TooLarge;
        result.size = static_cast<std::uint64_t>(st.st_size);
        return result;
    }
    // Without blocking, in case something else was put there meanwhile.
    int fd = -1;
    int openError = injected("read", utf8Path);
    if (openError == 0) {
        fd = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            openError = errno;
    }
    if (fd < 0) {
        result.status =
            isMissing(openError) && !isDanglingLink(utf8Path) ? ReadStatus::Missing : ReadStatus::Failed;
        result.systemText = systemText(openError);
        return result;
    }
    if (::fstat(fd, &st) != 0) {
        result.status = ReadStatus::Failed;
        result.systemText = systemText(errno);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        result.status = S_ISREG(st.st_mode) ? ReadStatus::TooLarge : ReadStatus::NotAFile;
        result.size = static_cast<std::uint64_t>(st.st_size);
        ::close(fd);
        return result;
    }
    // One read into a buffer of the file's size; a file that grows meanwhile is read on,
    // up to the limit. Once the buffer is full, the next read goes to a small probe, so
    // that a file of the size it said costs no larger buffer.
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t used = 0;
    char probe[512];
    for (;;) {
        const bool full = used == bytes.size();
        if (full && used >= kMaxFileBytes) {
            char one;
            const ssize_t more = ::read(fd, &one, 1);
            if (more > 0) {
                ::close(fd);
                result.status = ReadStatus::TooLarge;
                result.size = kMaxFileBytes + 1;
                return result;
            }
            break;
        }
        const std::size_t room = full ? std::min(sizeof probe, kMaxFileBytes - used) : bytes.size() - used;
        const ssize_t n = ::read(fd, full ? probe : bytes.data() + used, room);
        if (n > 0 && full) {
            // It grew meanwhile: read on, up to the limit.
            bytes.resize(std::min<std::size_t>(bytes.size() + 65536, kMaxFileBytes));
            std::copy(probe, probe + n, bytes.data() + used);
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            result.status = ReadStatus::Failed;
            result.systemText = systemText(error);
            return result;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(used);
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

bool isReadOnly(const std::string& utf8Path) {
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return statReadOnly(utf8Path, st);
}

std::optional<std::string> writeTarget(const std::string& utf8Path, Problem& reason) {
    std::string current = utf8Path;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            const int error = errno;
            if (isMissing(error) && hops == 0)
                return current; // a new file
            if (isMissing(error)) {
                reason = Problem(Cause::LinkToMissingFile, {utf8Path, current});
                return std::nullopt;
            }
            reason = systemText(error);
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            reason = systemText(n < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        current = !target.empty() && target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    reason = systemText(ELOOP);
    return std::nullopt;
}

void TempFile::close() {
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

void TempFile::drop() {
    if (!path_.empty())
        ::unlink(path_.c_str());
    path_.clear();
    close();
}

std::optional<TempFile> writeTempBeside(const std::string& target, const std::string& bytes,
                                        Problem& reason) {
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A new file gets the usual permissions (0666 less the umask, applied by the system);
    // a replacing one starts private and takes the old file's bits below.
    const mode_t mode = replacing ? 0600 : 0666;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int fd = -1;
    std::string path;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string suffix;
        std::uint32_t random = 0;
        for (int i = 0; i < 6; ++i) {
            if (i % 3 == 0)
                random = arc4randomLike();
            suffix += kLetters[random % 62];
            random /= 62;
        }
        path = folderOf(target) + "/" + tempPrefix(target) + suffix;
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST) {
            reason = systemText(errno);
            return std::nullopt;
        }
    }
    if (fd < 0) {
        reason = systemText(EEXIST);
        return std::nullopt;
    }
    TempFile temp(path, fd);
    // Held until the file is renamed or removed: a save that finds it locked leaves it.
    lockWhole(fd, true);

    int error = 0;
    if (!writeAll(fd, bytes, temp.path(), error)) {
        reason = systemText(error);
        return std::nullopt;
    }
    if (replacing) {
        // The replaced file's owner and permission bits: private settings stay private.
        // The owner first, since changing it clears the set-user-ID bits; a process that
        // may not give the file away keeps at least the group where it may. Bits that
        // cannot be set fail the save: the file would otherwise change who may read it.
        struct stat made {};
        if (::fstat(fd, &made) != 0) {
            reason = systemText(errno);
            return std::nullopt;
        }
        // An owner or a group that cannot be kept fails the save, as the bits do: the
        // file would otherwise change hands (the user could no longer save it, or its
        // group would lose it).
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            error = injected("fchown", temp.path());
            if (error == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0)
                error = errno;
            if (error != 0) {
                reason = Problem(Cause::OwnerNotKept, {systemText(error)});
                clearFailureKind(); // said as such, not as a plain "permission denied"
                return std::nullopt;
            }
        }
        error = injected("fchmod", temp.path());
        if (error == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
        if (error != 0) {
            reason = Problem(Cause::PermissionsNotKept, {systemText(error)});
            return std::nullopt;
        }
    }
    error = injected("fsync", temp.path());
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0) {
        reason = systemText(error);
        return std::nullopt;
    }
    return temp;
}

bool closeTemp(TempFile& temp, Problem& reason) {
    if (temp.handle_ < 0)
        return true;
    int error = injected("close", temp.path());
    if (::close(static_cast<int>(temp.handle_)) != 0 && error == 0)
        error = errno;
    temp.handle_ = -1;
    if (error != 0) {
        reason = systemText(error);
        return false;
    }
    return true;
}

bool replaceWith(TempFile& temp, const std::string& target, Problem& reason) {
    if (!closeTemp(temp, reason))
        return false;
    int error = injected("rename", target);
    if (error == 0 && ::rename(temp.path().c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        reason = systemText(error);
        return false;
    }
    temp.path_.clear(); // it is the target now
    return true;
}

void removeStaleTemps(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = tempPrefix(target);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix ||
            !isTempSuffix(name.substr(prefix.size())))
            continue;
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        // A save that is still running holds the lock of its file from the moment it makes
        // it (and makes it under the lock of var.ini, which this save holds too): a file
        // that nobody holds is a left-over, removed at once.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !heldByAnother(fd))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

bool syncFolderOf(const std::string& utf8Path, Problem& reason) {
    const std::string folder = folderOf(utf8Path);
    if (const int error = injected("syncFolder", folder); error != 0) {
        reason = systemText(error);
        return false;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = systemText(errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // Some file systems cannot sync a folder (EINVAL): their renames are not made durable
    // this way, and that is no failure of the save.
    const int error = synced ? 0 : errno;
    ::close(fd);
    if (!synced && error != EINVAL && error != EROFS) {
        reason = systemText(error);
        return false;
    }
    return true;
}

void FileLock::release() {
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_)); // drops the lock
    handle_ = -1;
}

std::optional<FileLock> lockFile(const std::string& utf8Path, std::chrono::milliseconds wait, Problem& reason,
                                 const LockWaiting* waiting, bool* cancelled) {
    if (const int error = injected("lock", utf8Path); error != 0) {
        reason = systemText(error);
        return std::nullopt;
    }
    // A lock file that another user made, and that this one may only read, still takes a
    // lock that excludes every save's own (a shared one).
    bool forWriting = true;
    const auto open = [&utf8Path, &forWriting] {
        forWriting = true;
        int fd =
            ::open(utf8Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            const int first = errno;
            fd = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
            forWriting = false;
            // No lock file, and none can be made: the reason is the first one (a read-only
            // folder or medium), not that there is none.
            if (fd < 0 && errno == ENOENT)
                errno = first;
        }
        return fd;
    };
    int fd = open();
    int error = fd < 0 ? errno : 0;
    // A lock file that this user may not even open (left by another account, mode 0600
    // or 000) would block his saves for good: in his folder he may put a new one in its
    // place.
    if (fd < 0 && error == EACCES && ::unlink(utf8Path.c_str()) == 0) {
        fd = open();
        error = fd < 0 ? errno : 0;
    }
    if (fd < 0) {
        reason = systemText(error);
        return std::nullopt;
    }
    FileLock lock(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = Problem(Cause::NotAnOrdinaryFile);
        return std::nullopt;
    }
    // Every account that saves in this folder takes the same lock for writing (users sharing
    // one var.ini): the lock file this account owns is writable by all. It holds nothing.
    if (forWriting && st.st_uid == ::geteuid() && (st.st_mode & 0777) != 0666 && st.st_nlink == 1)
        ::fchmod(fd, 0666);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (lockWhole(fd, forWriting))
            return lock;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            reason = systemText(errno);
            return std::nullopt;
        }
        if (waiting && *waiting) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            if (!(*waiting)(waited)) {
                if (cancelled)
                    *cancelled = true;
                reason = Problem(Cause::LockHeldGivenUp);
                return std::nullopt;
            }
        } else if (std::chrono::steady_clock::now() >= deadline) {
            reason = Problem(Cause::LockHeldTooLong, {std::to_string(wait.count() / 1000)});
            return std::nullopt;
        }
        const timespec ts{0, static_cast<long>(std::chrono::nanoseconds(pause).count())};
        ::nanosleep(&ts, nullptr);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

void removeQuietly(const std::string& utf8Path) {
    ::unlink(utf8Path.c_str());
}

bool runsPrivileged() {
    return ::geteuid() == 0;
}

OwnerRights::OwnerRights(const std::string& utf8Folder, Problem& problem) {
    if (!runsPrivileged())
        return;
    // The folder itself, not what a link of that name leads to ("link/" would follow it).
    std::string folder = utf8Folder;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        problem = Problem(Cause::FolderOwnerUnknown, {utf8Folder, systemText(errno)});
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        problem = Problem(Cause::FolderIsALink, {utf8Folder});
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        problem = Problem(Cause::NotAFolder, {utf8Folder});
        return;
    }
    if (st.st_uid == 0) {
        // The administrator's own folder: his rights stay, unless another account may
        // write there, and so choose what a name in it leads to (as logrotate refuses).
        if (st.st_mode & (S_IWGRP | S_IWOTH))
            problem = Problem(Cause::FolderWritableByOthers, {utf8Folder});
        return;
    }
#ifdef __linux__
    // The user's own groups in place of the administrator's: a file that root's groups may
    // read and the user may not is not read for him. The owner's groups from the account
    // database, with the folder's group; an owner without an account has the folder's.
    std::vector<gid_t> groups;
    {
        const passwd* account = ::getpwuid(st.st_uid);
        int count = 64;
        groups.resize(static_cast<std::size_t>(count));
        if (account && account->pw_name &&
            ::getgrouplist(account->pw_name, st.st_gid, groups.data(), &count) < 0 && count > 64) {
            groups.resize(static_cast<std::size_t>(count));
            ::getgrouplist(account->pw_name, st.st_gid, groups.data(), &count);
        }
        if (!account || count < 1) {
            count = 1;
            groups[0] = st.st_gid;
        }
        groups.resize(static_cast<std::size_t>(std::max(count, 1)));
    }
    const int previousCount = ::getgroups(0, nullptr);
    previousGroups_.resize(static_cast<std::size_t>(std::max(previousCount, 0)));
    if (previousCount < 0 || ::getgroups(previousCount, previousGroups_.data()) != previousCount ||
        ::setgroups(groups.size(), groups.data()) != 0) {
        problem = Problem(Cause::OwnerRightsRefused, {utf8Folder});
        previousGroups_.clear();
        return;
    }
    groupsChanged_ = true;
    // The group first: the user's rights do not include changing it back.
    previousGroup_ = ::setfsgid(st.st_gid);
    previousUser_ = ::setfsuid(st.st_uid);
    // setfsuid says nothing of a failure: the current value, asked with an invalid one.
    if (::setfsuid(static_cast<uid_t>(-1)) != static_cast<int>(st.st_uid) ||
        ::setfsgid(static_cast<gid_t>(-1)) != static_cast<int>(st.st_gid)) {
        problem = Problem(Cause::OwnerRightsRefused, {utf8Folder});
        ::setfsuid(static_cast<uid_t>(previousUser_));
        ::setfsgid(static_cast<gid_t>(previousGroup_));
        previousUser_ = previousGroup_ = -1;
        ::setgroups(previousGroups_.size(), previousGroups_.data());
        groupsChanged_ = false;
    }
#else
    problem = Problem(Cause::OwnerRightsRefused, {utf8Folder});
#endif
}

OwnerRights::~OwnerRights() {
#ifdef __linux__
    if (previousUser_ >= 0)
        ::setfsuid(static_cast<uid_t>(previousUser_));
    if (previousGroup_ >= 0)
        ::setfsgid(static_cast<gid_t>(previousGroup_));
    if (groupsChanged_)
        ::setgroups(previousGroups_.size(), previousGroups_.data());
#endif
}

std::array<std::uint8_t, 6> adapterAddress() {
    std::array<std::uint8_t, 6> address{};
#ifdef __linux__
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return address;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        if (ll->sll_halen != 6)
            continue;
        std::memcpy(address.data(), ll->sll_addr, 6);
        break;
    }
    ::freeifaddrs(list);
#endif
    return address;
}

std::string systemInfoProgram() {
    for (const char* candidate : {"/usr/bin/hardinfo", "/usr/bin/hardinfo2"})
        if (::access(candidate, X_OK) == 0)
            return candidate;
    return {};
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> args;
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

} // namespace zarvel::platform

namespace zarvel::platform {

void hideFile(const std::string&) {}

std::string accountName() {
    // The real user: the one who ran the command, whoever's rights it acts with.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        return entry->pw_name;
    return std::to_string(::getuid());
}

std::string machineName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string messagesLanguage() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    // language[_territory][.codeset][@modifier]
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX" || language.size() < 2 || language.size() > 3)
        return {};
    std::string lower;
    for (const char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return {};
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace zarvel::platform

namespace zarvel::platform {

bool hardLink(const std::string& from, const std::string& to) {
    if (injected("write", to) != 0)
        return false;
    return ::link(from.c_str(), to.c_str()) == 0;
}

} // namespace zarvel::platform

namespace zarvel::platform {

bool onReadOnlyMedium(const std::string& utf8Path) {
    struct statvfs fs {};
    // The file, or the folder it would be made in.
    return (::statvfs(utf8Path.c_str(), &fs) == 0 || ::statvfs(folderOf(utf8Path).c_str(), &fs) == 0) &&
           (fs.f_flag & ST_RDONLY);
}

bool pathTooLong(const std::string& utf8Path) {
    struct stat st {};
    return utf8Path.size() >= PATH_MAX || (::lstat(utf8Path.c_str(), &st) != 0 && errno == ENAMETOOLONG);
}

} // namespace zarvel::platform

namespace zarvel::platform {

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t n = ::write(fd, data + sent, size - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// A child process at its share of the works: first, first + stride, ... below count.
struct WorkChild {
    pid_t pid = -1;
    int fd = -1;          // the pipe it writes its texts to
    std::size_t next = 0; // the work whose text comes next
    std::string got;      // what came of that text so far
    std::chrono::steady_clock::time_point deadline;
};

// The child's side: each text after its size (eight bytes, in this machine's order), in one
// write.
[[noreturn]] void answerEach(int fd, std::size_t first, std::size_t stride, std::size_t count,
                             const std::function<std::string(std::size_t)>& work) {
    std::string framed;
    for (std::size_t i = first; i < count; i += stride) {
        const std::string bytes = work(i);
        const std::uint64_t size = bytes.size();
        framed.assign(reinterpret_cast<const char*>(&size), sizeof size);
        framed += bytes;
        if (!writeAll(fd, framed.data(), framed.size()))
            ::_exit(1);
    }
    ::_exit(0);
}

// Collects the children killed whose end the system has already seen; true when none is left.
bool reapKilled(std::vector<pid_t>& killed) {
    std::erase_if(killed, [](pid_t pid) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        return got == pid || (got < 0 && errno != EINTR);
    });
    return killed.empty();
}

} // namespace

std::size_t usableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
#endif
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

void runEachAnswering(std::size_t count, const std::function<std::string(std::size_t)>& work,
                      std::chrono::milliseconds limit,
                      const std::function<void(std::size_t, std::optional<std::string>, bool)>& done,
                      std::size_t processes) {
    using Clock = std::chrono::steady_clock;
    // Child k takes works k, k + stride, ...; a child lost is followed by one that takes its
    // works after the one it lost.
    const std::size_t stride = std::clamp<std::size_t>(processes, 1, std::max<std::size_t>(count, 1));
    struct Outcome {
        bool known = false;
        bool answered = true;
        std::optional<std::string> text;
    };
    std::vector<Outcome> outcomes(count);
    std::size_t handed = 0;
    const auto handOver = [&] {
        for (; handed < count && outcomes[handed].known; ++handed) {
            Outcome& o = outcomes[handed];
            done(handed, std::move(o.text), o.answered);
            o.text.reset();
        }
    };
    const auto settle = [&outcomes](std::size_t i, std::optional<std::string> text, bool answered) {
        outcomes[i].known = true;
        outcomes[i].answered = answered;
        outcomes[i].text = std::move(text);
    };
    std::vector<std::size_t> toStart; // the first works of the children yet to be started
    for (std::size_t k = 0; k < stride && k < count; ++k)
        toStart.push_back(k);
    std::vector<WorkChild> children;
    std::vector<pid_t> killed; // not yet seen ended: a process stuck in the system stays behind
    std::vector<pollfd> ready;
    while (handed < count && (!toStart.empty() || !children.empty())) {
        while (!toStart.empty()) {
            const std::size_t first = toStart.front();
            int fds[2] = {-1, -1};
            const pid_t child = ::pipe(fds) == 0 ? ::fork() : -1;
            if (child < 0) {
                if (fds[0] >= 0) {
                    ::close(fds[0]);
                    ::close(fds[1]);
                }
                break;
            }
            if (child == 0) {
                ::close(fds[0]);
                for (const WorkChild& other : children)
                    ::close(other.fd);
                answerEach(fds[1], first, stride, count, work);
            }
            ::close(fds[1]);
            children.push_back({child, fds[0], first, {}, Clock::now() + limit});
            toStart.erase(toStart.begin());
        }
        if (children.empty()) {
            // No process can be made: the works of the next child to start are done here, one
            // after the other.
            const std::size_t first = toStart.front();
            toStart.erase(toStart.begin());
            for (std::size_t i = first; i < count; i += stride) {
                settle(i, work(i), true);
                handOver();
            }
            continue;
        }
        auto now = Clock::now();
        auto wait = std::chrono::milliseconds(60'000);
        ready.clear();
        for (const WorkChild& c : children) {
            wait = std::min(wait, std::max(std::chrono::ceil<std::chrono::milliseconds>(c.deadline - now),
                                           std::chrono::milliseconds(0)));
            ready.push_back({c.fd, POLLIN, 0});
        }
        const int polled = ::poll(ready.data(), ready.size(), static_cast<int>(wait.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        now = Clock::now();
        std::vector<WorkChild> still;
        for (std::size_t k = 0; k < children.size(); ++k) {
            WorkChild& c = children[k];
            bool ended = false;
            bool lost = polled < 0; // the pipes can no longer be watched
            if (!lost && ready[k].revents != 0) {
                char buffer[65536];
                const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
                if (n > 0)
                    c.got.append(buffer, static_cast<std::size_t>(n));
                else if (n == 0 || errno != EINTR)
                    ended = true;
            } else if (now >= c.deadline) {
                lost = true;
            }
            // Every whole text received so far.
            std::size_t taken = 0;
            while (c.next < count && c.got.size() - taken >= sizeof(std::uint64_t)) {
                std::uint64_t size = 0;
                std::memcpy(&size, c.got.data() + taken, sizeof size);
                if (c.got.size() - taken - sizeof size < size)
                    break;
                settle(c.next, c.got.substr(taken + sizeof size, size), true);
                c.next += stride;
                taken += sizeof size + size;
                c.deadline = now + limit;
            }
            c.got.erase(0, taken); // once for every read, not once for every text
            if (c.next < count && !ended && !lost) {
                still.push_back(std::move(c));
                continue;
            }
            ::close(c.fd);
            int status = 0;
            if (c.next < count && lost) {
                ::kill(c.pid, SIGKILL);
                if (::waitpid(c.pid, &status, WNOHANG) != c.pid)
                    killed.push_back(c.pid);
                settle(c.next, std::nullopt, false);
            } else {
                ::waitpid(c.pid, &status, 0);
                if (c.next < count)
                    settle(c.next, std::nullopt, true); // the child ended in the middle of this work
            }
            if (c.next < count && c.next + stride < count)
                toStart.push_back(c.next + stride);
        }
        children = std::move(still);
        handOver();
        reapKilled(killed);
    }
    // The children killed are given a moment to end, so that none stays behind unseen.
    for (int tries = 0; tries < 200 && !reapKilled(killed); ++tries) {
        const timespec ts{0, 1'000'000};
        ::nanosleep(&ts, nullptr);
    }
}

} // namespace zarvel::platform
