// What the README promises of a save ("Saving: what the program guarantees"), held through
// the command line's --write and --check and through the save that OK shares with them:
// a var.ini that cannot be read, saves at the same moment, numbers too large for a
// double, permissions that cannot be set, the size the reader accepts, one read of
// var.ini per run, UTF-16 and UTF-8 files, failed syncs and closes, temporary names.
//
// The command line knows only the program's editors: what it is asked to write is the
// welded-mesh module, whose keyword, file and keys are named once below (cli::). The
// save and the load on their own run on the tests' small module (sample_module.h).
#include "app/command_line.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/platform/platform.h"
#include "core/save.h"
#include "core/store.h"

#include "core/sample_module.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;
namespace sample = test::sample;

// The welded-mesh module as the command line is asked for it: its keyword, LISP file and
// section, a key of a number written unquoted (default 30), a key of a text written quoted
// (default "Inf"), and the key of its check box, which a save adds where it is missing.
namespace cli {
constexpr const char* kKeyword = "VTreil";
constexpr const char* kLispFile = "VAR_TREI.LSP";
constexpr const char* kSection = "Var_treil";
constexpr const char* kNumberKey = "rec_min_trans";
constexpr const char* kQuotedKey = "layere";
constexpr const char* kAddedKey = "cotat_tr";
// The line a save adds to a var.ini that lacks the check box's key (ticked by default).
std::string addedLine() {
    return std::string(kAddedKey) + "=1\r\n";
}
} // namespace cli

// "(setq key value)", the start of an unquoted line.
std::string lispLine(const std::string& key, const std::string& value) {
    return "(setq " + key + " " + value + ")";
}
// "(setq key "text")", the start of a quoted line.
std::string quotedLispLine(const std::string& key, const std::string& text) {
    return "(setq " + key + " \"" + text + "\")";
}

// The user's own values, which no failure may replace by the defaults (30 / "Inf").
const std::string kUserIni = std::string("; mes réglages\r\n[") + cli::kSection + "]\r\n" +
                             cli::kNumberKey + "=44\r\n" + cli::kQuotedKey + "=Sup\r\n";
const std::string kOldLisp = lispLine(cli::kNumberKey, "44") + " ;ancien\r\n";
// The same of the tests' module.
const std::string kSampleUserIni = "; mes réglages\r\n[Var_essai]\r\necart=44\r\nnappe=Sup\r\n";
const std::string kSampleOldLisp = lispLine(sample::kNumberKey, "44") + " ;ancien\r\n";

// ---- faults injected into the platform's file operations -------------------------------

struct Fault {
    std::string operation;
    std::string pathPart;
    int error = 0;
    int times = 1 << 30; // how many times it fails; then the operation works again
};
Fault gFault;
std::map<std::string, int> gCalls; // operation + " " + file name: how often it was asked for

int faultHook(const char* operation, const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    ++gCalls[std::string(operation) + " " + name];
    if (gFault.error != 0 && operation == gFault.operation &&
        path.find(gFault.pathPart) != std::string::npos && gFault.times > 0) {
        --gFault.times;
        return gFault.error;
    }
    return 0;
}

class SaveGuarantees : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(userFolder());
        // A whole installation: the French legend file in its place (--check would report it).
        fs::create_directories(dir_.path() / "install" / "Lang");
        fs::copy_file(zarvel::test::sourceDir() / "data" / "Lang" / "ZarvelMsg_FRA.txt",
                      dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt");
        writeZarvelIni("[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                       "\r\nVariables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n");
        env_.variablesFolder = (dir_.path() / "vars").string();
        env_.currentUser = "Jean";
        gFault = {};
        gCalls.clear();
        platform::faultHookForTest() = faultHook;
    }
    void TearDown() override {
        platform::faultHookForTest() = nullptr;
        saveLockWait() = std::chrono::milliseconds(10'000);
    }

    void writeZarvelIni(const std::string& bytes) {
        writeBytes(dir_.path() / "windows" / "zarvel.ini", bytes);
    }
    fs::path userFolder() const { return dir_.path() / "vars" / "Jean"; }
    std::string iniPath() const { return (userFolder() / "var.ini").string(); }
    std::string lispPath() const { return (userFolder() / cli::kLispFile).string(); }
    std::string sampleLispPath() const { return (userFolder() / sample::kLispFile).string(); }

    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_);
    }

    // The names in the user folder, the lock file apart.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        // The lock and the history are the program's own, never read by the add-on.
        for (const auto& e : fs::directory_iterator(userFolder()))
            if (e.path().filename() != kLockFileName && e.path().filename() != kHistoryFolderName)
                names.insert(e.path().filename().string());
        return names;
    }

    test::TempDir dir_;
    Environment env_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// ---- 1. a var.ini that is there but cannot be read -----------------------------------

