// The reinforcement editor's tables: what its load shows for stored values, what its OK
// writes, the rules of its boxes and the legends it asks for.
#include "modules/armature/tables.h"

#include "core/field_rules.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/lisp_file.h"
#include "core/platform/platform.h"
#include "core/save.h"
#include "modules/armature/catalog.h"

#include "core/editor_tables_fixture.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// Expected files are read as raw bytes, so a comparison with one also covers accents and line
// ends.
std::string fixture(const std::string& name) {
    return test::readBytes(zarvel::test::testDataDir() / "lisp" / name);
}

// The install folder is set in the constructor, before a test body can call load(), because the
// shown path of Label14 is built from it.
class ArmatureTables : public test::EditorTablesFixture {
  protected:
    ArmatureTables() : EditorTablesFixture(armature::editor().tables(), armature::LoadVarArm, "Var_arm") {
        env.installFolder = "C:\\Prog";
    }
};

// ---- a fresh user ----------------------------------------------------------------------------

TEST_F(ArmatureTables, FreshUserGetsTheDefaultFileAndSection) {
    // The folder is created empty, so the two files read back below can only come from this save.
    fs::create_directories(dir.path() / "Variables" / "Dupont");
    const SavePlan plan = save(load());

    // An empty optional means that the save went through. The test stops here otherwise, as the
    // files to compare might not exist.
    ASSERT_EQ(commitSave(env, plan), std::nullopt);

    // The whole file is compared, so a row that moves or a comment that changes in the tables
    // means that the fixture has to change with it.
    EXPECT_EQ(test::readBytes(dir.path() / "Variables" / "Dupont" / "VAR_ARM.LSP"),
              fixture("armature_defaults.lsp"));
    EXPECT_EQ(test::readBytes(dir.path() / "Variables" / "Dupont" / "var.ini"),
              fixture("armature_fresh.ini"));
}

TEST_F(ArmatureTables, FreshUserSeesTheDefaults) {
    const FormState s = load();
    // The separator is asked of the platform, so the expected path follows the system the test
    // runs on.
    EXPECT_EQ(s.text("Label14"), std::string("C:\\Prog") + platform::pathSeparator() + "Barres");
    EXPECT_EQ(s.listEntries("Combo1"),
              (std::vector<std::string>{"Gc1", "Gc2", "Gc3", "Gc4", "Gc5", "Gc7", "Gc10", "Gc15"}));
    EXPECT_EQ(s.text("Combo1"), "Gc2");
    // The index counts from 0: "Gc2" is the second entry, so 1.
    EXPECT_EQ(s.find("Combo1")->current, 1);
    // For the two long lists only the number of entries is checked, plus the first entry of this
    // one, which is what a list shows after a load.
    EXPECT_EQ(s.listEntries("LstModif1").size(), 17u);
    EXPECT_EQ(s.text("LstModif1"), "Attentes");
    EXPECT_EQ(s.listEntries("LstModif2").size(), 8u);
    // A real default takes the user's decimal separator.
    EXPECT_EQ(load({}, ',').text("Text3"), "2,5");
}

// ---- load --------------------------------------------------------------------------------------

