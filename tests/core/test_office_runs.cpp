// An administrator's run over an office: what it prints for people never carries a control
// character or an invalid byte from a folder's name or a value as such, and failures name
// their real cause.
#include "app/command_line.h"
#include "core/platform/platform.h"

#include "core/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <map>
#include <sstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::writeBytes;

class OfficeRun : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(dir_.path() / "vars");
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\n" + test::installLegends(dir_.path() / "install") +
                       "Variables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n");
    }
    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_);
    }
    test::TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// Bytes a terminal would act on, or that no UTF-8 text holds.
[[maybe_unused]] bool hasRawControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F || c == 0xFF)
            return true;
    }
    return false;
}

TEST_F(OfficeRun, NamesAndValuesReachTheTerminalEscapedAndTheJsonAsTheyAre) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses these characters in a folder's name";
#else
    // ESC and the sequence that clears a screen, BEL, BS, CR, and a byte of no character.
    const std::string name = "Eve\x1b[2J\x07\x08\rok\xff";
    fs::create_directories(dir_.path() / "vars" / name);
    fs::create_directories(dir_.path() / "vars" / name / "var.ini"); // a folder: an error line
    fs::create_directories(dir_.path() / "vars" / "Paul");
    writeBytes(dir_.path() / "vars" / "Paul" / "var.ini", "[Var_treil]\r\nlayere=In\x1b"
                                                          "f\r\n");
    // (2: Eve's var.ini, a folder, cannot be read)
    EXPECT_EQ(run({"--check", "--all-users", "VTreil"}), 2);
    for (const std::string& text : {out_.str(), err_.str()})
        EXPECT_FALSE(hasRawControl(text)) << text;
    EXPECT_NE(err_.str().find("Eve\\x1B[2J\\x07\\x08\\x0Dok\\xFF"), std::string::npos) << err_.str();
    EXPECT_NE(out_.str().find("In\\x1Bf"), std::string::npos) << out_.str();
    // Text that is valid stays as it is: accents, the tab.
    writeBytes(dir_.path() / "vars" / "Paul" / "var.ini", "[Var_treil]\r\nlayere=\xe9t\xe9\r\n");
    run({"--check", "--user", "Paul", "VTreil"});
    EXPECT_NE(out_.str().find("\"été\""), std::string::npos) << out_.str();

    ASSERT_EQ(run({"--check", "--all-users", "--json", "VTreil"}), 2);
    const Json doc = Json::parse(out_.str());
    bool named = false;
    for (const Json& user : doc["users"])
        named = named || user["user"].get<std::string>().rfind("Eve\x1b[2J\x07\x08\rok", 0) == 0;
    EXPECT_TRUE(named) << out_.str();
#endif
}

// A cause the system gives is the one said: a medium that takes no writes is not a refused
// permission, even where the lock file is there already and can be locked.
TEST_F(OfficeRun, AReadOnlyMediumIsNamedAsSuch) {
#ifdef _WIN32
    GTEST_SKIP() << "the read-only mount is made with POSIX calls";
#else
    // A user folder on a medium mounted read-only, its lock file already there.
    if (!platform::runsPrivileged())
        GTEST_SKIP() << "mounting a read-only file system needs root";
    const fs::path media = dir_.path() / "media";
    fs::create_directories(media);
    if (::mount("zarvel-test", media.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    fs::create_directories(media / "Jean");
    writeBytes(media / "Jean" / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    writeBytes(media / "Jean" / ".var.ini.zarvel-lock", "");
    const int remounted = ::mount("zarvel-test", media.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
    writeBytes(dir_.path() / "windows" / "zarvel.ini",
               "[Chemins]\r\n" + test::installLegends(dir_.path() / "install") + "Variables=" + media.string() +
                   "\r\n[Users]\r\nactuel=Jean\r\n");
    const int written = remounted == 0 ? run({"--write", "VTreil"}) : -1;
    ::umount(media.c_str());
    ASSERT_EQ(remounted, 0) << std::strerror(errno);
    EXPECT_EQ(written, 2);
    EXPECT_NE(err_.str().find("lecture seule"), std::string::npos) << err_.str();
    EXPECT_EQ(err_.str().find("Permission"), std::string::npos) << err_.str();
#endif
}

#ifndef _WIN32
// Every read of the user "Slow"'s files never ends, as on a share gone dead.
int neverAnswers(const char* operation, const std::string& path) {
    if (std::string(operation) == "read" && path.find("/Slow/") != std::string::npos)
        ::sleep(600);
    return 0;
}
#endif

TEST_F(OfficeRun, AUserThatNeverAnswersIsNamedAndTheOthersAreDone) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the users run in the program's own process, without a time limit";
#else
    for (const char* user : {"Anne", "Slow", "Zoe"}) {
        fs::create_directories(dir_.path() / "vars" / user);
        writeBytes(dir_.path() / "vars" / user / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    }
    platform::faultHookForTest() = neverAnswers;
    const auto start = std::chrono::steady_clock::now();
    const int status = run({"--write", "--all-users", "--user-timeout", "2", "--json", "VTreil"});
    const auto took = std::chrono::steady_clock::now() - start;
    platform::faultHookForTest() = nullptr;
    EXPECT_EQ(status, 2);
    EXPECT_LT(took, std::chrono::seconds(30));
    EXPECT_NE(err_.str().find("/Slow ne répond pas après 2 s"), std::string::npos) << err_.str();
    const Json doc = Json::parse(out_.str());
    std::map<std::string, std::string> statusOf;
    for (const Json& user : doc["users"])
        statusOf[user["user"]] = user["status"];
    EXPECT_EQ(statusOf,
              (std::map<std::string, std::string>{{"Anne", "ok"}, {"Slow", "failed"}, {"Zoe", "ok"}}));
    EXPECT_TRUE(fs::exists(dir_.path() / "vars" / "Anne" / "VAR_TREI.LSP"));
    EXPECT_TRUE(fs::exists(dir_.path() / "vars" / "Zoe" / "VAR_TREI.LSP"));
    EXPECT_FALSE(fs::exists(dir_.path() / "vars" / "Slow" / "VAR_TREI.LSP"));
    // The others' reports came whole through their own processes.
    EXPECT_EQ(doc["users"][0].value("written", Json::array()).size(), 1u) << doc.dump();
#endif
}

} // namespace
} // namespace zarvel
