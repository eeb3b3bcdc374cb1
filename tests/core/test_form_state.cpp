// The control-state model: what a load table puts into each control, computed from the
// store without any window, and read back by the save.
#include "core/form_state.h"
#include "modules/metal/tables.h"
#include "modules/treillis/tables.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// A load row names its way of comparing, and the same stored text can match under one way and fail
// under another. Number parses the stored text, so "01" and "1.0" both equal code "1". Text
// compares exactly, so "00" is not "0". Upper raises the stored text first, and FirstTwo raises it
// and looks at its first two letters, so "active" matches "AC" while the single letter "A" does
// not.
TEST(CodeMatches, ComparesAsEachLoadStepSays) {
    struct Case {
        Slot value;
        const char* code;
        Compare compare;
        // The decimal separator decides whether a text is a number at all: "1,0" equals 1 under
        // the comma and equals nothing under the point.
        char separator;
        bool matches;
    };
    const Case cases[] = {
        {Slot::text("01"), "1", Compare::Number, '.', true},
        {Slot::number(0), "0", Compare::Number, '.', true},
        {Slot::text("1.0"), "1", Compare::Number, '.', true},
        {Slot::text("1,0"), "1", Compare::Number, '.', false}, // not a number under the point
        {Slot::text("1,0"), "1", Compare::Number, ',', true},
        {Slot::text("abc"), "0", Compare::Number, '.', false}, // text equals no number
        {Slot::text(""), "0", Compare::Number, '.', false},
        {Slot::text("00"), "0", Compare::Text, '.', false},
        {Slot::text("Inf"), "Inf", Compare::Text, '.', true},
        {Slot::text("inf"), "Inf", Compare::Text, '.', false},
        {Slot::text("inf"), "INF", Compare::Upper, '.', true},
        {Slot::text("sUp"), "SUP", Compare::Upper, '.', true},
        {Slot::text("active"), "AC", Compare::FirstTwo, '.', true},
        {Slot::text("In"), "IN", Compare::FirstTwo, '.', true},
        {Slot::text("Non"), "IN", Compare::FirstTwo, '.', false},
        {Slot::text("A"), "AC", Compare::FirstTwo, '.', false},
        {Slot::number(15), "15", Compare::Text, '.', true}, // a number default as its text
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeMatches(c.value, c.code, c.compare, c.separator), c.matches)
            << c.value.render(c.separator) << " vs " << c.code;
}

// A text with n semicolons gives n + 1 entries, so an empty text still gives one empty entry.
// Blanks around an entry are kept, since nothing is trimmed.
TEST(SplitList, EveryPieceIsAnEntryTheLastOneToo) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitList("a;b"), (V{"a", "b"}));
    EXPECT_EQ(splitList("a;;b"), (V{"a", "", "b"}));
    EXPECT_EQ(splitList("a;"), (V{"a", ""}));
    EXPECT_EQ(splitList(""), (V{""}));
    EXPECT_EQ(splitList(" x ;y"), (V{" x ", "y"}));
}

// ---- a small editor that uses every kind of load row -----------------------------------

constexpr CatalogEntry kCatalog[] = {{"k", {}}};
// The helper load() below stores its values under "Var_x", the first name given here. The two must
// stay the same, or the rows would find no stored value.
const ModuleInfo kModule{"Var_x", "Var_X", "VAR_X.LSP", kCatalog};