TEST_F(ArmatureTables, StoredChoicesSelectTheirOptions) {
    // An empty chosen with a filled notChosen means that the stored value leaves the whole group
    // without a choice.
    struct Case {
        const char* key;
        const char* stored;
        std::vector<const char*> chosen;
        std::vector<const char*> notChosen;
    };
    // Each key has its own way of matching. "laye" ignores case and sends an unknown text to
    // Option22, while "deslim" ignores case but leaves an unknown text without a choice.
    // "alpha_napbar" compares as a number, so "01" counts as 1, whereas "x_aff_arc" does not take
    // "00" for 0. For "choi_mod_num" the value 5 picks the same picture as 1, and a check box is
    // ticked by 3 and cleared by "00".
    const Case cases[] = {
        {"laye", "sup", {"Option22"}, {"Option21"}},
        {"laye", "Sup", {"Option22"}, {"Option21"}},
        {"laye", "xyz", {"Option22"}, {"Option21"}},
        {"laye", "inf", {"Option21"}, {"Option22"}},
        {"deslim", "active", {"Option1"}, {"Option2"}},
        {"deslim", "inactif", {"Option2"}, {"Option1"}},
        {"deslim", "Non", {}, {"Option1", "Option2"}},
        {"x_empl_bchamp", "p", {}, {"Option12", "Option13", "Option14"}},
        {"x_empl_bchamp", "G", {"Option14"}, {"Option12", "Option13"}},
        {"margepageslistefers", "17", {}, {"Option3", "Option4"}},
        {"margepageslistefers", "15", {"Option3"}, {"Option4"}},
        {"margepageslistefers", "20", {"Option4"}, {"Option3"}},
        {"x_aff_arc", "00", {}, {"Option9", "Option10", "Option11"}},
        {"x_aff_arc", "2", {"Option11"}, {"Option9", "Option10"}},
        {"alpha_napbar", "01", {"Option5"}, {"Option6"}},
        {"alpha_napbar", "2", {"Option6"}, {"Option5"}},
        {"choi_mod_num", "5", {"Image17"}, {"Image16"}},
        {"choi_mod_num", "0", {"Image16"}, {"Image17"}},
        {"x_ent_rect", "3", {"Check9"}, {}},
        {"x_ded_enrob", "00", {}, {"Check6"}},
    };
    // Each case loads its own state with a single stored key, so one case cannot influence the
    // next.
    for (const Case& c : cases) {
        const FormState s = load({{c.key, c.stored}});
        for (const char* on : c.chosen)
            EXPECT_TRUE(s.chosen(on)) << c.key << "=" << c.stored << ": " << on;
        for (const char* off : c.notChosen)
            EXPECT_FALSE(s.chosen(off)) << c.key << "=" << c.stored << ": " << off;
    }
}

// Two kinds of list are covered: a combo that looks the stored text up among fixed entries, and
// proposal lists whose entries are themselves the stored text.
TEST_F(ArmatureTables, TextStyleAndProposalLists) {
    struct Style {
        const char* stored;
        const char* text;
        int current;
    };
    // A stored style is looked up without regard to case and shown in the list's own spelling:
    // "gc7" becomes "Gc7", index 5 because the list has no Gc6. A style outside the list leaves
    // the text empty and the index at -1.
    for (const Style& c : {Style{"Arial", "", -1}, Style{"gc7", "Gc7", 5}, Style{"GC15", "Gc15", 7}}) {
        const FormState s = load({{"x_style_chtxt_arm", c.stored}});
        EXPECT_EQ(s.text("Combo1"), c.text) << c.stored;
        EXPECT_EQ(s.find("Combo1")->current, c.current) << c.stored;
    }

    // The text is split at each ';', and a trailing one counts: "Attentes;" gives two entries, the
    // second empty.
    const FormState s = load({{"lst_eca_a", "5;10;15"}, {"lst_comm_a", "Attentes;"}});
    EXPECT_EQ(s.listEntries("LstModif2"), (std::vector<std::string>{"5", "10", "15"}));
    EXPECT_EQ(s.text("LstModif2"), "5");
    EXPECT_EQ(s.listEntries("LstModif1"), (std::vector<std::string>{"Attentes", ""}));
}

