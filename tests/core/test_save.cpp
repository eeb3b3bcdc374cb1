// The save itself (composeSave, commitSave) on the tests' own small module, and, at the
// end, the complete files of two editors for a fresh user.
#include "core/platform/platform.h"
#include "core/save.h"
#include "modules/metal/catalog.h"
#include "modules/metal/tables.h"
#include "modules/treillis/catalog.h"
#include "modules/treillis/tables.h"

#include "core/sample_module.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;

using test::sample::Form;
namespace sample = test::sample;

// ---- composeSave on a table that uses every kind of row ----------------------------

struct ComposeCase {
    const char* name;
    std::set<std::string, std::less<>> chosen;
    std::string number;
    std::string text;
    std::vector<std::string> entries;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> writes; // key, value
};

class ComposeSaveTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeSaveTest, GivesTheLinesAndWritesOfTheRowsThatApply) {
    const ComposeCase& c = GetParam();
    Form form = sample::defaults();
    form.chosenControls = c.chosen;
    form.texts[sample::kNumberBox] = c.number;
    form.texts[sample::kTextBox] = c.text;
    form.lists[sample::kList] = c.entries;

    const SavePlan plan = composeSave(sample::module(), sample::kSaveRows, form, '.');

    EXPECT_EQ(plan.lispFile, "VAR_ESSAI.LSP");
    EXPECT_EQ(plan.lines, c.lines);
    std::vector<std::pair<std::string, std::string>> writes;
    for (const IniWrite& w : plan.iniWrites) {
        EXPECT_EQ(w.section, "Var_Essai") << w.key;
        writes.emplace_back(w.key, w.value);
    }
    EXPECT_EQ(writes, c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ComposeSaveTest,
    ::testing::Values(
        ComposeCase{"FirstOptions",
                    {"Option1", "Option3", "Check1"},
                    "30",
                    R"(C:\Gabarits\Liste.dwt)",
                    {"Attentes", "Voir A-A", "Extérieur"},
                    {"(setq sens 0) ;Sens de pose - Normal", "(setq ecart 30) ;Ecart minimum [cm]",
                     "(setq hauteur 50) ;Hauteur du texte [cm]",
                     R"((setq calque "C:\\Gabarits\\Liste.dwt") ;Calque des cotes)",
                     R"((setq nappe "Inf") ;Nappe choisie)", "(setq cotat 1) ;Cotation - Active",
                     ";Liste des commentaires proposés",
                     R"((setq lst_comm (list "Attentes" "Voir A-A" "Extérieur" )))"},
                    {{"sens", "0"},
                     {"ecart", "30"},
                     {"hauteur", "50"},
                     {"calque", R"(C:\Gabarits\Liste.dwt)"},
                     {"nappe", "Inf"},
                     {"cotat", "1"},
                     {"lst_comm", "Attentes;Voir A-A;Extérieur"}}},
        // Texts go out exactly as the boxes hold them; an empty list is saved as "Aucun".
        ComposeCase{"OtherOptionsAndEmptyList",
                    {"Option2", "Option4"},
                    " 12,5",
                    R"(dit "x")",
                    {},
                    {"(setq sens 1) ;Sens de pose - Inversé", "(setq ecart  12,5) ;Ecart minimum [cm]",
                     "(setq hauteur 50) ;Hauteur du texte [cm]", R"((setq calque "dit \"x\"") ;Calque des cotes)",
                     R"((setq nappe "Sup") ;Nappe choisie)", "(setq cotat 0) ;Cotation - Inactive",
                     ";Liste des commentaires proposés", R"((setq lst_comm (list "Aucun" )))"},
                    {{"sens", "1"},
                     {"ecart", " 12,5"},
                     {"hauteur", "50"},
                     {"calque", R"(dit "x")"},
                     {"nappe", "Sup"},
                     {"cotat", "0"},
                     {"lst_comm", "Aucun"}}},
        // Both options of a pair chosen: both lines, in row order, so the later write is
        // what stays. No layer option chosen: no layer line and no layer write.
        ComposeCase{"TwoOfAGroupAndNoneOfAnother",
                    {"Option1", "Option2"},
                    "",
                    "",
                    {"", "a;b", ""},
                    {"(setq sens 0) ;Sens de pose - Normal", "(setq sens 1) ;Sens de pose - Inversé",
                     "(setq ecart ) ;Ecart minimum [cm]", "(setq hauteur 50) ;Hauteur du texte [cm]",
                     R"((setq calque "") ;Calque des cotes)", "(setq cotat 0) ;Cotation - Inactive",
                     ";Liste des commentaires proposés", R"((setq lst_comm (list "" "a;b" "" )))"},
                    {{"sens", "0"},
                     {"sens", "1"},
                     {"ecart", ""},
                     {"hauteur", "50"},
                     {"calque", ""},
                     {"cotat", "0"},
                     {"lst_comm", ";a;b;"}}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string fixture(const std::string& folder, const std::string& name) {
    return test::readBytes(zarvel::test::testDataDir() / folder / name);
}
// The sample module's LISP file for a fresh user (tests/data/sample).
std::string freshLisp() {
    return fixture("sample", "sample_fresh.lsp");
}

// The sample module's plan for the form of its defaults.
SavePlan defaultPlan() {
    return composeSave(sample::module(), sample::kSaveRows, sample::defaults(), '.');
}

class CommitSaveTest : public ::testing::Test {
  protected:
    // The user folder has to be made beforehand because commitSave does not create it:
    // MissingUserFolderWritesNothing relies on that refusal.
    void SetUp() override {
        env.variablesFolder = dir.file("Variables");
        env.currentUser = "Dupont";
        fs::create_directories(userFolder());
    }

    fs::path userFolder() const { return dir.path() / "Variables" / "Dupont"; }
    std::string pathIn(const std::string& name) const {
        const auto u8 = (userFolder() / name).u8string();
        return std::string(u8.begin(), u8.end());
    }
    std::string lispPath() const { return pathIn(sample::kLispFile); }
    std::string iniPath() const { return pathIn("var.ini"); }

    // The names in the user folder: shows that no temporary file stays behind. The user
    // folder's lock file, which stays, apart.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        // The lock and the history are the program's own, never read by the add-on.
        for (const auto& e : fs::directory_iterator(userFolder()))
            if (e.path().filename() != kLockFileName && e.path().filename() != kHistoryFolderName)
                names.insert(e.path().filename().string());
        return names;
    }

    test::TempDir dir;
    Environment env;
};

TEST_F(CommitSaveTest, FreshUserGetsTheModulesFileAndSection) {
    const SavePlan plan = defaultPlan();

    EXPECT_EQ(commitSave(env, plan), std::nullopt);

    EXPECT_EQ(test::readBytes(lispPath()), freshLisp());
    EXPECT_EQ(test::readBytes(iniPath()), fixture("sample", "sample_fresh_var.ini"));
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, SavingTwiceGivesIdenticalFiles) {
    // A longer old file must be replaced, not appended to or partly overwritten.
    test::writeBytes(lispPath(), std::string(5000, ';') + "\r\n");
    const SavePlan plan = defaultPlan();

    ASSERT_EQ(commitSave(env, plan), std::nullopt);
    const std::string lisp = test::readBytes(lispPath());
    const std::string ini = test::readBytes(iniPath());
    ASSERT_EQ(commitSave(env, plan), std::nullopt);

    EXPECT_EQ(lisp, freshLisp());
    EXPECT_EQ(test::readBytes(lispPath()), lisp);
    EXPECT_EQ(test::readBytes(iniPath()), ini);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, OtherLinesOfVarIniStayByteForByte) {
    // Mixed line ends, bytes of no character, the section's and a key's name in capitals.
    test::writeBytes(iniPath(), fixture("sample", "sample_existing_var.ini"));
    Form form = sample::withNumber(40);
    form.chosenControls = {"Option2", "Option4"};

    ASSERT_EQ(commitSave(env, composeSave(sample::module(), sample::kSaveRows, form, '.')), std::nullopt);

    EXPECT_EQ(test::readBytes(iniPath()), fixture("sample", "sample_existing_saved_var.ini"));
}

TEST_F(CommitSaveTest, MissingUserFolderWritesNothing) {
    env.currentUser = "Absent";
    const SavePlan plan = defaultPlan();

    const auto error = commitSave(env, plan);

    ASSERT_TRUE(error.has_value());
    const auto absent = (dir.path() / "Variables" / "Absent" / sample::kLispFile).u8string();
    EXPECT_EQ(error->file, std::string(absent.begin(), absent.end()));
    EXPECT_EQ(describe(error->reason, frenchText), "Chemin d'accès introuvable.");
    EXPECT_FALSE(fs::exists(dir.path() / "Variables" / "Absent"));
    EXPECT_TRUE(entries().empty());
}

// Old files that a failed save must leave exactly as they were.
const std::string kOldLisp = "(setq ecart 99) ;ancien\r\n";
const std::string kOldIni = "; notes\n[Var_essai]\necart=99\n";

struct ReadOnlyCase {
    const char* name;
    const char* readOnlyFile;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test.
// TestWithParam would bring in that base a second time.
class CommitSaveReadOnlyTest : public CommitSaveTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(CommitSaveReadOnlyTest, ReportsTheFileAndChangesNeither) {
    test::writeBytes(lispPath(), kOldLisp);
    test::writeBytes(iniPath(), kOldIni);
    const std::string readOnly = pathIn(GetParam().readOnlyFile);
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    const auto error = commitSave(env, defaultPlan());

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, readOnly);
    EXPECT_EQ(describe(error->reason, frenchText), "Permission refusée.");
    EXPECT_EQ(test::readBytes(lispPath()), kOldLisp);
    EXPECT_EQ(test::readBytes(iniPath()), kOldIni);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
}

// A read-only var.ini does not keep the LISP file from being written: see
// CommitSaveVarIniTest.
INSTANTIATE_TEST_SUITE_P(Files, CommitSaveReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"LispFile", sample::kLispFile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommitSaveTest, LispFileThatCannotBeReplacedLeavesVarIniAlone) {
    // A folder in the place of the LISP file: writing the temporary files works, the
    // replacement does not.
    fs::create_directory(lispPath());
    test::writeBytes(iniPath(), kOldIni);

    const auto error = commitSave(env, defaultPlan());

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, lispPath());
    // Said as it is: no disk is full.
    EXPECT_EQ(describe(error->reason, frenchText), "Un dossier porte le nom de ce fichier.");
    EXPECT_EQ(error->cause, SaveError::Cause::IsAFolder);
    EXPECT_TRUE(fs::is_directory(lispPath()));
    EXPECT_EQ(test::readBytes(iniPath()), kOldIni);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, VarIniThatIsAFolderKeepsTheLispFileAsItWas) {
    // A var.ini that cannot be read is no var.ini to update: the load could not read it
    // either, and the LISP file would carry defaults in place of the user's values.
    fs::create_directory(iniPath());
    test::writeBytes(lispPath(), kOldLisp);

    const auto error = commitSave(env, defaultPlan());

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, iniPath());
    EXPECT_EQ(error->kind, SaveError::Kind::NothingWritten);
    EXPECT_EQ(describe(error->reason, frenchText), "Un dossier porte le nom de ce fichier.");
    EXPECT_EQ(test::readBytes(lispPath()), kOldLisp);
    EXPECT_TRUE(fs::is_directory(iniPath()));
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
}

