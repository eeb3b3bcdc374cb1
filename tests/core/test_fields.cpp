// An editor's field table is the one place that names a field: its catalog, its box rules,
// its load rows and its places are read from it. What must hold of every editor's table,
// and of the readings themselves on small tables.
#include "app/editors.h"
#include "core/fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zarvel {
namespace {

// The kind counts as well as the value: textDefault("30") and numberDefault(30) differ although
// both would show "30" in a box.
bool sameDefault(const DefaultValue& a, const DefaultValue& b) {
    return a.kind == b.kind && a.text == b.text && a.number == b.number;
}

// The options, hides and preview lists are compared by the address of their data, so a row matches
// when it refers to the same arrays. A copy with equal contents at another address would not
// match.
bool sameLoad(const LoadRow& a, const LoadRow& b) {
    return a.step == b.step && a.key == b.key && a.control == b.control && a.compare == b.compare &&
           a.options.data() == b.options.data() && a.options.size() == b.options.size() &&
           a.otherwise == b.otherwise && a.hides.data() == b.hides.data() &&
           a.preview.data() == b.preview.data();
}

// Captions are plain C strings that may be null, and building a std::string from null is
// undefined, so null is read as an empty text.
std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

// ---- every editor of the registry ------------------------------------------------------------

std::vector<std::string> editorKeywords() {
    // The keywords are both the parameters of the FieldTables tests and their names, so an editor
    // added to the registry is tested without a change here.
    std::vector<std::string> keywords;
    for (const EditorDescriptor& editor : app::builtEditors())
        keywords.emplace_back(editor.keyword);
    return keywords;
}

// Each test of this suite runs once per registered editor, with the editor's keyword as parameter.
class FieldTables : public ::testing::TestWithParam<std::string> {
  protected:
    // The result is dereferenced without a check, which relies on the keyword coming from the same
    // registry.
    const EditorDescriptor& editor() const { return *app::builtEditor(GetParam()); }
    // A view of the editor's own table, not a copy, so the row pointers that the tests collect
    // stay valid after the call.
    std::span<const FieldRow> rows() const { return editor().fields; }
};

// Collects the Field rows in table order and compares them with the catalog position by position,
// so a reordered catalog fails too.
TEST_P(FieldTables, TheCatalogIsTheFieldRowsKeysAndDefaultsInOrder) {
    std::vector<const FieldRow*> fields;
    for (const FieldRow& r : rows())
        if (r.kind == FieldKind::Field)
            fields.push_back(&r);
    const std::span<const CatalogEntry> catalog = editor().module.catalog;
    // The sizes must match before the loop indexes both lists, hence ASSERT. The next check stops
    // an empty table from passing with nothing compared.
    ASSERT_EQ(catalog.size(), fields.size());
    ASSERT_FALSE(fields.empty());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(std::string(fields[i]->key));
        EXPECT_EQ(catalog[i].key, fields[i]->key);
        EXPECT_TRUE(sameDefault(catalog[i].def, fields[i]->def));
    }
    // The editor's tables hold that catalog, not a copy.
    EXPECT_EQ(editor().tables().module, &editor().module);
}

// A set's insert reports false in second when the value is already there. Rows that merely add a
// load step are skipped, as they may repeat a field's key, like the "a" of Check1 in kSmall below.
TEST_P(FieldTables, NoTwoFieldsShareAKeyOrAControl) {
    std::set<std::string_view> keys, controls;
    for (const FieldRow& r : rows()) {
        if (r.kind != FieldKind::Field)
            continue;
        EXPECT_FALSE(r.key.empty());
        EXPECT_TRUE(keys.insert(r.key).second) << r.key;
        EXPECT_TRUE(controls.insert(r.control).second) << r.control;
    }
}

