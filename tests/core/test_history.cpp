// The history of a user's saves through the command line: what a snapshot keeps and says,
// --history and --restore byte for byte, the bounds, a snapshot that cannot be written, and
// a save or a restore killed at any point.
#include "app/command_line.h"
#include "core/history.h"
#include "core/ini.h"
#include "core/platform/platform.h"
#include "core/save.h"

#include "core/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <map>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::readBytes;
using test::writeBytes;

// A user's files: each name of the user folder with its bytes (nothing: not there).
using FileSet = std::map<std::string, std::optional<std::string>>;

const char* const kModuleFiles[] = {"var.ini",      "VAR_ARM.LSP",   "VAR_GENE.LSP", "VAR_MET.LSP",
                                    "VAR_RIPA.LSP", "Var_prefa.lsp", "VAR_TREI.LSP", "VAR_MAPS.LSP"};

class History : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(userFolder());
        fs::create_directories(dir_.path() / "install" / "Lang");
        fs::copy_file(test::sourceDir() / "data" / "Lang" / "ZarvelMsg_FRA.txt",
                      dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt");
        writeZarvelIni("");
    }
    void TearDown() override { platform::faultHookForTest() = nullptr; }

    void writeZarvelIni(const std::string& more) {
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() + "\r\nVariables=" +
                       (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n" + more);
    }
    fs::path userFolder(const std::string& user = "Jean") const { return dir_.path() / "vars" / user; }
    fs::path varIni() const { return userFolder() / "var.ini"; }
    Environment env(const std::string& user = "Jean") const {
        Environment e = ReadZarvelIni((dir_.path() / "windows").string());
        e.currentUser = user;
        return e;
    }

    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_);
    }
    Json json() const { return Json::parse(out_.str()); }
    // The user's snapshots as --history --json lists them, newest first.
    Json history(const std::string& user = "Jean") {
        EXPECT_EQ(run({"--history", "--json", "--user", user}), 0) << err_.str();
        return json().value("history", Json::array());
    }
    std::string applyFile(const std::string& section, const std::string& key, const std::string& value) {
        const fs::path file = dir_.path() / "standard.ini";
        writeBytes(file, "[" + section + "]\r\n" + key + "=" + value + "\r\n");
        return file.string();
    }

    FileSet files(const std::string& user = "Jean") const {
        FileSet set;
        for (const char* name : kModuleFiles) {
            const fs::path path = userFolder(user) / name;
            set[name] = fs::exists(path) ? std::optional(readBytes(path)) : std::nullopt;
        }
        return set;
    }
    void putFiles(const FileSet& set) const {
        for (const auto& [name, bytes] : set) {
            fs::remove(userFolder() / name);
            if (bytes)
                writeBytes(userFolder() / name, *bytes);
        }
    }

    test::TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(History, EverySaveKeepsTheFilesItReplacesWithWhoAndWhat) {
    writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=44\r\n");
    writeBytes(userFolder() / "VAR_TREI.LSP", "(setq old 1)\r\n");
    const FileSet before = files();

    ASSERT_EQ(run({"--write", "VTreil"}), 0) << err_.str();
    Json list = history();
    ASSERT_EQ(list.size(), 1u);
    const Json first = list[0];
    EXPECT_EQ(first["command"], "zarvel-vars --write VTreil");
    EXPECT_EQ(first["account"], platform::accountName());
    EXPECT_EQ(first["machine"], platform::machineName());
    EXPECT_FALSE(first["damaged"].get<bool>());
#ifdef _WIN32
    // Out of sight in Explorer, as the program's own folder.
    const DWORD attributes = GetFileAttributesW((userFolder() / kHistoryFolderName).wstring().c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u) << attributes;
#endif
    // Every module's file, as it was: the LISP file replaced, the others not there.
    for (const Json& f : first["files"])
        EXPECT_EQ(f["present"].get<bool>(), before.at(f["name"].get<std::string>()).has_value()) << f;
    EXPECT_EQ(first["files"].size(), std::size(kModuleFiles));
    // The keys the save added to var.ini, old value none.
    bool added = false;
    for (const Json& c : first["changes"])
        added = added || (c["key"] == "rec_min_long" && c["before"].is_null() && c["after"] == "50");
    EXPECT_TRUE(added) << first["changes"];

    // The welded-mesh editor's first save writes a line of each make of its hidden group,
    // the second one line: a snapshot more. A save that changes no byte keeps nothing.
    ASSERT_EQ(run({"--write", "VTreil"}), 0);
    ASSERT_EQ(history().size(), 2u);
    ASSERT_EQ(run({"--write", "VTreil"}), 0);
    EXPECT_EQ(history().size(), 2u);

    // An administrator's standard: the key, its old and its new value; newest first.
    ASSERT_EQ(run({"--apply", applyFile("Var_Treil", "rec_min_trans", "60")}), 0) << err_.str();
    list = history();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]["id"], first["id"]);
    EXPECT_GT(list[0]["id"].get<std::string>(), first["id"].get<std::string>());
    ASSERT_EQ(list[0]["changes"].size(), 1u);
    EXPECT_EQ(list[0]["changes"][0],
              (Json{{"section", "Var_Treil"}, {"key", "rec_min_trans"}, {"before", "44"}, {"after", "60"}}));

    // Said for people too, one line a snapshot and one a key.
    ASSERT_EQ(run({"--history"}), 0);
    EXPECT_NE(out_.str().find(list[0]["id"].get<std::string>() + "  "), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("    [Var_Treil] rec_min_trans: \"44\" -> \"60\"\n"), std::string::npos)
        << out_.str();
    // A module's snapshots only: the steel editor has none.
    ASSERT_EQ(run({"--history", "--json", "VMetal"}), 0);
    EXPECT_TRUE(json()["history"].empty());
}

