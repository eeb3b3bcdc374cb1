// The INI engine against Windows' own profile read: every file of the engine's read rules
// read with ReadIniText and with GetPrivateProfileStringW (default "", 255 characters)
// must give the same text.
#include "core/ini.h"

#include "core/ini_read_cases.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zarvel {
namespace {

using test::IniReadCase;

std::wstring wide(const std::string& utf8) {
    std::wstring out(utf8.size(), L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(),
                                      static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string utf8(const std::wstring& w) {
    std::string out(w.size() * 4, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(),
                                      static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool hasNonAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80)
            return true;
    return false;
}

// Where Wine's GetPrivateProfileStringW is known to read otherwise than Windows': what Wine
// returns, and why. Windows itself agrees with the engine on these files (the rules the
// engine follows are Windows'); under Wine the difference is checked to be exactly this
// one, so that a change in Wine shows up here.
struct WineDifference {
    const char* wineReads;
    const char* why;
};
// clang-format off
const std::map<std::string, WineDifference> kWineDifferences = {
    {"HeaderWithoutClosingBracket", {"",  "a line of '[' without ']' opens no section in Wine"}},
    {"HeaderWithoutBracketTrimmed", {"",  "a line of '[' without ']' opens no section in Wine"}},
    {"NameEndsAtFirstBracket",      {"",  "Wine ends a section name at the line's last ']', not its first"}},
    {"NameEndsAtFirstBracketOnly",  {"1", "Wine ends a section name at the line's last ']', not its first"}},
    {"AccentedNamesFolded",         {"",  "Wine folds the case of ASCII letters only in names"}},
    {"Cp1252CapitalsFolded",        {"",  "Wine folds the case of ASCII letters only in names"}},
    {"LineWithoutEqualsIsNoKey",    {"",  "Wine takes a line without '=' for a key with an empty value"}},
};
// clang-format on

std::wstring profileRead(const std::string& file, const IniReadCase& c) {
    wchar_t buffer[255];
    const DWORD n = GetPrivateProfileStringW(wide(c.section).c_str(), wide(c.key).c_str(), L"", buffer, 255,
                                             wide(file).c_str());
    return std::wstring(buffer, n);
}

class ProfileRead : public ::testing::TestWithParam<IniReadCase> {};

TEST_P(ProfileRead, EngineAgreesWithGetPrivateProfileStringW) {
    const IniReadCase& c = GetParam();
    if (hasNonAscii(c.file) && GetACP() != 1252)
        GTEST_SKIP() << "the profile read decodes a file in the system's code page, here " << GetACP()
                     << ", and var.ini is Windows-1252";
    test::TempDir dir;
    const std::string file = dir.file("var.ini");
    test::writeBytes(dir.path() / "var.ini", c.file);

    const std::string engine = ReadIniText(file, c.section, c.key);
    const std::string windows = utf8(profileRead(file, c));
    EXPECT_EQ(engine, c.expected);
    const auto known = kWineDifferences.find(c.name);
    if (known != kWineDifferences.end() && underWine()) {
        EXPECT_EQ(windows, known->second.wineReads) << "Wine: " << known->second.why;
        return;
    }
    EXPECT_EQ(engine, windows) << "GetPrivateProfileStringW reads " << windows;
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileRead, ::testing::ValuesIn(test::kIniReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarvel
