// The variable catalogs of every editor: their keys, and what the load puts into the store
// from a var.ini.
#include "app/editors.h"
#include "core/platform/platform.h"
#include "core/test_support.h"
#include "modules/armature/catalog.h"
#include "modules/general/catalog.h"
#include "modules/maps/catalog.h"
#include "modules/metal/catalog.h"
#include "modules/prefa/catalog.h"
#include "modules/ripa/catalog.h"
#include "modules/treillis/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace zarvel {
namespace {

using Kind = DefaultValue::Kind;

// Folds a copy of the text byte by byte, so keys can be compared as INI keys are matched, without
// regard to case.
std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above ASCII can have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// ---------------------------------------------------------------------------------------
// The modules

// Every editor's module, from the registry.
std::vector<std::string> editorKeywords() {
    std::vector<std::string> keywords;
    for (const EditorDescriptor& editor : app::builtEditors())
        keywords.emplace_back(editor.keyword);
    return keywords;
}

// The parameter is an editor's keyword. module() dereferences the registry's answer directly, so a
// suite must be instantiated with registered keywords, as editorKeywords() supplies.
class Catalog : public ::testing::TestWithParam<std::string> {
  protected:
    const ModuleInfo& module() const { return app::builtEditor(GetParam())->module; }
};

TEST_P(Catalog, KeysAreUniqueWithoutRegardToCase) {
    // INI keys match without regard to case: two keys differing only in case would read
    // the same line.
    std::set<std::string> seen;
    // An empty catalog would let the loop below pass without checking anything, so the test stops
    // here.
    ASSERT_FALSE(module().catalog.empty());
    for (const CatalogEntry& e : module().catalog) {
        EXPECT_FALSE(e.key.empty());
        // insert() reports false when the folded key is already in the set: "Path_Win1" and
        // "path_win1" both fold to "path_win1", and the second would fail.
        EXPECT_TRUE(seen.insert(lower(e.key)).second) << "duplicate key " << e.key;
    }
}

// The keyword becomes the last part of the test's name, so it must be unique and hold only
// characters that GoogleTest accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modules, Catalog, ::testing::ValuesIn(editorKeywords()),
                         [](const auto& info) { return info.param; });

// ---------------------------------------------------------------------------------------
// Defaults whose text is a list

TEST(CatalogSpots, ReinforcementProposalListsHoldTheirEntries) {
    // 17 proposed comments and 8 proposed spacings, between ";" separators.
    const auto entries = [](std::string_view key) {
        // Entries are counted as separators plus one: 16 semicolons give 17 entries. A trailing
        // ";" would therefore count as one more entry.
        for (const CatalogEntry& e : armature::module().catalog)
            if (e.key == key)
                return std::count(e.def.text.begin(), e.def.text.end(), ';') + 1;
        // A key absent from the catalog gives 0, which fails the expectations below. The type is
        // spelled out because both returns of the lambda must deduce the same one.
        return std::ptrdiff_t{0};
    };
    EXPECT_EQ(entries("lst_comm_a"), 17);
    EXPECT_EQ(entries("lst_eca_a"), 8);
}

// ---------------------------------------------------------------------------------------
// General keys written back in another letter case

static_assert(general::writtenKey("Path_Win1") == "path_win1");
// A key that needs no other spelling comes back unchanged. Both assertions are evaluated at build
// time, so writtenKey() must stay constexpr.
static_assert(general::writtenKey("x_lang") == "x_lang");

