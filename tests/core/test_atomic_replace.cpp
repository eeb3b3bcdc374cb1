// A file that is saved is replaced whole, in one rename: a new file takes the old one's
// name, and the old one lives on, unchanged, for whoever still holds it (an editor that
// has it open, a second name of it, as the history's snapshots are). Writing the new
// bytes over the old file would change it under all of them, and a power cut in the
// middle of it would leave half of each.
#include "core/environment.h"
#include "core/ini.h"
#include "core/platform/platform.h"
#include "core/save.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// Replaces the file at path, which holds "[S]\r\nk=old\r\n", by one where k is "new";
// false when it could not.
using Replace = std::function<bool(const fs::path& path)>;

bool byThePlatform(const fs::path& path) {
    Problem reason;
    const std::string target = path.string();
    std::optional<platform::TempFile> temp = platform::writeTempBeside(target, "[S]\r\nk=new\r\n", reason);
    return temp && platform::replaceWith(*temp, target, reason);
}

bool byAnIniWrite(const fs::path& path) {
    return WriteIniText(path.string(), "S", "k", "new");
}

bool byASave(const fs::path& path) {
    Environment env;
    env.variablesFolder = path.parent_path().parent_path().string();
    env.currentUser = path.parent_path().filename().string();
    SavePlan plan;
    plan.lispFile = "VAR_TEST.LSP";
    plan.lines = {"(setq k \"new\")"};
    plan.lineKeys = {"k"};
    plan.iniWrites = {IniWrite{"S", "k", "new"}};
    return !commitSave(env, plan).has_value();
}

struct ReplaceCase {
    const char* name;
    Replace replace;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) {
    *out << c.name;
}

class AtomicReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(AtomicReplace, ASecondNameOfTheOldFileKeepsItsBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' ReplaceFileW may keep the replaced file's identity, and with it its other "
                    "names: the program makes no second name of a file there (platform::hardLink)";
#endif
    test::TempDir dir;
    const fs::path user = dir.path() / "Dupont";
    fs::create_directories(user);
    const fs::path file = user / "var.ini";
    const fs::path second = dir.path() / "var.ini.second-name";
    const std::string old = "[S]\r\nk=old\r\n";
    test::writeBytes(file, old);
    std::error_code error;
    fs::create_hard_link(file, second, error);
    if (error)
        GTEST_SKIP() << "no hard link here: " << error.message();

    ASSERT_TRUE(GetParam().replace(file));

    EXPECT_EQ(IniDocument::load(file.string()).read("S", "k"), "new");
    EXPECT_EQ(test::readBytes(second), old);
}

INSTANTIATE_TEST_SUITE_P(Replacements, AtomicReplace,
                         testing::Values(ReplaceCase{"Platform", byThePlatform},
                                         ReplaceCase{"IniWrite", byAnIniWrite}, ReplaceCase{"Save", byASave}),
                         [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarvel
