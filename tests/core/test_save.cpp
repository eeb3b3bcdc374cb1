#include "core/save.h"
#include "modules/metal/catalog.h"
#include "modules/metal/tables.h"
#include "modules/treillis/catalog.h"
#include "modules/treillis/tables.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// A form whose controls the test sets beforehand. Asking for a text box or a list the
// test did not set is a fault of the rows.
class FakeForm : public FormReader {
  public:
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> chosenControls;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;

    std::string text(std::string_view control) const override {
        const auto it = texts.find(control);
        if (it == texts.end()) {
            ADD_FAILURE() << "no text box " << control;
            return {};
        }
        return it->second;
    }
    bool chosen(std::string_view control) const override { return chosenControls.contains(control); }
    std::vector<std::string> listEntries(std::string_view control) const override {
        const auto it = lists.find(control);
        if (it == lists.end()) {
            ADD_FAILURE() << "no list " << control;
            return {};
        }
        return it->second;
    }
};

// ---- composeSave on a small table that uses every kind of row ----------------------

const ModuleInfo kSmallModule{"Var_arm", "Var_Arm", "VAR_ARM.LSP", {}};

const SaveRow kSmallRows[] = {
    {"Image1", LineKind::Fixed, "(setq choi 0) ;Normale", {}, {}, "choi", "0"},
    {"Image2", LineKind::Fixed, "(setq choi 1) ;Horizontale", {}, {}, "choi", "1"},
    {"", LineKind::Composed, "(setq rec ", "Text1", ") ;Recouvrement", "rec"},
    {"Option3", LineKind::Quoted, "(setq layere ", {}, ") ;Nappe", "layere", "Inf"},
    {"Option4", LineKind::Quoted, "(setq layere ", {}, ") ;Nappe", "layere", "Sup"},
    {"Check1", LineKind::Fixed, "(setq cotat 1) ;Active", {}, {}, "cotat", "1"},
    {"!Check1", LineKind::Fixed, "(setq cotat 0) ;Inactive", {}, {}, "cotat", "0"},
    {"", LineKind::Quoted, "(setq x_no_plot ", "Text38", ") ;Gabarit à utiliser", "x_no_plot"},
    {"", LineKind::Comment, ";Liste des commantaires proposés"},
    {"", LineKind::List, "lst_comm_a", "LstModif1", {}, "lst_comm_a"},
};

struct ComposeCase {
    const char* name;
    std::set<std::string, std::less<>> chosen;
    std::string text1;
    std::string text38;
    std::vector<std::string> entries;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> writes; // key, value
};

class ComposeSaveTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeSaveTest, GivesTheLinesAndWritesOfTheRowsThatApply) {
    const ComposeCase& c = GetParam();
    FakeForm form;
    form.chosenControls = c.chosen;
    form.texts = {{"Text1", c.text1}, {"Text38", c.text38}};
    form.lists = {{"LstModif1", c.entries}};

    const SavePlan plan = composeSave(kSmallModule, kSmallRows, form);