struct UnreadableCase {
    const char* name;
    // Puts what stands in var.ini's place; "" when it can be made here, else why not.
    std::string (*make)(const fs::path& ini, Fault& fault);
    const char* reason; // part of the reason given
};

std::string oneOffEio(const fs::path& ini, Fault& fault) {
    writeBytes(ini, kUserIni);
    fault = {"read", "var.ini", EIO, 1}; // the first open fails, a second one would work
    return {};
}
std::string danglingLink(const fs::path& ini, Fault&) {
    if (std::string why = test::symlinksUnavailable(ini.parent_path()); !why.empty())
        return why;
    fs::create_symlink(ini.parent_path() / "offline-share" / "var.ini", ini);
    return {};
}
std::string linkLoop(const fs::path& ini, Fault&) {
    if (std::string why = test::symlinksUnavailable(ini.parent_path()); !why.empty())
        return why;
    fs::create_symlink(ini.parent_path() / "other.ini", ini);
    fs::create_symlink(ini, ini.parent_path() / "other.ini");
    return {};
}
std::string noPermission(const fs::path& ini, Fault&) {
#ifdef _WIN32
    (void)ini;
    return "no permission bits on Windows";
#else
    if (::geteuid() == 0)
        return "root reads a file of mode 000";
    writeBytes(ini, kUserIni);
    fs::permissions(ini, fs::perms::none);
    return {};
#endif
}
std::string injectedPermission(const fs::path& ini, Fault& fault) {
    writeBytes(ini, kUserIni);
    fault = {"read", "var.ini", EACCES};
    return {};
}
std::string folder(const fs::path& ini, Fault&) {
    fs::create_directory(ini);
    return {};
}
std::string tooLarge(const fs::path& ini, Fault&) {
    writeBytes(ini, kUserIni);
    fs::resize_file(ini, platform::kMaxFileBytes + 1); // holes: nothing to write
    return {};
}

// A var.ini that cannot be read names no language: the command line speaks English.
const UnreadableCase kUnreadable[] = {
    {"OneOffEio", oneOffEio, "Lecture du fichier impossible"},
    {"DanglingLink", danglingLink, "lien symbolique vers un fichier absent"},
    {"LinkLoop", linkLoop, "Lecture du fichier impossible"},
    {"ModeNone", noPermission, "Lecture du fichier impossible"},
    {"NoPermission", injectedPermission, "Lecture du fichier impossible"},
    {"Folder", folder, "pas un fichier ordinaire"},
    {"TooLarge", tooLarge, "67108865 octets"},
};

class UnreadableVarIni : public SaveGuarantees, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableVarIni, WriteRefusesCheckReportsAndNothingChanges) {
    const UnreadableCase& c = GetParam();
    writeBytes(lispPath(), kOldLisp);
    Fault fault;
    if (const std::string why = c.make(iniPath(), fault); !why.empty())
        GTEST_SKIP() << why;
    const auto before = fs::symlink_status(iniPath()).type();

    gFault = fault;
    EXPECT_EQ(run({"--write", cli::kKeyword}), 2) << out_.str();
    EXPECT_NE(err_.str().find(iniPath()), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(c.reason), std::string::npos) << err_.str();
    EXPECT_EQ(readBytes(lispPath()), kOldLisp);
    EXPECT_EQ(fs::symlink_status(iniPath()).type(), before);
    if (before == fs::file_type::regular && fault.error != 0) {
        EXPECT_EQ(readBytes(iniPath()), kUserIni);
    }