// Only the file and the reason are given, so this is the message for a SaveError whose other
// fields keep their initial values. The two parts are joined by \r\n.
TEST(SaveErrorMessage, NamesTheFileAndTheReason) {
    EXPECT_EQ(describe({"C:\\Vars\\Dupont\\VAR_TREI.LSP", "Permission refusée"}, frenchText),
              "Impossible d'écrire le fichier C:\\Vars\\Dupont\\VAR_TREI.LSP\r\nPermission refusée");
}

// ---- values that an unquoted line would carry as LISP code ---------------------------

TEST(FitsUnquotedLine, NumbersOnlyWithTheUsersSeparator) {
    // 1E+39 is beyond a float but within a double, so it fits; 1e400 is beyond a double, whose
    // limit is about 1.8e308. A leading space is accepted, but anything after the number refuses
    // the text, even a lone parenthesis.
    struct Case {
        const char* text;
        char separator;
        bool fits;
    } cases[] = {
        {"30", '.', true},       {" 12,5", ',', true},
        {"-3", '.', true},       {"1E+39", '.', true},
        {"1e400", '.', false}, // too large for a double: a LISP reader fails on the whole file
        {"0.5", '.', true},      {"12,5", '.', false},
        {"1.5", ',', false},     {"", '.', false},
        {"abc", '.', false},     {"30) (startapp \"calc.exe\") (setq x 0", '.', false},
        {"50 ; cm", '.', false}, {"30)", '.', false},
        {"1;2", ';', false}, // a separator that is LISP syntax is never let through
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitsUnquotedLine(c.text, c.separator), c.fits)
            << '"' << c.text << "\" with " << c.separator;
}

