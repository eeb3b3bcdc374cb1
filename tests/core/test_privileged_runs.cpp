// An administrator's run over users' folders (root on Linux): it reads and writes each
// user's files with that user's rights, through both doors (OK's save and the command
// line): no link a user planted is written through, every file it creates is the user's,
// and an owner that cannot be kept fails the save. Run as root, with a user id made up
// by the test; skipped, named, otherwise.
#include "app/command_line.h"
#include "core/environment.h"
#include "core/messages.h"
#include "core/platform/platform.h"
#include "core/save.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

#ifndef _WIN32

// A user and a group that no account of the machine has: nothing grants them more than
// what the test gives them.
constexpr uid_t kUser = 54321;
constexpr gid_t kGroup = 54322;
constexpr gid_t kOtherGroup = 54323;

class PrivilegedRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!platform::runsPrivileged())
            GTEST_SKIP() << "not run as root: the administrator's runs are not tested here";

        // The user may go through the test's folders, as through an office's shares.
        fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(dir_.path() / "vars");
        fs::create_directories(dir_.path() / "root-only");
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\n" + test::installLegends(dir_.path() / "install") +
                       "Variables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Marie\r\n");
        makeUserFolder("Marie");
        // A file of the administrator's that the user may read but not write, in a folder
        // he may not write either.
        writeBytes(victim(), "root's own\n");
        ::chmod(victim().c_str(), 0644);
    }
    fs::path folder(const std::string& user = "Marie") const { return dir_.path() / "vars" / user; }
    fs::path victim() const { return dir_.path() / "root-only" / "profile"; }
    void makeUserFolder(const std::string& user) {
        fs::create_directories(folder(user));
        ASSERT_EQ(::chown(folder(user).c_str(), kUser, kGroup), 0);
        ::chmod(folder(user).c_str(), 0755);
    }
    void userFile(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
        writeBytes(folder() / name, bytes);
        ASSERT_EQ(::chown((folder() / name).c_str(), kUser, kGroup), 0);
        ::chmod((folder() / name).c_str(), mode);
    }
    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_);
    }
    // OK in the welded-mesh editor, with rec_min_trans typed as 44.
    std::optional<SaveError> okSave() {
        Environment env = ReadZarvelIni((dir_.path() / "windows").string());
        SavePlan plan;
        plan.lispFile = "VAR_TREI.LSP";
        plan.lines = {"(setq rec_min_trans 44) ;Recouvrement minimum entre plaques transversalement"};
        plan.iniWrites = {{"Var_Treil", "rec_min_trans", "44"}};
        return commitSave(env, plan);
    }

    TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// A link the user planted, in place of one of his files, to a file of the administrator's:
