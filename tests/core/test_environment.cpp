// zarvel.ini, the user folder and the command-line keywords.
#include "core/environment.h"
#include "core/platform/platform.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using test::TempDir;
using test::writeBytes;

// Lets the expected paths below hold on platforms with either separator.
const std::string sep(1, platform::pathSeparator());

// The caller passes the folder, and ReadZarvelIni adds the file name. The spaces around "Variables
// = D:\Vars " must go from both key and value, and no carriage return may stay at the end of a
// value.
TEST(ReadZarvelIni, ReadsTheFiveValues) {
    TempDir dir;
    writeBytes(dir.path() / "zarvel.ini", "[Chemins]\r\nZarvel=C:\\Zarvel\r\nVariables = D:\\Vars \r\n"
                                          "[Users]\r\nactuel=Jean\r\n"
                                          "[VZarvel]\r\nNo_version_zarvel=2024\r\nNo_version_acad=2021\r\n");
    const Environment env = ReadZarvelIni(dir.path().string());
    EXPECT_EQ(env.installFolder, "C:\\Zarvel");
    EXPECT_EQ(env.variablesFolder, "D:\\Vars");
    EXPECT_EQ(env.currentUser, "Jean");
    EXPECT_EQ(env.zarvelVersion, "2024");
    EXPECT_EQ(env.acadVersion, "2021");
}

// "Default" stands for no named user and is read as an empty name. The other spellings are
// ordinary user names and come back as stored.
TEST(ReadZarvelIni, DefaultUserIsEmptyButOnlyWithThatExactCase) {
    struct Case {
        const char* stored;
        const char* user;
    };
    for (const Case& c : {Case{"Default", ""}, Case{"default", "default"}, Case{"DEFAULT", "DEFAULT"},
                          Case{"Defaults", "Defaults"}}) {
        // A new folder for each case, so that no case can read the file of the one before.
        TempDir dir;
        writeBytes(dir.path() / "zarvel.ini",
                   std::string("[Chemins]\r\nVariables=/v\r\n[Users]\r\nactuel=") + c.stored + "\r\n");
        const Environment env = ReadZarvelIni(dir.path().string());
        EXPECT_EQ(env.currentUser, c.user) << c.stored;
    }
}

// The folder is not created here. Reading must end normally with empty fields, since an exception
// would fail the test.
TEST(ReadZarvelIni, MissingFileGivesEmptyValues) {
    TempDir dir;
    const Environment env = ReadZarvelIni(dir.file("nowhere"));
    EXPECT_EQ(env.installFolder, "");
    EXPECT_EQ(env.variablesFolder, "");
    EXPECT_EQ(env.currentUser, "");
    EXPECT_EQ(env.acadVersion, "");
}

// The environment is filled by hand: the path functions need its fields and no file on disk.
TEST(UserPaths, ComposedWithoutTrimmingAndDoubledSeparatorForEmptyUser) {
    Environment env;
    env.variablesFolder = "vars";
    env.currentUser = "Marie";
    EXPECT_EQ(UserFolder(env), "vars" + sep + "Marie");
    EXPECT_EQ(VarIniPath(env), "vars" + sep + "Marie" + sep + "var.ini");
    EXPECT_EQ(UserFilePath(env, "VAR_TREI.LSP"), "vars" + sep + "Marie" + sep + "VAR_TREI.LSP");
    // An empty name still takes its place between two separators, giving vars, two separators,
    // var.ini. This is the path of the user stored as "Default".
    env.currentUser.clear();
    EXPECT_EQ(VarIniPath(env), "vars" + sep + sep + "var.ini");
    // LegendFolder starts from the install folder and ends with a separator, unlike UserFolder, so
    // a file name can follow it directly.
    env.installFolder = "inst";
    EXPECT_EQ(LegendFolder(env), "inst" + sep + "Lang" + sep);
}

// The value is returned as it stands, without the "/zarvel" that the XDG folders get.
TEST(WindowsFolder, EnvironmentVariableWins) {
    test::setEnvironment("ZARVEL_WINDIR", "/some/where");
    EXPECT_EQ(platform::WindowsFolder(), "/some/where");
    test::setEnvironment("ZARVEL_WINDIR", nullptr);
}