    gFault = fault;
    EXPECT_EQ(run({"--check", cli::kKeyword}), 2) << out_.str();
    EXPECT_NE(err_.str().find(iniPath()), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str().find("Rien à signaler"), std::string::npos) << out_.str();

    // The load says so (the window shows it, and its OK saves nothing) ...
    writeBytes(sampleLispPath(), kSampleOldLisp);
    gFault = fault;
    VariableStore store;
    store.env = env_;
    const std::string problem = describe(loadModuleVariables(store, sample::module()), frenchText);
    EXPECT_NE(problem.find(iniPath()), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    EXPECT_EQ(describe(store.loadProblem("VAR_ESSAI"), frenchText), problem); // the section's case aside
    // ... and the save's own read agrees: nothing is written.
    gFault = fault;
    const auto error = commitSave(env_, composeSave(sample::module(), sample::kSaveRows,
                                                    loadState(sample::editorTables(), store, '.'), '.'));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveError::Kind::NothingWritten);
    EXPECT_EQ(error->file, iniPath());
    EXPECT_EQ(readBytes(sampleLispPath()), kSampleOldLisp);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableVarIni, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGuarantees, MissingVarIniGivesTheDefaultsSilently) {
    VariableStore store;
    store.env = env_;
    EXPECT_TRUE(loadModuleVariables(store, sample::module()).empty());
    EXPECT_TRUE(store.loadProblem(sample::kSectionRead).empty());
    EXPECT_EQ(store.slot(sample::kSectionRead, sample::kNumberKey).render('.'), "30");

    ASSERT_EQ(run({"--write", cli::kKeyword}), 0) << err_.str();
    EXPECT_NE(readBytes(lispPath()).find(lispLine(cli::kNumberKey, "30")), std::string::npos);
}

TEST_F(SaveGuarantees, AReadableVarIniKeepsTheUsersValues) {
    writeBytes(iniPath(), kUserIni);
    ASSERT_EQ(run({"--write", cli::kKeyword}), 0) << err_.str();
    const std::string lisp = readBytes(lispPath());
    EXPECT_NE(lisp.find(lispLine(cli::kNumberKey, "44")), std::string::npos) << lisp;
    EXPECT_NE(lisp.find(quotedLispLine(cli::kQuotedKey, "Sup")), std::string::npos) << lisp;
}

// ---- 2. saves at the same moment ----------------------------------------------------------

TEST_F(SaveGuarantees, TwoSavesAtOnceKeepEachOthersUpdates) {
    // Two modules saved at the same moment, round after round: every round's values of
    // both must be in var.ini and in each LISP file afterwards. Bounded: at most 300
    // rounds, and no more rounds once a minute has gone (a slow machine runs fewer).
    platform::faultHookForTest() = nullptr;
    writeBytes(iniPath(), kSampleUserIni);
    constexpr int kRounds = 300;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Both saves set off together, round after round. A gate of a mutex and a condition
    // variable, not std::barrier: the Windows build's C++ library loses a barrier's wake-up
    // now and then, which left this test waiting for ever under Wine.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int arrived = 0;
        int round = 0;
        void arriveAndWait() {
            std::unique_lock lock(mutex);
            const int mine = round;
            if (++arrived == 2) {
                arrived = 0;
                ++round;
                changed.notify_all();
                return;
            }
            changed.wait(lock, [&] { return round != mine; });
        }
    } start;
    std::optional<SaveError> firstError;
    std::optional<SaveError> otherError;
    int rounds = 0;
    int lost = 0;
    for (int round = 1; round <= kRounds && std::chrono::steady_clock::now() < giveUp; ++round) {
        const int a = 1000 + round;
        const int b = 5000 + round;
        std::thread other([&] {
            start.arriveAndWait();
            otherError = commitSave(
                env_, composeSave(sample::otherModule(), sample::kSaveRows, sample::withNumber(b), '.'));
        });
        start.arriveAndWait();
        firstError =
            commitSave(env_, composeSave(sample::module(), sample::kSaveRows, sample::withNumber(a), '.'));
        other.join();
        ASSERT_FALSE(firstError.has_value()) << describe(*firstError, frenchText);
        ASSERT_FALSE(otherError.has_value()) << describe(*otherError, frenchText);
        ++rounds;
        const IniDocument ini = IniDocument::fromBytes(readBytes(iniPath()));
        const bool kept = ini.read("Var_essai", "ecart") == std::to_string(a) &&
                          ini.read("Var_autre", "ecart") == std::to_string(b) &&
                          ini.read("Var_essai", "nappe") == "Inf";
        if (!kept)
            ++lost;
        EXPECT_TRUE(kept) << "round " << round << ":\n" << readBytes(iniPath());
        EXPECT_NE(readBytes(sampleLispPath()).find(lispLine("ecart", std::to_string(a))), std::string::npos);
        EXPECT_NE(readBytes(userFolder() / "VAR_AUTRE.LSP").find(lispLine("ecart", std::to_string(b))),
                  std::string::npos);
        if (lost > 3)
            break;
    }
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(lost, 0) << "of " << rounds << " rounds";
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "VAR_AUTRE.LSP", "var.ini"}));
    EXPECT_TRUE(fs::exists(userFolder() / kLockFileName));
}

