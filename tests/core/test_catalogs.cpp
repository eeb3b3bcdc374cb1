// The seven variable catalogs: their keys, order and defaults, and what their loaders put
// into the store from a var.ini.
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

// Returns a lowered copy and leaves the argument alone. The tests compare names through it because
// INI sections and keys match without regard to case.
std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holding an accented byte can have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// ---------------------------------------------------------------------------------------
// The modules

struct ModuleCase {
    // Names the test instance and is also the probe value in the load test, so it must be unique
    // and use only letters, digits and underscores, as gtest requires of instance names.
    const char* name;
    // A function pointer, so the table stores only an address and the catalog is first asked for
    // inside a running test.
    const ModuleInfo& (*module)();
    void (*load)(VariableStore&);
    // The spelling under which the tests look up slots in the store after a load.
    std::string_view sectionRead;
    // The spelling used for the section header when the load test builds its var.ini.
    std::string_view sectionWritten;
    std::string_view lispFile;
    std::size_t keyCount;
    // Besides checking the order, this is the one key per section that the load test sets in the
    // file.
    std::string_view firstKey;
    std::string_view lastKey;
};

// Expected values are spelled out here rather than taken from the catalogs, so adding, removing or
// moving a key at either end of a catalog needs a matching edit. Both parameterized suites run
// once per row, and the load test also builds its var.ini from all rows.
const ModuleCase kModules[] = {
    {"armature", &armature::module, &armature::LoadVarArm, "Var_arm", "Var_Arm", "VAR_ARM.LSP", 65,
     "Path_barre", "x_nom_logo"},
    {"general", &general::module, &general::LoadVarGene, "Var_gene", "Var_Gene", "VAR_GENE.LSP", 66,
     "osmocfg1", "Path_Win5"},
    {"treillis", &treillis::module, &treillis::LoadVarTreil, "Var_treil", "Var_Treil", "VAR_TREI.LSP", 7,
     "layere", "cotat_tr"},
    {"metal", &metal::module, &metal::LoadVarMetal, "Var_metal", "Var_Metal", "VAR_MET.LSP", 13,
     "xm_typ_layer", "xm_tl_cach"},
    {"ripa", &ripa::module, &ripa::LoadVarRipa, "Var_ripa", "Var_Ripa", "VAR_RIPA.LSP", 13, "fact_ins_past_r",
     "lst_comm_r"},
    {"prefa", &prefa::module, &prefa::LoadVarPrefa, "Var_prefa", "Var_Prefa", "Var_prefa.lsp", 15, "ch_prefa",
     "xf_lay_prefa"},
    {"maps", &maps::module, &maps::LoadVarMaps, "Var_maps", "Var_Maps", "VAR_MAPS.LSP", 14, "ep_poly_maps",
     "xm_la_ac"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ModuleCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const ModuleCase& c, std::ostream* os) {
    *os << c.name;
}

class Catalog : public ::testing::TestWithParam<ModuleCase> {};

// Compares one module's description with its row in kModules, up to the first and last catalog
// keys.
TEST_P(Catalog, SectionsFileKeyCountAndEnds) {
    const ModuleCase& c = GetParam();
    const ModuleInfo& m = c.module();
    EXPECT_EQ(m.sectionRead, c.sectionRead);
    EXPECT_EQ(m.sectionWritten, c.sectionWritten);
    // Both names must address the same INI section.
    EXPECT_EQ(lower(m.sectionRead), lower(m.sectionWritten));
    EXPECT_EQ(m.lispFile, c.lispFile);
    // ASSERT stops the test on a wrong size. Since keyCount is above zero in each row, front() and
    // back() below are never called on an empty catalog.
    ASSERT_EQ(m.catalog.size(), c.keyCount);
    EXPECT_EQ(m.catalog.front().key, c.firstKey);
    EXPECT_EQ(m.catalog.back().key, c.lastKey);
}

TEST_P(Catalog, KeysAreUniqueWithoutRegardToCase) {
    // INI keys match without regard to case: two keys differing only in case would read
    // the same line.
    std::set<std::string> seen;
    for (const CatalogEntry& e : GetParam().module().catalog) {
        EXPECT_FALSE(e.key.empty());
        // insert().second is false when the lowered key is already in the set: "Path_Win1"
        // followed by "path_win1" would both become "path_win1" and fail on the second.
        EXPECT_TRUE(seen.insert(lower(e.key)).second) << "duplicate key " << e.key;
    }
}

// The last argument replaces gtest's numeric suffix by the row name, so an instance ends in
// /armature rather than /0.
INSTANTIATE_TEST_SUITE_P(Modules, Catalog, ::testing::ValuesIn(kModules),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Spot checks: position in load order (from 1), key and default.

struct Spot {
    const ModuleInfo& (*module)();
    // Counts from 1, while the catalog is indexed from 0. A row must not use 0, since the
    // subtraction in the test would wrap around.
    std::size_t position;
    std::string_view key;
    // Built with the same helpers as the expected kinds: textDefault("5") and numberDefault(5) are
    // different expectations even though they look alike.
    DefaultValue def;
};

// A sample of each catalog, not a full copy. Inserting a key in the middle of a catalog shifts all
// later positions, so the rows after it need renumbering.
const Spot kSpots[] = {
    // Reinforcement
    {&armature::module, 1, "Path_barre", installSubfolderDefault("Barres")},
    {&armature::module, 2, "laye", textDefault("Inf")},
    {&armature::module, 6, "choi_mod_num", numberDefault(0)},
    {&armature::module, 10, "enrob_arm", numberDefault(2.5)},
    {&armature::module, 13, "x_InversImprimLst", numberDefault(0)},
    {&armature::module, 16, "margepageslistefers", numberDefault(15)},
    {&armature::module, 28, "x_style_chtxt_arm", textDefault("Gc2")},
    {&armature::module, 29, "x_typ_fl", numberDefault(3)},
    {&armature::module, 42, "x_ep_ma", numberDefault(0.2)},
    {&armature::module, 48, "x_la_ra", numberDefault(1.8)},
    {&armature::module, 49, "x_ec_def", textDefault("20")},
    {&armature::module, 52, "x_di_pt", textDefault("3")},
    {&armature::module, 53, "x_nZoneA", textDefault("ARMZONE_")},
    {&armature::module, 57, "x_coZone4A", textDefault("4")},
    {&armature::module, 58, "x_iZone1A", textDefault("1")},
    {&armature::module, 62, "lst_comm_a",
     textDefault("Attentes;Chainage;Epingle;Etriers;Extérieur;Inférieur;Inf.+Sup.;Intérieur;Int.+Ext.;"
                 "Montage;Supérieur;Rép.inf.;Rép.sup.;Ier lit;IIème lit;IIIème lit;IVème lit")},
    {&armature::module, 63, "lst_eca_a", textDefault("5;10;15;20;25;30;40;50")},
    {&armature::module, 64, "x_no_plot", textDefault("Liste de fers.dwt")},
    {&armature::module, 65, "x_nom_logo", textDefault("Lst_Logo_Zarvel.dwg")},
    // General
    {&general::module, 1, "osmocfg1", numberDefault(0)},
    {&general::module, 4, "cadre_userx", numberDefault(1600)},
    {&general::module, 7, "cadre_layer", textDefault("CADRE1")},
    {&general::module, 11, "x_compress", numberDefault(0.7)},
    {&general::module, 14, "x_ht_gc3", numberDefault(3.5)},
    {&general::module, 29, "X_style_niv", textDefault("ARIAL")},
    {&general::module, 36, "x_code_bureau", textDefault("N postal")},
    {&general::module, 38, "x_tel_bureau", textDefault("No de téléphone")},
    {&general::module, 49, "x_val_deb_new_barre", textDefault("0")},
    {&general::module, 50, "x_val_fin_new_barre", textDefault("99")},
    {&general::module, 52, "x_lang", textDefault("FRA")},
    {&general::module, 54, "AffiProfil", numberDefault(1)},
    {&general::module, 60, "x_color_zm500", numberDefault(6)},
    {&general::module, 63, "Path_Win3",
     textDefault("C:\\PROGRAM FILES\\WINDOWS NT\\ACCESSOIRES\\WORDPAD.EXE")},
    {&general::module, 65, "Path_Win6", textDefault("C:\\PROGRAM FILES\\ADOBE\\ACROBAT\\READER.EXE")},
    {&general::module, 66, "Path_Win5", noDefault()},
    // Welded mesh
    {&treillis::module, 1, "layere", textDefault("Inf")},
    {&treillis::module, 2, "ch_artec", textDefault("5")},
    {&treillis::module, 3, "choi_mod_tnum", numberDefault(0)},
    {&treillis::module, 4, "rec_min_trans", numberDefault(30)},
    {&treillis::module, 5, "rec_min_long", numberDefault(50)},
    {&treillis::module, 7, "cotat_tr", numberDefault(1)},
    // Steel
    {&metal::module, 1, "xm_typ_layer", numberDefault(1)},
    {&metal::module, 2, "xm_lay_metal", textDefault("Metal_coupe")},
    {&metal::module, 4, "xm_tl_metal", textDefault("Continuous")},
    {&metal::module, 7, "xm_tl_axes", textDefault("Axes")},
    {&metal::module, 9, "xm_co_vu", numberDefault(3)},
    {&metal::module, 11, "xm_lay_cach", textDefault("Metal_cache")},
    {&metal::module, 13, "xm_tl_cach", textDefault("Cache")},
    // Ripa
    {&ripa::module, 1, "fact_ins_past_r", numberDefault(1)},
    {&ripa::module, 2, "xr_typ_fl", numberDefault(6)},
    {&ripa::module, 3, "xr_lg_fl", numberDefault(3.5)},
    {&ripa::module, 4, "xr_la_fl", numberDefault(1.2)},
    {&ripa::module, 8, "xr_color_bl", numberDefault(2)},
    {&ripa::module, 12, "bloc_ty_ri", noDefault()},
    {&ripa::module, 13, "lst_comm_r", textDefault("Attentes;B. dalle;B. radier;Voir A-A;Extérieur")},
    // Precast
    {&prefa::module, 1, "ch_prefa", textDefault("FIRIPA")},
    {&prefa::module, 2, "choi_mod_num_f", numberDefault(0)},
    {&prefa::module, 5, "xf_lg_fl", numberDefault(3.5)},
    {&prefa::module, 6, "xf_la_fl", numberDefault(1.2)},
    {&prefa::module, 10, "xf_color_bl", numberDefault(2)},
    {&prefa::module, 14, "lst_comm_f", textDefault("Attentes;B. dalle;B. radier;Voir A-A;Extérieur")},
    {&prefa::module, 15, "xf_lay_prefa", textDefault("Prefa_")},
    // Mesh panels
    {&maps::module, 1, "ep_poly_maps", numberDefault(1.5)},
    {&maps::module, 4, "maps_color_barre", numberDefault(3)},
    {&maps::module, 5, "maps_tl_sup", textDefault("CACHE")},
    {&maps::module, 6, "xm_typ_fl", numberDefault(1)},
    {&maps::module, 8, "xm_la_fl", numberDefault(4)},
    {&maps::module, 13, "xm_color_ac", numberDefault(6)},
    {&maps::module, 14, "xm_la_ac", numberDefault(6)},
};

TEST(CatalogSpots, KeyAtPositionHasItsDefault) {
    for (const Spot& s : kSpots) {
        const ModuleInfo& m = s.module();
        // Adds section, position and key to any failure in this round, for example "Var_arm #10
        // enrob_arm", since all spots share one test.
        SCOPED_TRACE(std::string(m.sectionRead) + " #" + std::to_string(s.position) + " " +
                     std::string(s.key));
        // Guards the indexing below. Being an ASSERT, it ends the whole test, so the remaining
        // spots are not checked after a position past the end.
        ASSERT_LE(s.position, m.catalog.size());
        const CatalogEntry& e = m.catalog[s.position - 1];
        EXPECT_EQ(e.key, s.key);
        // Kind, text and number are compared separately, so a default that turned from the text
        // "20" into the number 20 is caught.
        EXPECT_EQ(e.def.kind, s.def.kind);
        EXPECT_EQ(e.def.text, s.def.text);
        EXPECT_EQ(e.def.number, s.def.number);
    }
}

// Counts entries through their separators: "5;10;15;20;25;30;40;50" has 7 semicolons, hence 8
// entries. A separator added at the end of a list would count as one more entry.
TEST(CatalogSpots, ReinforcementProposalListsHoldTheirEntries) {
    // 17 proposed comments and 8 proposed spacings, between ";" separators.
    const auto entries = [](std::string_view key) {
        for (const CatalogEntry& e : armature::module().catalog)
            if (e.key == key)
                return std::count(e.def.text.begin(), e.def.text.end(), ';') + 1;
        // Reached when the key is not in the catalog; 0 cannot be mistaken for a list, as even an
        // empty text counts as 1. The explicit type matches what std::count returns, because a
        // lambda with a deduced return type needs the same type in each return.
        return std::ptrdiff_t{0};
    };
    EXPECT_EQ(entries("lst_comm_a"), 17);
    EXPECT_EQ(entries("lst_eca_a"), 8);
}

// ---------------------------------------------------------------------------------------
// General keys written back in another letter case

static_assert(general::writtenKey("Path_Win1") == "path_win1");
// A key with no other written form comes back unchanged. Checking at compile time also requires
// writtenKey to stay constexpr.
static_assert(general::writtenKey("x_lang") == "x_lang");

// "X_style_niv" and "affilogoQLT" keep their capitals, so writtenKey cannot be replaced by a plain
// conversion to lower case.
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

// Checks both directions: a written form may differ from its catalog key only in letter case,
// otherwise the value saved would not be found at the next load, and each key listed for rewriting
// must exist in the catalog.
TEST(GeneralWrittenKey, EveryWrittenFormAddressesTheKeyRead) {
    std::set<std::string_view> catalogKeys;
    for (const CatalogEntry& e : general::module().catalog) {
        // The set compares exactly, so an entry of kKeysWrittenInOtherCase must spell its read key
        // just as the catalog does.
        catalogKeys.insert(e.key);
        EXPECT_EQ(lower(general::writtenKey(e.key)), lower(e.key)) << e.key;
    }
    for (const general::KeyCase& k : general::kKeysWrittenInOtherCase)
        EXPECT_TRUE(catalogKeys.count(k.read)) << k.read << " is not a general key";
}

// ---------------------------------------------------------------------------------------
// Loading from var.ini

class CatalogLoad : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so each starts with its own folder and store. The
    // environment must be filled before a loader runs, since it leads to the var.ini and to the
    // install folder used by a default.
    CatalogLoad() {
        store.env.variablesFolder = dir.file("vars");
        store.env.currentUser = "jean";
        store.env.installFolder = dir.file("Zarvel");
        // Creates both levels, vars and the user's folder, where writeVarIni puts the file. The
        // name must agree with currentUser above.
        std::filesystem::create_directories(dir.path() / "vars" / "jean");
    }

    // Call it before the loader, which reads the file at that moment. The bytes are passed on
    // unchanged, so the caller supplies the line ends.
    void writeVarIni(const std::string& bytes) {
        test::writeBytes(dir.path() / "vars" / "jean" / "var.ini", bytes);
    }

    // The expected value of installSubfolderDefault("Barres"), built with the platform's separator
    // so that the comparison does not depend on the system.
    std::string barFolder() const { return store.env.installFolder + platform::pathSeparator() + "Barres"; }

    // What a slot holds: its kind and its text ("." as decimal separator for numbers).
    static std::pair<Slot::Kind, std::string> held(const Slot& s) { return {s.kind(), s.render('.')}; }

    // Declared before the store, so it is destroyed after it.
    test::TempDir dir;
    VariableStore store;
};

// The header is written "[Var_Treil]" and the slots are looked up under "Var_treil", so this also
// relies on sections matching without regard to case.
TEST_F(CatalogLoad, ValuePresentEmptyBlankOrMissing) {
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
        // Comparing the kind as well as the text tells a default from a value read: a number
        // default gives Number "30", whereas a line holding 30 would give Text "30".
        EXPECT_EQ(held(store.slot("Var_treil", e.key)), std::make_pair(e.kind, e.text));
    }
}

