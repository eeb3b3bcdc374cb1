// zarvel.ini, the user folder and the command-line keywords.
#include "core/environment.h"
#include "core/platform/platform.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zarvel {
namespace {

using test::TempDir;
using test::writeBytes;

const std::string sep(1, platform::pathSeparator());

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

TEST(ReadZarvelIni, DefaultUserIsEmptyButOnlyWithThatExactCase) {
    struct Case {
        const char* stored;
        const char* user;
    };
    for (const Case& c : {Case{"Default", ""}, Case{"default", "default"}, Case{"DEFAULT", "DEFAULT"},
                          Case{"Defaults", "Defaults"}}) {
        TempDir dir;
        writeBytes(dir.path() / "zarvel.ini",
                   std::string("[Chemins]\r\nVariables=/v\r\n[Users]\r\nactuel=") + c.stored + "\r\n");
        const Environment env = ReadZarvelIni(dir.path().string());
        EXPECT_EQ(env.currentUser, c.user) << c.stored;
    }
}

TEST(ReadZarvelIni, MissingFileGivesEmptyValues) {
    TempDir dir;
    const Environment env = ReadZarvelIni(dir.file("nowhere"));
    EXPECT_EQ(env.installFolder, "");
    EXPECT_EQ(env.variablesFolder, "");
    EXPECT_EQ(env.currentUser, "");
    EXPECT_EQ(env.acadVersion, "");
}

TEST(UserPaths, ComposedWithoutTrimmingAndDoubledSeparatorForEmptyUser) {
    Environment env;
    env.variablesFolder = "vars";
    env.currentUser = "Marie";
    EXPECT_EQ(UserFolder(env), "vars" + sep + "Marie");
    EXPECT_EQ(VarIniPath(env), "vars" + sep + "Marie" + sep + "var.ini");
    EXPECT_EQ(UserFilePath(env, "VAR_TREI.LSP"), "vars" + sep + "Marie" + sep + "VAR_TREI.LSP");
    env.currentUser.clear();
    EXPECT_EQ(VarIniPath(env), "vars" + sep + sep + "var.ini");
    env.installFolder = "inst";
    EXPECT_EQ(LegendFolder(env), "inst" + sep + "Lang" + sep);
}

TEST(WindowsFolder, EnvironmentVariableWins) {
    test::setEnvironment("ZARVEL_WINDIR", "/some/where");
    EXPECT_EQ(platform::WindowsFolder(), "/some/where");
    test::setEnvironment("ZARVEL_WINDIR", nullptr);
}

TEST(WindowsFolder, ThenXdgConfig) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no XDG folders: there the Windows folder itself is taken "
                    "(test_platform_windows)";
#endif
    test::setEnvironment("ZARVEL_WINDIR", nullptr);
    test::setEnvironment("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(platform::WindowsFolder(), "/cfg/zarvel");
    test::setEnvironment("XDG_CONFIG_HOME", nullptr);
    test::setEnvironment("HOME", "/home/u");
    EXPECT_EQ(platform::WindowsFolder(), "/home/u/.config/zarvel");
}

} // namespace
} // namespace zarvel