TEST_F(SaveGuarantees, ASaveWaitsABoundedTimeForAnotherThenFailsNamingTheLock) {
    writeBytes(iniPath(), kSampleUserIni);
    writeBytes(sampleLispPath(), kSampleOldLisp);
    Problem reason;
    const auto held =
        platform::lockFile((userFolder() / kLockFileName).string(), std::chrono::milliseconds(0), reason);
    ASSERT_TRUE(held.has_value()) << describe(reason, frenchText);
    saveLockWait() = std::chrono::milliseconds(200);

    const auto error =
        commitSave(env_, composeSave(sample::module(), sample::kSaveRows, sample::withNumber(40), '.'));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveError::Kind::NothingWritten);
    EXPECT_EQ(error->file, iniPath());
    EXPECT_NE(describe(error->reason, frenchText).find(kLockFileName), std::string::npos)
        << describe(error->reason, frenchText);
    EXPECT_EQ(readBytes(sampleLispPath()), kSampleOldLisp);
    EXPECT_EQ(readBytes(iniPath()), kSampleUserIni);
}

// ---- 3. numbers too large for a double ----------------------------------------------------

TEST_F(SaveGuarantees, ANumberBeyondADoubleIsRefusedForItsUnquotedLine) {
    struct Case {
        const char* stored;
        bool refused;
    } cases[] = {
        {"1e999", true},   {"1e9992", true}, {"21e999", true}, {"-1E+400", true},
        {"1e309", true},   {"1E+39", false}, // beyond single precision only: a double holds it
        {"1e-999", false},                   // reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeBytes(iniPath(), "[" + std::string(cli::kSection) + "]\r\n" + cli::kNumberKey + "=" + c.stored + "\r\n");
        writeBytes(lispPath(), kOldLisp);

        const int written = run({"--write", cli::kKeyword});
        if (c.refused) {
            EXPECT_EQ(written, 2);
            EXPECT_NE(err_.str().find(cli::kNumberKey), std::string::npos) << err_.str();
            EXPECT_EQ(readBytes(lispPath()), kOldLisp);
        } else {
            EXPECT_EQ(written, 0) << err_.str();
            EXPECT_NE(readBytes(lispPath()).find(lispLine(cli::kNumberKey, c.stored)), std::string::npos);
        }
        EXPECT_EQ(run({"--check", cli::kKeyword}), c.refused ? 1 : 0);
        EXPECT_EQ(out_.str().find(cli::kNumberKey + std::string(" = \"") + c.stored + "\" : pas un nombre") !=
                      std::string::npos,
                  c.refused)
            << out_.str();
    }
}

// ---- 4. permissions that cannot be set; 8. a failed close -----------------------------