// Two loaders fill the same store from one file, each from its own section.
TEST_F(CatalogLoad, TextDefaultsStayTextAndKeysWithoutDefaultStayEmpty) {
    writeVarIni(test::crlfLines({"[Var_arm]", "margepageslistefers=10", "[Var_ripa]", "bloc_ty_ri="}));
    armature::LoadVarArm(store);
    ripa::LoadVarRipa(store);

    EXPECT_EQ(held(store.slot("Var_arm", "x_ec_def")), std::make_pair(Slot::Kind::Text, std::string("20")));
    EXPECT_EQ(held(store.slot("Var_arm", "x_iZone3A")), std::make_pair(Slot::Kind::Text, std::string("3")));
    // The default of this key is the number 15, but a value read from the file stays Text, here
    // "10".
    EXPECT_EQ(held(store.slot("Var_arm", "margepageslistefers")),
              std::make_pair(Slot::Kind::Text, std::string("10")));
    EXPECT_EQ(held(store.slot("Var_arm", "enrob_arm")),
              std::make_pair(Slot::Kind::Number, std::string("2.5")));
    // The line is there but empty and the key has no default, so the slot holds an empty text.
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
    // The store is kept between rounds, so each load must replace what the previous one left; the
    // last round replaces the default folder by the one read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(missing)");
        // The missing case needs its own branch, because a string cannot be built from a null
        // pointer. The section header is still written, so only the key is absent.
        writeVarIni(c.line ? test::crlfLines({"[Var_arm]", c.line}) : test::crlfLines({"[Var_arm]"}));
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

    // An empty value falls back to the default 0.7, and as a Number, just as for the other
    // modules.
    EXPECT_EQ(held(store.slot("Var_gene", "x_compress")),
              std::make_pair(Slot::Kind::Number, std::string("0.7")));
    EXPECT_EQ(store.slot("Var_gene", "x_lang").render('.'), "ENG");
    // The default is 1, so "0" shows that the line "affiprofil=0" was really read for the key
    // AffiProfil.
    EXPECT_EQ(store.slot("Var_gene", "AffiProfil").render('.'), "0");
    EXPECT_EQ(store.slot("Var_gene", "Path_Win1").render('.'), "E:\\Outils\\explorer.exe");
    // Neither in the file nor given a default, hence an empty text.
    EXPECT_EQ(held(store.slot("Var_gene", "Path_Win5")), std::make_pair(Slot::Kind::Text, std::string()));
}

