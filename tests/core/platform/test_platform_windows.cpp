// The Windows platform layer on Windows' own API: the Windows folder, paths that are not
// ASCII, the read-only attribute, the replacement of a file and its temporary files.
// Built and run only for Windows (natively, or under Wine on Linux).
#include "app/command_line.h"
#include "core/environment.h"
#include "core/platform/platform.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

std::string utf8Of(const fs::path& p) {
    const std::u8string u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

// The names of a folder, as Windows spells them in UTF-16.
std::set<std::wstring> namesIn(const fs::path& folder) {
    // A set compares equal to the expected names whatever order the file system lists them in, and
    // both a missing and a leftover file break the equality.
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found{};
    // The pattern * also matches hidden and system files, so forgotten temporary files show up in
    // the result.
    HANDLE search = FindFirstFileW((folder / L"*").c_str(), &found);
    // A folder that cannot be searched gives the same empty set as a folder with nothing in it.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled found with the first entry, so the body runs once before
    // FindNextFileW is asked for another.
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// GetFileAttributesW answers INVALID_FILE_ATTRIBUTES, with every bit set, when it fails, so a mask
// test on the result means something only for a file that exists.
DWORD attributesOf(const fs::path& p) {
    return GetFileAttributesW(p.c_str());
}

// ---- the Windows folder -------------------------------------------------------------------

class WindowsFolderLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied into saved_ before the variable changes, because the pointer from
        // _wgetenv belongs to the environment and may not outlive the next _wputenv_s.
        if (const wchar_t* old = _wgetenv(L"ZARVEL_WINDIR"))
            saved_ = old;
        // An empty value removes the variable, so a test starts with the lookup that has no
        // override, whatever the developer's machine has set.
        _wputenv_s(L"ZARVEL_WINDIR", L"");
    }
    // If the variable was not set before, saved_ is empty and this call removes it again. TearDown
    // also runs after a failed ASSERT, so the setting does not leak into later tests.
    void TearDown() override { _wputenv_s(L"ZARVEL_WINDIR", saved_.c_str()); }
    std::wstring saved_;
};

TEST_F(WindowsFolderLookup, IsTheSystemsWindowsFolderWithoutTrailingSeparator) {
    wchar_t buffer[MAX_PATH];
    // On success n counts the characters without the terminating null, so the wstring built from
    // buffer and n below is exactly the path.
    const UINT n = GetWindowsDirectoryW(buffer, MAX_PATH);
    ASSERT_GT(n, 0u);
    const std::string folder = platform::WindowsFolder();
    EXPECT_EQ(platform::toPath(folder), fs::path(std::wstring(buffer, n)));
    // This has to be an ASSERT: back() on an empty string is undefined, so the test must stop here
    // if the lookup gave nothing.
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
    EXPECT_TRUE(fs::is_directory(platform::toPath(folder))) << folder;
}

TEST_F(WindowsFolderLookup, TheVariableWinsAndKeepsItsCharacters) {
    const struct {
        const wchar_t* set;
        // The literals below are cut after \xA9 because a hex escape swallows every hex digit that
        // follows it: in \xA9es the e would become part of the escape.
        const char* utf8;
    } cases[] = {
        {L"D:\\Zarvel windows", "D:\\Zarvel windows"},
        {L"C:\\Donn\u00e9es\\M\u00fcller \u65e5\u672c", "C:\\Donn\xC3\xA9"
                                                        "es\\M\xC3\xBCller \xE6\x97\xA5\xE6\x9C\xAC"},
    };
    for (const auto& c : cases) {
        _wputenv_s(L"ZARVEL_WINDIR", c.set);
        EXPECT_EQ(platform::WindowsFolder(), c.utf8);
    }
}