// Works from the rules back to the table. Equal counts, no box ruled twice and a field found for
// each box together mean that no ruled field is missing from the rules.
TEST_P(FieldTables, EveryRuleIsTheRuleOfAFieldsBoxWithItsDefault) {
    const std::span<const BoxRule> rules = editor().tables().rules;
    std::size_t ruled = 0;
    // Each comparison yields true or false, which adds 1 or 0 to the count.
    for (const FieldRow& r : rows())
        ruled += r.kind == FieldKind::Field && r.rule != FieldRule::None;
    EXPECT_EQ(rules.size(), ruled);
    std::set<std::string_view> boxes;
    for (const BoxRule& rule : rules) {
        SCOPED_TRACE(std::string(rule.box));
        EXPECT_TRUE(boxes.insert(rule.box).second);
        const FieldRow* field = fieldOfControl(rows(), rule.box);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(rule.rule, field->rule);
        // The box's own default where it has one, else the key's.
        EXPECT_TRUE(sameDefault(rule.def, field->boxDefault.value_or(field->def)));
        // An empty partner means that the box is not half of a pair. Otherwise the partner must
        // name the control of a field in the same table.
        if (!rule.partner.empty()) {
            EXPECT_NE(fieldOfControl(rows(), rule.partner), nullptr);
        }
    }
}

// Pairs the load rows with the table's load steps whatever their order, since an editor may load
// in another order than its table. Equal sizes and one match per row then leave no step out.
TEST_P(FieldTables, TheLoadRunsEveryLoadStepOnceAndReadsOnlyCatalogKeys) {
    const std::span<const LoadRow> load = editor().tables().load;
    std::vector<const FieldRow*> steps;
    for (const FieldRow& r : rows())
        if (r.load.loads)
            steps.push_back(&r);
    ASSERT_EQ(load.size(), steps.size());
    // Marks the steps already paired. Without it, two identical load rows could both match one
    // step and hide a missing one.
    std::vector<bool> used(steps.size(), false);
    for (const LoadRow& row : load) {
        SCOPED_TRACE(std::string(row.key) + " " + std::string(row.control));
        // An empty key belongs to a step that reads nothing from the catalog, such as filling a
        // list with its items.
        if (!row.key.empty()) {
            EXPECT_NE(fieldOf(rows(), row.key), nullptr);
        }
        std::size_t matches = 0;
        // The row takes the first free step that equals it and stops, so matches ends as 0 or 1.
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!used[i] && sameLoad(row, loadRowOf(*steps[i]))) {
                used[i] = true;
                ++matches;
                break;
            }
        EXPECT_EQ(matches, 1u);
    }
}

// With as many places as catalog fields, each place is looked up by key and compared with its row.
// The captions go through text() because a row may hold null where the place holds an empty text.
TEST_P(FieldTables, PlacesCarryEachFieldsControlTabAndCaption) {
    const EditorPlaces& places = editor().places();
    EXPECT_EQ(places.places.size(), catalogSize(rows()));
    for (const ControlPlace& place : places.places) {
        SCOPED_TRACE(std::string(place.key));
        const FieldRow* field = fieldOf(rows(), place.key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(place.control, field->control);
        EXPECT_EQ(place.tab, field->tab);
        EXPECT_EQ(place.legend, field->legend);
        EXPECT_EQ(std::string(place.caption), text(field->caption));
        EXPECT_EQ(place.columnLegend, field->columnLegend);
        EXPECT_EQ(std::string(place.columnCaption), text(field->columnCaption));
    }
}

TEST_P(FieldTables, EveryCaptionedFieldIsOnATabOrKeptOffTheWindow) {
    const int tabs = static_cast<int>(editor().places().tabTitles.size());
    ASSERT_GT(tabs, 0);
    for (const FieldRow& r : rows()) {
        if (r.kind != FieldKind::Field)
            continue;
        SCOPED_TRACE(std::string(r.key));
        // This must be an ASSERT, because the condition below reads the caption's first character.
        ASSERT_NE(r.caption, nullptr);
        EXPECT_NE(r.columnCaption, nullptr);
        // A field with an empty caption and a legend of 0 shows no words of its own, so its tab is
        // not checked.
        if (*r.caption || r.legend) {
            EXPECT_TRUE((r.tab >= 0 && r.tab < tabs) || r.tab == kNotShown) << r.tab;
        }
    }
}

// The keyword becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Editors, FieldTables, ::testing::ValuesIn(editorKeywords()),
                         [](const auto& info) { return info.param; });