// clang-format off
constexpr std::string_view kLeft[]   = {"OptA", "OptB"};
constexpr std::string_view kRight[]  = {"OptC", "OptD"};
constexpr std::string_view kImages[] = {"Image1", "Image2", "Image3"};
constexpr std::string_view kHidden[] = {"Text9"};
// The third member names the option that is on before any row runs. Only the second group has one,
// OptD, so the first group starts with nothing chosen.
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kLeft},
    {ControlKind::Option, kRight, "OptD"},
    {ControlKind::Picker, kImages},
};
// One key drives two groups: codes 1 and 2 belong to the left group, 3 and 4 to the right one. A
// match in one group leaves the other as it was.
constexpr OptionCode kMakes[]   = {{"1", "OptA"}, {"2", "OptB"}, {"3", "OptC"}, {"4", "OptD"}};
// The single code is INF; the row that uses it names OptB as the fallback for every other value,
// an unset one included.
constexpr OptionCode kLayer[]   = {{"INF", "OptA"}};
constexpr OptionCode kPicks[]   = {{"1", "Image1"}, {"2", "Image2"}, {"3", "Image3"}};
// Opt15 and Opt20 stand in no group of kGroups, so choosing one has no group through which it
// could unchoose the other.
constexpr OptionCode kMargins[] = {{"15", "Opt15"}, {"20", "Opt20"}};
// These are the entries as the list shows them. The codes on the next line are their upper-case
// forms in the same order, because the stored style is raised before it is compared: "gc7" becomes
// "GC7", the second code, and so selects the second entry, "Gc7".
constexpr OptionCode kStyles[]  = {{"Gc1", {}}, {"Gc7", {}}};
constexpr OptionCode kStyleCodes[] = {{"GC1", {}}, {"GC7", {}}};
// The digits are the picker codes for which a part is visible: Line1 appears for 2 and 3, Text2
// for 1 only.
constexpr PreviewPart kPreview[] = {{"Line1", "23"}, {"Text2", "1"}};
// The order of the rows matters to the tests. "make" and "layer" both act on the left group, so
// the later "layer" row has the last word there, and "List1" must stay last for the test of the
// order of controls.
constexpr LoadRow kRows[] = {
    loadChoose     ("make",   Compare::Number, kMakes),
    loadChoose     ("layer",  Compare::Upper,  kLayer, "OptB"),
    loadPicker     ("pick",   kPicks, kPreview),
    loadText       ("Text2",  "size"),
    loadSelect     ("margin", Compare::Number, kMargins),
    loadCheck      ("Check1", "flag", kHidden),
    loadCheckNumber("Check2", "state"),
    loadText       ("Text1",  "value"),
    loadItems      ("Combo1", kStyles),
    loadEntry      ("Combo1", "style", Compare::Upper, kStyleCodes),
    loadSplit      ("List1",  "list"),
};
// clang-format on
const EditorTables kTables{&kModule, kGroups, kRows, {}, {}, false};

// Keys that are not passed stay unset in a store made anew on each call, so a test sees the
// fallback behaviour of every row it does not mention.
FormState load(std::initializer_list<std::pair<const char*, Slot>> slots) {
    VariableStore store;
    for (const auto& [key, value] : slots)
        store.set("Var_x", key, value);
    return loadState(kTables, store, '.');
}

// "9" is none of the four make codes and "x" is none of the picker codes, so neither row changes
// its controls.
TEST(LoadState, DesignStateWhereNothingMatches) {
    const FormState s = load({{"make", Slot::text("9")}, {"pick", Slot::text("x")}});
    // Option groups keep their design choice; pickers keep both looks and count as chosen.
    EXPECT_FALSE(s.chosen("OptA"));
    EXPECT_FALSE(s.chosen("OptC"));
    EXPECT_TRUE(s.chosen("OptD"));
    for (const char* image : {"Image1", "Image2", "Image3"}) {
        EXPECT_EQ(s.find(image)->look, PickerLook::Design) << image;
        EXPECT_TRUE(s.chosen(image)) << image;
    }
    // Unset slots: no layer matched gives the fallback, an unset flag ticks the box.
    EXPECT_TRUE(s.chosen("OptB"));
    EXPECT_TRUE(s.chosen("Check1"));
}