TEST_F(WindowsFolderLookup, ZarvelIniIsReadFromIt) {
    test::TempDir dir;
    const fs::path windows = dir.path() / L"Windows \u00e9\u00fc \u65e5\u672c";
    fs::create_directories(windows);
    test::writeBytes(windows / L"zarvel.ini",
                     "[Chemins]\r\nVariables=C:\\Vars\r\n[Users]\r\nactuel=J\xFCrgen\r\n");
    _wputenv_s(L"ZARVEL_WINDIR", windows.c_str());
    // The file holds \xFC, the Windows-1252 byte of ü, and the name must come out as the UTF-8
    // pair \xC3\xBC. The path of var.ini is then the variables folder, the user's name and the
    // file name joined by backslashes.
    const Environment env = ReadZarvelIni(platform::WindowsFolder());
    EXPECT_EQ(env.variablesFolder, "C:\\Vars");
    EXPECT_EQ(env.currentUser, "J\xC3\xBCrgen");
    EXPECT_EQ(VarIniPath(env), "C:\\Vars\\J\xC3\xBCrgen\\var.ini");
}

// ---- paths with blanks and characters beyond ASCII -------------------------------------------

struct NameCase {
    // Becomes the suffix of the test's name, so it must be unique in kNames and made of ASCII
    // letters, digits or underscores.
    const char* name;
    // The same name as utf8, written out by hand in UTF-16, so that neither spelling is derived
    // from the other by the code under test.
    const wchar_t* wide;
    const char* utf8;
};

const NameCase kNames[] = {
    {"Blanks", L"Mes variables  Jean", "Mes variables  Jean"},
    {"Accents", L"Donn\u00e9es \u00e9t\u00e9 M\u00fcller",
     "Donn\xC3\xA9"
     "es \xC3\xA9t\xC3\xA9 M\xC3\xBCller"},
    {"Japanese", L"\u65e5\u672c \u30c6\u30b9\u30c8",
     "\xE6\x97\xA5\xE6\x9C\xAC \xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"},
    // Beyond the 16-bit plane: a surrogate pair in UTF-16, four bytes in UTF-8.
    {"Surrogates", L"plan \U0001F600", "plan \xF0\x9F\x98\x80"},
};

class PathNames : public ::testing::TestWithParam<NameCase> {
  protected:
    test::TempDir dir_;
    fs::path folder() const { return dir_.path() / GetParam().wide; }
    // The last part comes from the table and is not converted from folder(), so a conversion error
    // cannot cancel itself out in the comparisons.
    std::string folderUtf8() const { return utf8Of(dir_.path()) + "\\" + GetParam().utf8; }
};

TEST_P(PathNames, Utf8TextAndUtf16PathAreTheSameName) {
    EXPECT_EQ(platform::toPath(folderUtf8()), folder());
    // Comparing the UTF-16 units shows that nothing was replaced or normalised. For the surrogate
    // case, "plan " and the pair make 7 units from 9 bytes of UTF-8.
    EXPECT_EQ(platform::toPath(GetParam().utf8).wstring(), GetParam().wide);
}

TEST_P(PathNames, FilesAreFoundReadAndDescribed) {
    fs::create_directories(folder());
    test::writeBytes(folder() / L"var.ini", "[S]\r\nk=1\r\n");
    const std::string file = folderUtf8() + "\\var.ini";
    EXPECT_TRUE(platform::fileExists(file));
    const platform::FileInfo info = platform::fileInfo(file);
    EXPECT_EQ(info.kind, platform::FileKind::Regular);
    // Five bytes for "[S]\r\n" and five for "k=1\r\n": the carriage returns count, so the size is
    // that of the raw bytes.
    EXPECT_EQ(info.size, 10u);
    EXPECT_EQ(platform::fileInfo(folderUtf8()).kind, platform::FileKind::Folder);
    EXPECT_EQ(platform::readFile(file), "[S]\r\nk=1\r\n");
    Problem reason;
    EXPECT_EQ(platform::writeTarget(file, reason), file) << reason;
}

TEST_P(PathNames, AReplacementLandsUnderThatName) {
    fs::create_directories(folder());
    const std::string file = folderUtf8() + "\\" + GetParam().utf8 + ".LSP";
    Problem reason;
    // The first round finds no file and creates it, the second replaces the one just written. The
    // listing after each round must hold the target alone, so no temporary file is left behind by
    // either way.
    for (const std::string bytes : {"first\r\n", "second\r\n"}) {
        auto temp = platform::writeTempBeside(file, bytes, reason);
        ASSERT_TRUE(temp) << reason;
        ASSERT_TRUE(platform::replaceWith(*temp, file, reason)) << reason;
        EXPECT_EQ(test::readBytes(folder() / (std::wstring(GetParam().wide) + L".LSP")), bytes);
        EXPECT_EQ(namesIn(folder()), (std::set<std::wstring>{std::wstring(GetParam().wide) + L".LSP"}));
    }
}