// ---- the readings, on small tables ----------------------------------------------------------

constexpr OptionCode kPair[] = {{"0", "Option1"}, {"1", "Option2"}};

// clang-format off
constexpr FieldRow kSmall[] = {
    {"a", numberDefault(1),  "Text1",  0,         10, ZARVEL_TR_NOOP("CTest", "Premier"), FieldRule::Number, load::text()},
    {"b", textDefault("x"),  "Frame1", 1,         0,  "",                                 FieldRule::None,   load::choose(Compare::Upper, kPair)},
    loadStep("", "List1", load::items(kPair)),
    {"c", noDefault(),       "Text2",  kNotShown, 0,  "",                                 FieldRule::EmptyText, load::none()},
    loadStep("a", "Check1", load::check()),
};
// clang-format on

constexpr auto kSmallCatalog = catalogOf<catalogSize(kSmall)>(kSmall);
// A count comes first because the size of the resulting array is a template argument and must be
// known at compile time. For kSmall the counts are 3 catalog entries, 2 rules, 3 places and 4 load
// steps.
constexpr auto kSmallRules = rulesOf<ruleCount(kSmall)>(kSmall);
constexpr auto kSmallPlaces = placesOf<placeCount(kSmall)>(kSmall);
constexpr auto kSmallLoad = loadRowsOf<loadCount(kSmall)>(kSmall);
// Three names cover four steps, because "a" stands for both Text1 and Check1. The list step has an
// empty key, so its control names it.
constexpr std::string_view kOrder[] = {"List1", "b", "a"};
constexpr auto kSmallOrdered = loadRowsInOrder<loadCount(kSmall)>(kSmall, kOrder);

// An order that names every step once is read at compile time (a wrong one fails the build:
// the throw is no constant expression; the test below calls it at run time to see it).
static_assert(kSmallOrdered.size() == 4 && kSmallOrdered[0].step == LoadStep::Items);

// Of the five rows, three are fields and two merely add a load step, so catalog and places have
// three entries. The load has four: field "c" does not load, while List1 and Check1 do.
TEST(FieldReadings, LoadOnlyRowsAddALoadStepAndNothingElse) {
    ASSERT_EQ(kSmallCatalog.size(), 3u);
    EXPECT_EQ(kSmallCatalog[0].key, "a");
    EXPECT_EQ(kSmallCatalog[1].key, "b");
    EXPECT_EQ(kSmallCatalog[2].key, "c");
    EXPECT_TRUE(sameDefault(kSmallCatalog[1].def, textDefault("x")));
    ASSERT_EQ(kSmallPlaces.size(), 3u);
    EXPECT_EQ(kSmallPlaces[0].caption, "Premier");
    EXPECT_EQ(kSmallPlaces[0].legend, 10);
    // A field kept off the window still has its place, marked by its tab.
    EXPECT_EQ(kSmallPlaces[2].tab, kNotShown);
    // Only ruled boxes of Field rows have rules; a field that does not load has no load row.
    ASSERT_EQ(kSmallRules.size(), 2u);
    EXPECT_EQ(kSmallRules[0].box, "Text1");
    EXPECT_EQ(kSmallRules[1].box, "Text2");
    ASSERT_EQ(kSmallLoad.size(), 4u);
    EXPECT_EQ(kSmallLoad[0].control, "Text1");
    EXPECT_EQ(kSmallLoad[1].key, "b");
    EXPECT_EQ(kSmallLoad[1].control, ""); // a choice is found by its options
    EXPECT_EQ(kSmallLoad[2].step, LoadStep::Items);
    EXPECT_EQ(kSmallLoad[2].key, "");
    EXPECT_EQ(kSmallLoad[3].step, LoadStep::Check);
    EXPECT_EQ(kSmallLoad[3].control, "Check1");
}