// "X_style_niv" and "affilogoQLT" keep their capitals, which shows that the written form is chosen
// key by key and is not a plain conversion to lower case.
TEST(GeneralWrittenKey, GivesTheWrittenFormOrTheKeyItself) {
    const struct {
        std::string_view read;
        std::string_view written;
    } cases[] = {
        {"AffiProfil", "affiprofil"}, {"Path_Win1", "path_win1"},     {"Path_Win2", "path_win2"},
        {"Path_Win3", "path_win3"},   {"Path_Win4", "path_win4"},     {"Path_Win5", "path_win5"},
        {"Path_Win6", "path_win6"},   {"X_style_niv", "X_style_niv"}, {"affilogoQLT", "affilogoQLT"},
        {"x_lang", "x_lang"},         {"osmocfg1", "osmocfg1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(general::writtenKey(c.read), c.written) << c.read;
}

// A written form may differ from its key in case only; otherwise the next load would not find the
// line that was saved.
TEST(GeneralWrittenKey, EveryWrittenFormAddressesTheKeyRead) {
    std::set<std::string_view> catalogKeys;
    for (const CatalogEntry& e : general::module().catalog) {
        catalogKeys.insert(e.key);
        EXPECT_EQ(lower(general::writtenKey(e.key)), lower(e.key)) << e.key;
    }
    // This lookup respects case, unlike the comparison above: a row of the table must spell its
    // key exactly as the catalog does.
    for (const general::KeyCase& k : general::kKeysWrittenInOtherCase)
        EXPECT_TRUE(catalogKeys.count(k.read)) << k.read << " is not a general key";
}

// ---------------------------------------------------------------------------------------
// Loading from var.ini

class CatalogLoad : public ::testing::Test {
  protected:
    // Sets up the layout variables folder / user / var.ini. Only the user's folder is created; the
    // install folder is just a path from which defaults are built.
    CatalogLoad() {
        store.env.variablesFolder = dir.file("vars");
        store.env.currentUser = "jean";
        store.env.installFolder = dir.file("Zarvel");
        std::filesystem::create_directories(dir.path() / "vars" / "jean");
    }

    // The path repeats the "vars" and "jean" given to the environment in the constructor; the two
    // must change together, or the loaders would look elsewhere. Call it before the load under
    // test.
    void writeVarIni(const std::string& bytes) {
        test::writeBytes(dir.path() / "vars" / "jean" / "var.ini", bytes);
    }

    // The expected default for a bar folder, joined with the platform's own separator so that the
    // comparison holds on each system.
    std::string barFolder() const { return store.env.installFolder + platform::pathSeparator() + "Barres"; }

    // What a slot holds: its kind and its text ("." as decimal separator for numbers).
    static std::pair<Slot::Kind, std::string> held(const Slot& s) { return {s.kind(), s.render('.')}; }

    test::TempDir dir;
    VariableStore store;
};

TEST_F(CatalogLoad, ValuePresentEmptyBlankOrMissing) {
    // The header says "Var_Treil" while the slots are asked for under "Var_treil": the section,
    // too, must be found without regard to case. "choi_mod_tnum" and "cotat_tr" are left out to
    // stand for missing keys.
    writeVarIni(test::crlfLines({
        "[Var_Treil]",
        "layere=Sup",
        "rec_min_trans=",
        "rec_min_long=    ",
        "fact_ins_tpast= 2,5 ",
        "ch_artec=05",
    }));
    treillis::LoadVarTreil(store);

    const struct {
        std::string_view key;
        Slot::Kind kind;
        std::string text;
    } expected[] = {
        {"layere", Slot::Kind::Text, "Sup"},         // present: as read
        {"ch_artec", Slot::Kind::Text, "05"},        // present: not converted
        {"fact_ins_tpast", Slot::Kind::Text, "2,5"}, // blanks around removed by the read
        {"rec_min_trans", Slot::Kind::Number, "30"}, // empty value: default
        {"rec_min_long", Slot::Kind::Number, "50"},  // blanks only: default
        {"choi_mod_tnum", Slot::Kind::Number, "0"},  // missing: default
        {"cotat_tr", Slot::Kind::Number, "1"},       // missing: default
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::string(e.key));
        // The kind is compared along with the text, because the text "30" and the number 30 render
        // alike. Only the kind tells a value read from the file from a numeric default.
        EXPECT_EQ(held(store.slot("Var_treil", e.key)), std::make_pair(e.kind, e.text));
    }
}

// A default declared as text stays text even when it looks like a number, as "20" does for
// "x_ec_def", while the default of "enrob_arm" is held as the number 2.5.
TEST_F(CatalogLoad, TextDefaultsStayTextAndKeysWithoutDefaultStayEmpty) {
    writeVarIni(test::crlfLines({"[Var_arm]", "margepageslistefers=10", "[Var_ripa]", "bloc_ty_ri="}));
    armature::LoadVarArm(store);
    ripa::LoadVarRipa(store);

    EXPECT_EQ(held(store.slot("Var_arm", "x_ec_def")), std::make_pair(Slot::Kind::Text, std::string("20")));
    EXPECT_EQ(held(store.slot("Var_arm", "x_iZone3A")), std::make_pair(Slot::Kind::Text, std::string("3")));
    EXPECT_EQ(held(store.slot("Var_arm", "margepageslistefers")),
              std::make_pair(Slot::Kind::Text, std::string("10")));
    EXPECT_EQ(held(store.slot("Var_arm", "enrob_arm")),
              std::make_pair(Slot::Kind::Number, std::string("2.5")));
    // With an empty value and no default, the slot holds an empty text, not the number 0.
    EXPECT_EQ(held(store.slot("Var_ripa", "bloc_ty_ri")), std::make_pair(Slot::Kind::Text, std::string()));
}

TEST_F(CatalogLoad, BarFolderDefaultsToTheInstallFolder) {
    const struct {
        const char* line; // the Path_barre line of section Var_arm, or none
        bool expectDefault;
    } cases[] = {
        {nullptr, true},
        {"Path_barre=", true},
        {"Path_barre=   ", true},
        {"Path_barre=D:\\Mes barres", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(missing)");
        // A null line stands for the missing key: the section is still written, but with nothing
        // in it.
        writeVarIni(c.line ? test::crlfLines({"[Var_arm]", c.line}) : test::crlfLines({"[Var_arm]"}));
        // All cases load into the same store, so a load must replace what the previous one left:
        // the last case passes only if its folder takes the place of the default.
        armature::LoadVarArm(store);
        EXPECT_EQ(store.slot("Var_arm", "Path_barre").render('.'),
                  c.expectDefault ? barFolder() : std::string("D:\\Mes barres"));
    }
}

TEST_F(CatalogLoad, GeneralKeysWrittenInTheirOtherCaseAreReadBack) {
    // A section as the general editor writes it.
    writeVarIni(test::crlfLines({
        "[Var_Gene]",
        "x_compress=",
        "x_lang=ENG",
        "affiprofil=0",
        "path_win1=E:\\Outils\\explorer.exe",
    }));
    general::LoadVarGene(store);

    // The empty value gives way to the numeric default, 0.7.
    EXPECT_EQ(held(store.slot("Var_gene", "x_compress")),
              std::make_pair(Slot::Kind::Number, std::string("0.7")));
    EXPECT_EQ(store.slot("Var_gene", "x_lang").render('.'), "ENG");
    // The slot is addressed by the catalog's spelling, "AffiProfil", though the file holds
    // "affiprofil".
    EXPECT_EQ(store.slot("Var_gene", "AffiProfil").render('.'), "0");
    EXPECT_EQ(store.slot("Var_gene", "Path_Win1").render('.'), "E:\\Outils\\explorer.exe");
    EXPECT_EQ(held(store.slot("Var_gene", "Path_Win5")), std::make_pair(Slot::Kind::Text, std::string()));
}

// Every loader, on a var.ini holding every module's section with only its first key set:
// it reads its own section, and every other key of its catalog gets its default.
class CatalogLoadModule : public CatalogLoad, public ::testing::WithParamInterface<std::string> {};

TEST_P(CatalogLoadModule, ReadsItsSectionAndDefaultsTheRest) {
    std::string ini;
    // Each section's probe value ends with its editor's keyword, so a load that reads another
    // module's section is caught even where two catalogs begin with the same key. The header uses
    // sectionWritten while the load looks for sectionRead, so both spellings must address one
    // section.
    for (const EditorDescriptor& editor : app::builtEditors())
        ini += test::crlfLines({"[" + std::string(editor.module.sectionWritten) + "]",
                                std::string(editor.module.catalog.front().key) + "=probe " +
                                    std::string(editor.keyword)});
    writeVarIni(ini);

    const ModuleInfo& m = app::builtEditor(GetParam())->module;
    loadModuleVariables(store, m);

    EXPECT_EQ(held(store.slot(m.sectionRead, m.catalog.front().key)),
              std::make_pair(Slot::Kind::Text, "probe " + GetParam()));
    // The first key holds the probe, so the defaults are checked from the second one on.
    for (const CatalogEntry& e : m.catalog.subspan(1)) {
        SCOPED_TRACE(std::string(e.key));
        const Slot& s = store.slot(m.sectionRead, e.key);
        switch (e.def.kind) {
        case Kind::None:
            EXPECT_EQ(held(s), std::make_pair(Slot::Kind::Text, std::string()));
            break;
        case Kind::Text:
            EXPECT_EQ(held(s), std::make_pair(Slot::Kind::Text, std::string(e.def.text)));
            break;
        case Kind::Number:
            // Checked first and fatally, so that a text slot that merely converts to the right
            // number does not pass.
            ASSERT_EQ(s.kind(), Slot::Kind::Number);
            // Compared as numbers, with no tolerance and no dependence on how the default would be
            // rendered.
            EXPECT_EQ(s.numericValue('.'), e.def.number);
            break;
        // The expected folder is fixed to "Barres", so an entry of this kind naming another
        // subfolder would need its own expectation.
        case Kind::InstallSubfolder:
            EXPECT_EQ(held(s), std::make_pair(Slot::Kind::Text, barFolder()));
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, CatalogLoadModule, ::testing::ValuesIn(editorKeywords()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zarvel