TEST_P(PathNames, TheCommandLineWritesIntoSuchAUserFolder) {
    // zarvel.ini holds Windows-1252: blanks and accents reach the variables folder through
    // it, any character through the user name of the command line.
    const fs::path windows = dir_.path() / L"windows";
    const fs::path vars = dir_.path() / L"Variables \u00e9\u00fc";
    fs::create_directories(windows);
    fs::create_directories(vars / GetParam().wide);
    // The bytes \xE9\xFC are the é and ü of the folder vars in Windows-1252. The current user here
    // is x, so files landing in the parameter's folder show that --user takes precedence over
    // zarvel.ini.
    test::writeBytes(windows / L"zarvel.ini", "[Chemins]\r\n" + test::installLegends(dir_.path() / L"install") +
                                                  "Variables=" + utf8Of(dir_.path()) +
                                                  "\\Variables \xE9\xFC\r\n[Users]\r\nactuel=x\r\n");
    std::ostringstream out, err;
    ASSERT_EQ(
        app::runCommandLine({"--write", "--user", GetParam().utf8, "VTreil"}, utf8Of(windows), '.', out, err),
        0)
        << err.str();
    // The two files, the lock that the save held while it wrote them, and the history that
    // kept what they replaced.
    EXPECT_EQ(
        namesIn(vars / GetParam().wide),
        (std::set<std::wstring>{L"VAR_TREI.LSP", L"var.ini", L".var.ini.zarvel-lock", L".zarvel-history"}));
    // The user's folder was created empty, so this section can only come from the save itself.
    EXPECT_NE(test::readBytes(vars / GetParam().wide / L"var.ini").find("[Var_Treil]"), std::string::npos);
}

// The lambda names the instances after NameCase::name, as in
// Names/PathNames.FilesAreFoundReadAndDescribed/Blanks, instead of by index.
INSTANTIATE_TEST_SUITE_P(Names, PathNames, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the read-only attribute -----------------------------------------------------------------

TEST(ReadOnlyAttribute, IsWhatMakesAFileReadOnly) {
    test::TempDir dir;
    const fs::path file = dir.path() / L"var \u00e9.ini";
    test::writeBytes(file, "[S]\r\n");
    const std::string path = utf8Of(file);
    struct Case {
        DWORD attributes;
        bool readOnly;
    } cases[] = {
        {FILE_ATTRIBUTE_NORMAL, false},
        {FILE_ATTRIBUTE_READONLY, true},
        {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, false},
        {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, true},
    };
    for (const Case& c : cases) {
        // SetFileAttributesW replaces the whole set of attributes, so nothing of the preceding
        // case stays on the file.
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), c.attributes));
        EXPECT_EQ(platform::isReadOnly(path), c.readOnly) << c.attributes;
        EXPECT_EQ(platform::fileInfo(path).readOnly, c.readOnly) << c.attributes;
    }
    // The last case leaves the file read-only, and DeleteFileW refuses such a file: the attribute
    // is cleared before the temporary folder is cleaned up.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    // A folder or nothing at all is not a read-only file.
    EXPECT_FALSE(platform::isReadOnly(utf8Of(dir.path())));
    EXPECT_FALSE(platform::isReadOnly(utf8Of(dir.path() / L"absent.ini")));
}

TEST(ReadOnlyAttribute, ReadOnlyTargetIsNotReplaced) {
    test::TempDir dir;
    const fs::path file = dir.path() / L"VAR_TREI.LSP";
    test::writeBytes(file, "old");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    Problem reason;
    // Writing the temporary file succeeds because it is a new file beside the target. The
    // attribute of the target matters first at the replacement.
    auto temp = platform::writeTempBeside(utf8Of(file), "new", reason);
    ASSERT_TRUE(temp) << reason;
    EXPECT_FALSE(platform::replaceWith(*temp, utf8Of(file), reason));
    EXPECT_FALSE(reason.empty());
    temp.reset(); // the temporary file goes with it
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(test::readBytes(file), "old");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::wstring>{L"VAR_TREI.LSP"}));
}