// Which preview parts each style shows, by picker and code.
TEST_F(ArmatureTables, EachStyleShowsItsPreview) {
    // The parts are grouped by what the styles switch together. For the arrow, the closing line is
    // shown in styles 2, 3, 5 and 6, the fill in 3 and 6, and the mark in 1, 2 and 3.
    const std::vector<std::string> closing = {"Line6_0"};
    const std::vector<std::string> fill = {"Line1_0", "Line1_1", "Line1_2", "Line1_3", "Line1_4", "Line1_5"};
    // Besides its lines the mark owns two text boxes, Text9 and Text11, which go in and out of
    // view with it.
    const std::vector<std::string> mark = {"Line6_1",  "Line7_2",  "Line7_7", "Line7_8", "Line7_9",
                                           "Line7_19", "Line7_20", "Text9",   "Text11"};
    const std::vector<std::string> bar = {"Line2_7", "Line7_11", "Line7_13", "Line7_14"};
    const std::vector<std::string> hollowStick = {"Shape3", "Line7_6"};
    const std::vector<std::string> filledStick = {"Shape6"};
    // The stick's thickness box is apart from its shapes because two styles share it: codes 2 and
    // 3 show it, code 1 hides it.
    const std::vector<std::string> thickness = {"Text14"};
    const std::vector<std::string> attachCross = {"Line5_0", "Line5_1"};
    const std::vector<std::string> connectorCross = {"Line5_2", "Line5_3"};

    // image is the picture that must look chosen; shown and hidden hold groups of parts, and
    // between them name the parts checked for that picker.
    struct Case {
        const char* key;
        const char* code;
        const char* image;
        std::vector<std::vector<std::string>> shown;
        std::vector<std::vector<std::string>> hidden;
    };
    // Picture numbers do not always rise with the codes: for "x_typ_ma" code 1 is Image9 and code
    // 3 is Image7. A table edit that assumes the same order for each picker would pair the stick's
    // codes with the wrong pictures.
    const Case cases[] = {
        {"x_typ_fl", "1", "Image1", {mark}, {closing, fill}},
        {"x_typ_fl", "2", "Image2", {closing, mark}, {fill}},
        {"x_typ_fl", "3", "Image3", {closing, fill, mark}, {}},
        {"x_typ_fl", "4", "Image4", {}, {closing, fill, mark}},
        {"x_typ_fl", "5", "Image5", {closing}, {fill, mark}},
        {"x_typ_fl", "6", "Image6", {closing, fill}, {mark}},
        {"x_typ_ma", "1", "Image9", {filledStick}, {bar, hollowStick, thickness}},
        {"x_typ_ma", "2", "Image8", {hollowStick, thickness}, {bar, filledStick}},
        {"x_typ_ma", "3", "Image7", {bar, thickness}, {hollowStick, filledStick}},
        {"x_typ_ac", "1", "Image10", {attachCross}, {{"Shape1", "Shape4"}}},
        {"x_typ_ac", "2", "Image11", {{"Shape1"}}, {attachCross, {"Shape4"}}},
        {"x_typ_ac", "3", "Image12", {{"Shape4"}}, {attachCross, {"Shape1"}}},
        {"x_typ_ra", "1", "Image13", {connectorCross}, {{"Shape2", "Shape5"}}},
        {"x_typ_ra", "2", "Image14", {{"Shape2"}}, {connectorCross, {"Shape5"}}},
        {"x_typ_ra", "3", "Image15", {{"Shape5"}}, {connectorCross, {"Shape2"}}},
    };
    for (const Case& c : cases) {
        const FormState s = load({{c.key, c.code}});
        EXPECT_EQ(s.find(c.image)->look, PickerLook::Chosen) << c.key << "=" << c.code;
        // One loop serves both lists: the pair holds a pointer to the groups and the hidden value
        // expected of their parts, false for the first list and true for the second.
        for (const auto& [parts, hidden] : {std::pair{&c.shown, false}, std::pair{&c.hidden, true}})
            for (const auto& group : *parts)
                for (const std::string& part : group) {
                    const ControlState* p = s.find(part);
                    // The pointer is used on the next line, so a part without a state has to end
                    // the test here.
                    ASSERT_NE(p, nullptr) << part;
                    // Compared as an optional, so a part whose visibility was left unset fails
                    // too: the load has to say "shown" as plainly as "hidden".
                    EXPECT_EQ(p->hidden, std::optional<bool>(hidden))
                        << c.key << "=" << c.code << ": " << part;
                }
    }
}

TEST_F(ArmatureTables, ArrowWithoutMarkHidesItsBoxesButSavesThem) {
    // One of the mark's values is stored as 0.3 and the other, x_la_bfl, is left at its default of
    // 6, so the lines below cover both a stored and a default value behind hidden boxes.
    const FormState s = load({{"x_typ_fl", "4"}, {"x_ep_bfl", "0.3"}});
    // Image4 is left out of the list because it is the chosen one for code 4.
    for (const char* image : {"Image1", "Image2", "Image3", "Image5", "Image6"})
        EXPECT_EQ(s.find(image)->look, PickerLook::NotChosen) << image;
    const SavePlan plan = save(s);
    // The full line has to occur exactly once: hiding a box must neither drop its line nor double
    // it.
    EXPECT_EQ(std::ranges::count(plan.lines, "(setq x_ep_bfl 0.3) ;Epaisseur de la marque fléche"), 1);
    EXPECT_EQ(std::ranges::count(plan.lines, "(setq x_la_bfl 6) ;Largeur de la marque fléche"), 1);
    EXPECT_EQ(writesOf(plan, "x_typ_fl"), std::vector<std::string>{"4"});
}

