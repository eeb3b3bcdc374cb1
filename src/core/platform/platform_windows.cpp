// Windows.
#include "core/platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#define WIN32_LEAN_AND_MEAN
#include <iphlpapi.h>
#include <windows.h>

namespace zarvel::platform {
namespace {

std::wstring wide(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& w) {
    if (w.empty())
        return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string lastError() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

} // namespace

char pathSeparator() {
    return '\\';
}

std::string WindowsFolder() {
    if (const wchar_t* dir = _wgetenv(L"ZARVEL_WINDIR"); dir && *dir)
        return narrow(dir);
    wchar_t buffer[145];
    const UINT n = GetWindowsDirectoryW(buffer, 145);
    if (n == 0 || n >= 145)
        return {};
    return narrow(std::wstring(buffer, n));
}

std::filesystem::path toPath(const std::string& utf8) {
    return std::filesystem::path(wide(utf8));
}

std::optional<std::string> readFile(const std::string& utf8Path) {
    std::ifstream in(toPath(utf8Path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(out).str();
}

bool fileExists(const std::string& utf8Path) {
    const DWORD a = GetFileAttributesW(wide(utf8Path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isReadOnly(const std::string& utf8Path) {
    const DWORD a = GetFileAttributesW(wide(utf8Path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

std::optional<std::string> writeTempBeside(const std::string& target, const std::string& bytes,
                                           std::string& reason) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path =
            target + ".tmp" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(attempt);
        HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            reason = lastError();
            return std::nullopt;
        }
        DWORD written = 0;
        const BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                        written == bytes.size() && FlushFileBuffers(h);
        if (!ok)
            reason = lastError();
        CloseHandle(h);
        if (!ok) {
            DeleteFileW(wide(path).c_str());
            return std::nullopt;
        }
        return path;
    }
    reason = "no temporary file name";
    return std::nullopt;
}

bool replaceWith(const std::string& from, const std::string& to, std::string& reason) {
    if (!MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        reason = lastError();
        return false;
    }
    return true;
}

void removeQuietly(const std::string& utf8Path) {
    DeleteFileW(wide(utf8Path).c_str());
}

std::array<std::uint8_t, 6> adapterAddress() {
    std::array<std::uint8_t, 6> address{};
    ULONG size = 0;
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
    if (!CreateProcessW(wide(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

} // namespace zarvel::platform