TEST(LoadState, ChoosingUnchoosesTheOthersOfItsGroupOnly) {
    // "03" equals code 3 as a number and picks OptC in the right group, while "inf" is raised to
    // INF and picks OptA in the left one.
    const FormState s = load({{"make", Slot::text("03")}, {"layer", Slot::text("inf")}});
    EXPECT_TRUE(s.chosen("OptC"));
    EXPECT_FALSE(s.chosen("OptD")); // its group's design choice is gone
    EXPECT_TRUE(s.chosen("OptA"));  // the other group chose for itself
    EXPECT_FALSE(s.chosen("OptB"));

    // A number slot is matched against the text codes too: 2 finds code "2". Once one picker
    // matches, the others move from the design look to NotChosen, and only then do they stop
    // counting as chosen.
    const FormState p = load({{"pick", Slot::number(2)}});
    EXPECT_EQ(p.find("Image1")->look, PickerLook::NotChosen);
    EXPECT_EQ(p.find("Image2")->look, PickerLook::Chosen);
    EXPECT_EQ(p.find("Image3")->look, PickerLook::NotChosen);
    EXPECT_FALSE(p.chosen("Image1"));
}

TEST(LoadState, APickersCodeShowsItsPreviewParts) {
    struct Case {
        Slot stored;
        // Three answers are possible: hidden, shown, or no value when the load never touched the
        // visibility and the window keeps its design.
        std::optional<bool> lineHidden, boxHidden;
    };
    const Case cases[] = {
        {Slot::text("1"), true, false},
        {Slot::text("2"), false, true},
        {Slot::text("03"), false, true},
        {Slot::text("7"), std::nullopt, std::nullopt}, // design state: the drawing as designed
    };
    for (const Case& c : cases) {
        const FormState s = load({{"pick", c.stored}, {"size", Slot::text("4")}});
        // Line1 is set by the preview alone, so for the unmatched "7" it may be absent from the
        // state and find() must be tested first. Text2 also has a text row of its own and is there
        // in every case.
        EXPECT_EQ(s.find("Line1") ? s.find("Line1")->hidden : std::nullopt, c.lineHidden)
            << c.stored.render('.');
        EXPECT_EQ(s.find("Text2")->hidden, c.boxHidden) << c.stored.render('.');
        // A hidden size box keeps its text, and the save still reads it.
        EXPECT_EQ(s.find("Text2")->kind, ControlKind::Box);
        EXPECT_EQ(s.text("Text2"), "4");
    }
}

// All ten digits are tried on each part, so a part that shows for one style too many fails just as
// one that is missing does.
TEST(PreviewParts, EachCodeShowsWhatItsStyleDraws) {
    using namespace preview;
    struct Case {
        std::string_view part;
        const char* shownFor;
    };
    // The arrow: closing line for closed and full heads, fill for full heads, the mark
    // and its boxes for the first three; the stick and the two circle pickers likewise.
    const Case cases[] = {
        {kArrowClosing, "2356"}, {kArrowFill, "36"},  {kArrowMark, "123"},     {kStickBar, "3"},
        {kStickHollow, "2"},     {kStickFilled, "1"}, {kStickThickness, "23"}, {kCross, "1"},
        {kHollow, "2"},          {kFilled, "3"},
    };
    for (const Case& c : cases)
        for (char code = '0'; code <= '9'; ++code) {
            const bool expected = std::string_view(c.shownFor).find(code) != std::string_view::npos;
            // The view is built with a length of 1 because a lone char has no terminating null.
            EXPECT_EQ(previewShows({"x", c.part}, std::string_view(&code, 1)), expected)
                << c.shownFor << " " << code;
        }
    // A code must be a single character. A plain substring search would find the empty code in any
    // list of digits, so that case has to be turned away explicitly.
    EXPECT_FALSE(previewShows({"x", kArrowFill}, "36"));
    EXPECT_FALSE(previewShows({"x", kArrowFill}, ""));
}