// A picker has three looks. With a known code one picture is Chosen and the others NotChosen; with
// a code that matches none they stay at Design, and the save then writes the row of each style
// instead of none. That differs from option groups, where no choice means no line.
TEST_F(ArmatureTables, UnknownArrowStyleKeepsTheDesignAndWritesEveryStyle) {
    const FormState s = load({{"x_typ_fl", "7"}});
    for (const char* image : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"})
        EXPECT_EQ(s.find(image)->look, PickerLook::Design) << image;
    // Two outcomes are accepted here: the part has no state at all, or it has one whose visibility
    // is unset. Testing the pointer first keeps the second half from using a null one.
    for (const char* part : {"Line6_0", "Line1_3", "Line7_19"})
        EXPECT_FALSE(s.find(part) && s.find(part)->hidden.has_value()) << part;
    // A text box has a state in any case, as its text was loaded; only its visibility must be
    // unset.
    EXPECT_FALSE(s.find("Text9")->hidden.has_value());

    // The lines are picked by their start, with the space after the key included so that a longer
    // key with the same beginning would not match. They are collected in plan order, which makes
    // the comparison check the order of the styles as well.
    const SavePlan plan = save(s);
    std::vector<std::string> arrowLines;
    for (const std::string& line : plan.lines)
        if (line.starts_with("(setq x_typ_fl "))
            arrowLines.push_back(line);
    EXPECT_EQ(arrowLines, (std::vector<std::string>{
                              "(setq x_typ_fl 1) ;Style de la fléche des champ - < ouverte avec marque",
                              "(setq x_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque",
                              "(setq x_typ_fl 3) ;Style de la fléche des champ - < pleine avec marque",
                              "(setq x_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque",
                              "(setq x_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque",
                              "(setq x_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque",
                          }));
    EXPECT_EQ(writesOf(plan, "x_typ_fl"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // A fresh save has 66 lines, one of them for the arrow. Six in place of that one give 66 - 1 +
    // 6 = 71.
    EXPECT_EQ(plan.lines.size(), 71u);
}

// The other pickers likewise write every option, in the file's order (the stick's bar first).
TEST_F(ArmatureTables, UnknownStylesWriteEveryOptionInFileOrder) {
    // written lists the values in the order in which the plan writes them, not in numeric order.
    struct Case {
        const char* key;
        const char* stored;
        std::vector<std::string> written;
    };
    // Three ways to match no code: a number above the range, zero, and a text that is no number.
    const Case cases[] = {
        {"x_typ_ma", "7", {"3", "2", "1"}},
        {"x_typ_ac", "0", {"1", "2", "3"}},
        {"x_typ_ra", "abc", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        const SavePlan plan = save(load({{c.key, c.stored}}));
        EXPECT_EQ(writesOf(plan, c.key), c.written) << c.key;
        // Each of these pickers has three options, so three lines replace one: 66 - 1 + 3 = 68.
        EXPECT_EQ(plan.lines.size(), 68u) << c.key;
    }
}

// A store can hold the value as a text or as a number, and the picker has to recognise the code in
// both forms.
TEST_F(ArmatureTables, ConnectorStoredAsTextOrNumberLooksTheSame) {
    // load() takes its values as texts, so the number is put in the store by hand and loadState
    // called directly, with the point as decimal separator.
    VariableStore asNumber = store();
    asNumber.set("Var_arm", "x_typ_ra", Slot::number(2));
    const FormState number = loadState(armature::editor().tables(), asNumber, '.');
    const FormState text = load({{"x_typ_ra", "2"}});
    // The three pictures and the four preview parts they switch are compared in both respects, so
    // a difference in visibility shows even where the look is equal.
    for (const char* control : {"Image13", "Image14", "Image15", "Line5_2", "Line5_3", "Shape2", "Shape5"}) {
        EXPECT_EQ(text.find(control)->look, number.find(control)->look) << control;
        EXPECT_EQ(text.find(control)->hidden, number.find(control)->hidden) << control;
    }
    // Equal states alone would also be found if neither form were recognised and the pictures
    // stayed at Design. This pins the result to code 2's picture.
    EXPECT_EQ(number.find("Image14")->look, PickerLook::Chosen);
}

// ---- save --------------------------------------------------------------------------------------

// A stored choice other than the default changes exactly the default's line, in its place.
TEST_F(ArmatureTables, EveryChoiceWritesItsLineInItsPlace) {
    // stored and written can differ in spelling: "SUP" is accepted by the load, but the save
    // writes the row's own "Sup". line is the complete LISP line, comment included.
    struct Case {
        const char* key;
        const char* stored;
        const char* written;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {"alpha_napbar",        "0",       "0",       "(setq alpha_napbar 0) ;0 arabe  1 romain"},
        {"laye",                "SUP",     "Sup",     R"((setq laye "Sup") ;Nappe d'armature choisie pour le pose des barres)"},
        {"deslim",              "Inactif", "Inactif", R"((setq deslim "Inactif") ;Type de limites pour la sortie des pastilles)"},
        {"x_empl_bchamp",       "M",       "M",       R"((setq x_empl_bchamp "M") ;Emplacement barre champ biais - milieu)"},
        {"x_empl_bchamp",       "G",       "G",       R"((setq x_empl_bchamp "G") ;Emplacement barre champ biais - grand)"},
        {"choi_mod_num",        "1",       "1",       "(setq choi_mod_num 1) ;Orientation du numéro de la pastille - Verticale"},
        {"arond_arm",           "0",       "0",       "(setq arond_arm 0) ;Dessin de l'arrondi de la barre - Inactif"},
        {"x_ded_enrob",         "0",       "0",       "(setq x_ded_enrob 0) ;Déduction des enrobages - Inactif"},
        {"sor_rem_lst",         "1",       "1",       "(setq sor_rem_lst 1) ;Sortie des remarques dans la liste de fers - Actif"},
        {"x_InversImprimLst",   "1",       "1",       "(setq x_InversImprimLst 1) ;Inversion de la sortie de la liste de fers lors de l'impression - Actif"},
        {"x_ent_rect",          "1",       "1",       "(setq x_ent_rect 1) ;Suppression du cadre lors de la pose par champ - Actif"},
        {"margepageslistefers", "20",      "20",      "(setq margepageslistefers 20) ;Marge en mm de la liste de fers"},
        {"x_aff_arc",           "1",       "1",       "(setq x_aff_arc 1) ;Reprèsentation shéma arrondi dans liste fers rayon + angle en grades"},
        {"x_aff_arc",           "2",       "2",       "(setq x_aff_arc 2) ;Reprèsentation shéma arrondi dans liste fers rayon + lg de l'arc"},
        {"x_rech_nopos",        "0",       "0",       "(setq x_rech_nopos 0) ;Recherche automatique des positions identiques lors de la pose de la barre"},
        {"aff_rep_barre",       "1",       "1",       "(setq aff_rep_barre 1) ;Afiche le nombre de répétition à côté de la pastille"},
        {"aff_nappe_barre",     "1",       "1",       "(setq aff_nappe_barre 1) ;Affiche la nappe à coté de la pastille"},
        {"x_trich_bar",         "0",       "0",       "(setq x_trich_bar 0) ;Dessin de la barre sans facteur de triche"},
        {"x_typ_fl",            "1",       "1",       "(setq x_typ_fl 1) ;Style de la fléche des champ - < ouverte avec marque"},
        {"x_typ_fl",            "2",       "2",       "(setq x_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque"},
        {"x_typ_fl",            "4",       "4",       "(setq x_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque"},
        {"x_typ_fl",            "5",       "5",       "(setq x_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque"},
        {"x_typ_fl",            "6",       "6",       "(setq x_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque"},
        {"x_typ_ma",            "2",       "2",       "(setq x_typ_ma 2) ;Style du bâton - avec rond vide"},
        {"x_typ_ma",            "1",       "1",       "(setq x_typ_ma 1) ;Style du bâton - avec rond plein"},
        {"x_typ_ac",            "2",       "2",       "(setq x_typ_ac 2) ;Style d'accrochage - rond vide"},
        {"x_typ_ac",            "3",       "3",       "(setq x_typ_ac 3) ;Style d'accrochage - rond plein"},
        {"x_typ_ra",            "1",       "1",       "(setq x_typ_ra 1) ;Style de raccord de la sortie des pastilles - croix"},
        {"x_typ_ra",            "3",       "3",       "(setq x_typ_ra 3) ;Style de raccord de la sortie des pastilles - rond plein"},
    };
    // clang-format on
    const SavePlan fresh = save(load());
    // The fresh plan is the yardstick for the cases below, so its size is settled before they are
    // compared with it.
    ASSERT_EQ(fresh.lines.size(), 66u);
    for (const Case& c : cases) {
        const SavePlan plan = save(load({{c.key, c.stored}}));
        // Both plans are read with the same index below, which needs equal sizes.
        ASSERT_EQ(plan.lines.size(), fresh.lines.size()) << c.key << "=" << c.stored;
        // Positions are gathered instead of counted, so the one that changed can be looked at
        // afterwards. A line written in another place would alter at least two positions and fail
        // the check for one.
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < plan.lines.size(); ++i)
            if (plan.lines[i] != fresh.lines[i])
                changed.push_back(i);
        // This also guards changed[0], which does not exist when the stored value had no effect on
        // the plan.
        ASSERT_EQ(changed.size(), 1u) << c.key << "=" << c.stored;
        EXPECT_EQ(plan.lines[changed[0]], c.line);
        // The key's stored value is checked apart from its LISP line, and a single entry means
        // that the option it replaced was not written as well.
        EXPECT_EQ(writesOf(plan, c.key), std::vector<std::string>{c.written}) << c.key << "=" << c.stored;
    }
}

// An option group left without a choice has no row that applies, so its key is missing from both
// the LISP lines and the stored values.
TEST_F(ArmatureTables, AGroupWithoutChoiceWritesNothing) {
    struct Case {
        const char* key;
        const char* stored;
    };
    // The values match none of their group's codes: 10 is neither 15 nor 20, for instance, and
    // "00" is not read as 0.
    for (const Case& c : {Case{"margepageslistefers", "10"}, Case{"deslim", "Non"},
                          Case{"x_empl_bchamp", "p"}, Case{"x_aff_arc", "00"}}) {
        const SavePlan plan = save(load({{c.key, c.stored}}));
        // One line fewer than the 66 of a fresh save, so the other keys are still written.
        EXPECT_EQ(plan.lines.size(), 65u) << c.key;
        // With no write for the key, the plan does not replace the unknown value by a default.
        EXPECT_TRUE(writesOf(plan, c.key).empty()) << c.key;
    }
}

TEST_F(ArmatureTables, TextsGoOutAsTheBoxesHoldThem) {
    // The comma is given to both the load and the save. "Arial" is not among the combo's entries,
    // so that box is empty when the save reads it.
    FormState s = load({{"x_no_plot", R"(C:\Gabarits\Liste.dwt)"}, {"x_style_chtxt_arm", "Arial"}}, ',');
    // Emptied after the load, to reach the case of a list with no entries.
    s.at("LstModif1", ControlKind::List).entries.clear();
    const SavePlan plan = save(s, ',');

    // Exactly one match is asked for, so a doubled line fails like a missing one.
    auto has = [&](const std::string& line) { return std::ranges::count(plan.lines, line) == 1; };
    EXPECT_TRUE(has(
        R"((setq x_no_plot "C:\\Gabarits\\Liste.dwt") ;Nom du fichier gabarit à utiliser pur les listes de fers)"));
    // Only the LISP line doubles the backslashes, as its string syntax needs; the stored value
    // keeps the path as typed.
    EXPECT_EQ(writesOf(plan, "x_no_plot"), std::vector<std::string>{R"(C:\Gabarits\Liste.dwt)"});
    EXPECT_TRUE(
        has(R"((setq x_style_chtxt_arm "") ;Style de texte des informations dans les champs de pose)"));
    EXPECT_TRUE(has("(setq enrob_arm 2,5) ;Enrobage des armatures"));
    EXPECT_EQ(writesOf(plan, "enrob_arm"), std::vector<std::string>{"2,5"});
    // A list without entries is not written as an empty list: the single entry "Aucun" takes its
    // place, here and in the stored value.
    EXPECT_TRUE(has(R"((setq lst_comm_a (list "Aucun" )))"));
    EXPECT_EQ(writesOf(plan, "lst_comm_a"), std::vector<std::string>{"Aucun"});
    EXPECT_TRUE(writesOf(plan, "Path_barre").empty());
}

// ---- field rules -------------------------------------------------------------------------------

TEST(ArmatureRules, EveryBoxHasItsRuleAndDefault) {
    // def is the default as text with a point for decimals, the form in which renderDefault is
    // asked for it below.
    struct Case {
        const char* box;
        FieldRule rule;
        const char* def;
    };
    using R = FieldRule;
    const Case cases[] = {
        {"Text1", R::Number, "20"},
        {"Text2", R::SignedNumber, "20"},
        {"Text3", R::SignedNumber, "2.5"},
        {"Text4", R::PlainNumber, "2"},
        {"Text5", R::EmptyText, "ARMINF"},
        {"Text6", R::EmptyText, "ARMSUP"},
        {"Text7", R::EmptyText, "CACHE"},
        {"Text8", R::ColourIndex, "1"},
        {"Text9", R::Number, "0"},
        {"Text10", R::Number, "1.5"},
        {"Text11", R::Number, "6"},
        {"Text12", R::Number, "4"},
        {"Text13", R::ColourIndex, "2"},
        {"Text14", R::Number, "0.2"},
        {"Text15", R::Number, "2.8"},
        {"Text16", R::Number, "10"},
        {"Text17", R::ColourIndex, "3"},
        {"Text18", R::Number, "2.5"},
        {"Text19", R::ColourIndex, "2"},
        {"Text20", R::Number, "1.8"},
        {"Text21", R::ColourIndex, "7"},
        {"Text22", R::Number, "1"},
        {"Text23", R::SignedNumber, "1"},
        {"Text24", R::PlainNumber, "7"},
        {"Text25", R::PlainNumber, "7"},
        {"Text26", R::PlainNumber, "3"},
        {"Text27", R::PointResetNumber, "10"},
        {"Text28", R::PlainNumber, "3"},
        {"Text29", R::EmptyText, "ARMZONE_"},
        {"Text30", R::PlainNumber, "1"},
        {"Text31", R::PlainNumber, "2"},
        {"Text32", R::PlainNumber, "3"},
        {"Text33", R::PlainNumber, "4"},
        {"Text34", R::EmptyText, "1"},
        {"Text35", R::EmptyText, "2"},
        {"Text36", R::EmptyText, "3"},
        {"Text37", R::EmptyText, "4"},
        {"Text38", R::EmptyText, "Liste de fers.dwt"},
        {"Text39", R::EmptyText, "Lst_Logo_Zarvel.dwg"},
        {"Text40", R::PointResetNumber, "3"},
        {"Text41", R::Number, "99"},
    };
    // One rule a box, in any order (the rules follow the fields' order).
    ASSERT_EQ(armature::editor().tables().rules.size(), std::size(cases));
    // The counts are equal and the boxes in the table differ from one another, so finding each of
    // them also proves that no box has two rules and that no rule is left over.
    for (const Case& c : cases) {
        const auto r =
            std::ranges::find_if(armature::editor().tables().rules, [&](const BoxRule& b) { return b.box == c.box; });
        // The iterator is used right after, so a missing rule has to end the test.
        ASSERT_NE(r, armature::editor().tables().rules.end()) << c.box;
        EXPECT_EQ(r->rule, c.rule) << c.box;
        EXPECT_EQ(renderDefault(r->def, '.'), c.def) << c.box;
        // The rows carry this value whatever their rule, but in the cases of WhatLeavingABoxDoes
        // it shows only for PointResetNumber boxes.
        EXPECT_EQ(r->pointReset, "6") << c.box;
    }
}

// A box left empty gets back what a fresh user would see in it.
TEST(ArmatureRules, EachDefaultIsTheDefaultOfTheBoxsKey) {
    // Follows each rule from its box to the load row that fills the box, and from that row's key
    // to the catalogue entry. This keeps the default a box falls back to from drifting away from
    // the one a fresh user is shown.
    const EditorTables& t = armature::editor().tables();
    for (const BoxRule& r : t.rules) {
        // The step is compared along with the control, so only the row that loads the box's text
        // can supply the key.
        const auto row = std::ranges::find_if(
            t.load, [&](const LoadRow& l) { return l.step == LoadStep::Text && l.control == r.box; });
        ASSERT_NE(row, t.load.end()) << r.box;
        const auto entry =
            std::ranges::find_if(t.module->catalog, [&](const CatalogEntry& e) { return e.key == row->key; });
        ASSERT_NE(entry, t.module->catalog.end()) << r.box;
        // Kind, text and number are compared one by one, so a text "2" and a number 2 would not
        // pass for the same default even though they look alike in a box.
        EXPECT_EQ(r.def.kind, entry->def.kind) << r.box;
        EXPECT_EQ(r.def.text, entry->def.text) << r.box;
        EXPECT_EQ(r.def.number, entry->def.number) << r.box;
    }
}

TEST(ArmatureRules, WhatLeavingABoxDoes) {
    // refused goes with a text that is left as typed; a corrected text counts as accepted.
    struct Case {
        const char* box;
        const char* typed;
        const char* result;
        bool refused;
    };
    // The same input ends differently by rule: ".5" becomes "0.5" in a Number box, stays ".5" in a
    // PlainNumber box and turns into the reset value "6" in a PointResetNumber box. A minus sign
    // is kept by SignedNumber ("-3") and dropped by PlainNumber ("-4" gives "4"). ColourIndex
    // brings 257 down to 255, while 300 passes as a PlainNumber. Empty boxes take their default,
    // and "abc" is refused.
    const Case cases[] = {
        {"Text27", ".5", "6", false},    {"Text40", ".", "6", false},   {"Text1", ".5", "0.5", false},
        {"Text24", "300", "300", false}, {"Text24", "-4", "4", false},  {"Text25", "abc", "abc", true},
        {"Text8", "257", "255", false},  {"Text2", "-3", "-3", false},  {"Text3", "", "2.5", false},
        {"Text5", "", "ARMINF", false},  {"Text30", ".5", ".5", false},
    };
    for (const Case& c : cases) {
        // The name is wrapped in a string_view so that the search compares characters and not
        // pointers.
        const auto rule = std::ranges::find(armature::editor().tables().rules, std::string_view(c.box), &BoxRule::box);
        ASSERT_NE(rule, armature::editor().tables().rules.end()) << c.box;
        // The rule is applied with the box's own default and reset value, so these cases test the
        // table's entries together with the rule.
        const RuleOutcome out = applyFieldRule(rule->rule, c.typed, rule->def, '.', {}, rule->pointReset);
        EXPECT_EQ(out.text, c.result) << c.box << " " << c.typed;
        EXPECT_EQ(out.refused, c.refused) << c.box << " " << c.typed;
    }
}

// ---- legends -----------------------------------------------------------------------------------

class NoQuestions : public UserQuestions {
  public:
    // A question fails the test and carries its text into the report. The answer false only lets
    // the caller go on.
    bool askYesNo(const std::string&, const std::string& text) override {
        ADD_FAILURE() << text;
        return false;
    }
    // A request to end the program is recorded as a failure too, and the test process keeps
    // running.
    void endProgram() override { ADD_FAILURE() << "end"; }
};

TEST(ArmatureLegends, TheFrenchFileHasEveryLegendTheEditorUses) {
    NoQuestions questions;
    LegendTable legends;
    // Without a loaded table each lookup below would fail for the same reason, so the test stops
    // here.
    ASSERT_GT(legends.loadFromBytes(
                  test::readBytes(zarvel::test::sourceDir() / "data/Lang/ZarvelMsg_FRA.txt"), questions),
              0);

    // The loop below reads titles and legend numbers with one index up to 9, so the sizes are
    // asserted first.
    ASSERT_EQ(armature::editor().places().tabTitles.size(), 9u);
    ASSERT_EQ(armature::editor().places().tabTitleLegends.size(), 9u);
    ASSERT_EQ(armature::editor().tabLegends.size(), 9u);
    // A tab's built-in title must be the very text the French file has under that tab's legend
    // number, so a change to either needs the other.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(legends.GetLegends(armature::editor().places().tabTitleLegends[i], questions), armature::editor().places().tabTitles[i]);

    // Starts from six numbers listed by hand and adds those bound to captions and to the controls
    // of each tab. A binding added to the editor is therefore checked without touching this test,
    // whereas a number used outside the bindings has to be added here.
    std::vector<int> used = {756, 1877, 1878, 1879, 790, 791};
    for (const LegendBinding& b : armature::editor().captionLegends)
        used.push_back(b.legend);
    for (const auto& tab : armature::editor().tabLegends)
        for (const LegendBinding& b : tab)
            used.push_back(b.legend);
    // A number may occur more than once, which only repeats its check. A legend that comes back
    // empty fails, and so does one whose lookup asks the user something.
    for (int n : used)
        EXPECT_NE(legends.GetLegends(n, questions), "") << n;
}

} // namespace
} // namespace zarvel