// Adds nothing to CommitSaveTest; it gives the refused values a suite name of their own.
class RefusedValueTest : public CommitSaveTest {};

TEST_F(RefusedValueTest, ComposedLinesRefuseWhatIsNotANumberAndNothingIsWritten) {
    test::writeBytes(iniPath(), kOldIni);
    test::writeBytes(lispPath(), kOldLisp);
    Form form = sample::defaults();
    form.texts[sample::kNumberBox] = "30) (startapp \"calc.exe\") (setq x 0";
    form.texts[sample::kSecondNumberBox] = "50 ; cm";

    const SavePlan plan = composeSave(sample::module(), sample::kSaveRows, form, '.');

    ASSERT_EQ(plan.refused.size(), 2u);
    EXPECT_EQ(plan.refused[0].control, sample::kNumberBox);
    EXPECT_EQ(plan.refused[0].key, sample::kNumberKey);
    EXPECT_EQ(plan.refused[0].value, form.texts[sample::kNumberBox]);
    EXPECT_EQ(plan.refused[1].key, sample::kSecondNumberKey);
    const auto error = commitSave(env, plan);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveError::Kind::Refused);
    EXPECT_NE(describe(error->reason, frenchText).find(sample::kNumberKey), std::string::npos)
        << describe(error->reason, frenchText);
    EXPECT_EQ(test::readBytes(lispPath()), kOldLisp);
    EXPECT_EQ(test::readBytes(iniPath()), kOldIni);

    // Quoted values are escaped and never refused.
    Form quoted = sample::defaults();
    quoted.texts[sample::kTextBox] = "x\") (startapp \"calc.exe\") (setq y \"";
    EXPECT_TRUE(composeSave(sample::module(), sample::kSaveRows, quoted, '.').refused.empty());
}