TEST_F(History, RestorePutsBackEveryFileTogetherAndIsUndoneByItsOwnSnapshot) {
    writeBytes(varIni(), "; Jean\r\n[Var_treil]\r\nrec_min_trans=44\r\n[Autre]\r\nk=v\r\n");
    ASSERT_EQ(run({"--write", "VTreil"}), 0);
    const FileSet a = files();
    ASSERT_EQ(run({"--apply", applyFile("Var_Treil", "rec_min_trans", "60")}), 0);
    ASSERT_EQ(run({"--write", "VMetal"}), 0); // a LISP file the first state did not have
    const FileSet c = files();
    ASSERT_TRUE(c.at("VAR_MET.LSP").has_value());
    Json list = history();
    ASSERT_EQ(list.size(), 3u);
    const std::string beforeApply = list[1]["id"]; // holds the files of a

    ASSERT_EQ(run({"--restore", beforeApply}), 0) << err_.str();
    EXPECT_EQ(files(), a); // byte for byte, VAR_MET.LSP removed
    EXPECT_NE(out_.str().find(beforeApply), std::string::npos) << out_.str();

    // The restore kept what it replaced: restoring that undoes the restore.
    list = history();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]["command"], "zarvel-vars --restore " + beforeApply);
    ASSERT_EQ(run({"--restore", list[0]["id"], "--json"}), 0) << err_.str();
    EXPECT_EQ(files(), c);
    EXPECT_EQ(json()["users"][0]["restored"][0]["snapshot"], list[0]["id"]);

    // Ids that are not the user's snapshots find nothing; nothing changes.
    for (const std::string& id : {std::string("20990101-000000.000-aaaa"), std::string("../Jean"),
                                  beforeApply + "/../x", std::string()}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(run({"--restore", id}), id.empty() ? 64 : 2);
        EXPECT_EQ(files(), c);
    }
}

TEST_F(History, HistoryAllUsersIsOneListByTime) {
    for (const char* user : {"Paul", "Anne"})
        fs::create_directories(userFolder(user));
    int value = 40;
    for (const char* user : {"Paul", "Anne", "Paul"}) {
        writeBytes(userFolder(user) / "var.ini",
                   "[Var_treil]\r\nrec_min_trans=" + std::to_string(++value) + "\r\n");
        ASSERT_EQ(run({"--write", "--user", user, "VTreil"}), 0);
    }
    ASSERT_EQ(run({"--history", "--all-users", "--json"}), 0) << err_.str();
    const Json list = json()["history"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["user"], "Paul");
    EXPECT_EQ(list[1]["user"], "Anne");
    EXPECT_EQ(list[2]["user"], "Paul");
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_GE(list[i - 1]["time"].get<std::string>(), list[i]["time"].get<std::string>());
    ASSERT_EQ(run({"--history", "--all-users"}), 0);
    EXPECT_EQ(out_.str().rfind("Paul: ", 0), 0u) << out_.str();
}

TEST_F(History, TheBoundsOfZarvelIniAreHonouredTheNewestAlwaysStays) {
    writeZarvelIni("[Historique]\r\nNombre=3\r\n");
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(run({"--apply", applyFile("Var_Treil", "rec_min_trans", std::to_string(40 + i))}), 0);
    Json list = history();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["changes"].back()["after"], "45");

    // 1 MiB: snapshots of a 400 kB var.ini, two at most; one larger than the bound stays.
    writeZarvelIni("[Historique]\r\nMo=1\r\n");
    const std::string comments(400'000, ';');
    writeBytes(varIni(), comments + "\r\n[Var_treil]\r\nrec_min_trans=1\r\n");
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(run({"--apply", applyFile("Var_Treil", "rec_min_trans", std::to_string(50 + i))}), 0);
    list = history();
    std::uint64_t kept = 0;
    Problem problem;
    for (const Snapshot& s : listSnapshots(env(), problem))
        kept += s.bytes;
    EXPECT_LE(kept, std::uint64_t{1} << 20);
    EXPECT_EQ(list.size(), 2u);
    writeBytes(varIni(), std::string(1'500'000, ';') + "\r\n[Var_treil]\r\nrec_min_trans=1\r\n");
    ASSERT_EQ(run({"--apply", applyFile("Var_Treil", "rec_min_trans", "99")}), 0);
    EXPECT_EQ(history().size(), 1u);
}