// Each option is compared with the stored value separately: 15 turns on Opt15 only, and 17 turns
// on neither, with no fallback.
TEST(LoadState, SelectSetsEachOptionOnItsOwn) {
    EXPECT_TRUE(load({{"margin", Slot::text("15")}}).chosen("Opt15"));
    EXPECT_FALSE(load({{"margin", Slot::text("15")}}).chosen("Opt20"));
    const FormState none = load({{"margin", Slot::text("17")}});
    EXPECT_FALSE(none.chosen("Opt15"));
    EXPECT_FALSE(none.chosen("Opt20"));
}

TEST(LoadState, CheckBoxesAndTheControlsTheyHide) {
    struct Case {
        Slot flag;
        bool ticked;
    };
    // Only a value equal to zero as a number clears the box, so "00" clears it and a text such as
    // "abc" ticks it.
    for (const Case& c :
         {Case{Slot::text("0"), false}, Case{Slot::text("00"), false}, Case{Slot::number(0), false},
          Case{Slot::text("1"), true}, Case{Slot::text("abc"), true}}) {
        const FormState s = load({{"flag", c.flag}});
        EXPECT_EQ(s.chosen("Check1"), c.ticked) << c.flag.render('.');
        // The value must be present before the next line dereferences it. It is set for an
        // unticked box too, as an explicit false.
        ASSERT_TRUE(s.find("Text9")->hidden.has_value());
        EXPECT_EQ(*s.find("Text9")->hidden, c.ticked);
    }
    struct Tri {
        const char* stored;
        int state;
    };
    // 0, 1 and 2 are kept as the box's state; a value outside them, number or not, becomes 1.
    for (const Tri& t : {Tri{"0", 0}, Tri{"1", 1}, Tri{"2", 2}, Tri{"abc", 1}, Tri{"7", 1}}) {
        const FormState s = load({{"state", Slot::text(t.stored)}});
        EXPECT_EQ(s.find("Check2")->check, t.state) << t.stored;
        EXPECT_EQ(s.chosen("Check2"), t.state != 0) << t.stored; // greyed is saved as ticked
    }
}

TEST(LoadState, TextsAndLists) {
    const FormState s =
        load({{"value", Slot::number(2.5)}, {"style", Slot::text("gc7")}, {"list", Slot::text("a;;b")}});
    EXPECT_EQ(s.text("Text1"), "2.5");
    EXPECT_EQ(s.listEntries("Combo1"), (std::vector<std::string>{"Gc1", "Gc7"}));
    // Positions count from 0, so 1 is the second entry. The box then shows the entry's own
    // spelling, "Gc7", and not the stored "gc7".
    EXPECT_EQ(s.find("Combo1")->current, 1);
    EXPECT_EQ(s.text("Combo1"), "Gc7");
    EXPECT_EQ(s.listEntries("List1"), (std::vector<std::string>{"a", "", "b"}));
    // After a split the list shows its first entry as its text.
    EXPECT_EQ(s.text("List1"), "a");

    // An unknown style selects nothing, which is position -1 with an empty text, but the two
    // entries are still filled in.
    const FormState none = load({{"style", Slot::text("Arial")}});
    EXPECT_EQ(none.find("Combo1")->current, -1);
    EXPECT_EQ(none.text("Combo1"), "");
    EXPECT_EQ(none.listEntries("Combo1").size(), 2u);

    // Under the comma a number default shows with it.
    VariableStore store;
    store.set("Var_x", "value", Slot::number(2.5));
    EXPECT_EQ(loadState(kTables, store, ',').text("Text1"), "2,5");
}

TEST(LoadState, ControlsAreAppliedInTheOrderFirstSet) {
    const FormState s = load({});
    const auto& order = s.order();
    // The size is asserted first because order[0] and back() need a list that is not empty.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "OptA"); // the groups' design state comes first
    EXPECT_EQ(order.back(), "List1");
}

// ---- the editors' own tables -------------------------------------------------------

