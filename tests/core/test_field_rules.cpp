// What a ruled text box does to its text when the user leaves it.
#include "core/field_rules.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvel {
namespace {

// These two names fill the refused column of the case tables. kKept means that the box accepts the
// outcome, even when the rule has rewritten the text, as when "-2" becomes "2".
constexpr bool kRefused = true;
constexpr bool kKept = false;

// One row of a case table: a rule applied to what the user typed, with the box's default, and what
// must come out. In a refused row the result repeats the typed text, because a refusal must leave
// it untouched: "-1E+400" even keeps its minus sign.
struct RuleCase {
    FieldRule rule;
    const char* text;
    DefaultValue def;
    bool refused;
    const char* result;
    // The text of the other box of a range pair. It defaults to empty so that rows for rules
    // without a pair can leave it out.
    const char* partner = "";
};

// Gives failure messages a readable rule name. The switch has no default label, so a compiler can
// warn when an enumerator is added without a case here.
std::string ruleName(FieldRule rule) {
    switch (rule) {
    case FieldRule::None:
        return "None";
    case FieldRule::EmptyText:
        return "EmptyText";
    case FieldRule::Number:
        return "Number";
    case FieldRule::SignedNumber:
        return "SignedNumber";
    case FieldRule::PlainNumber:
        return "PlainNumber";
    case FieldRule::PointResetNumber:
        return "PointResetNumber";
    case FieldRule::Colour:
        return "Colour";
    case FieldRule::ColourIndex:
        return "ColourIndex";
    case FieldRule::RangeLower:
        return "RangeLower";
    case FieldRule::RangeUpper:
        return "RangeUpper";
    }
    // Reached for a value that has no case above. It affects the wording of a failure message, not
    // the outcome of a check.
    return "?";
}

using test::withSeparator;

// Runs each row through applyFieldRule and checks both the verdict and the text. With swapTexts
// true, a table written with points is adapted to the separator under test; with false, the
// characters go in exactly as written, for tables where the point or comma itself is the subject.
// Defaults are not adapted here, so numberDefault(0.7) must come out as "0,7" under a comma
// through the rule's own rendering.
void expectCases(const std::vector<RuleCase>& cases, char separator, bool swapTexts) {
    for (const RuleCase& c : cases) {
        const auto adapt = [&](const char* t) {
            return swapTexts ? withSeparator(t, separator) : std::string(t);
        };
        // The typed text, the partner and the expected result all go through the same adapt, so
        // that input and expectation use one notation.
        const std::string text = adapt(c.text);
        const std::string partner = adapt(c.partner);
        const RuleOutcome out = applyFieldRule(c.rule, text, c.def, separator, partner);
        // The rows carry no number, so this string is what identifies a failing one. It shows the
        // adapted texts, which are those the rule really received.
        const std::string where =
            ruleName(c.rule) + " \"" + text + "\" partner \"" + partner + "\" separator '" + separator + "'";
        // EXPECT rather than ASSERT lets a wrong verdict and a wrong text both be reported, and
        // lets the remaining rows run.
        EXPECT_EQ(out.refused, c.refused) << where;
        EXPECT_EQ(out.text, adapt(c.result)) << where;
    }
}

// The parameter is the decimal separator, which the tests pass on to expectCases.
class FieldRules : public ::testing::TestWithParam<char> {};

// Each TEST_P of this suite runs twice, once with a point and once with a comma, so its tables
// must hold under both.
INSTANTIATE_TEST_SUITE_P(Separators, FieldRules, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             // GoogleTest wants unique test names made of letters, digits and
                             // underscores, so the character itself cannot serve. A further
                             // separator would need its own name here, since whatever is not a
                             // point is called Comma.
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

// EmptyText acts on a text of length zero and on nothing else: three blanks stay three blanks, and
// "-5" and ".5" are neither checked nor rewritten. With no default, an empty box stays empty and
// is still accepted. The None rows show that without a rule even an existing default is not put
// back.
TEST_P(FieldRules, EmptyTextPutsBackTheDefaultOnly) {
    expectCases(
        {
            {FieldRule::EmptyText, "", textDefault("Metal_coupe"), kKept, "Metal_coupe"},
            {FieldRule::EmptyText, "", numberDefault(30), kKept, "30"},
            {FieldRule::EmptyText, "", noDefault(), kKept, ""},
            {FieldRule::EmptyText, "   ", textDefault("ARIAL"), kKept, "   "},
            {FieldRule::EmptyText, "abc", textDefault("ARIAL"), kKept, "abc"},
            {FieldRule::EmptyText, "-5", numberDefault(1), kKept, "-5"},
            {FieldRule::EmptyText, ".5", numberDefault(1), kKept, ".5"},
            {FieldRule::None, "", textDefault("x"), kKept, ""},
            {FieldRule::None, "abc", textDefault("x"), kKept, "abc"},
        },
        GetParam(), true);
}

// A negative number loses its sign and is written afresh, so "-2.50" becomes "2.5" and " -12 "
// loses its blanks. A number that needs no change keeps its typed form: "12.50" and " 7 " stay as
// they are. An empty box takes its default before the number check, which is why an empty box with
// no default is refused. The limit is the range of a double: 1E+39 passes although it is beyond a
// float, 1E+400 does not.
TEST_P(FieldRules, NumberRule) {
    expectCases(
        {
            {FieldRule::Number, "", numberDefault(30), kKept, "30"},
            {FieldRule::Number, "-2", numberDefault(30), kKept, "2"},
            {FieldRule::Number, "-2.50", numberDefault(30), kKept, "2.5"},
            {FieldRule::Number, " -12 ", numberDefault(30), kKept, "12"},
            {FieldRule::Number, "-.5", numberDefault(30), kKept, "0.5"},
            {FieldRule::Number, "-1E+39", numberDefault(30), kKept, "1E+39"},
            {FieldRule::Number, "12", numberDefault(30), kKept, "12"},
            {FieldRule::Number, "12.50", numberDefault(30), kKept, "12.50"},
            {FieldRule::Number, " 7 ", numberDefault(30), kKept, " 7 "},
            {FieldRule::Number, "1E+39", numberDefault(30), kKept, "1E+39"},
            {FieldRule::Number, "1E+400", numberDefault(30), kRefused,
             "1E+400"}, // beyond a double: OK refuses it too
            {FieldRule::Number, "-1E+400", numberDefault(30), kRefused, "-1E+400"},
            {FieldRule::Number, "abc", numberDefault(30), kRefused, "abc"},
            {FieldRule::Number, "   ", numberDefault(30), kRefused, "   "},
            {FieldRule::Number, "1,000", numberDefault(30), kRefused, "1,000"},
            {FieldRule::Number, "--1", numberDefault(30), kRefused, "--1"},
            {FieldRule::Number, "", noDefault(), kRefused, ""},
        },
        GetParam(), true);
}

// The number check and the default work as for Number, but the minus survives, both in typed text
// and in a default such as -1.5.
TEST_P(FieldRules, SignedNumberRuleKeepsTheSign) {
    expectCases(
        {
            {FieldRule::SignedNumber, "-3", numberDefault(0), kKept, "-3"},
            {FieldRule::SignedNumber, "", numberDefault(-1.5), kKept, "-1.5"},
            {FieldRule::SignedNumber, "-1E+39", numberDefault(0), kKept, "-1E+39"},
            {FieldRule::SignedNumber, "x", numberDefault(0), kRefused, "x"},
        },
        GetParam(), true);
}

// On these rows PlainNumber behaves like Number. The difference lies in a leading point without a
// sign: ".5" stays as typed, as the point table below shows, whereas "-.5" is rewritten as "0.5"
// because removing the sign renders the number again.
TEST_P(FieldRules, PlainNumberRule) {
    expectCases(
        {
            {FieldRule::PlainNumber, "-7", numberDefault(1), kKept, "7"},
            {FieldRule::PlainNumber, "", numberDefault(0.7), kKept, "0.7"},
            {FieldRule::PlainNumber, "-.5", numberDefault(1), kKept, "0.5"},
            {FieldRule::PlainNumber, "abc", numberDefault(1), kRefused, "abc"},
        },
        GetParam(), true);
}

// Without a leading point this rule acts like Number: default for empty, sign dropped, non-numbers
// refused. The resets themselves are in the separate point and comma tables, because the rule
// looks for a literal point under both separators.
TEST_P(FieldRules, PointResetNumberRule) {
    expectCases(
        {
            {FieldRule::PointResetNumber, "", numberDefault(6), kKept, "6"},
            {FieldRule::PointResetNumber, "-4", numberDefault(6), kKept, "4"},
            {FieldRule::PointResetNumber, "abc", numberDefault(6), kRefused, "abc"},
        },
        GetParam(), true);
}

// A value above 255 is replaced by the box's default, not by 255. The sign goes first, so "-300"
// becomes 300, exceeds the limit and ends as 6, while "-12" ends as 12. The comparison uses the
// full value, so 255.5 is already too large. A text that is no readable number is refused before
// the cap, hence 1E+400 is not turned into 6.
TEST_P(FieldRules, ColourRuleCapsToItsDefault) {
    expectCases(
        {
            {FieldRule::Colour, "300", numberDefault(6), kKept, "6"},
            {FieldRule::Colour, "255", numberDefault(6), kKept, "255"},
            {FieldRule::Colour, "256", numberDefault(1), kKept, "1"},
            {FieldRule::Colour, "255.5", numberDefault(6), kKept, "6"},
            {FieldRule::Colour, "-300", numberDefault(6), kKept, "6"}, // A, then K255
            {FieldRule::Colour, "-12", numberDefault(6), kKept, "12"},
            {FieldRule::Colour, "", numberDefault(6), kKept, "6"},
            {FieldRule::Colour, "1E+39", numberDefault(6), kKept, "6"}, // too large for the check only
            {FieldRule::Colour, "1E+400", numberDefault(6), kRefused, "1E+400"},
            {FieldRule::Colour, "300", textDefault("7"), kKept, "7"},
            {FieldRule::Colour, "red", numberDefault(6), kRefused, "red"},
        },
        GetParam(), true);
}

// The limit and the replacement differ here: values above 256 become 255, but 256 itself is kept.
// So "256.5" gives 255, and "-256" loses its sign and stays 256. The default serves an empty box
// and plays no part in the cap, unlike in the Colour rule.
TEST_P(FieldRules, ColourIndexRuleCapsTo255) {
    expectCases(
        {
            {FieldRule::ColourIndex, "256", numberDefault(3), kKept, "256"},
            {FieldRule::ColourIndex, "257", numberDefault(3), kKept, "255"},
            {FieldRule::ColourIndex, "256.5", numberDefault(3), kKept, "255"},
            {FieldRule::ColourIndex, "300", numberDefault(3), kKept, "255"},
            {FieldRule::ColourIndex, "-257", numberDefault(3), kKept, "255"},
            {FieldRule::ColourIndex, "-256", numberDefault(3), kKept, "256"},
            {FieldRule::ColourIndex, "0", numberDefault(3), kKept, "0"},
            {FieldRule::ColourIndex, "", numberDefault(3), kKept, "3"},
            {FieldRule::ColourIndex, "1E+39", numberDefault(3), kKept, "255"},
            {FieldRule::ColourIndex, "1E+400", numberDefault(3), kRefused, "1E+400"},
            {FieldRule::ColourIndex, "1 0", numberDefault(3), kRefused, "1 0"},
        },
        GetParam(), true);
}

// The lower bound must end below its partner. The steps run in order: empty becomes 0, the sign is
// dropped, a large value is capped to 98, then a value equal to or above the partner becomes the
// partner minus 1. So "-15" beside "10" goes to 15, then to 9. The last step does not go below 0:
// "3" beside "1" gives 0, and "0" beside "0" stays 0. An empty box gives 0 even with no default,
// where Number would refuse.
TEST_P(FieldRules, RangePairLowerBound) {
    const DefaultValue zero = textDefault("0");
    expectCases(
        {
            {FieldRule::RangeLower, "120", zero, kKept, "98", "99"},
            {FieldRule::RangeLower, "15", zero, kKept, "9", "10"},
            {FieldRule::RangeLower, "10", zero, kKept, "9", "10"},
            {FieldRule::RangeLower, "5", zero, kKept, "5", "10"},
            {FieldRule::RangeLower, "-5", zero, kKept, "5", "10"},
            {FieldRule::RangeLower, "-15", zero, kKept, "9", "10"},
            {FieldRule::RangeLower, "", zero, kKept, "0", "10"},
            {FieldRule::RangeLower, "", noDefault(), kKept, "0", "10"},
            {FieldRule::RangeLower, "0", zero, kKept, "0", "0"}, // kept inside 0..99
            {FieldRule::RangeLower, "9.5", zero, kKept, "9.5", "10"},
            {FieldRule::RangeLower, "12", zero, kKept, "9.5", "10.5"},
            {FieldRule::RangeLower, "1E+39", zero, kKept, "98", "99"},
            {FieldRule::RangeLower, "150", zero, kKept, "98", "150"}, // capped before the order step
            {FieldRule::RangeLower, "5", zero, kKept, "5", "abc"},    // a partner not a number: no order step
            {FieldRule::RangeLower, "5", zero, kKept, "5", ""},
            {FieldRule::RangeLower, "0", zero, kKept, "0", ""},
            {FieldRule::RangeLower, "3", zero, kKept, "0", "1"},
            {FieldRule::RangeLower, "0", zero, kKept, "0", "-4"},
            {FieldRule::RangeLower, "50", zero, kKept, "50", "1E+400"}, // unreadable partner: no order step
            {FieldRule::RangeLower, "1E+400", zero, kRefused, "1E+400", "10"},
            {FieldRule::RangeLower, "abc", zero, kRefused, "abc", "10"},
            {FieldRule::RangeLower, "   ", zero, kRefused, "   ", "10"},
        },
        GetParam(), true);
}

// The mirror of the lower bound: the cap is 99, and a value equal to or below the partner becomes
// the partner plus 1, held to 99. "5" beside "9" gives 10; "50" beside "98.5" would give 99.5 and
// ends at 99. An empty box first becomes 0, then 1 beside "0", but stays 0 when the partner is not
// a number.
TEST_P(FieldRules, RangePairUpperBound) {
    const DefaultValue zero = textDefault("0");
    expectCases(
        {
            {FieldRule::RangeUpper, "9", zero, kKept, "10", "9"},
            {FieldRule::RangeUpper, "10", zero, kKept, "10", "9"},
            {FieldRule::RangeUpper, "5", zero, kKept, "10", "9"},
            {FieldRule::RangeUpper, "120", zero, kKept, "99", "9"},
            {FieldRule::RangeUpper, "-50", zero, kKept, "50", "9"},
            {FieldRule::RangeUpper, "", zero, kKept, "1", "0"},
            {FieldRule::RangeUpper, "99", zero, kKept, "99", "99"}, // kept inside 0..99
            {FieldRule::RangeUpper, "120", zero, kKept, "99", "99"},
            {FieldRule::RangeUpper, "50", zero, kKept, "99", "98.5"},
            {FieldRule::RangeUpper, "9", zero, kKept, "10.5", "9.5"},
            {FieldRule::RangeUpper, "0", zero, kKept, "0", "abc"},
            {FieldRule::RangeUpper, "", zero, kKept, "0", ""},
            {FieldRule::RangeUpper, "5", zero, kKept, "5", "abc"},
            {FieldRule::RangeUpper, "5", zero, kKept, "5", "1E+400"},
            {FieldRule::RangeUpper, "x", zero, kRefused, "x", "9"},
        },
        GetParam(), true);
}

// Texts whose meaning depends on which character is the decimal separator.

TEST(FieldRulesWithPoint, LeadingPointIsRepairedByTheRulesThatAskForIt) {
    // Number and SignedNumber rewrite a text that starts with a point, through its value: ".5e3"
    // becomes "500". PlainNumber, Colour, ColourIndex and RangeLower accept ".5" as typed.
    // PointResetNumber replaces the text before checking that it is a number, so ".x" yields 6
    // where Number refuses it. The texts are not swapped, since "2,5" must reach the rule with its
    // comma.
    expectCases(
        {
            {FieldRule::Number, ".5", numberDefault(30), kKept, "0.5"},
            {FieldRule::Number, ".50", numberDefault(30), kKept, "0.5"},
            {FieldRule::Number, ".5e3", numberDefault(30), kKept, "500"},
            {FieldRule::Number, ".1E+400", numberDefault(30), kRefused, ".1E+400"},
            {FieldRule::Number, ".5E+39", numberDefault(30), kKept, "5E+38"},
            {FieldRule::Number, ".x", numberDefault(30), kRefused, ".x"},
            {FieldRule::Number, ".", numberDefault(30), kRefused, "."},
            {FieldRule::Number, ". 5", numberDefault(30), kRefused, ". 5"},
            {FieldRule::Number, " .5", numberDefault(30), kKept, " .5"}, // first character is a blank
            {FieldRule::SignedNumber, ".25", numberDefault(0), kKept, "0.25"},
            {FieldRule::PlainNumber, ".5", numberDefault(1), kKept, ".5"},
            {FieldRule::PointResetNumber, ".3", numberDefault(6), kKept, "6"},
            {FieldRule::PointResetNumber, ".x", numberDefault(6), kKept, "6"},
            {FieldRule::Colour, ".5", numberDefault(6), kKept, ".5"},
            {FieldRule::ColourIndex, ".5", numberDefault(3), kKept, ".5"},
            {FieldRule::RangeLower, ".5", textDefault("0"), kKept, ".5", "10"},
            {FieldRule::Number, "", numberDefault(2.5), kKept, "2.5"},
            {FieldRule::Number, "2,5", numberDefault(30), kRefused, "2,5"},
        },
        '.', false);
}

// Under a comma the point is just a wrong character, so ".5" and "2.5" are refused by the number
// rules instead of repaired. PointResetNumber still reacts to the point itself: ".3" is reset to 6
// and ",3" is kept. Values written by the rules use the comma, whether they come from a default, a
// dropped sign or the range step.
TEST(FieldRulesWithComma, PointIsNotTheSeparator) {
    expectCases(
        {
            {FieldRule::Number, "", numberDefault(2.5), kKept, "2,5"},
            {FieldRule::PlainNumber, "", numberDefault(0.2), kKept, "0,2"},
            {FieldRule::EmptyText, "", numberDefault(1.5), kKept, "1,5"},
            {FieldRule::Number, ",5", numberDefault(30), kKept, ",5"}, // not a leading point
            {FieldRule::Number, "-,5", numberDefault(30), kKept, "0,5"},
            {FieldRule::Number, ".5", numberDefault(30), kRefused, ".5"},
            {FieldRule::Number, "2.5", numberDefault(30), kRefused, "2.5"},
            {FieldRule::SignedNumber, ".25", numberDefault(0), kRefused, ".25"},
            {FieldRule::PlainNumber, ".5", numberDefault(1), kRefused, ".5"},
            {FieldRule::PointResetNumber, ".3", numberDefault(6), kKept, "6"},
            {FieldRule::PointResetNumber, ",3", numberDefault(6), kKept, ",3"},
            {FieldRule::RangeUpper, "9", textDefault("0"), kKept, "10,5", "9,5"},
        },
        ',', false);
}

// The last argument takes precedence over the box's default: a reset gives "12" here, not the
// default 6. The empty braces are the partner, which this rule does not need.
TEST(PointResetNumberRule, UsesTheBoxReplacementText) {
    EXPECT_EQ(applyFieldRule(FieldRule::PointResetNumber, ".3", numberDefault(6), '.', {}, "12").text, "12");
}

// A number is written in short form with the given separator, and no default renders as an empty
// text.
TEST(RenderDefault, EachKindOfDefault) {
    EXPECT_EQ(renderDefault(numberDefault(30), '.'), "30");
    EXPECT_EQ(renderDefault(numberDefault(2.5), '.'), "2.5");
    EXPECT_EQ(renderDefault(numberDefault(2.5), ','), "2,5");
    EXPECT_EQ(renderDefault(numberDefault(0.7), ','), "0,7");
    // A text default is not read as a number, so "05" keeps its leading zero.
    EXPECT_EQ(renderDefault(textDefault("05"), ','), "05");
    EXPECT_EQ(renderDefault(textDefault("Metal_coupe"), '.'), "Metal_coupe");
    // An install subfolder default renders here as the bare folder name.
    EXPECT_EQ(renderDefault(installSubfolderDefault("Barres"), '.'), "Barres");
    EXPECT_EQ(renderDefault(noDefault(), '.'), "");
}

} // namespace
} // namespace zarvel
