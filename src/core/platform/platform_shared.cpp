// What every system's platform does alike: built with platform_posix.cpp on POSIX and
// with platform_windows.cpp on Windows.
#include "core/platform/platform_shared.h"

#include <utility>

namespace zarvel::platform {

namespace {

thread_local FailureKind gFailureKind = FailureKind::Other;
thread_local std::string gFailureText;

// Distinct enough that no user names a file of his so ("var.ini.zarvel-backup" is his).
constexpr const char* kTempInfix = ".zarvel-tmp-";

} // namespace

namespace detail {

int injected(const char* operation, const std::string& path) {
    const FaultHook hook = faultHookForTest();
    return hook ? hook(operation, path) : 0;
}

std::string noteFailure(FailureKind kind, std::string text) {
    gFailureKind = kind;
    gFailureText = std::move(text);
    return gFailureText;
}

std::string tempPrefix(const std::string& target) {
    // Appended in turn: GCC's release build warns (-Wrestrict) of "." + a temporary string.
    std::string prefix = ".";
    prefix += nameOf(target);
    prefix += kTempInfix;
    return prefix;
}

// The six characters are what mkstemp would put in place of XXXXXX.
bool isTempSuffix(std::string_view s) {
    if (s.size() != 6)
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace detail

std::optional<std::string> readFile(const std::string& utf8Path) {
    ReadResult r = readRegularFile(utf8Path);
    if (r.status != ReadStatus::Ok)
        return std::nullopt;
    return std::move(r.bytes);
}

bool fileExists(const std::string& utf8Path) {
    return fileInfo(utf8Path).kind == FileKind::Regular;
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    if (this != &other) {
        drop();
        path_ = std::move(other.path_);
        handle_ = other.handle_;
        other.path_.clear();
        other.handle_ = -1;
    }
    return *this;
}

TempFile::~TempFile() {
    drop();
}

FailureKind lastFailureKind() {
    return gFailureKind;
}

void clearFailureKind() {
    gFailureKind = FailureKind::Other;
    gFailureText.clear();
}

FailureKind failureKindOf(const Problem& reason) {
    if (gFailureText.empty() || !reason.mentions(gFailureText))
        return FailureKind::Other;
    return gFailureKind;
}

} // namespace zarvel::platform