// neither door writes through it, and the file stays as it was.
TEST_F(PrivilegedRun, NoLinkAUserPlantedIsWrittenThrough) {
    for (const char* planted : {"var.ini", "VAR_TREI.LSP"}) {
        SCOPED_TRACE(planted);
        fs::remove_all(folder());
        makeUserFolder("Marie");
        if (std::string(planted) != "var.ini")
            userFile("var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
        fs::create_symlink(victim(), folder() / planted);
        ::lchown((folder() / planted).c_str(), kUser, kGroup);

        EXPECT_EQ(run({"--write", "--all-users", "all"}), 2);
        EXPECT_NE(err_.str().find("Marie: VTreil : "), std::string::npos) << err_.str();
        EXPECT_EQ(readBytes(victim()), "root's own\n");
        const std::optional<SaveError> ok = okSave();
        EXPECT_TRUE(ok.has_value());
        EXPECT_EQ(readBytes(victim()), "root's own\n");
        // Nothing beside it either.
        EXPECT_EQ(std::distance(fs::directory_iterator(victim().parent_path()), fs::directory_iterator()), 1);
    }
    // A file the user may not even read is not read for him: --check says it cannot.
    fs::remove(folder() / "VAR_TREI.LSP");
    fs::remove(folder() / "var.ini");
    ::chmod(victim().c_str(), 0600);
    fs::create_symlink(victim(), folder() / "var.ini");
    EXPECT_EQ(run({"--check", "--all-users", "all"}), 2);
    EXPECT_NE(err_.str().find("Impossible de lire"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str().find("root's own"), std::string::npos);
}

// A folder that root owns but that other accounts may write (root:cad 2775, a common
// set-up): a user could plant a link there to any of root's files, so the run refuses it,
// saying what to change, and writes nothing through it.
TEST_F(PrivilegedRun, ARootFolderThatOthersMayWriteIsRefused) {
    for (const mode_t mode : {02775, 0757}) {
        SCOPED_TRACE(mode);
        fs::remove_all(folder());
        fs::create_directories(folder());
        ASSERT_EQ(::chown(folder().c_str(), 0, kGroup), 0);
        ::chmod(folder().c_str(), mode);
        fs::create_symlink(victim(), folder() / "VAR_MET.LSP");
        writeBytes(folder() / "var.ini", "[Var_metal]\r\nxm_co_axes=3\r\n");
        EXPECT_EQ(run({"--write", "--all-users", "all"}), 2);
        EXPECT_NE(err_.str().find("chmod go-w"), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(folder().string()), std::string::npos) << err_.str();
        EXPECT_TRUE(okSave().has_value());
        EXPECT_EQ(readBytes(victim()), "root's own\n");
        EXPECT_EQ(readBytes(folder() / "var.ini"), "[Var_metal]\r\nxm_co_axes=3\r\n");
    }
}

// Root's supplementary groups (group 0, as sudo and cron give it) are not the user's: a
// file of root's group that the user may not read is not read for him.
TEST_F(PrivilegedRun, RootsGroupsDoNotReadForTheUser) {
    std::vector<gid_t> before(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(before.size()), before.data());
    const gid_t rootGroup = 0;
    ASSERT_EQ(::setgroups(1, &rootGroup), 0);
    const fs::path secret = dir_.path() / "root-only" / "secret.ini";
    writeBytes(secret, "[Var_treil]\r\nrec_min_trans=77\r\n");
    ::chown(secret.c_str(), 0, 0);
    ::chmod(secret.c_str(), 0640);
    fs::create_symlink(secret, folder() / "var.ini");
    ::lchown((folder() / "var.ini").c_str(), kUser, kGroup);
    const int written = run({"--write", "--user", "Marie", "VTreil"});
    const int checked = run({"--check", "--user", "Marie", "VTreil"});
    ::setgroups(before.size(), before.data());
    EXPECT_EQ(written, 2);
    EXPECT_EQ(checked, 2);
    EXPECT_NE(err_.str().find("Impossible de lire"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(folder() / "VAR_TREI.LSP") &&
                 readBytes(folder() / "VAR_TREI.LSP").find("77") != std::string::npos);
    EXPECT_EQ(readBytes(secret), "[Var_treil]\r\nrec_min_trans=77\r\n");
}

// What the administrator's run creates in a user's folder is the user's, with the
// folder's group, whatever the administrator's umask: the user can save it afterwards.
TEST_F(PrivilegedRun, FilesItCreatesAreTheUsers) {
    const mode_t umask = ::umask(077);
    const int written = run({"--write", "--user", "Marie", "all"});
    const std::optional<SaveError> ok = okSave();
    ::umask(umask);
    ASSERT_EQ(written, 0) << err_.str();
    EXPECT_FALSE(ok.has_value()) << (ok ? describe(*ok, frenchText) : "");
    // The history of the saves too, every snapshot and file in it.
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder())) {
        struct stat st {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kUser) << entry.path();
        EXPECT_EQ(st.st_gid, kGroup) << entry.path();
        ++files;
    }
    EXPECT_TRUE(fs::exists(folder() / "VAR_TREI.LSP"));
    EXPECT_TRUE(fs::exists(folder() / kLockFileName));
    EXPECT_TRUE(fs::exists(folder() / kHistoryFolderName));
    EXPECT_GT(files, 8);
}

// A user folder that is a link (out of the variables folder) is refused, named; the
// folder it leads to gets nothing.
TEST_F(PrivilegedRun, AUserFolderThatIsALinkIsRefused) {
    fs::create_directories(dir_.path() / "elsewhere");
    ::chown((dir_.path() / "elsewhere").c_str(), kUser, kGroup);
    writeBytes(dir_.path() / "elsewhere" / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    fs::create_symlink(dir_.path() / "elsewhere", folder("Evil"));
    userFile("var.ini", "[Var_treil]\r\nrec_min_trans=40\r\n");
    EXPECT_EQ(run({"--write", "--all-users", "all"}), 2);
    EXPECT_NE(err_.str().find("Evil: Rien n'a été fait : "), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(folder("Evil").string()), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(dir_.path() / "elsewhere" / "VAR_TREI.LSP"));
    EXPECT_TRUE(fs::exists(folder() / "VAR_TREI.LSP")); // Marie is written

    // Through OK's door as well.
    writeBytes(dir_.path() / "windows" / "zarvel.ini",
               "[Chemins]\r\nVariables=" + (dir_.path() / "vars").string() +
                   "\r\n[Users]\r\nactuel=Evil\r\n");
    const std::optional<SaveError> ok = okSave();
    ASSERT_TRUE(ok.has_value()) << readBytes(dir_.path() / "windows" / "zarvel.ini");
    EXPECT_EQ(ok->kind, SaveError::Kind::Refused);
    EXPECT_FALSE(fs::exists(dir_.path() / "elsewhere" / "VAR_TREI.LSP"));
}

// A replaced file whose owner or group cannot be kept: the save fails before the rename
// and says so; the file stays as it was.
TEST_F(PrivilegedRun, AnOwnerOrGroupThatCannotBeKeptFailsTheSave) {
    userFile("var.ini", "[Var_treil]\r\nrec_min_trans=40\r\n", 0660);
    ASSERT_EQ(::chown((folder() / "var.ini").c_str(), kUser, kOtherGroup), 0);
    const std::optional<SaveError> ok = okSave();
    ASSERT_TRUE(ok.has_value());
    EXPECT_NE(describe(*ok, frenchText).find("propriétaire"), std::string::npos) << describe(*ok, frenchText);
    EXPECT_EQ(readBytes(folder() / "var.ini"), "[Var_treil]\r\nrec_min_trans=40\r\n");
    struct stat st {};
    ASSERT_EQ(::stat((folder() / "var.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, kOtherGroup);
    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("propriétaire"), std::string::npos) << err_.str();
}

// The lock: one that another account left, which the user may not open, does not block
// his saves for good; one that cannot be made is said with its cause.
TEST_F(PrivilegedRun, TheLockFileNeverBlocksForGoodAndSaysItsCause) {
    for (const mode_t mode : {0600, 0000}) {
        writeBytes(folder() / kLockFileName, "");
        ::chmod((folder() / kLockFileName).c_str(), mode); // the administrator's, as once left
        EXPECT_FALSE(okSave().has_value()) << mode;
        struct stat st {};
        ASSERT_EQ(::stat((folder() / kLockFileName).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kUser) << "the new lock file is the user's";
    }
    // A folder the user may not write: no lock file can be made there.
    fs::remove(folder() / kLockFileName);
    ::chmod(folder().c_str(), 0555);
    const std::optional<SaveError> error = okSave();
    ::chmod(folder().c_str(), 0755);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(describe(error->reason, frenchText).find("Permission denied"), std::string::npos)
        << describe(error->reason, frenchText);
    EXPECT_EQ(describe(error->reason, frenchText).find("No such file"), std::string::npos)
        << describe(error->reason, frenchText);
}

#endif

} // namespace
} // namespace zarvel