TEST_F(SaveGuarantees, PermissionsOrACloseThatFailLeaveTheOldFiles) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps a replaced file's access list in ReplaceFileW: no permission bits to set";
#else
    struct Case {
        const char* operation;
        const char* file;
        int error;
        std::string reason;
    } cases[] = {
        // French here, where the command line has no translations.
        {"fchmod", cli::kLispFile, EPERM, "- Permission refusée."},
        {"fchmod", "var.ini", EPERM, "- Permission refusée."},
        {"fchmod", "var.ini", EIO,
         "Erreur d'écriture (droits du fichier impossibles à reporter (" + std::string(std::strerror(EIO))},
        {"fchmod", cli::kLispFile, EACCES, "- Permission refusée."},
        {"close", cli::kLispFile, EIO, "- Erreur d'écriture (" + std::string(std::strerror(EIO)) + ")"},
        {"close", "var.ini", EDQUOT, "- Le disque est plein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.file);
        writeBytes(iniPath(), kUserIni);
        writeBytes(lispPath(), kOldLisp);
        fs::permissions(iniPath(), fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(lispPath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        gFault = {c.operation, std::string(".") + c.file + ".zarvel-tmp-", c.error};

        const int status = run({"--write", cli::kKeyword});

        EXPECT_EQ(status, 2);
        EXPECT_NE(err_.str().find(c.file), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(c.reason), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find("rien n'a été écrit"), std::string::npos) << err_.str();
        EXPECT_EQ(readBytes(lispPath()), kOldLisp);
        EXPECT_EQ(readBytes(iniPath()), kUserIni);
        EXPECT_EQ(fs::status(iniPath()).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(entries(), (std::set<std::string>{cli::kLispFile, "var.ini"}));
    }
#endif
}

// ---- 5. var.ini may not grow past what the program reads ----------------------------

// Comment lines of a kilobyte, size bytes in all.
std::string commentLines(std::size_t size) {
    std::string out;
    out.reserve(size);
    while (size - out.size() > 2048)
        out.append(";").append(1021, 'x').append("\r\n");
    const std::size_t last = size - out.size();
    out.append(";").append(last - 3, 'x').append("\r\n");
    return out;
}

TEST_F(SaveGuarantees, ASaveThatWouldMakeVarIniTooLargeToReadIsRefused) {
    const SavePlan plan = composeSave(sample::module(), sample::kSaveRows, sample::withNumber(40), '.');
    // How much the save adds to a file that ends with a comment line.
    IniDocument small = IniDocument::fromBytes(";\r\n");
    for (const IniWrite& w : plan.iniWrites)
        small.write(w.section, w.key, w.value);
    const std::size_t growth = small.bytes().size() - 3;

    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "up to the limit" : "one byte past it");
        writeBytes(iniPath(), commentLines(platform::kMaxFileBytes - growth + (fits ? 0 : 1)));
        writeBytes(sampleLispPath(), kSampleOldLisp);

        const auto error = commitSave(env_, plan);

        if (fits) {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(fs::file_size(iniPath()), platform::kMaxFileBytes);
            continue;
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, SaveError::Kind::NothingWritten);
        EXPECT_EQ(error->file, iniPath());
        EXPECT_NE(
            describe(error->reason, frenchText).find(std::to_string(platform::kMaxFileBytes + 1) + " octets"),
            std::string::npos)
            << describe(error->reason, frenchText);
        EXPECT_EQ(fs::file_size(iniPath()), platform::kMaxFileBytes - growth + 1);
        EXPECT_EQ(readBytes(sampleLispPath()), kSampleOldLisp);
        EXPECT_EQ(entries(), (std::set<std::string>{sample::kLispFile, "var.ini"}));
    }
}

// ---- 6. one read of var.ini per run, and one per save -----------------------------------

TEST_F(SaveGuarantees, VarIniIsReadOncePerRunAndOncePerSave) {
    writeBytes(iniPath(), kUserIni);
    struct Case {
        std::vector<std::string> args;
        int reads;
    } cases[] = {
        {{"--check", "all"}, 1},
        {{"--write", cli::kKeyword}, 2},
        // One transaction for every module: var.ini read again once, under the lock.
        {{"--write", cli::kKeyword, "VMetal"}, 2},
        {{"--write", "all"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        gCalls.clear();
        run(c.args);
        EXPECT_EQ(gCalls["read var.ini"], c.reads) << err_.str();
    }
}

// ---- 7. UTF-16 and UTF-8 files ----------------------------------------------------------

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

struct EncodingCase {
    const char* name;
    std::string bytes;       // a var.ini holding the user's values
    std::string mark;        // how the file must still start after the save
    std::string kept;        // bytes of a line the save leaves alone, as they must stay
    std::string newKeyBytes; // how a key the save adds is written
};

TEST_F(SaveGuarantees, UnicodeFilesAreReadAndWrittenInTheirOwnEncoding) {
    // "; ☃ é" in UTF-16: a comment that Windows-1252 cannot hold.
    const std::string snowLE = std::string("\x3B\x00\x20\x00\x03\x26\x20\x00\xE9\x00\r\x00\n\x00", 14);
    const std::string snowBE = std::string("\x00\x3B\x00\x20\x26\x03\x00\x20\x00\xE9\x00\r\x00\n", 14);
    const std::string values = std::string("[") + cli::kSection + "]\r\n" + cli::kNumberKey + "=44\r\n" +
                               cli::kQuotedKey + "=Sup\r\n";
    const EncodingCase cases[] = {
        {"Utf16LE", utf16("", false) + snowLE + utf16(values, false).substr(2), "\xFF\xFE", snowLE,
         utf16(cli::addedLine(), false).substr(2)},
        {"Utf16BE", utf16("", true) + snowBE + utf16(values, true).substr(2), "\xFE\xFF", snowBE,
         utf16(cli::addedLine(), true).substr(2)},
        {"Utf8Mark", "\xEF\xBB\xBF" + values + "; \xE2\x98\x83 \xC3\xA9\r\n", "\xEF\xBB\xBF",
         "; \xE2\x98\x83 \xC3\xA9\r\n", cli::addedLine()},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(iniPath(), c.bytes);
        EXPECT_EQ(IniDocument::fromBytes(c.bytes).bytes(), c.bytes); // read and written back unchanged

        ASSERT_EQ(run({"--check", cli::kKeyword}), 0) << out_.str() << err_.str();
        ASSERT_EQ(run({"--write", cli::kKeyword}), 0) << err_.str();

        const std::string lisp = readBytes(lispPath());
        EXPECT_NE(lisp.find(lispLine(cli::kNumberKey, "44")), std::string::npos) << lisp;
        EXPECT_NE(lisp.find(quotedLispLine(cli::kQuotedKey, "Sup")), std::string::npos) << lisp;
        const std::string after = readBytes(iniPath());
        EXPECT_TRUE(after.starts_with(c.mark));
        EXPECT_NE(after.find(c.kept), std::string::npos);
        EXPECT_NE(after.find(c.newKeyBytes), std::string::npos);
        const IniDocument doc = IniDocument::fromBytes(after);
        EXPECT_EQ(doc.read(cli::kSection, cli::kNumberKey), "44");
        EXPECT_EQ(doc.read(cli::kSection, cli::kQuotedKey), "Sup");
        EXPECT_EQ(doc.read(cli::kSection, cli::kAddedKey), "1");
    }
}

TEST(UnicodeIniDocument, ReadsNamesAndValuesAndKeepsEveryByte) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"odd last byte", utf16("[S]\r\nk=v\r\n", false) + "\x41"},
        {"lone surrogate", utf16("[S]\r\nk=v\r\n", false) + std::string("\x00\xD8\x41\x00", 4)},
        {"pair",
         utf16("[S]\r\nk=", true) + std::string("\xD8\x3D\xDE\x00", 4) + utf16("\r\n", true).substr(2)},
        {"utf-8 mark and a stray byte", "\xEF\xBB\xBF[S]\r\nk=v\xFF\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument doc = IniDocument::fromBytes(c.bytes);
        EXPECT_EQ(doc.bytes(), c.bytes);
        EXPECT_FALSE(doc.read("s", "K").empty());
    }
    // Names matched without regard to case beyond ASCII; values come back as UTF-8.
    IniDocument doc = IniDocument::fromBytes(utf16("[", false) + std::string("\xC9\x00\x1F\x04", 4) +
                                             utf16("]\r\nk=", false).substr(2) + std::string("\x03\x26", 2) +
                                             utf16("\r\n", false).substr(2));
    EXPECT_EQ(doc.read("\xC3\xA9\xD0\xBF", "K"), "\xE2\x98\x83"); // "éп" finds "ÉП"
    doc.write("\xC3\x89\xD0\x9F", "new", "\xE2\x82\xAC");
    EXPECT_EQ(IniDocument::fromBytes(doc.bytes()).read("\xC3\xA9\xD0\xBF", "NEW"), "\xE2\x82\xAC");
}

TEST(UnicodeIniDocument, ABytePartOfNoCharacterIsWrittenAsAQuestionMarkAndReadSo) {
    // UTF-16 cannot hold a stray byte of a name or a value: the file says "?", and the
    // document must read what the file says, not what was handed to it.
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        IniDocument doc = IniDocument::fromBytes(utf16("[S]\r\nk=v\r\n", bigEndian));
        doc.write("\xFF\xFE\xEA", "\xFF\xFE\xEA", std::string("a\xFF") + "b");
        const IniDocument reread = IniDocument::fromBytes(doc.bytes());
        EXPECT_EQ(reread.bytes(), doc.bytes());
        EXPECT_EQ(reread.read("???", "???"), "a?b");
        EXPECT_EQ(doc.read("???", "???"), "a?b");
        EXPECT_EQ(doc.read("\xFF\xFE\xEA", "\xFF\xFE\xEA"), reread.read("\xFF\xFE\xEA", "\xFF\xFE\xEA"));
        EXPECT_EQ(doc.read("S", "k"), "v");
    }
}