// ---- where the save writes: zarvel.ini must name a user folder inside Variables ------

struct UserFolderCase {
    const char* name;
    const char* variables; // "" none; "@" the test's variables folder
    const char* user;
    // Goes into env.userIsDefault. The cases with an empty user come with and without it and
    // expect the same result: refused when there is no variables folder, accepted when there is
    // one.
    bool userIsDefault;
    bool refused;
};

class UserFolderTest : public CommitSaveTest, public ::testing::WithParamInterface<UserFolderCase> {};

TEST_P(UserFolderTest, RefusedUnlessZarvelIniNamesAFolderInsideVariables) {
    const UserFolderCase& c = GetParam();
    // The folders an escaping name would reach, so that a write there would succeed.
    fs::create_directories(dir.path() / "escape");
    env.variablesFolder = std::string(c.variables) == "@" ? dir.file("Variables") : c.variables;
    env.currentUser = c.user;
    env.userIsDefault = c.userIsDefault;
    env.iniFile = "/etc/zarvel/zarvel.ini";
    const bool rootHadFile = fs::exists(fs::path("/") / sample::kLispFile);

    const auto error = commitSave(env, defaultPlan());

    if (!c.refused) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_TRUE(fs::exists(dir.path() / "Variables" / sample::kLispFile));
        return;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveError::Kind::Refused);
    EXPECT_NE(describe(error->reason, frenchText).find("zarvel.ini"), std::string::npos)
        << describe(error->reason, frenchText);
    EXPECT_NE(describe(error->reason, frenchText).find("/etc/zarvel/zarvel.ini"), std::string::npos)
        << describe(error->reason, frenchText);
    EXPECT_EQ(fs::exists(fs::path("/") / sample::kLispFile), rootHadFile);
    EXPECT_TRUE(fs::is_empty(dir.path() / "escape"));
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(fs::exists(dir.path() / "Variables" / sample::kLispFile));
}