const char* gFailIn = nullptr;
int failInHistory(const char* operation, const std::string& path) {
    return std::string(operation) == gFailIn && path.find(kHistoryFolderName) != std::string::npos ? ENOSPC
                                                                                                   : 0;
}

TEST_F(History, ASnapshotThatCannotBeWrittenFailsTheSaveBeforeAnythingIsReplaced) {
    writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=44\r\n");
    writeBytes(userFolder() / "VAR_TREI.LSP", "(setq old 1)\r\n");
    const FileSet before = files();
    struct Case {
        const char* name;
        void (*make)(const fs::path& history);
    } cases[] = {
        {"disk full", [](const fs::path&) { gFailIn = "write"; }},
        {"the rename of a kept file", [](const fs::path&) { gFailIn = "rename"; }},
        {"a file in the history's place", [](const fs::path& h) { writeBytes(h, "x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path historyPath = userFolder() / kHistoryFolderName;
        fs::remove_all(historyPath);
        gFailIn = "none";
        c.make(historyPath);
        platform::faultHookForTest() = failInHistory;
        EXPECT_EQ(run({"--write", "VTreil"}), 2);
        platform::faultHookForTest() = nullptr;
        EXPECT_NE(err_.str().find(historyPath.string()), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find("rien n'a été remplacé"), std::string::npos) << err_.str();
        EXPECT_EQ(files(), before);
    }
}

#ifndef _WIN32
// The n-th rename of the save's own files (not the history's) ends the process before it
// is made, as a kill or a power cut would.
int gRenamesLeft = 0;
int dieAtRename(const char* operation, const std::string& path) {
    if (std::string(operation) == "rename" && path.find(kHistoryFolderName) == std::string::npos &&
        --gRenamesLeft == 0)
        ::_exit(9);
    return 0;
}
#endif

TEST_F(History, ASaveOrARestoreKilledAtAnyRenameLeavesTheOldSetOnceTheNextSaveBegins) {
#ifdef _WIN32
    GTEST_SKIP()
        << "the kill is a child process made by fork(), which Windows lacks; the Linux build runs it";
#else
    writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=44\r\n[Var_metal]\r\nxm_co_axes=3\r\n");
    ASSERT_EQ(run({"--write", "all"}), 0);
    ASSERT_EQ(run({"--apply", applyFile("Var_Treil", "rec_min_trans", "61")}), 0);
    const std::string toRestore = history()[0]["id"];
    const FileSet saved = files();
    struct Command {
        const char* name;
        std::vector<std::string> args;
    } commands[] = {
        {"--write all after a change of var.ini", {"--write", "all"}},
        {"--apply", {"--apply", applyFile("Var_Metal", "xm_co_axes", "5")}},
        {"--restore", {"--restore", toRestore}},
    };
    for (const Command& command : commands) {
        for (int at = 1;; ++at) {
            SCOPED_TRACE(std::string(command.name) + ", killed before rename " + std::to_string(at));
            putFiles(saved);
            if (command.args[0] == "--write") {
                std::string changed = *saved.at("var.ini");
                const std::size_t at61 = changed.find("rec_min_trans=61");
                ASSERT_NE(at61, std::string::npos);
                writeBytes(varIni(), changed.replace(at61, 16, "rec_min_trans=62"));
            }
            const FileSet old = files();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                gRenamesLeft = at;
                platform::faultHookForTest() = dieAtRename;
                std::ostringstream out, err;
                ::_exit(app::runCommandLine(command.args, (dir_.path() / "windows").string(), '.', out, err));
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            if (WEXITSTATUS(status) != 9) {
                // Past the last rename: the command ended well, every file new (a file that
                // keeps its bytes is not replaced: after the hand edit, --write replaces one).
                EXPECT_EQ(WEXITSTATUS(status), 0);
                EXPECT_GT(at, command.args[0] == "--write" ? 1 : 2);
                break;
            }
            if (at == 1) {
                // The next command finishes it first, and says so.
                ASSERT_EQ(run({"--write", "VGene"}), 0) << err_.str();
                EXPECT_NE(out_.str().find("défait d'abord"), std::string::npos) << out_.str();
                EXPECT_EQ(files().at("VAR_TREI.LSP"), old.at("VAR_TREI.LSP"));
                continue;
            }
            std::string recovered;
            EXPECT_EQ(finishInterruptedSave(env(), recovered), std::nullopt);
            EXPECT_FALSE(recovered.empty());
            EXPECT_EQ(files(), old);
        }
    }
#endif
}

} // namespace
} // namespace zarvel