    EXPECT_EQ(plan.lispFile, "VAR_ARM.LSP");
    EXPECT_EQ(plan.lines, c.lines);
    std::vector<std::pair<std::string, std::string>> writes;
    for (const IniWrite& w : plan.iniWrites) {
        EXPECT_EQ(w.section, "Var_Arm") << w.key;
        writes.emplace_back(w.key, w.value);
    }
    EXPECT_EQ(writes, c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ComposeSaveTest,
    ::testing::Values(
        ComposeCase{"FirstOptions",
                    {"Image1", "Option3", "Check1"},
                    "30",
                    R"(C:\Gabarits\Liste.dwt)",
                    {"Attentes", "Voir A-A", "Extérieur"},
                    {"(setq choi 0) ;Normale", "(setq rec 30) ;Recouvrement", R"((setq layere "Inf") ;Nappe)",
                     "(setq cotat 1) ;Active",
                     R"((setq x_no_plot "C:\\Gabarits\\Liste.dwt") ;Gabarit à utiliser)",
                     ";Liste des commantaires proposés",
                     R"((setq lst_comm_a (list "Attentes" "Voir A-A" "Extérieur" )))"},
                    {{"choi", "0"},
                     {"rec", "30"},
                     {"layere", "Inf"},
                     {"cotat", "1"},
                     {"x_no_plot", R"(C:\Gabarits\Liste.dwt)"},
                     {"lst_comm_a", "Attentes;Voir A-A;Extérieur"}}},
        // Texts go out exactly as the boxes hold them; an empty list is saved as "Aucun".
        ComposeCase{"OtherOptionsAndEmptyList",
                    {"Image2", "Option4"},
                    " 12,5",
                    R"(dit "x")",
                    {},
                    {"(setq choi 1) ;Horizontale", "(setq rec  12,5) ;Recouvrement",
                     R"((setq layere "Sup") ;Nappe)", "(setq cotat 0) ;Inactive",
                     R"((setq x_no_plot "dit \"x\"") ;Gabarit à utiliser)",
                     ";Liste des commantaires proposés", R"((setq lst_comm_a (list "Aucun" )))"},
                    {{"choi", "1"},
                     {"rec", " 12,5"},
                     {"layere", "Sup"},
                     {"cotat", "0"},
                     {"x_no_plot", R"(dit "x")"},
                     {"lst_comm_a", "Aucun"}}},
        // Both images shown: both lines, in row order, so the later write is what stays.
        // No layer option chosen: no layer line and no layer write.
        ComposeCase{"TwoOfAGroupAndNoneOfAnother",
                    {"Image1", "Image2"},
                    "",
                    "",
                    {"", "a;b", ""},
                    {"(setq choi 0) ;Normale", "(setq choi 1) ;Horizontale", "(setq rec ) ;Recouvrement",
                     "(setq cotat 0) ;Inactive", R"((setq x_no_plot "") ;Gabarit à utiliser)",
                     ";Liste des commantaires proposés", R"((setq lst_comm_a (list "" "a;b" "" )))"},
                    {{"choi", "0"},
                     {"choi", "1"},
                     {"rec", ""},
                     {"cotat", "0"},
                     {"x_no_plot", ""},
                     {"lst_comm_a", ";a;b;"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the two complete files: welded mesh and steel ---------------------------------

// The rows and modules of the two editors, as the program uses them.
const ModuleInfo& kTreillis = treillis::module();
const std::span<const SaveRow> kTreillisRows = treillis::kSaveRows;

// The welded-mesh form as a fresh user sees it.
FakeForm treillisDefaults() {
    FakeForm form;
    form.chosenControls = {"Image1", "Option8", "Option11", "Option3", "Check1"};
    form.texts = {{"Text1", "30"}, {"Text2", "50"}, {"Text3", "1"}};
    return form;
}

const ModuleInfo& kMetal = metal::module();
const std::span<const SaveRow> kMetalRows = metal::kSaveRows;

FakeForm metalDefaults() {
    FakeForm form;
    form.chosenControls = {"Check1"};
    form.texts = {{"Text1", "Metal_coupe"}, {"Text2", "Metal_axes"},  {"Text3", "Metal_vu"},
                  {"Text4", "Metal_cache"}, {"Text5", "6"},           {"Text6", "1"},
                  {"Text7", "3"},           {"Text8", "7"},           {"Text9", "Continuous"},
                  {"Text10", "Axes"},       {"Text11", "Continuous"}, {"Text12", "Cache"}};
    return form;
}

std::string fixture(const std::string& name) {
    return test::readBytes(fs::path(ZARVEL_TEST_DATA) / "lisp" / name);
}

class CommitSaveTest : public ::testing::Test {
  protected:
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
    std::string lispPath() const { return pathIn("VAR_TREI.LSP"); }
    std::string iniPath() const { return pathIn("var.ini"); }

    // The names in the user folder: shows that no temporary file stays behind.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(userFolder()))
            names.insert(e.path().filename().string());
        return names;
    }

    test::TempDir dir;
    Environment env;
};

TEST_F(CommitSaveTest, FreshUserGetsTheWeldedMeshFileAndSection) {
    const SavePlan plan = composeSave(kTreillis, kTreillisRows, treillisDefaults());

    EXPECT_EQ(commitSave(env, plan), std::nullopt);

    EXPECT_EQ(test::readBytes(lispPath()), fixture("var_trei_defaults.lsp"));
    EXPECT_EQ(test::readBytes(iniPath()), fixture("var_trei_fresh.ini"));
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_TREI.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, SteelFileOfAFreshUser) {
    const SavePlan plan = composeSave(kMetal, kMetalRows, metalDefaults());

    EXPECT_EQ(commitSave(env, plan), std::nullopt);

    EXPECT_EQ(test::readBytes(pathIn("VAR_MET.LSP")), fixture("var_met_defaults.lsp"));
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_MET.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, SavingTwiceGivesIdenticalFiles) {
    // A longer old file must be replaced, not appended to or partly overwritten.
    test::writeBytes(lispPath(), std::string(5000, ';') + "\r\n");
    const SavePlan plan = composeSave(kTreillis, kTreillisRows, treillisDefaults());

    ASSERT_EQ(commitSave(env, plan), std::nullopt);
    const std::string lisp = test::readBytes(lispPath());
    const std::string ini = test::readBytes(iniPath());
    ASSERT_EQ(commitSave(env, plan), std::nullopt);

    EXPECT_EQ(lisp, fixture("var_trei_defaults.lsp"));
    EXPECT_EQ(test::readBytes(lispPath()), lisp);
    EXPECT_EQ(test::readBytes(iniPath()), ini);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_TREI.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, OtherLinesOfVarIniStayByteForByte) {
    test::writeBytes(iniPath(), fixture("var_existing.ini"));
    FakeForm form = treillisDefaults();
    form.texts["Text1"] = "40";
    form.chosenControls = {"Image2", "Option12", "Option4"};

    ASSERT_EQ(commitSave(env, composeSave(kTreillis, kTreillisRows, form)), std::nullopt);

    EXPECT_EQ(test::readBytes(iniPath()), fixture("var_existing_saved.ini"));
}

TEST_F(CommitSaveTest, MissingUserFolderWritesNothing) {
    env.currentUser = "Absent";
    const SavePlan plan = composeSave(kTreillis, kTreillisRows, treillisDefaults());

    const auto error = commitSave(env, plan);

    ASSERT_TRUE(error.has_value());
    const auto absent = (dir.path() / "Variables" / "Absent" / "VAR_TREI.LSP").u8string();
    EXPECT_EQ(error->file, std::string(absent.begin(), absent.end()));
    EXPECT_EQ(error->reason, "Chemin d'accès introuvable");
    EXPECT_FALSE(fs::exists(dir.path() / "Variables" / "Absent"));
    EXPECT_TRUE(entries().empty());
}

// Old files that a failed save must leave exactly as they were.
const std::string kOldLisp = "(setq rec_min_trans 99) ;ancien\r\n";
const std::string kOldIni = "; notes\n[Var_Treil]\nrec_min_trans=99\n";

struct ReadOnlyCase {
    const char* name;
    const char* readOnlyFile;
};

class CommitSaveReadOnlyTest : public CommitSaveTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(CommitSaveReadOnlyTest, ReportsTheFileAndChangesNeither) {
    test::writeBytes(lispPath(), kOldLisp);
    test::writeBytes(iniPath(), kOldIni);
    const std::string readOnly = pathIn(GetParam().readOnlyFile);
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    const auto error = commitSave(env, composeSave(kTreillis, kTreillisRows, treillisDefaults()));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, readOnly);
    EXPECT_EQ(error->reason, "Permission refusée");
    EXPECT_EQ(test::readBytes(lispPath()), kOldLisp);
    EXPECT_EQ(test::readBytes(iniPath()), kOldIni);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_TREI.LSP", "var.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Files, CommitSaveReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"LispFile", "VAR_TREI.LSP"},
                                           ReadOnlyCase{"VarIni", "var.ini"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommitSaveTest, LispFileThatCannotBeReplacedLeavesVarIniAlone) {
    // A folder in the place of the LISP file: writing the temporary files works, the
    // replacement does not.
    fs::create_directory(lispPath());
    test::writeBytes(iniPath(), kOldIni);

    const auto error = commitSave(env, composeSave(kTreillis, kTreillisRows, treillisDefaults()));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, lispPath());
    EXPECT_TRUE(error->reason.starts_with("Disque plein ou erreur d'écriture")) << error->reason;
    EXPECT_TRUE(fs::is_directory(lispPath()));
    EXPECT_EQ(test::readBytes(iniPath()), kOldIni);
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_TREI.LSP", "var.ini"}));
}

TEST_F(CommitSaveTest, VarIniThatCannotBeReplacedIsReportedAfterTheLispFile) {
    fs::create_directory(iniPath());

    const auto error = commitSave(env, composeSave(kTreillis, kTreillisRows, treillisDefaults()));

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, iniPath());
    // The LISP file is new by then, and the message says so.
    EXPECT_NE(error->reason.find(lispPath()), std::string::npos) << error->reason;
    EXPECT_EQ(test::readBytes(lispPath()), fixture("var_trei_defaults.lsp"));
    EXPECT_TRUE(fs::is_directory(iniPath()));
    EXPECT_EQ(entries(), (std::set<std::string>{"VAR_TREI.LSP", "var.ini"}));
}

TEST(SaveErrorMessage, NamesTheFileAndTheReason) {
    EXPECT_EQ(saveErrorMessage({"C:\\Vars\\Dupont\\VAR_TREI.LSP", "Permission refusée"}),
              "Impossible d'écrire le fichier C:\\Vars\\Dupont\\VAR_TREI.LSP\r\nPermission refusée");
}

} // namespace
} // namespace zarvel
