// The three files the program reads (zarvel.ini, var.ini, a legend file) when something
// else stands in their place: a FIFO (which would hang a reader that opens it blocking),
// a file beyond the size limit (refused before a byte is read), a folder.
#include "core/environment.h"
#include "core/legends.h"
#include "core/platform/platform.h"
#include "core/store.h"

#include "core/sample_module.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using platform::ReadStatus;

class CountingQuestions : public UserQuestions {
  public:
    int asked = 0;
    bool askYesNo(const std::string&, const std::string&) override {
        ++asked;
        return false;
    }
    void endProgram() override {}
};

struct Obstacle {
    const char* name;
    std::function<void(const fs::path&)> make;
    ReadStatus status;
    const char* (*unavailable)() = nullptr; // why this system cannot make it, when it cannot
};

const Obstacle kObstacles[] = {
    {"fifo", [](const fs::path& p) { ASSERT_TRUE(test::makeFifo(p)); }, ReadStatus::NotAFile,
     test::fifoUnavailable},
    {"huge",
     [](const fs::path& p) {
         test::writeBytes(
             p, "[Chemins]\r\nVariables=/v\r\n[Users]\r\nactuel=x\r\n[Var_treil]\r\nrec_min_trans=40\r\n"
                "0001 L1\r\n");
         fs::resize_file(p, platform::kMaxFileBytes + 1);
     },
     ReadStatus::TooLarge},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, ReadStatus::NotAFile},
};

class FileReading : public ::testing::TestWithParam<Obstacle> {
  protected:
    void SetUp() override {
        start_ = std::chrono::steady_clock::now();
        if (GetParam().unavailable && GetParam().unavailable())
            GTEST_SKIP() << GetParam().unavailable();
    }
    void TearDown() override {
        // Nothing waited: a guard against a read that blocks, generous enough for a busy
        // machine (the refusal itself takes a few milliseconds).
        EXPECT_LT(std::chrono::steady_clock::now() - start_, std::chrono::seconds(30));
    }
    test::TempDir dir_;
    std::chrono::steady_clock::time_point start_;
};

TEST_P(FileReading, PlatformReadSaysWhy) {
    const fs::path file = dir_.path() / "file";
    GetParam().make(file);
    const platform::ReadResult read = platform::readRegularFile(file.string());
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_FALSE(readProblem(read).empty());
    EXPECT_EQ(platform::readFile(file.string()), std::nullopt);
}

TEST_P(FileReading, ZarvelIniReadsAsEmptyAndSaysWhy) {
    GetParam().make(dir_.path() / "zarvel.ini");
    const Environment env = ReadZarvelIni(dir_.path().string());
    EXPECT_EQ(env.variablesFolder, "");
    EXPECT_EQ(env.currentUser, "");
    EXPECT_EQ(env.iniFile, (dir_.path() / "zarvel.ini").string());
    EXPECT_FALSE(env.iniProblem.empty());
    const std::string said = describe(userFolderProblem(env), frenchText);
    EXPECT_NE(said.find(describe(env.iniProblem, frenchText)), std::string::npos) << said;
}

TEST_P(FileReading, VarIniGivesTheDefaults) {
    fs::create_directories(dir_.path() / "u");
    GetParam().make(dir_.path() / "u" / "var.ini");
    VariableStore store;
    store.env.variablesFolder = dir_.path().string();
    store.env.currentUser = "u";
    loadModuleVariables(store, test::sample::module());
    EXPECT_EQ(store.slot(test::sample::kSectionRead, test::sample::kNumberKey).render('.'), "30");
}

TEST_P(FileReading, LegendFileAsksTheLoadQuestion) {
    GetParam().make(dir_.path() / "ZarvelMsg_FRA.txt");
    LegendTable table;
    CountingQuestions questions;
    EXPECT_EQ(table.LoadLegends(dir_.path().string(), "FRA", questions), -1);
    EXPECT_EQ(questions.asked, 1);
    EXPECT_EQ(table.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, FileReading, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileReadingLimit, AFileOfExactlyTheLimitIsRead) {
    test::TempDir dir;
    const fs::path file = dir.path() / "var.ini";
    test::writeBytes(file, "[S]\r\nk=1\r\n");
    fs::resize_file(file, platform::kMaxFileBytes);
    const platform::ReadResult read = platform::readRegularFile(file.string());
    ASSERT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.bytes.size(), platform::kMaxFileBytes);
    EXPECT_EQ(read.bytes.substr(0, 10), "[S]\r\nk=1\r\n");
}

TEST(FileReadingLimit, LinksAreFollowedWhenReading) {
    test::TempDir dir;
    if (const std::string why = test::symlinksUnavailable(dir.path()); !why.empty())
        GTEST_SKIP() << why;
    test::writeBytes(dir.path() / "real.ini", "[S]\r\nk=1\r\n");
    fs::create_symlink(dir.path() / "real.ini", dir.path() / "var.ini");
    EXPECT_EQ(platform::readFile((dir.path() / "var.ini").string()), "[S]\r\nk=1\r\n");
    fs::create_symlink(dir.path() / "nothing.ini", dir.path() / "dangling.ini");
    // A link that leads nowhere is there: it cannot be read, which is not the same as no file.
    EXPECT_EQ(platform::readRegularFile((dir.path() / "dangling.ini").string()).status, ReadStatus::Failed);
    EXPECT_EQ(platform::readRegularFile((dir.path() / "nothing.ini").string()).status, ReadStatus::Missing);
}

} // namespace
} // namespace zarvel