// ---- replacing a file ------------------------------------------------------------------------

TEST(Replacement, KeepsTheAttributesOfTheReplacedFile) {
    const DWORD kept[] = {
        FILE_ATTRIBUTE_ARCHIVE,
        FILE_ATTRIBUTE_HIDDEN,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
        FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ARCHIVE,
    };
    for (const DWORD attributes : kept) {
        // A folder for each case, so that neither the file nor its attributes carry over from the
        // one before.
        test::TempDir dir;
        const fs::path file = dir.path() / L"var.ini";
        test::writeBytes(file, "old");
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), attributes));
        // What the file holds: Wine's file system drops FILE_ATTRIBUTE_NOT_CONTENT_INDEXED.
        const DWORD mask = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        const DWORD before = attributesOf(file) & mask;
        // Guards the comparison further down: if the hidden bit had not been stored at all, before
        // and after would agree without proving anything.
        EXPECT_EQ(before & FILE_ATTRIBUTE_HIDDEN, attributes & FILE_ATTRIBUTE_HIDDEN);
        Problem reason;
        auto temp = platform::writeTempBeside(utf8Of(file), "new", reason);
        ASSERT_TRUE(temp) << reason;
        ASSERT_TRUE(platform::replaceWith(*temp, utf8Of(file), reason)) << reason;
        EXPECT_EQ(test::readBytes(file), "new");
        const DWORD after = attributesOf(file);
        EXPECT_EQ(after & mask, before) << std::hex << before << " became " << after;
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::wstring>{L"var.ini"}));
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(Replacement, ANewFileIsMovedIntoPlace) {
    test::TempDir dir;
    const fs::path file = dir.path() / L"VAR_MET.LSP";
    Problem reason;
    auto temp = platform::writeTempBeside(utf8Of(file), "(setq a 1)\r\n", reason);
    ASSERT_TRUE(temp) << reason;
    // There is no old file to replace or to take attributes from, and the call must succeed all
    // the same.
    ASSERT_TRUE(platform::replaceWith(*temp, utf8Of(file), reason)) << reason;
    EXPECT_EQ(test::readBytes(file), "(setq a 1)\r\n");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::wstring>{L"VAR_MET.LSP"}));
}

TEST(Replacement, AFolderInThePlaceIsNotReplaced) {
    test::TempDir dir;
    const fs::path file = dir.path() / L"VAR_TREI.LSP";
    fs::create_directory(file);
    Problem reason;
    // The temporary file is created next to the folder that bears the target's name, not inside
    // it, so this step works and the refusal comes from replaceWith.
    auto temp = platform::writeTempBeside(utf8Of(file), "new", reason);
    ASSERT_TRUE(temp) << reason;
    EXPECT_FALSE(platform::replaceWith(*temp, utf8Of(file), reason));
    EXPECT_FALSE(reason.empty());
    // Dropping the object deletes the unused temporary file, which the listing below would
    // otherwise find beside the folder.
    temp.reset();
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::wstring>{L"VAR_TREI.LSP"}));
}

TEST(Replacement, AFileOpenedByAnotherProgramWithoutSharingStaysAsItWas) {
    // Another program holds var.ini open without sharing it: the replacement fails and
    // says so, and the old file is intact.
    test::TempDir dir;
    const fs::path file = dir.path() / L"var.ini";
    test::writeBytes(file, "old");
    Problem reason;
    auto temp = platform::writeTempBeside(utf8Of(file), "new", reason);
    ASSERT_TRUE(temp) << reason;
    {
        // Held only within this block: the hold has to end before readBytes opens the same file
        // below. The temporary file was written earlier, so the replacement is the one step that
        // meets the lock.
        test::HeldFile held(file);
        ASSERT_TRUE(held.held());
        EXPECT_FALSE(platform::replaceWith(*temp, utf8Of(file), reason));
        EXPECT_FALSE(reason.empty());
    }
    temp.reset();
    EXPECT_EQ(test::readBytes(file), "old");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::wstring>{L"var.ini"}));
}