// Every loader, on a var.ini holding every module's section with only its first key set:
// it reads its own section, and every other key of its catalog gets its default.
class CatalogLoadModule : public CatalogLoad, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(CatalogLoadModule, ReadsItsSectionAndDefaultsTheRest) {
    std::string ini;
    // Each section carries its own module's name, as in "[Var_Metal]" with "xm_typ_layer=probe
    // metal", so a loader reading a wrong section would miss its probe or show another name.
    for (const ModuleCase& c : kModules)
        ini += test::crlfLines(
            {"[" + std::string(c.sectionWritten) + "]", std::string(c.firstKey) + "=probe " + c.name});
    writeVarIni(ini);

    const ModuleCase& c = GetParam();
    c.load(store);

    const ModuleInfo& m = c.module();
    // The probe is expected as Text even where the first key has a number default, as xm_typ_layer
    // does.
    EXPECT_EQ(held(store.slot(m.sectionRead, c.firstKey)),
              std::make_pair(Slot::Kind::Text, "probe " + std::string(c.name)));
    // subspan(1) skips the first key, the only one set in the file. It needs a catalog with at
    // least one entry.
    for (const CatalogEntry& e : m.catalog.subspan(1)) {
        SCOPED_TRACE(std::string(e.key));
        const Slot& s = store.slot(m.sectionRead, e.key);
        // Each kind of default has its own expected slot; a new kind needs a case here, or its
        // keys would pass unchecked.
        switch (e.def.kind) {
        case Kind::None:
            EXPECT_EQ(held(s), std::make_pair(Slot::Kind::Text, std::string()));
            break;
        case Kind::Text:
            EXPECT_EQ(held(s), std::make_pair(Slot::Kind::Text, std::string(e.def.text)));
            break;
        case Kind::Number:
            // Stops before the number is read if the slot holds something else.
            ASSERT_EQ(s.kind(), Slot::Kind::Number);
            // Compares the value itself rather than its rendered text, so number formatting plays
            // no part.
            EXPECT_EQ(s.numericValue('.'), e.def.number);
            break;
        // barFolder() holds the name "Barres", so a key defaulting to another subfolder would need
        // its own expected value.
        case Kind::InstallSubfolder:
            EXPECT_EQ(held(s), std::make_pair(Slot::Kind::Text, barFolder()));
            break;
        }
    }
}

// Each parameterized suite needs its own instantiation, or its tests would not run. The prefix may
// repeat the one used for Catalog, since the suite name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Modules, CatalogLoadModule, ::testing::ValuesIn(kModules),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarvel
