// The general editor's tables: what its load shows for stored values, what its OK
// writes, the rules of its boxes; and the four legend files the program ships.
#include "modules/general/tables.h"

#include "core/field_rules.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"
#include "modules/armature/tables.h"
#include "modules/general/catalog.h"
#include "modules/metal/tables.h"
#include "modules/treillis/tables.h"

#include "core/editor_tables_fixture.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

// The files are read as raw bytes, so line ends and accented letters count in the comparisons.
std::string fixture(const std::string& name) {
    return test::readBytes(zarvel::test::testDataDir() / "general" / name);
}

class GeneralTables : public test::EditorTablesFixture {
  protected:
    GeneralTables() : EditorTablesFixture(general::editor().tables(), general::LoadVarGene, "Var_gene") {
        env.installFolder = dir.file("install");
        // The user's folder has to exist before the save tests, which write VAR_GENE.LSP and
        // var.ini into it and read them back from there.
        fs::create_directories(dir.path() / "Variables" / "Dupont");
    }
};

// With both flags off, opening this editor asks neither for its module to be loaded again nor for
// zarvel.ini to be read.
TEST_F(GeneralTables, TheEditorShowsWhatStartUpLoaded) {
    EXPECT_FALSE(general::editor().tables().reloadsModule);
    EXPECT_FALSE(general::editor().tables().readsZarvelIni);
}

TEST_F(GeneralTables, AFreshUserSeesTheDefaults) {
    const FormState state = load();
    // The four options here and the ten in the next loop are all those of the four groups, so a
    // second choice in one group would be noticed.
    for (const char* chosen : {"Option1_1", "Option2_0", "Option4_4", "Option5_0"})
        EXPECT_TRUE(state.chosen(chosen)) << chosen;
    for (const char* other : {"Option1_0", "Option1_2", "Option2_1", "Option2_2", "Option4_3", "Option4_5",
                              "Option4_6", "Option5_1", "Option5_2", "Option5_3"})
        EXPECT_FALSE(state.chosen(other)) << other;
    EXPECT_EQ(state.find("Check1")->check, 1);
    EXPECT_EQ(state.find("Check2")->check, 1);
    EXPECT_EQ(state.find("Check3")->check, 0);
    EXPECT_EQ(state.text("Text15"), "");
    EXPECT_EQ(state.text("Val6"), "0.7");
    // 0.7 is rendered with the separator of the load, so the same default reads "0,7" under the
    // comma.
    EXPECT_EQ(load({}, ',').text("Val6"), "0,7");
    EXPECT_EQ(state.text("Text11"), "C:\\WINNT\\EXPLORER.EXE");
    EXPECT_EQ(state.text("Text17"), "99");
    EXPECT_EQ(state.text("Val4"), "CADRE1");
}

struct LoadCase {
    const char* key;
    const char* value;
    // An empty list means that no option of the group may be on.
    std::vector<const char*> chosen; // the options chosen in the key's group afterwards
};

// A value without a match leaves the group at its design choice, and the groups differ there.
// x_def_ounit has none, so "5" leaves all its options off, while x_chttt falls back to Option4_4
// for "9". Numbers match by value ("02" picks Option1_2), but x_lang is compared with its case:
// "Eng" is not ENG and stays on Option5_0.
TEST_F(GeneralTables, OptionsAreChosenByTheFirstMatchOrKeepTheirDesign) {
    // clang-format off
    const LoadCase cases[] = {
        {"x_def_ounit", "5",   {}},
        {"x_def_ounit", "abc", {}},
        {"x_def_ounit", "02",  {"Option1_2"}},
        {"x_def_punit", "1",   {"Option2_1"}},
        {"x_chttt",     "9",   {"Option4_4"}},
        {"x_chttt",     "0",   {"Option4_3"}},
        {"x_chttt",     "1",   {"Option4_5"}},
        {"x_chttt",     "3",   {"Option4_6"}},
        {"x_lang",      "fra", {"Option5_0"}},
        {"x_lang",      "Eng", {"Option5_0"}},
        {"x_lang",      "ENG", {"Option5_1"}},
        {"x_lang",      "DEU", {"Option5_2"}},
        {"x_lang",      "ITA", {"Option5_3"}},
    };
    // clang-format on
    const std::vector<std::string> all = {"Option1_0", "Option1_1", "Option1_2", "Option2_0", "Option2_1",
                                          "Option2_2", "Option4_3", "Option4_4", "Option4_5", "Option4_6",
                                          "Option5_0", "Option5_1", "Option5_2", "Option5_3"};
    for (const LoadCase& c : cases) {
        const FormState state = load({{c.key, c.value}});
        // Only the group that the key drives is checked, because the other groups show their
        // defaults and would not agree with c.chosen.
        const std::string group = c.key == std::string("x_def_ounit")   ? "Option1_"
                                  : c.key == std::string("x_def_punit") ? "Option2_"
                                  : c.key == std::string("x_chttt")     ? "Option4_"
                                                                        : "Option5_";
        for (const std::string& option : all) {
            // rfind with position 0 can match only at the start, which makes it a test for the
            // prefix.
            if (option.rfind(group, 0) != 0)
                continue;
            // The comparison goes through std::string, so it compares the characters and not the
            // addresses of the two names.
            const bool expected = std::find_if(c.chosen.begin(), c.chosen.end(),
                                               [&](const char* o) { return option == o; }) != c.chosen.end();
            EXPECT_EQ(state.chosen(option), expected) << c.key << "=" << c.value << " " << option;
        }
    }
}

// A stored 2 stays 2 in the state, the greyed look, and is not reduced to ticked until the save.
TEST_F(GeneralTables, CheckBoxesTakeTheWholeNumber) {
    struct Case {
        const char* key;
        const char* value;
        const char* box;
        int check;
    };
    // clang-format off
    const Case cases[] = {
        {"x_chtlay",    "1", "Check3", 1},
        {"affilogoQLT", "0", "Check1", 0},
        {"affilogoQLT", "2", "Check1", 2},
        {"AffiProfil",  "0", "Check2", 0},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(load({{c.key, c.value}}).find(c.box)->check, c.check) << c.key << "=" << c.value;
}

// The two keys must not share a box or a write: 1 and 5 go to Text35 and Text34 on loading, and
// each has to come back under its own key on saving.
TEST_F(GeneralTables, TheElevationMarksKeepTheirOwnValues) {
    const FormState state = load({{"color_niv_tr_el1", "1"}, {"color_niv_tr_el2", "5"}});
    EXPECT_EQ(state.text("Text35"), "1");
    EXPECT_EQ(state.text("Text34"), "5");
    const SavePlan plan = save(state);
    EXPECT_EQ(writesOf(plan, "color_niv_tr_el1"), std::vector<std::string>{"1"});
    EXPECT_EQ(writesOf(plan, "color_niv_tr_el2"), std::vector<std::string>{"5"});
}

TEST_F(GeneralTables, AFreshUsersOkWritesBothFilesByteForByte) {
    struct Case {
        char separator;
        const char* lisp;
        const char* ini;
    };
    const Case cases[] = {{'.', "var_gene_fresh.lsp", "var_gene_fresh_var.ini"},
                          {',', "var_gene_fresh_comma.lsp", "var_gene_fresh_comma_var.ini"}};
    for (const Case& c : cases) {
        // The second pass must not start from the var.ini left by the first, or what that file
        // already holds could alter the bytes compared below.
        fs::remove(dir.path() / "Variables" / "Dupont" / "var.ini");
        const SavePlan plan = save(load({}, c.separator), c.separator);
        // A fresh user has a choice in every group, which gives the full 66 lines. A group without
        // a choice gives one line less, as a later test shows.
        EXPECT_EQ(plan.lines.size(), 66u);
        // A refused box would make the files differ, so the test stops here and prints the key of
        // the first one. The message is evaluated only on failure, when the list is known to hold
        // an entry.
        ASSERT_TRUE(plan.refused.empty()) << plan.refused.front().key;
        // The result holds a value only when the save has a problem to report, so an empty one is
        // the good outcome.
        ASSERT_FALSE(commitSave(env, plan).has_value());
        EXPECT_EQ(test::readBytes(dir.path() / "Variables" / "Dupont" / "VAR_GENE.LSP"), fixture(c.lisp))
            << c.separator;
        EXPECT_EQ(test::readBytes(dir.path() / "Variables" / "Dupont" / "var.ini"), fixture(c.ini))
            << c.separator;
    }
}

TEST_F(GeneralTables, KeysReadInOneCaseAreWrittenInTheirOwn) {
    const SavePlan plan = save(load());
    // The set keeps keys that differ only in case apart, which the two checks below depend on.
    std::set<std::string> written;
    for (const IniWrite& w : plan.iniWrites) {
        EXPECT_EQ(w.section, "Var_Gene");
        written.insert(w.key);
    }
    for (const auto& k : general::kKeysWrittenInOtherCase) {
        // Each pair is checked both ways: the spelling for writing must appear, and the spelling
        // for reading must not appear beside it, or the section would get the same setting under
        // two spellings.
        EXPECT_TRUE(written.count(std::string(k.written))) << k.written;
        EXPECT_FALSE(written.count(std::string(k.read))) << k.read;
    }
}

TEST_F(GeneralTables, PathsAreDoubledOnceInTheLispFileAndKeptInVarIni) {
    const SavePlan plan =
        save(load({{"Path_Win1", "C:\\WINNT\\EXPLORER.EXE"}, {"Path_Win5", "D:\\Outils\\x.exe"}}));
    // Returns the first line that begins with the given text, or an empty string when there is
    // none, so a missing line shows up as a failed comparison.
    const auto line = [&](std::string_view start) {
        for (const std::string& l : plan.lines)
            if (l.rfind(start, 0) == 0)
                return l;
        return std::string();
    };
    // Once the C++ escapes are taken away, the Lisp line holds two backslashes for each one in the
    // path, while the var.ini value further down holds one.
    EXPECT_EQ(line("(setq path_win1 "),
              "(setq path_win1 \"C:\\\\WINNT\\\\EXPLORER.EXE\") ;Emplacement de l'explorateur Windows");
    EXPECT_EQ(line("(setq path_win5 "),
              "(setq path_win5 \"D:\\\\Outils\\\\x.exe\") ;Emplacement d'un programme personnel");
    EXPECT_EQ(writesOf(plan, "path_win1"), std::vector<std::string>{"C:\\WINNT\\EXPLORER.EXE"});
    EXPECT_EQ(writesOf(plan, "path_win5"), std::vector<std::string>{"D:\\Outils\\x.exe"});
    EXPECT_EQ(plan.lines.back().rfind("(setq path_win5 ", 0), 0u); // after Acrobat Reader
}

TEST_F(GeneralTables, GroupsWithoutChoiceWriteNothingAndGreyedBoxesWriteTicked) {
    // 7 matches no unit, so that group has no choice; 2 loads as greyed and 0 as cleared.
    const SavePlan plan = save(load({{"x_def_ounit", "7"}, {"affilogoQLT", "2"}, {"AffiProfil", "0"}}));
    // One line less than the 66 of a fresh user, because the group without a choice leaves out its
    // line and its var.ini entry and writes no empty value.
    EXPECT_EQ(plan.lines.size(), 65u);
    EXPECT_TRUE(writesOf(plan, "x_def_ounit").empty());
    EXPECT_EQ(writesOf(plan, "affilogoQLT"), std::vector<std::string>{"1"});
    EXPECT_EQ(writesOf(plan, "affiprofil"), std::vector<std::string>{"0"});
    EXPECT_NE(std::find(plan.lines.begin(), plan.lines.end(),
                        "(setq affiprofil 0) ;Affichage du profil dessin - Inactif"),
              plan.lines.end());
}

TEST_F(GeneralTables, EachLanguageWritesItsOwnRow) {
    struct Case {
        // The last case stores "fra", which matches no code. The group keeps its design choice,
        // French, and the save therefore writes FRA in capitals.
        const char* stored;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {"FRA", "(setq x_lang \"FRA\");Langue français "},
        {"ENG", "(setq x_lang \"ENG\") ;Langue anglais"},
        {"DEU", "(setq x_lang \"DEU\") ;Langue allemand"},
        {"ITA", "(setq x_lang \"ITA\") ;Langue italien"},
        {"fra", "(setq x_lang \"FRA\");Langue français "},
    };
    // clang-format on
    for (const Case& c : cases) {
        const SavePlan plan = save(load({{"x_lang", c.stored}}));
        // The language line is looked up by position, the 57th of the plan. A row added or removed
        // before it, or an earlier group left without a choice, moves it and breaks this check.
        EXPECT_EQ(plan.lines[56], c.line) << c.stored;
        // The four languages have a row each, but only the chosen one may write the key.
        EXPECT_EQ(writesOf(plan, "x_lang").size(), 1u);
    }
}

// A rule either corrects the text or refuses it. Correction covers an empty box (its default), a
// dropped sign ("-12" gives "12" in Val0, though Val5 keeps "-15") and a value out of range. The
// replacement depends on the box: "256" becomes "1" in Text5 but stays in Val2 and Text29, where
// 257 and 300 give 255.
TEST_F(GeneralTables, BoxRules) {
    struct Case {
        const char* box;
        const char* text;
        // Text16 has to stay below its partner: 120 against 99 gives 98, and 10 against 10 gives
        // 9. It does not go under zero, so 0 against 0 stays 0, and a partner that is no number
        // sets no bound. Text17 gets 1 when it is empty and its partner is 0.
        const char* partner; // the other box of the range pair
        bool refused;
        // A refused text comes back as it was typed, so "abc" is both the input and the result.
        const char* result;
    };
    // clang-format off
    const Case cases[] = {
        {"Val0",   "",     "",   false, "860"},
        {"Val0",   "-12",  "",   false, "12"},
        {"Val0",   ".5",   "",   false, "0.5"},
        {"Val0",   "abc",  "",   true,  "abc"},
        {"Val1",   "",     "",   false, "1600"},
        {"Val2",   "257",  "",   false, "255"},
        {"Val2",   "256",  "",   false, "256"},
        {"Val4",   "",     "",   false, "CADRE"},
        {"Val5",   "-15",  "",   false, "-15"},
        {"Val6",   "",     "",   false, "0.7"},
        {"Val19",  "",     "",   false, "No de téléphone"},
        {"Val20",  "",     "",   false, "No de fax"},
        {"Text1",  "",     "",   false, "ARIAL"},
        {"Text2",  "",     "",   false, "ARIAL"},
        {"Text26", "",     "",   false, "ARIAL"},
        {"Text32", "",     "",   false, "ARIAL"},
        {"Text4",  "",     "",   false, "3.5"},
        {"Text19", "300",  "",   false, "255"},
        {"Text5",  "256",  "",   false, "1"},
        {"Text10", "-300", "",   false, "6"},
        {"Text10", "255",  "",   false, "255"},
        {"Text29", "256",  "",   false, "256"},
        {"Text29", "300",  "",   false, "255"},
        {"Text39", "",     "",   false, "7"},
        {"Text37", "-3",   "",   false, "3"},
        {"Text38", "",     "",   false, "1"},
        {"Text16", "120",  "99", false, "98"},
        {"Text16", "5",    "10", false, "5"},
        {"Text16", "10",   "10", false, "9"},
        {"Text16", "5",    "abc", false, "5"},
        {"Text16", "0",    "0",  false, "0"},
        {"Text17", "",     "0",  false, "1"},
        {"Text17", "99",   "99", false, "99"},
        {"Text17", "x",    "0",  true,  "x"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const BoxRule* rule = nullptr;
        for (const BoxRule& r : general::editor().tables().rules)
            if (r.box == c.box)
                rule = &r;
        // This must stop the test, since the next line reads through the pointer.
        ASSERT_NE(rule, nullptr) << c.box;
        const RuleOutcome out = applyFieldRule(rule->rule, c.text, rule->def, '.', c.partner);
        EXPECT_EQ(out.refused, c.refused) << c.box << " " << c.text;
        EXPECT_EQ(out.text, c.result) << c.box << " " << c.text;
    }
    // Path boxes and carried snap values have no rule.
    for (const char* none : {"Text11", "Text12", "Text13", "Text14", "Text15", "Text18", "Text27", "Text28"})
        for (const BoxRule& r : general::editor().tables().rules)
            EXPECT_NE(r.box, none);
}

// ---- the legend files -----------------------------------------------------------------

struct LegendFile {
    // Both lists grow by one entry per line, so the same index gives the code and the text of one
    // line, and legend n is at index n - 1.
    std::vector<std::string> codes;
    std::vector<std::string> texts;
};

LegendFile readLegendFile(const std::string& language) {
    const std::string bytes =
        test::readBytes(zarvel::test::sourceDir() / "data" / "Lang" / ("ZarvelMsg_" + language + ".txt"));
    LegendFile file;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. The loop is left by hand instead: going on would set start to npos +
        // 2, which wraps round to 1, and the file would be read again without end.
        EXPECT_NE(end, std::string::npos) << language << ": every line ends with CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = bytes.substr(start, end - start);
        // The search above stops only at CR LF, so a bare LF would be left inside the line and is
        // caught here.
        EXPECT_EQ(line.find('\n'), std::string::npos) << language;
        file.codes.push_back(line.substr(0, 4));
        // The text begins after the four characters of the code and one separating character. The
        // length test also keeps substr from throwing on a line shorter than that.
        std::string text = line.size() > 5 ? line.substr(5) : std::string();
        // Trailing blanks are removed so that a line of blanks alone counts as having no text.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        file.texts.push_back(text);
        start = end + 2;
    }
    return file;
}

// Every legend number the editors' tables put on a control, and the messages and dialog
// texts the program asks for.
std::set<int> legendsInUse() {
    // These numbers are written out here because the loops below gather only what the tables
    // carry. A set is used since several editors may share a legend.
    std::set<int> used = {790, 791, 797, 1878, 1879, 700, 702, 703, 698, 712};
    auto add = [&](std::span<const LegendBinding> bindings) {
        for (const LegendBinding& b : bindings)
            used.insert(b.legend);
    };
    add(general::editor().captionLegends);
    add(armature::editor().captionLegends);
    add(metal::editor().captionLegends);
    add(treillis::editor().captionLegends);
    for (const auto tabs :
         {general::editor().tabLegends, armature::editor().tabLegends, metal::editor().tabLegends, treillis::editor().tabLegends})
        for (const auto& tab : tabs)
            add(tab);
    for (const auto titles :
         {general::editor().places().tabTitleLegends, general::kSwitchTabTitleLegends, armature::editor().places().tabTitleLegends,
          metal::editor().places().tabTitleLegends, treillis::editor().places().tabTitleLegends})
        used.insert(titles.begin(), titles.end());
    for (const auto& chooser : general::kPathChoosers)
        used.insert(chooser.titleLegend);
    for (const auto& language : general::kLanguages)
        used.insert(language.legend);
    return used;
}

TEST(LegendFiles, TheFourLanguagesHaveTheSameLinesAndATextWhereverFrenchHasOne) {
    const LegendFile french = readLegendFile("FRA");
    // A file that was cut short or hardly read would make the comparisons below pass on very
    // little, so a minimum length is required first.
    ASSERT_GT(french.codes.size(), 2000u);
    const std::set<int> used = legendsInUse();
    for (const std::string& language : test::translatedLanguageCodes()) {
        const LegendFile other = readLegendFile(language);
        // The counts must agree before the loop below uses one index for both files.
        ASSERT_EQ(other.codes.size(), french.codes.size()) << language;
        EXPECT_EQ(other.codes, french.codes) << language;
        for (std::size_t i = 0; i < french.texts.size(); ++i) {
            // The check works both ways: a text missing from the translation fails, and so does
            // one that French leaves empty.
            EXPECT_EQ(french.texts[i].empty(), other.texts[i].empty()) << language << " line " << i + 1;
            // The size is counted in bytes, so a character that takes more than one byte uses up
            // more of the 255.
            EXPECT_LE(other.texts[i].size(), 255u) << language << " line " << i + 1;
        }
        for (const int n : used) {
            // Legend numbers count from 1, so number 790 is read at index 789 and the largest one
            // allowed equals the size of the list. The assertion comes first to keep that index
            // inside it.
            ASSERT_LE(static_cast<std::size_t>(n), other.texts.size()) << n;
            EXPECT_FALSE(other.texts[static_cast<std::size_t>(n) - 1].empty()) << language << " legend " << n;
        }
        // A filter keeps its description|pattern pairs.
        for (const int filter : {797, 1878, 1879}) {
            const std::string& text = other.texts[static_cast<std::size_t>(filter) - 1];
            // Two pairs make four pieces and so three bars, as in "a|*.x|b|*.*". A translation
            // that drops or adds a bar would shift descriptions and patterns against each other.
            EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 3) << language << " " << filter;
            EXPECT_NE(text.find("|*.*"), std::string::npos) << language << " " << filter;
        }
    }
    // French is checked apart from the loop over the translations. The sizes asserted equal there
    // are what keep these indexes in range here.
    for (const int n : used)
        EXPECT_FALSE(french.texts[static_cast<std::size_t>(n) - 1].empty()) << "FRA legend " << n;
}

} // namespace
} // namespace zarvel