// The backslash case is expected to be refused on Linux too, where that character is an ordinary
// part of a file name, so the rule does not depend on the platform.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserFolderTest,
    ::testing::Values(UserFolderCase{"NoZarvelIniAtAll", "", "", false, true},
                      UserFolderCase{"NoVariables", "", "Dupont", false, true},
                      UserFolderCase{"NoVariablesDefaultUser", "", "", true, true},
                      UserFolderCase{"NoActuelWritesIntoVariables", "@", "", false, false},
                      UserFolderCase{"ParentFolder", "@", "../escape", false, true},
                      UserFolderCase{"DotDot", "@", "..", false, true},
                      UserFolderCase{"Separator", "@", "Dupont/../../escape", false, true},
                      UserFolderCase{"Backslash", "@", "..\\escape", false, true},
                      UserFolderCase{"DefaultUserWritesIntoVariables", "@", "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- var.ini that cannot be updated: the LISP file is still written ----------------

struct VarIniCase {
    const char* name;
    void (*make)(const fs::path& iniPath); // what stands in var.ini's place
    const char* reason;                    // part of the reason given
};

// The write bits go last, since the file has to be filled first. Its known contents let the test
// check afterwards that not a byte changed.
void readOnlyVarIni(const fs::path& ini) {
    test::writeBytes(ini, kOldIni);
    fs::permissions(ini, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}
void folderVarIni(const fs::path& ini) {
    fs::create_directory(ini);
}
// The target is never made. If a save wrote through the link, gone.ini would appear in the user
// folder and entries() would show it.
void danglingLinkVarIni(const fs::path& ini) {
    fs::create_symlink(ini.parent_path() / "gone.ini", ini);
}

class CommitSaveVarIniTest : public CommitSaveTest, public ::testing::WithParamInterface<VarIniCase> {};

TEST_P(CommitSaveVarIniTest, LispFileWrittenVarIniLeftAndReported) {
    const VarIniCase& c = GetParam();
    if (c.make == danglingLinkVarIni) {
        if (const std::string why = test::symlinksUnavailable(dir.path()); !why.empty())
            GTEST_SKIP() << why;
    }
    test::writeBytes(lispPath(), kOldLisp);
    c.make(iniPath());
    const auto before = fs::symlink_status(iniPath()).type();
    const std::string oldIni = fs::is_regular_file(iniPath()) ? test::readBytes(iniPath()) : "";

    const auto error = commitSave(env, defaultPlan());

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SaveError::Kind::VarIniNotUpdated);
    EXPECT_EQ(error->file, iniPath());
    EXPECT_NE(describe(error->reason, frenchText).find(c.reason), std::string::npos)
        << describe(error->reason, frenchText);
    const std::string message = describe(*error, frenchText);
    EXPECT_NE(message.find(lispPath()), std::string::npos) << message;
    EXPECT_NE(message.find(iniPath()), std::string::npos) << message;
    EXPECT_NE(message.find("anciennes valeurs"), std::string::npos) << message;
    EXPECT_EQ(test::readBytes(lispPath()), freshLisp());
    EXPECT_EQ(fs::symlink_status(iniPath()).type(), before);
    if (!oldIni.empty()) {
        EXPECT_EQ(test::readBytes(iniPath()), oldIni);
    }
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
}

// A folder or a link that leads nowhere in var.ini's place cannot be read: nothing is
// written then (CommitSaveTest.VarIniThatCannotBeReadKeepsEverythingAsItWas).
INSTANTIATE_TEST_SUITE_P(Places, CommitSaveVarIniTest,
                         ::testing::Values(VarIniCase{"ReadOnly", readOnlyVarIni, "Permission refusée"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- var.ini that cannot be read: nothing is written --------------------------------

TEST_F(CommitSaveTest, VarIniThatCannotBeReadKeepsEverythingAsItWas) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* reason;
    } cases[] = {
        // A FIFO would hang a reader that opens it blocking.
        {"fifo", [](const fs::path& p) { ASSERT_TRUE(test::makeFifo(p)); }, "pas un fichier ordinaire"},
        // 4 GiB of holes: refused by its size before a byte is read.
        {"huge",
         [](const fs::path& p) {
             test::writeBytes(p, kOldIni);
             fs::resize_file(p, (std::uintmax_t{4} << 30) + 1);
         },
         "4294967297 octets"},
        {"folder", folderVarIni, "Un dossier porte le nom de ce fichier."},
        {"link to nothing", danglingLinkVarIni, "lien symbolique vers un fichier absent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "fifo" && test::fifoUnavailable()) {
            std::cout << "[  NOTE    ] no FIFO case: " << test::fifoUnavailable() << '\n';
            continue;
        }
        if (std::string_view(c.name) == "link to nothing" && !test::symlinksUnavailable(dir.path()).empty()) {
            std::cout << "[  NOTE    ] no link case: " << test::symlinksUnavailable(dir.path()) << '\n';
            continue;
        }
        fs::remove_all(iniPath());
        test::writeBytes(lispPath(), kOldLisp);
        c.make(iniPath());
        const auto start = std::chrono::steady_clock::now();

        const auto error = commitSave(env, defaultPlan());

        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)); // nothing blocked
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, SaveError::Kind::NothingWritten);
        EXPECT_EQ(error->file, iniPath());
        EXPECT_NE(describe(error->reason, frenchText).find(c.reason), std::string::npos)
            << describe(error->reason, frenchText);
        EXPECT_EQ(test::readBytes(lispPath()), kOldLisp);
        EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
    }
}