// ---- temporary files -------------------------------------------------------------------------

bool isTempNameOf(const std::wstring& name, const std::wstring& target) {
    // For the target var.ini the prefix is ".var.ini.zarvel-tmp-", 20 characters, and a matching
    // name such as ".var.ini.zarvel-tmp-Ab12Cd" has 26.
    const std::wstring prefix = L"." + target + L".zarvel-tmp-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    // Explicit ranges keep the test to ASCII; iswalnum would follow the locale and could accept
    // accented letters.
    for (wchar_t c : name.substr(prefix.size()))
        if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9')))
            return false;
    return true;
}

TEST(TemporaryFiles, AreNamedAfterTheirTargetAndHeldUntilTheReplacement) {
    test::TempDir dir;
    const std::wstring target = L"VAR_TREI \u00e9.LSP";
    const std::string path = utf8Of(dir.path() / target);
    Problem reason;
    auto first = platform::writeTempBeside(path, "a", reason);
    auto second = platform::writeTempBeside(path, "b", reason);
    ASSERT_TRUE(first && second) << reason;
    // Two saves of one target at the same time must not write into the same temporary file.
    EXPECT_NE(first->path(), second->path());
    const auto names = namesIn(dir.path());
    ASSERT_EQ(names.size(), 2u);
    for (const std::wstring& name : names)
        EXPECT_TRUE(isTempNameOf(name, target)) << utf8Of(name);
    EXPECT_EQ(platform::toPath(first->path()).parent_path(), dir.path());
    // Held open without sharing: no other program may remove or rename it meanwhile.
    EXPECT_FALSE(DeleteFileW(platform::toPath(first->path()).c_str()));
    // This particular error shows that the open handle prevents the deletion, not a wrong path or
    // missing rights.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    first.reset();
    second.reset();
    // Neither file was put in place, so destroying the objects must have deleted both.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST(TemporaryFiles, StaleOnesAreRemovedButNotThoseStillHeld) {
    test::TempDir dir;
    const fs::path target = dir.path() / L"var \u65e5\u672c.ini";
    struct Case {
        const wchar_t* name;
        // The file's time is set back one hour; otherwise it keeps the time of its creation in
        // this test.
        bool old;
        bool held;
        // True only where the name has the full pattern for this target, the file is old and
        // nobody holds it. The other rows each break one of these conditions, for instance a
        // missing "tmp-" or another target's name.
        bool removed;
    } cases[] = {
        {L".var \u65e5\u672c.ini.zarvel-tmp-Ab12Cd", true, false, true},
        {L".var \u65e5\u672c.ini.zarvel-tmp-YY88yy", true, true, false},
        {L".var \u65e5\u672c.ini.zarvel-tmp-XX77xx", false, false, false},
        {L".var \u65e5\u672c.ini.zarvel-12345", true, false, false},
        {L".var \u65e5\u672c.ini.zarvel-Ab12Cd7", true, false, false},
        {L"var \u65e5\u672c.ini.tmpsave01", true, false, false}, // a user's copy
        {L".other.ini.zarvel-tmp-Ab12Cd", true, false, false},
    };
    // Keeps the files held through the call and the checks. Being declared after dir, it is
    // destroyed first, so the files are released before the folder is cleaned up.
    std::vector<std::unique_ptr<test::HeldFile>> holds;
    for (const Case& c : cases) {
        test::writeBytes(dir.path() / c.name, "x");
        // The time is changed before the file is held, because a file open without sharing could
        // not be opened again to change it.
        if (c.old)
            fs::last_write_time(dir.path() / c.name,
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        if (c.held) {
            holds.push_back(std::make_unique<test::HeldFile>(dir.path() / c.name));
            ASSERT_TRUE(holds.back()->held());
        }
    }
    // A single call faces all the files together, so removing the stale one must leave its
    // neighbours in place.
    platform::removeStaleTemps(utf8Of(target));
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed) << utf8Of(c.name);
}

} // namespace
} // namespace zarvel