// The variables that say where zarvel.ini is, set by a test and put back after it.
class ZarvelIniLookup : public testing::Test {
  protected:
    // Saving comes before the skip and before any change, because TearDown runs even when SetUp
    // skips and would otherwise write back values that were not read.
    void SetUp() override {
        for (Saved& v : saved_) {
            const char* value = std::getenv(v.name);
            // Unset and empty are kept apart, since they must be put back differently. The value
            // is copied because the pointer from getenv may not outlive a later change of the
            // environment.
            v.had = value != nullptr;
            v.value = value ? value : "";
        }
#ifdef _WIN32
        // GTEST_SKIP returns from SetUp, so the lines below do not run on Windows, nor does the
        // test body.
        GTEST_SKIP() << "Windows has no XDG folders: there the Windows folder itself is taken "
                        "(test_platform_windows)";
#endif
        // A value left over from the caller would override the XDG folders that these tests are
        // about.
        test::setEnvironment("ZARVEL_WINDIR", nullptr);
        // No test looks at the machine's own /etc/xdg.
        test::setEnvironment("XDG_CONFIG_DIRS", dir.file("no-system").c_str());
    }
    // A null pointer removes a variable that was not set before the test.
    void TearDown() override {
        for (const Saved& v : saved_)
            test::setEnvironment(v.name, v.had ? v.value.c_str() : nullptr);
    }

    // A zarvel.ini in folder/zarvel, naming folder as its variables folder.
    void putZarvelIni(const std::string& folder) {
        // Since the file names its own folder, the variablesFolder read back tells which of
        // several files was chosen.
        std::filesystem::create_directories(folder + "/zarvel");
        writeBytes(folder + "/zarvel/zarvel.ini", "[Chemins]\r\nVariables=" + folder + "\r\n");
    }

    TempDir dir;

  private:
    struct Saved {
        const char* name;
        bool had = false;
        std::string value;
    };
    // A test that changes a further variable needs an entry here, or its value leaks into later
    // tests. SetUp overwrites the flags and values given here.
    Saved saved_[4] = {{"ZARVEL_WINDIR", false, {}}, {"XDG_CONFIG_HOME", false, {}}, {"XDG_CONFIG_DIRS", false, {}}, {"HOME", false, {}}};
};