// ---- permissions, owners and links ----------------------------------------------------

fs::perms modeOf(const fs::path& p) {
    // status follows links, so for a linked file this is the mode of its target. The mask keeps
    // the set-id and sticky bits along with the nine permission bits.
    return fs::status(p).permissions() & fs::perms::mask;
}

TEST_F(CommitSaveTest, ReplacedFilesKeepTheirPermissionsAndOwner) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bits or numeric owners: what a replaced file keeps "
                    "there, its attributes, is tested in test_platform_windows";
#else
    struct Case {
        fs::perms lisp;
        fs::perms ini;
    } cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
         fs::perms::owner_read | fs::perms::owner_write},
        {fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        test::writeBytes(lispPath(), kOldLisp);
        test::writeBytes(iniPath(), kOldIni);
        fs::permissions(lispPath(), c.lisp);
        fs::permissions(iniPath(), c.ini);
        if (root) {
            ASSERT_EQ(::chown(lispPath().c_str(), 4321, 4322), 0);
            ASSERT_EQ(::chown(iniPath().c_str(), 4323, 4324), 0);
        }

        ASSERT_EQ(commitSave(env, defaultPlan()),
                  std::nullopt);

        EXPECT_EQ(test::readBytes(lispPath()), freshLisp());
        EXPECT_EQ(modeOf(lispPath()), c.lisp);
        EXPECT_EQ(modeOf(iniPath()), c.ini);
        if (root) {
            struct stat st {};
            ASSERT_EQ(::stat(lispPath().c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 4321u);
            EXPECT_EQ(st.st_gid, 4322u);
            ASSERT_EQ(::stat(iniPath().c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 4323u);
            EXPECT_EQ(st.st_gid, 4324u);
        }
    }
#endif
}

TEST_F(CommitSaveTest, NewFilesGetTheUsualPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no umask or permission bits: a new file inherits its folder's "
                    "access list";
#else
    const mode_t mask = ::umask(027);
    ASSERT_EQ(commitSave(env, defaultPlan()), std::nullopt);
    ::umask(mask);
    const auto usual = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    EXPECT_EQ(modeOf(lispPath()), usual);
    EXPECT_EQ(modeOf(iniPath()), usual);
#endif
}

TEST_F(CommitSaveTest, LinksAreFollowedAndTheirTargetsReplaced) {
    // var.ini directly, the LISP file through two links (one of them relative).
    if (const std::string why = test::symlinksUnavailable(dir.path()); !why.empty())
        GTEST_SKIP() << why;
    const fs::path shared = dir.path() / "shared";
    fs::create_directories(shared);
    test::writeBytes(shared / "var.ini", kOldIni);
    test::writeBytes(shared / "trei.lsp", kOldLisp);
    fs::permissions(shared / "var.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(shared / "var.ini", iniPath());
    fs::create_symlink("trei.lsp", shared / "link.lsp");
    fs::create_symlink(shared / "link.lsp", lispPath());

    ASSERT_EQ(commitSave(env, defaultPlan()), std::nullopt);

    EXPECT_TRUE(fs::is_symlink(iniPath()));
    EXPECT_TRUE(fs::is_symlink(lispPath()));
    EXPECT_TRUE(fs::is_symlink(shared / "link.lsp"));
    EXPECT_EQ(test::readBytes(shared / "trei.lsp"), freshLisp());
    EXPECT_NE(test::readBytes(shared / "var.ini").find("ecart=30"), std::string::npos);
    EXPECT_EQ(modeOf(shared / "var.ini"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
    std::set<std::string> sharedNames;
    for (const auto& e : fs::directory_iterator(shared))
        sharedNames.insert(e.path().filename().string());
    // The lock guards the file replaced: it stands beside it.
    EXPECT_EQ(sharedNames, (std::set<std::string>{"var.ini", "trei.lsp", "link.lsp", kLockFileName}));
}

TEST_F(CommitSaveTest, LinksThatGoRoundAreRefused) {
    if (const std::string why = test::symlinksUnavailable(dir.path()); !why.empty())
        GTEST_SKIP() << why;
    fs::create_symlink(pathIn("b.lsp"), lispPath());
    fs::create_symlink(lispPath(), pathIn("b.lsp"));
    const auto error = commitSave(env, defaultPlan());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, lispPath());
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "b.lsp"}));
}