VariableStore treillisStore(std::initializer_list<std::pair<const char*, Slot>> slots) {
    VariableStore store;
    // The store is filled from the module's catalog, each default keeping its kind, number or
    // text, because the two kinds are rendered and compared differently. The caller's slots are
    // set afterwards, so they replace the defaults of the same key.
    for (const CatalogEntry& entry : treillis::editor().tables().module->catalog)
        store.set("Var_treil", entry.key,
                  entry.def.kind == DefaultValue::Kind::Number ? Slot::number(entry.def.number)
                                                               : Slot::text(std::string(entry.def.text)));
    for (const auto& [key, value] : slots)
        store.set("Var_treil", key, value);
    return store;
}

TEST(TreillisLoad, DefaultsAndStoredChoices) {
    const EditorTables& t = treillis::editor().tables();
    // With no slots passed, the state comes from the catalog defaults alone.
    const FormState fresh = loadState(t, treillisStore({}), '.');
    for (const char* on : {"Image1", "Option8", "Option11", "Option3", "Check1"})
        EXPECT_TRUE(fresh.chosen(on)) << on;
    for (const char* off : {"Image2", "Option12", "Option4", "Option1"})
        EXPECT_FALSE(fresh.chosen(off)) << off;
    EXPECT_EQ(fresh.text("Text1"), "30");
    EXPECT_EQ(fresh.text("Text3"), "1");

    struct Case {
        const char* key;
        const char* stored;
        const char* chosen;
        const char* notChosen;
    };
    // Each row names one option that must be on and one that must be off. For ch_artec, "9" moves
    // the choice from Option11 to Option12, and "x" matches nothing and leaves Option11 on. For
    // layere, an unknown value such as "xyz" gives Option4, the same as "sup", and "iNf" matches
    // whatever its case.
    const Case cases[] = {
        {"ch_artec", "9", "Option12", "Option11"},  {"ch_artec", "3", "Option6", "Option8"},
        {"ch_artec", "x", "Option11", "Option8"},   {"layere", "sup", "Option4", "Option3"},
        {"layere", "xyz", "Option4", "Option3"},    {"layere", "iNf", "Option3", "Option4"},
        {"choi_mod_tnum", "2", "Image2", "Image1"}, {"choi_mod_tnum", "00", "Image1", "Image2"},
    };
    for (const Case& c : cases) {
        const FormState s = loadState(t, treillisStore({{c.key, Slot::text(c.stored)}}), '.');
        EXPECT_TRUE(s.chosen(c.chosen)) << c.key << "=" << c.stored;
        EXPECT_FALSE(s.chosen(c.notChosen)) << c.key << "=" << c.stored;
    }
    // "3" keeps the tab's own choice: both groups have a chosen button.
    const FormState three = loadState(t, treillisStore({{"ch_artec", Slot::text("3")}}), '.');
    EXPECT_TRUE(three.chosen("Option11"));
}

TEST(MetalLoad, TheCheckBoxHidesTheThreeLayerBoxes) {
    const EditorTables& t = metal::editor().tables();
    VariableStore store;
    store.set("Var_metal", "xm_typ_layer", Slot::number(1));
    store.set("Var_metal", "xm_co_vu", Slot::text("12"));
    const FormState single = loadState(t, store, '.');
    EXPECT_TRUE(single.chosen("Check1"));
    for (const char* box : {"Text2", "Text3", "Text4"})
        EXPECT_EQ(single.find(box)->hidden, std::optional<bool>(true)) << box;
    // Text1 is not among the boxes the check box governs, so its visibility has no value at all,
    // which differs from an explicit false.
    EXPECT_FALSE(single.find("Text1")->hidden.has_value());
    EXPECT_EQ(single.text("Text7"), "12");

    // The same store is changed and loaded again, this time with a text in place of a number.
    // Clearing the box records false for Text2, so the box is shown again.
    store.set("Var_metal", "xm_typ_layer", Slot::text("0"));
    const FormState perElement = loadState(t, store, '.');
    EXPECT_FALSE(perElement.chosen("Check1"));
    EXPECT_EQ(perElement.find("Text2")->hidden, std::optional<bool>(false));
}

} // namespace
} // namespace zarvel
