// Windows.
#include "core/platform/platform_shared.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <iphlpapi.h>
#include <windows.h>

namespace zarvel::platform {
namespace {

// Serves the program's file, lock, process and system-information requests through the Win32 API.
// Paths and texts are UTF-8 outside and pass through wide and narrow at the API boundary. A
// replacing save has a set order: writeTarget resolves links, writeTempBeside writes and flushes a
// temporary file in the same folder, closeTemp ends its unshared hold, and replaceWith puts it in
// place. Failure texts come from errorText or errnoText, which hand a FailureKind to
// detail::noteFailure. Between steps the state is the TempFile's handle_ and path_: -1 and an
// empty path mean nothing is left to close or delete.
std::wstring wide(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// The first call measures, the second fills. An explicit length is passed, so n counts no
// terminator and the string holds exactly the converted bytes. Empty input returns early because
// the API treats a zero length as an error.
std::string narrow(const std::wstring& w) {
    if (w.empty())
        return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// Declared ahead because lastError needs it before kindOf, on which it is built, is defined.
std::string errorText(DWORD error);

std::string lastError() {
    return errorText(GetLastError());
}

} // namespace

char pathSeparator() {
    return '\\';
}

std::string WindowsFolder() {
    if (const wchar_t* dir = _wgetenv(L"ZARVEL_WINDIR"); dir && *dir)
        return narrow(dir);
    wchar_t buffer[145];
    // On success n excludes the terminator; when the buffer is too small it is the size needed.
    // Both 0 and a value of 145 or more therefore mean that the buffer holds no usable path.
    const UINT n = GetWindowsDirectoryW(buffer, 145);
    if (n == 0 || n >= 145)
        return {};
    return narrow(std::wstring(buffer, n));
}

std::vector<std::string> zarvelIniFolders() {
    return {WindowsFolder()};
}

// Goes through wide because a path built from a narrow string would be read in the Windows code
// page, not as UTF-8, and accented names would change.
std::filesystem::path toPath(const std::string& utf8) {
    return std::filesystem::path(wide(utf8));
}

namespace {

using detail::injected;
using detail::isTempSuffix;
using detail::tempPrefix;

FailureKind kindOf(DWORD error) {
    switch (error) {
    case ERROR_DIRECTORY:
        return FailureKind::IsAFolder;
    case ERROR_ACCESS_DENIED:
        return FailureKind::PermissionDenied;
    case ERROR_WRITE_PROTECT:
        return FailureKind::ReadOnlyMedium;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FailureKind::DiskFull;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        return FailureKind::PathNotFound;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FailureKind::InUse;
    default:
        return FailureKind::Other;
    }
}

std::string errorText(DWORD error) {
    return detail::noteFailure(kindOf(error), std::system_category().message(static_cast<int>(error)));
}

// A C library error number (a test's injected fault, a failed _commit).
std::string errnoText(int error) {
    FailureKind kind = FailureKind::Other;
    switch (error) {
    case EISDIR:
        kind = FailureKind::IsAFolder;
        break;
    case EACCES:
    case EPERM:
        kind = FailureKind::PermissionDenied;
        break;
    case EROFS:
        kind = FailureKind::ReadOnlyMedium;
        break;
    case ENOSPC:
        kind = FailureKind::DiskFull;
        break;
    case ENOENT:
    case ENOTDIR:
        kind = FailureKind::PathNotFound;
        break;
    case EBUSY:
        kind = FailureKind::InUse;
        break;
    default:
        kind = FailureKind::Other;
        break;
    }
    // Uses generic_category since errno values are not Windows error codes; errorText uses
    // system_category for those. Mixing the two would give the text of an unrelated error.
    return detail::noteFailure(kind, std::generic_category().message(error));
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Both separators count, since Windows accepts either. "C:\a\b.lsp" gives "C:\a", and a bare
// "b.lsp" gives ".", so that a caller can append "\" and a name in both cases.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Opens what stands at path without reading it (links followed; folders too).
HANDLE openForInfo(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder. Full sharing keeps the
    // look from disturbing other programs. The caller must close the handle.
    return CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A link (or other reparse point) stands at path itself, whatever it leads to.
bool isLinkItself(const std::string& path) {
    // GetFileAttributesW reports on the link and not on its target, so a link whose target is gone
    // still counts here, while openForInfo fails on it as missing.
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}
// File times count in units of 100 nanoseconds, 10,000,000 to the second, so this is 600,000,000
// units, or one minute.
constexpr ULONGLONG kStaleHundredNanoseconds = 60ULL * 10'000'000ULL;

} // namespace

std::string detail::nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Size and readOnly are filled in for a regular file and otherwise keep their defaults. Links are
// followed, so a link to nowhere is reported as Missing; readRegularFile tells that case apart
// with isLinkItself.
FileInfo fileInfo(const std::string& utf8Path) {
    FileInfo info;
    HANDLE h = openForInfo(utf8Path);
    if (h == INVALID_HANDLE_VALUE) {
        info.kind = isMissing(GetLastError()) ? FileKind::Missing : FileKind::Other;
        return info;
    }
    BY_HANDLE_FILE_INFORMATION data{};
    const DWORD type = GetFileType(h);
    if (!GetFileInformationByHandle(h, &data)) {
        info.kind = FileKind::Other;
    } else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        info.kind = FileKind::Folder;
    } else if (type != FILE_TYPE_DISK) {
        info.kind = FileKind::Other;
    } else {
        info.kind = FileKind::Regular;
        // The size comes in two 32-bit halves. High 1 and low 5 give 4,294,967,301; without the
        // cast before the shift the high half would be lost.
        info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        info.readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    }
    CloseHandle(h);
    return info;
}

FileKind fileKind(const std::string& utf8Path) {
    return fileInfo(utf8Path).kind;
}

// Checks by path first, then repeats the type and size checks on the opened handle, since the file
// can be replaced or grow between the two. The size limit is applied a third time while reading.
// Bytes are handed over only with status Ok, so a read that fails midway yields no partial
// content.
ReadResult readRegularFile(const std::string& utf8Path) {
    ReadResult result;
    const FileInfo info = fileInfo(utf8Path);
    if (info.kind == FileKind::Missing) {
        // A link that leads nowhere (a share gone offline) is there: it cannot be read.
        if (isLinkItself(utf8Path)) {
            result.status = ReadStatus::Failed;
            result.systemText.clear();
            result.linkToMissingFile = true;
        } else {
            result.status = ReadStatus::Missing;
        }
        return result;
    }
    if (info.kind != FileKind::Regular) {
        result.status = ReadStatus::NotAFile;
        return result;
    }
    if (info.size > kMaxFileBytes) {
        result.status = ReadStatus::TooLarge;
        result.size = info.size;
        return result;
    }
    if (const int error = injected("read", utf8Path); error != 0) {
        result.status = ReadStatus::Failed;
        result.systemText = errnoText(error);
        return result;
    }
    HANDLE h = CreateFileW(wide(utf8Path).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Taken before isLinkItself runs, whose own system call could overwrite the last error. A
        // file deleted since the first look becomes Missing, while a link whose target has
        // vanished becomes Failed.
        const DWORD error = GetLastError();
        result.status =
            isMissing(error) && !isLinkItself(utf8Path) ? ReadStatus::Missing : ReadStatus::Failed;
        result.systemText = errorText(error);
        return result;
    }
    LARGE_INTEGER size{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
        CloseHandle(h);
        result.status = ReadStatus::NotAFile;
        return result;
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > kMaxFileBytes) {
        CloseHandle(h);
        result.status = ReadStatus::TooLarge;
        result.size = static_cast<std::uint64_t>(size.QuadPart);
        return result;
    }
    // Once the buffer is full, the next read goes to a small probe, so that a file of the
    // size it said costs no larger buffer; a file that grows meanwhile is read on.
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t used = 0;
    char probe[512];
    // For a file of 1000 bytes the first read fills the buffer, the next goes to probe, returns 0
    // and ends the loop. If 100 bytes were appended meanwhile, probe receives them, the buffer
    // grows to 66,536, they are copied to offset 1000 and reading goes on straight into the
    // buffer.
    for (;;) {
        const bool full = used == bytes.size();
        // At the limit one more byte is asked for: getting it proves the file too large, while a
        // file of exactly kMaxFileBytes is still accepted.
        if (full && used >= kMaxFileBytes) {
            char one;
            DWORD more = 0;
            if (ReadFile(h, &one, 1, &more, nullptr) && more > 0) {
                CloseHandle(h);
                result.status = ReadStatus::TooLarge;
                // The real size is unknown at this point, so the smallest size over the limit is
                // reported.
                result.size = kMaxFileBytes + 1;
                return result;
            }
            break;
        }
        const std::size_t room = full ? std::min(sizeof probe, kMaxFileBytes - used) : bytes.size() - used;
        DWORD n = 0;
        const bool read =
            ReadFile(h, full ? probe : bytes.data() + used, static_cast<DWORD>(room), &n, nullptr);
        if (read && n > 0 && full) {
            bytes.resize(std::min<std::size_t>(bytes.size() + 65536, kMaxFileBytes));
            std::copy(probe, probe + n, bytes.data() + used);
        }
        if (!read) {
            const DWORD error = GetLastError();
            CloseHandle(h);
            result.status = ReadStatus::Failed;
            result.systemText = errorText(error);
            return result;
        }
        if (n == 0)
            break;
        used += n;
    }
    CloseHandle(h);
    // Cuts off the unused tail left by growth in 65,536-byte steps, or by a file that became
    // shorter than its first reported size.
    bytes.resize(used);
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

bool isReadOnly(const std::string& utf8Path) {
    const FileInfo info = fileInfo(utf8Path);
    return info.kind == FileKind::Regular && info.readOnly;
}

// Gives the path that a save must really replace. Renaming onto a link would replace the link
// itself, so the target is resolved and the temporary file is later written beside that. A path
// that does not exist yet, or is no link, comes back unchanged; nullopt comes with reason set.
std::optional<std::string> writeTarget(const std::string& utf8Path, Problem& reason) {
    const DWORD attributes = GetFileAttributesW(wide(utf8Path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return utf8Path; // a new file, or no link
    HANDLE h = openForInfo(utf8Path);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        reason =
            isMissing(error) ? Problem(Cause::LinkToMissingTarget, {utf8Path}) : Problem(errorText(error));
        return std::nullopt;
    }
    std::wstring target(MAX_PATH, L'\0');
    // The result is the length without terminator if the path fits, else the size needed. A
    // 300-character target returns 301, the buffer becomes 302, and the second call returns 300.
    DWORD n = GetFinalPathNameByHandleW(h, target.data(), static_cast<DWORD>(target.size()), VOLUME_NAME_DOS);
    if (n >= target.size()) {
        target.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, target.data(), static_cast<DWORD>(target.size()), VOLUME_NAME_DOS);
    }
    // Read before CloseHandle, which could replace the error. It has meaning only if the check of
    // n below finds a failure.
    const DWORD error = GetLastError();
    CloseHandle(h);
    if (n == 0 || n >= target.size()) {
        reason = errorText(error);
        return std::nullopt;
    }
    // The longer UNC prefix has to be tested first, because it also begins with the shorter one.
    // "\\?\UNC\srv\x.lsp" loses 8 characters and regains two backslashes, giving "\\srv\x.lsp";
    // "\\?\C:\a.lsp" loses 4.
    target.resize(n);
    // "\\?\C:\..." and "\\?\UNC\server\..." as ordinary paths.
    if (target.rfind(L"\\\\?\\UNC\\", 0) == 0)
        target = L"\\\\" + target.substr(8);
    else if (target.rfind(L"\\\\?\\", 0) == 0)
        target = target.substr(4);
    return narrow(target);
}

// Resetting handle_ to -1 makes a second call harmless; closing the same value twice could hit an
// unrelated handle that has since been given that number.
void TempFile::close() {
    if (handle_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

// The handle goes first, because a file opened without sharing cannot be deleted while it is open.
// After a successful rename replaceWith has emptied path_, so nothing is deleted then.
void TempFile::drop() {
    close();
    if (!path_.empty())
        DeleteFileW(wide(path_).c_str());
    path_.clear();
}

// Creates the file in the target's own folder, so the later rename stays on one volume. On success
// the bytes are flushed to disk but the handle is still open: closeTemp or replaceWith must close
// it before the rename. On failure reason is set and nullopt returned.
std::optional<TempFile> writeTempBeside(const std::string& target, const std::string& bytes,
                                        Problem& reason) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The process id fills the upper 32 bits and the uptime in milliseconds is mixed in, so that
    // two processes starting together draw different names. Uniqueness itself rests on CREATE_NEW,
    // which refuses an existing name.
    unsigned long long seed =
        (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^ GetTickCount64();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 6; ++i) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            suffix += kLetters[(seed >> 33) % 62];
        }
        const std::string path = folderOf(target) + "\\" + tempPrefix(target) + suffix;
        // Not shared: while it is open no other save can remove it as a left-over.
        HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            // A name already taken leads to another draw, up to 100 in all. Other errors, such as
            // a missing folder, would recur with a new name and end the attempt at once.
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            reason = lastError();
            return std::nullopt;
        }
        TempFile temp(path, reinterpret_cast<std::intptr_t>(h));
        if (const int error = injected("write", path); error != 0) {
            reason = errnoText(error);
            return std::nullopt;
        }
        DWORD written = 0;
        if (!WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written != bytes.size()) {
            reason = lastError();
            return std::nullopt;
        }
        if (const int error = injected("fsync", path); error != 0) {
            reason = errnoText(error);
            return std::nullopt;
        }
        if (!FlushFileBuffers(h)) {
            reason = lastError();
            return std::nullopt;
        }
        // The permissions (the access list) of the replaced file are kept by ReplaceFileW
        // in replaceWith; a new file inherits those of its folder.
        return temp;
    }
    reason = "no temporary file name";
    return std::nullopt;
}

// Returns true for a file already closed, so replaceWith can call it again after commitUserSave or
// putFiles has closed the whole group before the first rename.
bool closeTemp(TempFile& temp, Problem& reason) {
    if (temp.handle_ == -1)
        return true;
    // One int carries both kinds of error: positive for an errno value from injected, negative for
    // a Windows code. ERROR_DISK_FULL, 112, is held as -112 and turned back for errorText. The
    // real handle is closed even when a fault is injected, and the injected error wins.
    int error = injected("close", temp.path());
    if (!CloseHandle(reinterpret_cast<HANDLE>(temp.handle_)) && error == 0)
        error = -static_cast<int>(GetLastError());
    temp.handle_ = -1;
    if (error != 0) {
        reason = error > 0 ? errnoText(error) : errorText(static_cast<DWORD>(-error));
        return false;
    }
    return true;
}

// Moves the temporary file to a free name, or swaps it in for an existing file. The target should
// already be resolved by writeTarget. On false reason is set, and path_ still names the temporary
// file, so drop can delete it.
bool replaceWith(TempFile& temp, const std::string& target, Problem& reason) {
    if (const int error = injected("rename", target); error != 0) {
        reason = errnoText(error);
        return false;
    }
    // A file open without sharing cannot be renamed.
    if (!closeTemp(temp, reason))
        return false;
    const std::wstring from = wide(temp.path());
    const std::wstring to = wide(target);
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // There is no replace flag, so a file that appears after the attribute check makes the
        // move fail instead of being overwritten. MOVEFILE_WRITE_THROUGH makes the call wait until
        // the move has reached the disk, on which syncFolderOf relies.
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
            reason = lastError();
            return false;
        }
        temp.path_.clear();
        return true;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        // Windows' ReplaceFileW refuses a folder; Wine's puts the file in its place.
        reason = errorText(ERROR_ACCESS_DENIED);
        return false;
    }
    {
        // A file that another program holds without sharing cannot be replaced; asked first,
        // since Wine's ReplaceFileW leaves a file of its own behind when it finds out.
        HANDLE h = CreateFileW(to.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            reason = lastError();
            return false;
        }
        CloseHandle(h);
    }
    // ReplaceFileW keeps the replaced file's access list and owner, and on Windows its
    // attributes too; Wine's does not keep them, so they are set again afterwards.
    if (!ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                      REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
        reason = lastError();
        return false;
    }
    temp.path_.clear();
    // Only these bits are carried over; others, such as read-only, stay as the new file has them.
    // If the old file had archive and hidden (0x22) and the new one has archive alone (0x20), the
    // result is 0x22. A bit the old file lacked is cleared.
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD now = GetFileAttributesW(to.c_str());
    if (now != INVALID_FILE_ATTRIBUTES && (now & kKept) != (attributes & kKept))
        SetFileAttributesW(to.c_str(), (now & ~kKept) | (attributes & kKept));
    return true;
}

// Deletes temporary files that earlier saves of this target left behind. It is best effort:
// failures are not reported, and a file that cannot be opened stays. The callers run it before
// writeTempBeside creates their own file.
void removeStaleTemps(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = tempPrefix(target);
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(wide(folder + "\\" + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME nowTime{};
    GetSystemTimeAsFileTime(&nowTime);
    const auto ticks = [](const FILETIME& t) {
        return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    do {
        const std::string name = narrow(found.cFileName);
        // The wildcard also matches longer names, so the length must be the prefix plus the six
        // characters that writeTempBeside adds. Folders and links are passed over, and so is a
        // file written 20 seconds ago: 200,000,000 units is below the limit of 600,000,000.
        if (name.size() != prefix.size() + 6 || !isTempSuffix(std::string_view(name).substr(prefix.size())) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            ticks(nowTime) - ticks(found.ftLastWriteTime) < kStaleHundredNanoseconds)
            continue;
        // Opening without sharing fails while a running save holds the file; removed on close.
        HANDLE h = CreateFileW(wide(folder + "\\" + name).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                               FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// No folder is flushed here, so apart from an injected fault the answer is true. In save.cpp a
// false answer is reported as NotSynced, after the files have already been replaced.
bool syncFolderOf(const std::string& utf8Path, Problem& reason) {
    // Renames are made with MOVEFILE_WRITE_THROUGH / ReplaceFileW on flushed files.
    if (const int error = injected("syncFolder", folderOf(utf8Path)); error != 0) {
        reason = errnoText(error);
        return false;
    }
    return true;
}

void FileLock::release() {
    if (handle_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle_)); // drops the lock
    handle_ = -1;
}

// Takes an exclusive lock on the file, creating it if needed, and tries again until it is free,
// the wait runs out or the callback gives up. The lock lasts as long as the handle in the returned
// FileLock is open. The file is not deleted here, and one left over from an earlier run locks
// nothing by itself.
std::optional<FileLock> lockFile(const std::string& utf8Path, std::chrono::milliseconds wait, Problem& reason,
                                 const LockWaiting* waiting, bool* cancelled) {
    if (const int error = injected("lock", utf8Path); error != 0) {
        reason = errnoText(error);
        return std::nullopt;
    }
    const std::wstring path = wide(utf8Path);
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // A lock file that this user may read but not write can still be locked, as LockFileEx accepts
    // a handle with read access. OPEN_EXISTING is used because this second try has no right to
    // create anything.
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                        nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        reason = lastError();
        return std::nullopt;
    }
    FileLock lock(reinterpret_cast<std::intptr_t>(h));
    if (GetFileType(h) != FILE_TYPE_DISK) {
        reason = Problem(Cause::NotAnOrdinaryFile);
        return std::nullopt;
    }
    const ULONGLONG start = GetTickCount64();
    const ULONGLONG deadline = start + static_cast<ULONGLONG>(wait.count());
    DWORD pause = 1;
    for (;;) {
        // The zeroed OVERLAPPED selects offset 0, and one byte is locked. A range may lie past the
        // end of the file, so an empty lock file works. The first try comes before the time check,
        // so a wait of 0 still gets one.
        OVERLAPPED at{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            return lock;
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            reason = errorText(error);
            return std::nullopt;
        }
        // With a callback the deadline plays no part: it is told the milliseconds waited so far,
        // and its false answer ends the wait. Without one, or with an empty function, the deadline
        // decides.
        if (waiting && *waiting) {
            if (!(*waiting)(std::chrono::milliseconds(GetTickCount64() - start))) {
                if (cancelled)
                    *cancelled = true;
                reason = Problem(Cause::LockHeldGivenUp);
                return std::nullopt;
            }
        } else if (GetTickCount64() >= deadline) {
            // The message takes whole seconds, rounded down: 10,000 ms is said as "10".
            reason = Problem(Cause::LockHeldTooLong, {std::to_string(wait.count() / 1000)});
            return std::nullopt;
        }
        Sleep(pause);
        // The pauses run 1, 2, 4, 8, 16, 32 and then 50 ms, so a short hold is noticed quickly and
        // a long one costs little processor time.
        pause = std::min<DWORD>(pause * 2, 50);
    }
}

void removeQuietly(const std::string& utf8Path) {
    DeleteFileW(wide(utf8Path).c_str());
}

// An administrator's run on Windows keeps the administrator's own rights: files it
// creates belong to the Administrators group, and links are followed as for any save
// (making a symbolic link needs a privilege that ordinary users lack there).
bool runsPrivileged() {
    return false;
}

// Switches no rights and leaves the Problem untouched, so UserFolderHold finds it empty and goes
// on under the current account.
OwnerRights::OwnerRights(const std::string&, Problem&) {}

OwnerRights::~OwnerRights() = default;

// Gives the first adapter address that is six bytes long, in the order the system lists them. Six
// zero bytes mean that none was found or that a query failed.
std::array<std::uint8_t, 6> adapterAddress() {
    std::array<std::uint8_t, 6> address{};
    ULONG size = 0;
    // Called without a buffer, the function reports the size needed through ERROR_BUFFER_OVERFLOW.
    // Any other answer, including that there are no adapters, leaves nothing to fetch.
    if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW)
        return address;
    std::string buffer(size, '\0');
    auto* info = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    if (GetAdaptersInfo(info, &size) != NO_ERROR)
        return address;
    for (auto* a = info; a; a = a->Next) {
        if (a->AddressLength == 6) {
            std::copy(a->Address, a->Address + 6, address.begin());
            break;
        }
    }
    return address;
}

std::string systemInfoProgram() {
    const std::string path = "C:\\Program Files\\Fichiers Communs\\Microsoft Shared\\MSinfo\\Msinfo32.exe";
    return fileExists(path) ? path : std::string();
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring commandLine = L"\"" + wide(program) + L"\"";
    for (const auto& a : arguments)
        commandLine += L" \"" + wide(a) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, so it gets the string's own modifiable
    // buffer and not c_str().
    if (!CreateProcessW(wide(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &pi))
        return false;
    // Closing these handles does not end the new program; keeping them would leak two handles per
    // start. Nothing waits for it, so true means started, not finished or successful.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

} // namespace zarvel::platform

namespace zarvel::platform {

// Adds the hidden bit to the attributes already there, because SetFileAttributesW replaces the
// whole set. A path that does not exist is ignored.
void hideFile(const std::string& utf8Path) {
    const std::wstring path = wide(utf8Path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

std::string accountName() {
    wchar_t name[257];
    DWORD size = 257;
    // On success GetUserNameW counts the terminator: "anna" gives 5, so one is taken off.
    // GetComputerNameW in machineName does not count it, and its size is used as it is.
    return GetUserNameW(name, &size) && size > 0 ? narrow(std::wstring(name, size - 1)) : std::string();
}

std::string machineName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? narrow(std::wstring(name, size)) : std::string();
}

std::string messagesLanguage() {
    // The ISO 639 name of the display language, whichever it is: the program's own table
    // of languages (core/languages.h) says whether it speaks it.
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID display = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    // The count includes the terminator, so 1 is an empty name and 0 a failure. Both give an empty
    // result.
    if (GetLocaleInfoW(display, LOCALE_SISO639LANGNAME, name, LOCALE_NAME_MAX_LENGTH) <= 1)
        return {};
    std::string lower;
    for (const wchar_t c : std::wstring_view(name)) {
        if (c > 0x7f || !std::isalpha(static_cast<unsigned char>(c)))
            return {};
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace zarvel::platform

namespace zarvel::platform {

// Reports failure for whatever paths it is given, so a caller has to be able to keep a file by
// copying its bytes.
bool hardLink(const std::string&, const std::string&) {
    return false;
}

} // namespace zarvel::platform

namespace zarvel::platform {

bool onReadOnlyMedium(const std::string& utf8Path) {
    // The volume the path stands on.
    std::wstring path = wide(utf8Path);
    // Room for a trailing backslash and the terminator: "D:" needs four characters as "D:\".
    std::wstring root(path.size() + 2, L'\0');
    if (!GetVolumePathNameW(path.c_str(), root.data(), static_cast<DWORD>(root.size())))
        return false;
    DWORD flags = 0;
    // A volume that cannot be queried counts as writable, so failed in save.cpp then keeps
    // PermissionDenied as the cause.
    return GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
           (flags & FILE_READ_ONLY_VOLUME);
}

bool pathTooLong(const std::string& utf8Path) {
    // What the wide functions take with the long-path prefix.
    return wide(utf8Path).size() >= 32767;
}

} // namespace zarvel::platform

namespace zarvel::platform {

// Runs the work items one after another on the calling thread, and done(i) returns before item i +
// 1 starts. The time limit and the last argument are ignored, so a slow item delays those behind
// it, and done receives an answer and true for each.
void runEachAnswering(std::size_t count, const std::function<std::string(std::size_t)>& work,
                      std::chrono::milliseconds,
                      const std::function<void(std::size_t, std::optional<std::string>, bool)>& done,
                      std::size_t) {
    for (std::size_t i = 0; i < count; ++i)
        done(i, work(i), true);
}

// hardware_concurrency may return 0 when the number is unknown; the floor of 1 keeps callers from
// dividing by zero or starting no workers.
std::size_t usableProcessors() {
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

} // namespace zarvel::platform