// ---- left-overs of an interrupted save --------------------------------------------------

TEST_F(CommitSaveTest, StaleTemporaryFilesOfThisProgramAreRemoved) {
    struct Case {
        const char* name;
        bool old;    // untouched for an hour
        bool locked; // held by a save still running
        bool removed;
    } cases[] = {
        {".VAR_ESSAI.LSP.zarvel-tmp-Ab12Cd", true, false, true},
        {".var.ini.zarvel-tmp-ZZ99zz", true, false, true},
        {".var.ini.zarvel-tmp-YY88yy", true, true, false},      // a save still at work
        {".var.ini.zarvel-tmp-12345", true, false, false},      // not this program's pattern
        {".var.ini.zarvel-backup", true, false, false},         // a user's file of a like name
        {".var.ini.zarvel-Ab12Cd", true, false, false},         // nor this
        {"var.ini.tmpsave01", true, false, false},              // a user's copy
        {".VAR_AUTRE.LSP.zarvel-tmp-Ab12Cd", true, false, false}, // beside a file this save does not write
        {"notes.txt", true, false, false},
#ifndef _WIN32
        // A save killed a moment ago left it: nobody holds it, it goes at once.
        {".var.ini.zarvel-tmp-XX77xx", false, false, true},
#else
        {".var.ini.zarvel-tmp-XX77xx", false, false, false}, // just made: kept for a minute
#endif
    };
    std::vector<std::unique_ptr<test::HeldFile>> holds;
    for (const Case& c : cases) {
        test::writeBytes(pathIn(c.name), std::string(1000, 'x'));
        if (c.old)
            fs::last_write_time(pathIn(c.name), fs::file_time_type::clock::now() - std::chrono::hours(1));
        if (c.locked) {
            holds.push_back(std::make_unique<test::HeldFile>(pathIn(c.name)));
            ASSERT_TRUE(holds.back()->held()) << c.name;
        }
    }

    ASSERT_EQ(commitSave(env, defaultPlan()), std::nullopt);

    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(pathIn(c.name)), !c.removed) << c.name;
}

// ---- failures injected into the commit: old/old or new/new, or reported -------------

const char* gFailOperation = nullptr;
// A part of the path to fail on, not a whole path: "var.ini" also matches a temporary name such as
// ".var.ini.zarvel-tmp-Ab12Cd", where the writing takes place.
std::string gFailPath;

int failingHook(const char* operation, const std::string& path) {
    // The files themselves; the copies the history keeps of them fail in a test of their own.
    if (path.find(kHistoryFolderName) != std::string::npos)
        return 0;
    return std::string(operation) == gFailOperation && path.find(gFailPath) != std::string::npos ? ENOSPC : 0;
}

