// An office's check run by several processes at once says, byte for byte, what one process
// says, whatever ZARVEL_JOBS asks; a user that never answers among them is named and the
// others are checked.
#include "app/command_line.h"
#include "core/platform/platform.h"

#include "core/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class OfficeCheckProcesses : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(vars());
        test::writeBytes(dir_.path() / "windows" / "zarvel.ini",
                         "[Chemins]\r\n" + test::installLegends(dir_.path() / "install") +
                             "Variables=" + vars().string() + "\r\n[Users]\r\nactuel=Jean\r\n");
        // Users of every kind, more than the processes, in an order their names do not have.
        for (int n = 0; n < 11; ++n) {
            const std::string name = "U" + std::to_string(n * 7 % 11);
            fs::create_directories(vars() / name);
            if (n % 4 == 1)
                continue; // no var.ini: a new user
            if (n % 4 == 2)
                test::writeBytes(vars() / name / "var.ini", "[Var_treil]\r\nrec_min_trans=abc\r\n");
            else if (n == 3)
                fs::create_directories(vars() / name / "var.ini"); // a folder in its place
            else
                test::writeBytes(vars() / name / "var.ini",
                                 "[Var_treil]\r\nrec_min_trans=" + std::to_string(10 + n) + "\r\n");
        }
        test::writeBytes(standard(), "[Var_Treil]\r\nrec_min_trans=12\r\n");
    }
    void TearDown() override { test::setEnvironment("ZARVEL_JOBS", nullptr); }
    fs::path vars() const { return dir_.path() / "vars"; }
    fs::path standard() const { return dir_.path() / "standard.ini"; }
    struct Said {
        int status;
        std::string out, err;
        bool operator==(const Said&) const = default;
    };
    Said run(const std::vector<std::string>& args, const char* jobs) {
        test::setEnvironment("ZARVEL_JOBS", jobs);
        std::ostringstream out, err;
        const int status = app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out, err);
        return {status, out.str(), err.str()};
    }
    test::TempDir dir_;
};

TEST_F(OfficeCheckProcesses, SayWhatOneProcessSaysByteForByte) {
    const std::vector<std::vector<std::string>> commands = {
        {"--check", "--all-users", "--json", "all"},
        {"--check", "--all-users", "all"},
        {"--check", "--all-users", "--exclude", "U4", "VTreil"},
        {"--check", "--user", "U3", "--user", "U1", "--user", "Nobody", "--user", "U9", "--json", "all"},
        {"--check", "--against", standard().string(), "--all-users", "--json"},
        {"--check", "--against", standard().string(), "--all-users"},
    };
    // One process; the processors' count; more processes than users; values not taken.
    const char* const jobs[] = {"3", "4", nullptr, "64", "0", "x", "2x", "-1"};
    for (const auto& args : commands) {
        std::string line;
        for (const std::string& a : args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Said one = run(args, "1");
        EXPECT_EQ(one.status, 2) << one.err; // a user is unreadable
        EXPECT_NE(one.out.find("U9"), std::string::npos) << one.out;
        for (const char* j : jobs) {
            SCOPED_TRACE(j ? j : "(no ZARVEL_JOBS)");
            const Said many = run(args, j);
            EXPECT_EQ(many.status, one.status);
            EXPECT_EQ(many.out, one.out);
            EXPECT_EQ(many.err, one.err);
        }
    }
}

#ifndef _WIN32
// Every read of the user "Slow"'s files never ends, as on a share gone dead.
int neverAnswers(const char* operation, const std::string& path) {
    if (std::string(operation) == "read" && path.find("/Slow/") != std::string::npos)
        ::sleep(600);
    return 0;
}
#endif

TEST_F(OfficeCheckProcesses, AUserThatNeverAnswersAmongThemIsNamedAndTheOthersAreChecked) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the users run in the program's own process, without a time limit";
#else
    fs::create_directories(vars() / "Slow");
    test::writeBytes(vars() / "Slow" / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    const std::vector<std::string> args = {"--check", "--all-users", "--user-timeout", "1", "--json", "all"};
    platform::faultHookForTest() = neverAnswers;
    const auto start = std::chrono::steady_clock::now();
    const Said many = run(args, "4");
    const auto took = std::chrono::steady_clock::now() - start;
    platform::faultHookForTest() = nullptr;
    EXPECT_EQ(many.status, 2);
    EXPECT_LT(took, std::chrono::seconds(30));
    EXPECT_NE(many.err.find("/Slow ne répond pas après 1 s"), std::string::npos) << many.err;
    const Json doc = Json::parse(many.out);
    std::vector<std::string> users;
    for (const Json& user : doc["users"]) {
        users.push_back(user["user"]);
        if (user["user"] == "Slow")
            EXPECT_EQ(user["status"], "failed");
        else
            EXPECT_NE(user.value("folder", ""), "") << user.dump();
    }
    // Every user, in name order, the one that never answered in his place.
    std::vector<std::string> expected;
    for (const auto& entry : fs::directory_iterator(vars()))
        expected.push_back(entry.path().filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(users, expected);
    // The others said what they say without him, each user's part whole.
    fs::remove_all(vars() / "Slow");
    const Json without = Json::parse(run(args, "1").out);
    Json others = Json::array();
    for (const Json& user : doc["users"])
        if (user["user"] != "Slow")
            others.push_back(user);
    EXPECT_EQ(others, without["users"]);
#endif
}

} // namespace
} // namespace zarvel