TEST_F(SaveGuarantees, AUtf16ZarvelIniNamesTheUserFolder) {
    writeZarvelIni(
        utf16("[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() + "\r\nVariables=" +
                  (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n",
              false));
    writeBytes(iniPath(), kUserIni);
    ASSERT_EQ(run({"--write", cli::kKeyword}), 0) << err_.str();
    EXPECT_NE(readBytes(lispPath()).find(lispLine(cli::kNumberKey, "44")), std::string::npos);
}

// ---- 8. a folder that cannot be synced; temporary names ---------------------------------

TEST_F(SaveGuarantees, AFolderThatCannotBeSyncedIsReported) {
    writeBytes(iniPath(), kUserIni);
    gFault = {"syncFolder", "Jean", EIO};

    const int status = run({"--write", cli::kKeyword});

    EXPECT_EQ(status, 2);
    EXPECT_NE(err_.str().find(userFolder().string()), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("synchronis"), std::string::npos) << err_.str();
    // Both files are the new ones: it is their durability that is not sure.
    EXPECT_NE(readBytes(lispPath()).find(lispLine(cli::kNumberKey, "44")), std::string::npos);
    EXPECT_NE(readBytes(iniPath()).find(cli::addedLine()), std::string::npos);
}

TEST_F(SaveGuarantees, OnlyThisProgramsTemporaryFilesAreRemoved) {
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {".var.ini.zarvel-tmp-Ab12Cd", true}, {"." + std::string(cli::kLispFile) + ".zarvel-tmp-x9Y8z7", true},
        {"var.ini.tmpsave01", false}, // a user's copy
        {cli::kLispFile + std::string(".tmpAb12Cd"), false},    {".var.ini.zarvel-tmp-toolong1", false},
        {".notes.zarvel-tmp-Ab12Cd", false},  {".var.ini.zarvel-backup", false},
    };
    for (const Case& c : cases) {
        writeBytes(userFolder() / c.name, "x");
        fs::last_write_time(userFolder() / c.name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ASSERT_EQ(run({"--write", cli::kKeyword}), 0) << err_.str();
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(userFolder() / c.name), !c.removed) << c.name;
}

} // namespace
} // namespace zarvel