// "List1" is found by control and "b" by key. Within "a" the two steps keep the table's order,
// text before check box.
TEST(FieldReadings, AnOrderNamesRowsByKeyOrByControlAndAKeyOfTwoRowsNamesBoth) {
    ASSERT_EQ(kSmallOrdered.size(), 4u);
    EXPECT_EQ(kSmallOrdered[0].step, LoadStep::Items);
    EXPECT_EQ(kSmallOrdered[1].key, "b");
    EXPECT_EQ(kSmallOrdered[2].step, LoadStep::Text);
    EXPECT_EQ(kSmallOrdered[2].key, "a");
    EXPECT_EQ(kSmallOrdered[3].step, LoadStep::Check);
    EXPECT_EQ(kSmallOrdered[3].key, "a");
}

TEST(FieldReadings, AnOrderThatDoesNotNameEveryStepOnceIsRefused) {
    struct Case {
        const char* what;
        std::vector<std::string_view> order;
    };
    // The third case has as many names as kOrder, so a count of names alone would not reveal the
    // mistake.
    const Case cases[] = {
        {"a name of no row", {"List1", "b", "a", "zz"}},
        {"a field that does not load", {"List1", "b", "a", "c"}},
        {"a name given twice in place of one left out", {"b", "a", "b"}},
        {"a name given twice", {"List1", "b", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order is a vector filled at run time, so the throw can be caught here. The thrown
        // type is a plain C string, not a std::exception.
        EXPECT_THROW((void)(loadRowsInOrder<loadCount(kSmall)>(kSmall, c.order)), const char*);
    }
}

// A field added to a table needs no place in the editor's order: what the order leaves out
// loads after it, in the table's order (the two rows of key "a" stay together, in order).
TEST(FieldReadings, StepsTheOrderLeavesOutLoadAfterItInTheTablesOrder) {
    // Naming the list alone moves it to the front; the other steps follow as Text1, "b", Check1,
    // their order in the table.
    constexpr std::string_view kPart[] = {"List1"};
    const auto part = loadRowsInOrder<loadCount(kSmall)>(kSmall, kPart);
    ASSERT_EQ(part.size(), 4u);
    EXPECT_EQ(part[0].step, LoadStep::Items);
    EXPECT_EQ(part[1].control, "Text1"); // a, its text
    EXPECT_EQ(part[2].key, "b");
    EXPECT_EQ(part[3].step, LoadStep::Check); // a, its check box
    // An empty order is valid and must give the same sequence as loadRowsOf.
    const auto none = loadRowsInOrder<loadCount(kSmall)>(kSmall, {});
    for (std::size_t i = 0; i < none.size(); ++i) {
        EXPECT_EQ(none[i].step, kSmallLoad[i].step) << i;
        EXPECT_EQ(none[i].key, kSmallLoad[i].key) << i;
        EXPECT_EQ(none[i].control, kSmallLoad[i].control) << i;
    }
}

// The lookups return a pointer into the table, so addresses are compared. Check1 belongs to a row
// with key "a", yet searching by that control gives null, and key "a" gives its Field row.
TEST(FieldReadings, FieldsAreFoundByKeyAndByControlLoadOnlyRowsNever) {
    EXPECT_EQ(fieldOf(kSmall, "a"), &kSmall[0]);
    EXPECT_EQ(fieldOf(kSmall, "zz"), nullptr);
    EXPECT_EQ(fieldOfControl(kSmall, "Frame1"), &kSmall[1]);
    EXPECT_EQ(fieldOfControl(kSmall, "Check1"), nullptr);
    EXPECT_EQ(fieldOfControl(kSmall, "List1"), nullptr);
}

} // namespace
} // namespace zarvel