// Neither folder exists: with no zarvel.ini found anywhere, the answer falls back to the user's
// folder. XDG_CONFIG_HOME has to be unset before HOME counts.
TEST_F(ZarvelIniLookup, TheUsersFolderFromXdgConfigHomeElseHome) {
    test::setEnvironment("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(platform::WindowsFolder(), "/cfg/zarvel");
    test::setEnvironment("XDG_CONFIG_HOME", nullptr);
    test::setEnvironment("HOME", "/home/u");
    EXPECT_EQ(platform::WindowsFolder(), "/home/u/.config/zarvel");
}

// The user's folder comes first in each list. An unset or empty XDG_CONFIG_DIRS means /etc/xdg,
// but ":" is a list of empty entries and adds nothing. A trailing slash is not doubled: "/b/"
// gives "/b/zarvel" and "/" gives "/zarvel".
TEST_F(ZarvelIniLookup, TheUsersFolderThenEachOfXdgConfigDirs) {
    struct Case {
        const char* dirs; // nullptr: not set
        std::vector<std::string> folders;
    };
    test::setEnvironment("XDG_CONFIG_HOME", "/home/u/.config");
    for (const Case& c : {
             Case{nullptr, {"/home/u/.config/zarvel", "/etc/xdg/zarvel"}},
             Case{"", {"/home/u/.config/zarvel", "/etc/xdg/zarvel"}},
             Case{"/opt/xdg", {"/home/u/.config/zarvel", "/opt/xdg/zarvel"}},
             Case{"/a:/b/:/c", {"/home/u/.config/zarvel", "/a/zarvel", "/b/zarvel", "/c/zarvel"}},
             // Empty and relative entries name no folder.
             Case{":relative:/a::", {"/home/u/.config/zarvel", "/a/zarvel"}},
             Case{":", {"/home/u/.config/zarvel"}},
             Case{"/", {"/home/u/.config/zarvel", "/zarvel"}},
         }) {
        test::setEnvironment("XDG_CONFIG_DIRS", c.dirs);
        EXPECT_EQ(platform::zarvelIniFolders(), c.folders) << (c.dirs ? c.dirs : "(not set)");
    }
    // ZARVEL_WINDIR names the one folder.
    test::setEnvironment("ZARVEL_WINDIR", "/some/where");
    // The XDG variables are still set at this point and are ignored.
    EXPECT_EQ(platform::zarvelIniFolders(), std::vector<std::string>{"/some/where"});
}

// The order in XDG_CONFIG_DIRS decides, not the names: with "sys2:sys1" and a file in both, sys2
// is found.
TEST_F(ZarvelIniLookup, TheFirstFolderThatHoldsOneWins) {
    struct Case {
        const char* name;
        std::vector<std::string> holding; // of "user", "sys1", "sys2"
        std::string dirs;                 // XDG_CONFIG_DIRS, of "sys1" and "sys2"
        std::string found;
    };
    for (const Case& c : {
             Case{"UserOnly", {"user"}, "sys1:sys2", "user"},
             Case{"SystemOnly", {"sys1"}, "sys1:sys2", "sys1"},
             Case{"BothTheUserWins", {"user", "sys1"}, "sys1:sys2", "user"},
             Case{"SeveralTheFirstWins", {"sys1", "sys2"}, "sys2:sys1", "sys2"},
             Case{"AfterOnesWithout", {"sys2"}, "sys1:sys2", "sys2"},
             Case{"NoneTheUsersFolder", {}, "sys1:sys2", "user"},
         }) {
        TempDir case_;
        const std::string at = case_.path().string();
        test::setEnvironment("XDG_CONFIG_HOME", (at + "/user").c_str());
        for (const std::string& folder : c.holding)
            putZarvelIni(at + "/" + folder);
        std::string dirs = c.dirs;
        // Puts the temporary folder before each "sys". The step skips the inserted path, its slash
        // and the "sys" itself; a shorter one would find the same entry again and never end. With
        // "/tmp/x", the first match at 0 moves to 7 and the search goes on at 10, giving
        // "/tmp/x/sys1:/tmp/x/sys2".
        for (std::size_t p = 0; (p = dirs.find("sys", p)) != std::string::npos; p += at.size() + 4)
            dirs.insert(p, at + "/");
        test::setEnvironment("XDG_CONFIG_DIRS", dirs.c_str());

        EXPECT_EQ(platform::WindowsFolder(), at + "/" + c.found + "/zarvel") << c.name;
        // What is read, and where a message says it was looked for, is that file.
        const Environment env = ReadZarvelIni(platform::WindowsFolder());
        // Holds for the case without any file too: iniFile then names the place in the user's
        // folder where one was expected.
        EXPECT_EQ(env.iniFile, at + "/" + c.found + "/zarvel/zarvel.ini") << c.name;
        EXPECT_EQ(env.variablesFolder, c.holding.empty() ? "" : at + "/" + c.found) << c.name;
    }
}

// The system folder holds a readable file, so passing over the user's broken one would show up as
// the wrong folder.
TEST_F(ZarvelIniLookup, AUsersFileThatCannotBeReadIsStillHis) {
    const std::string root = dir.path().string();
    test::setEnvironment("XDG_CONFIG_HOME", (root + "/user").c_str());
    test::setEnvironment("XDG_CONFIG_DIRS", (root + "/sys").c_str());
    putZarvelIni(root + "/sys");
    std::filesystem::create_directories(root + "/user/zarvel");
    // Some systems or accounts cannot create links; the helper then returns the reason, which
    // becomes the skip message.
    if (const std::string why = test::symlinksUnavailable(root); !why.empty())
        GTEST_SKIP() << why;
    // A link to a share gone offline: said, not passed over for the system's installation.
    std::filesystem::create_symlink(root + "/offline/zarvel.ini", root + "/user/zarvel/zarvel.ini");
    // The link's target does not exist, so a check that follows links would report no file here.
    // The link itself has to count as the user's file.
    EXPECT_EQ(platform::WindowsFolder(), root + "/user/zarvel");
    const Environment env = ReadZarvelIni(platform::WindowsFolder());
    // The failed read is told through iniProblem, and iniFile names the link rather than its
    // target, so a message can point to the place the user knows.
    EXPECT_FALSE(env.iniProblem.empty());
    EXPECT_EQ(env.iniFile, root + "/user/zarvel/zarvel.ini");
}

} // namespace
} // namespace zarvel