TEST_F(CommitSaveTest, InjectedFailuresLeaveOldFilesOrAreReported) {
    struct Case {
        const char* operation;
        const char* path;
        bool lispNew;
        bool iniNew;
        std::optional<SaveError::Kind> kind;
    } cases[] = {
        {"write", "VAR_ESSAI.LSP", false, false, SaveError::Kind::NothingWritten},
        {"write", "var.ini", false, false, SaveError::Kind::NothingWritten},
        {"fsync", "var.ini", false, false, SaveError::Kind::NothingWritten},
        {"rename", "VAR_ESSAI.LSP", false, false, SaveError::Kind::NothingWritten},
        {"rename", "var.ini", true, false, SaveError::Kind::VarIniNotUpdated},
        {"close", "VAR_ESSAI.LSP", false, false, SaveError::Kind::NothingWritten},
        {"close", "var.ini", false, false, SaveError::Kind::NothingWritten},
        // Both files are new, but that they stay so after a power cut is not sure.
        {"syncFolder", "Dupont", true, true, SaveError::Kind::NotSynced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.path);
        test::writeBytes(lispPath(), kOldLisp);
        test::writeBytes(iniPath(), kOldIni);
        gFailOperation = c.operation;
        gFailPath = c.path;
        platform::faultHookForTest() = failingHook;
        const auto error = commitSave(env, defaultPlan());
        platform::faultHookForTest() = nullptr;

        EXPECT_EQ(error ? std::optional(error->kind) : std::nullopt, c.kind);
        if (error) {
            EXPECT_NE(describe(*error, frenchText).find(c.path), std::string::npos)
                << describe(*error, frenchText);
        }
        EXPECT_EQ(test::readBytes(lispPath()) != kOldLisp, c.lispNew);
        EXPECT_EQ(test::readBytes(iniPath()) != kOldIni, c.iniNew);
        EXPECT_EQ(entries(), (std::set<std::string>{"VAR_ESSAI.LSP", "var.ini"}));
    }
}

// ---- two editors' complete files for a fresh user --------------------------------------
// What the welded-mesh and the steel editors' rows write for the form of their defaults: a
// change to either editor's tables shows here under its own name (and in its GUI tests,
// which hold the same files).

class EditorFileTest : public CommitSaveTest {
  protected:
    // A form that answers every control it was given, and "" or nothing for the rest.
    struct EditorForm : FormReader {
        std::set<std::string, std::less<>> chosenControls;
        std::map<std::string, std::string, std::less<>> texts;
        std::string text(std::string_view control) const override {
            const auto it = texts.find(control);
            EXPECT_NE(it, texts.end()) << "no text box " << control;
            return it == texts.end() ? std::string() : it->second;
        }
        bool chosen(std::string_view control) const override { return chosenControls.contains(control); }
        std::vector<std::string> listEntries(std::string_view control) const override {
            ADD_FAILURE() << "no list " << control;
            return {};
        }
    };
};

TEST_F(EditorFileTest, WeldedMeshFileAndSectionOfAFreshUser) {
    EditorForm form;
    form.chosenControls = {"Image1", "Option8", "Option11", "Option3", "Check1"};
    form.texts = {{"Text1", "30"}, {"Text2", "50"}, {"Text3", "1"}};

    ASSERT_EQ(commitSave(env, composeSave(treillis::module(), treillis::editor().save, form, '.')), std::nullopt);

    EXPECT_EQ(test::readBytes(pathIn("VAR_TREI.LSP")), fixture("gui", "treillis_fresh.lsp"));
    EXPECT_EQ(test::readBytes(iniPath()), fixture("gui", "treillis_fresh_var.ini"));
}

TEST_F(EditorFileTest, SteelFileOfAFreshUser) {
    EditorForm form;
    form.chosenControls = {"Check1"};
    form.texts = {{"Text1", "Metal_coupe"}, {"Text2", "Metal_axes"},  {"Text3", "Metal_vu"},
                  {"Text4", "Metal_cache"}, {"Text5", "6"},           {"Text6", "1"},
                  {"Text7", "3"},           {"Text8", "7"},           {"Text9", "Continuous"},
                  {"Text10", "Axes"},       {"Text11", "Continuous"}, {"Text12", "Cache"}};

    ASSERT_EQ(commitSave(env, composeSave(metal::module(), metal::editor().save, form, '.')), std::nullopt);

    EXPECT_EQ(test::readBytes(pathIn("VAR_MET.LSP")), fixture("gui", "metal_fresh.lsp"));
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_MET.LSP", "var.ini"}));
}

} // namespace
} // namespace zarvel
