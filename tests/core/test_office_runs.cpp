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
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

namespace zarvel {
namespace {

// Every kind of user an office has, through every command of an office run: each user's
// status in the JSON document, and what each command leaves in his folder.
TEST_F(OfficeRun, EveryKindOfUserThroughEveryCommand) {
    const fs::path vars = dir_.path() / "vars";
    const auto folder = [&](const char* name) { return vars / name; };
    const auto var = [&](const char* name, const std::string& bytes) {
        fs::create_directories(folder(name));
        test::writeBytes(folder(name) / "var.ini", bytes);
    };
    var("Custom", "[Var_treil]\r\nrec_min_trans=44\r\n[Var_metal]\r\nxm_co_axes=6\r\n");
    var("Broken", "[Var_treil]\r\nrec_min_trans=abc\r\n"); // not a number where LISP needs one
    // UTF-16 little endian, as Windows' profile functions write it.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("[Var_treil]\r\nrec_min_trans=33\r\n"))
        utf16 += std::string{c, '\0'};
    var("Wide", utf16);
    fs::create_directories(folder("Unreadable") / "var.ini"); // a folder in its place
    fs::create_directories(folder("New"));                    // no var.ini yet
    var(".hidden", "[Var_treil]\r\nrec_min_trans=1\r\n");     // no user
    fs::create_directories(folder("Fresh"));
    // As his editors left it once each had been saved (the welded-mesh editor's first OK
    // writes its make lines anew, its second leaves them).
    for (int save = 0; save < 2; ++save)
        ASSERT_EQ(run({"--write", "--user", "Fresh", "all"}), 0) << err_.str();
    const fs::path standard = dir_.path() / "standard.ini";
    test::writeBytes(standard, "[Var_Treil]\r\nrec_min_trans=50\r\n");

    struct Command {
        std::vector<std::string> args;
        int status;
        // Per user: his status in the document ("" when he is not in it).
        std::map<std::string, std::string> users;
    };
    const std::map<std::string, std::string> none;
    const Command commands[] = {
        {{"--check", "--all-users", "--json", "all"},
         2,
         {{"Custom", "ok"}, {"Broken", "found"}, {"Wide", "ok"}, {"Unreadable", "failed"}, {"New", "new"},
          {"Fresh", "ok"}}},
        {{"--write", "--dry-run", "--all-users", "--json", "all"},
         2,
         {{"Custom", "ok"}, {"Broken", "failed"}, {"Wide", "ok"}, {"Unreadable", "failed"}, {"New", "new"},
          {"Fresh", "up-to-date"}}},
        {{"--check", "--against", standard.string(), "--all-users", "--json"},
         2,
         {{"Custom", "found"}, {"Broken", "found"}, {"Wide", "found"}, {"Unreadable", "failed"}, {"New", "found"},
          {"Fresh", "found"}}},
        {{"--apply", standard.string(), "--all-users", "--json"},
         2,
         {{"Custom", "ok"}, {"Broken", "ok"}, {"Wide", "ok"}, {"Unreadable", "failed"}, {"New", "new"},
          {"Fresh", "ok"}}},
        {{"--check", "--against", standard.string(), "--all-users", "--json"},
         2,
         {{"Custom", "ok"}, {"Broken", "ok"}, {"Wide", "ok"}, {"Unreadable", "failed"}, {"New", "ok"},
          {"Fresh", "ok"}}},
        // Once more: var.ini stays; the welded-mesh LISP file of those whose editor the first
        // apply saved for the first time takes its second form, as a second OK writes it.
        {{"--apply", standard.string(), "--all-users", "--json"},
         2,
         {{"Custom", "ok"}, {"Broken", "ok"}, {"Wide", "ok"}, {"Unreadable", "failed"}, {"New", "ok"},
          {"Fresh", "up-to-date"}}},
        // Then applying is done: every user is up to date, his files untouched.
        {{"--apply", standard.string(), "--all-users", "--json"},
         2,
         {{"Custom", "up-to-date"}, {"Broken", "up-to-date"}, {"Wide", "up-to-date"}, {"Unreadable", "failed"},
          {"New", "up-to-date"}, {"Fresh", "up-to-date"}}},
    };
    for (const Command& c : commands) {
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        std::map<std::string, fs::file_time_type> times;
        for (const auto& entry : fs::directory_iterator(vars))
            if (fs::exists(entry.path() / "var.ini") && fs::is_regular_file(entry.path() / "var.ini"))
                times[entry.path().filename().string()] = fs::last_write_time(entry.path() / "var.ini");
        EXPECT_EQ(run(c.args), c.status) << err_.str();
        const Json doc = Json::parse(out_.str(), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << out_.str();
        std::map<std::string, std::string> seen;
        for (const Json& u : doc["users"])
            seen[u["user"].get<std::string>()] = u["status"].get<std::string>();
        EXPECT_EQ(seen, c.users) << doc.dump(1);
        EXPECT_EQ(doc["counts"]["seen"], c.users.size());
        // A dry run, a check and an up-to-date user touch no var.ini.
        const bool writes = c.args[0] != "--check" && line.find("--dry-run") == std::string::npos;
        for (const auto& [user, time] : times) {
            if (!writes || seen[user] == "up-to-date") {
                EXPECT_EQ(fs::last_write_time(vars / user / "var.ini"), time) << user;
            }
        }
    }
    // What the runs left: the standard in every user's files but the unreadable one's, the
    // wide file still UTF-16, the dot folder untouched.
    for (const char* user : {"Custom", "Broken", "New", "Fresh"})
        EXPECT_NE(test::readBytes(folder(user) / "var.ini").find("rec_min_trans=50"), std::string::npos) << user;
    EXPECT_EQ(test::readBytes(folder("Wide") / "var.ini").rfind("\xFF\xFE", 0), 0u);
    EXPECT_EQ(test::readBytes(folder(".hidden") / "var.ini"), "[Var_treil]\r\nrec_min_trans=1\r\n");
    EXPECT_FALSE(fs::exists(folder(".hidden") / "VAR_TREI.LSP"));
    EXPECT_TRUE(fs::is_directory(folder("Unreadable") / "var.ini"));
}

} // namespace
} // namespace zarvel

namespace zarvel {
namespace {

// The users' process: each work's text comes back whole and in order, a work that never
// answers is named and the next ones go on in a new process, as do those after a work whose
// process died.
TEST(RunEachAnswering, EveryWorkIsDoneInOrderWhateverAnotherDoes) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the works run in the program's own process, without a time limit";
#else
    const std::string big(1 << 20, 'x'); // more than a pipe holds at once
    const auto work = [&big](std::size_t i) -> std::string {
        if (i == 1)
            ::sleep(60); // a share that never answers
        if (i == 3)
            std::abort(); // a work that dies
        return i == 4 ? big : std::string("w").append(std::to_string(i));
    };
    struct Done {
        std::size_t index;
        std::optional<std::string> text;
        bool answered;
    };
    std::vector<Done> done;
    const auto start = std::chrono::steady_clock::now();
    platform::runEachAnswering(6, work, std::chrono::seconds(1),
                               [&done](std::size_t i, std::optional<std::string> text, bool answered) {
                                   done.push_back({i, std::move(text), answered});
                               });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(done.size(), 6u);
    const std::optional<std::string> expected[] = {"w0", std::nullopt, "w2", std::nullopt, big, "w5"};
    for (std::size_t i = 0; i < done.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(done[i].index, i);
        EXPECT_EQ(done[i].text, expected[i]);
        EXPECT_EQ(done[i].answered, i != 1); // the sleeper did not answer; the one that died did
    }
#endif
}

} // namespace
} // namespace zarvel
