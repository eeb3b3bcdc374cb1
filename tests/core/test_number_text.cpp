// Reading and rendering numbers with the decimal separator of the user's settings.
#include "core/number_text.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using test::withSeparator;

// Puts failing input into the message in quotes, so that leading and trailing blanks can be seen.
std::string printable(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            out += "\\x" + std::to_string(static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out + "\"";
}

// Runs the tests of a derived fixture once per separator. Cases are written with a point and go
// through text() to get the separator of the run; input without a separator may skip it.
class BothSeparators : public ::testing::TestWithParam<char> {
  protected:
    char sep() const { return GetParam(); }
    std::string text(std::string_view pointText) const { return withSeparator(pointText, sep()); }
};

// Test names may hold only letters, digits and underscores, so the separator itself cannot serve
// as the suffix.
std::string separatorName(const ::testing::TestParamInfo<char>& info) {
    return info.param == '.' ? "Point" : "Comma";
}

// ---- reading ---------------------------------------------------------------------------

class ReadNumber : public BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, ReadNumber, ::testing::Values('.', ','), separatorName);

TEST_P(ReadNumber, AcceptsSignDigitsOneSeparatorExponentAndBlanks) {
    struct Case {
        const char* text;
        double value;
    };
    // One side of the separator may lack digits, but not both: .5 and 5. are read here, while a
    // lone point is refused further down. Leading zeros do not make a number octal, nor do they
    // add to the size of an exponent, so the long form ending in 2 is 1e2, that is 100.
    const Case cases[] = {
        {"5", 5},
        {"0", 0},
        {"007", 7},
        {".5", 0.5},
        {"5.", 5},
        {"12.75", 12.75},
        {"-5", -5},
        {"+5", 5},
        {"-.25", -0.25},
        {"+5.", 5},
        {"  12  ", 12},
        {"\t3\t", 3},
        {" \t -2.5 \t ", -2.5},
        {"1E+15", 1e15},
        {"1e3", 1000},
        {"1E3", 1000},
        {"2.5e-3", 0.0025},
        {"-1.5E+20", -1.5e20},
        {".5e1", 5},
        {"5.e1", 50},
        {"1E+39", 1e39}, // beyond single precision, still a double
        {"1e0000000000000000000000002", 100},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.1", 0.1},
    };
    for (const Case& c : cases) {
        const std::string t = text(c.text);
        const NumberReading r = readNumber(t, sep());
        EXPECT_EQ(r.status, NumberStatus::Ok) << printable(t);
        // Exact equality: the reading has to round to the same double as the compiler's literal,
        // for 0.1 as for thirty digits.
        EXPECT_EQ(r.value, c.value) << printable(t);
    }
}

TEST_P(ReadNumber, NegativeZeroReadsAsZero) {
    const NumberReading r = readNumber("-0", sep());
    EXPECT_EQ(r.status, NumberStatus::Ok);
    // -0.0 equals 0 in C++, so this holds for either sign of zero.
    EXPECT_EQ(r.value, 0);
}

// Underflow is not an error, unlike overflow. The last exponent has twenty digits, more than a
// 64-bit integer holds, so it must not wrap round while being read.
TEST_P(ReadNumber, ValuesTooSmallForADoubleReadAsZero) {
    for (const char* t : {"1E-400", "-1e-400", "0.000001e-99999999999999999999"}) {
        const NumberReading r = readNumber(text(t), sep());
        EXPECT_EQ(r.status, NumberStatus::Ok) << t;
        EXPECT_EQ(r.value, 0) << t;
    }
    const NumberReading tiny = readNumber("1e-310", sep()); // a subnormal double is kept
    EXPECT_EQ(tiny.status, NumberStatus::Ok);
    EXPECT_GT(tiny.value, 0);
}

TEST_P(ReadNumber, EverythingElseIsATypeMismatch) {
    // Several entries are forms that strtod takes: hexadecimal, inf and nan, or a newline in
    // front. Blanks around a number are limited to spaces and tabs. In the two no-break space
    // entries the literal is split because 5 is a hex digit and would be drawn into the escape
    // \xA0.
    const char* const cases[] = {"",
                                 " ",
                                 "   ",
                                 "\t",
                                 ".",
                                 "-",
                                 "+",
                                 "-.",
                                 "1,5",
                                 "1,000",
                                 "1,000.5",
                                 "1 000",
                                 "1.2.3",
                                 "1..2",
                                 "0x10",
                                 "&H10",
                                 "inf",
                                 "-inf",
                                 "Infinity",
                                 "nan",
                                 "NaN",
                                 "1e",
                                 "1E+",
                                 "1e-",
                                 "E5",
                                 "e5",
                                 ".e5",
                                 "1E5.5",
                                 "1E5,5",
                                 "1e+-5",
                                 "--1",
                                 "+-1",
                                 "-+1",
                                 "++1",
                                 "- 1",
                                 "5-",
                                 "(5)",
                                 "5 5",
                                 "12abc",
                                 "abc",
                                 "1d5",
                                 "1 e5",
                                 "1e 5",
                                 "\n5",
                                 "5\n",
                                 "5\r",
                                 "\v5",
                                 "\xC2\xA0"
                                 "5",
                                 "\xA0"
                                 "5",
                                 "$5",
                                 "5%",
                                 "1_000",
                                 ",5",
                                 "5,"};
    for (const char* c : cases) {
        // Under the comma, an unconverted 1,5 would be a valid number, so the entries with commas
        // depend on this conversion too.
        const std::string t = text(c);
        EXPECT_EQ(readNumber(t, sep()).status, NumberStatus::TypeMismatch) << printable(t);
    }
}

TEST_P(ReadNumber, EmbeddedNulIsNotANumber) {
    // The length is given because the constructor from a plain C string would stop at the NUL and
    // leave 5, a valid number. The literal is split so that the 1 is not read as part of an octal
    // escape.
    const std::string t("5\0"
                        "1",
                        3);
    EXPECT_EQ(readNumber(t, sep()).status, NumberStatus::TypeMismatch);
}

TEST_P(ReadNumber, BeyondDoubleRangeIsAnOverflow) {
    // The value decides, not the exponent alone: 0.00001e314 is 1e309, above the largest double of
    // about 1.797e308.
    for (const char* t : {"1E+400", "-1E+400", "1e99999999999999999999999", "1.8e308", "0.00001e314"}) {
        EXPECT_EQ(readNumber(text(t), sep()).status, NumberStatus::Overflow) << t;
    }
    EXPECT_EQ(readNumber(text("1.7976931348623157e308"), sep()).status, NumberStatus::Ok);
}

class ReadSingle : public BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, ReadSingle, ::testing::Values('.', ','), separatorName);

TEST_P(ReadSingle, TellsANonNumberFromANumberOutOfRange) {
    struct Case {
        const char* text;
        NumberStatus status;
    };
    // The limit is that of a single, about 3.40282347E+38, so 1E+39 overflows here though
    // readNumber accepts it. 3.4028236E+38 also lies past 3.40282357E+38, from where rounding to
    // nearest no longer gives a finite single.
    const Case cases[] = {
        {"12.5", NumberStatus::Ok},
        {"-3", NumberStatus::Ok},
        {"1E+38", NumberStatus::Ok},
        {"-1E+38", NumberStatus::Ok},
        {"3.40282346638528E+38", NumberStatus::Ok}, // just below the largest single
        {"1E-50", NumberStatus::Ok},                // too small: zero
        {"1E+39", NumberStatus::Overflow},
        {"-1E+39", NumberStatus::Overflow},
        {"3.4028236E+38", NumberStatus::Overflow},
        {"1E+400", NumberStatus::Overflow},
        {"abc", NumberStatus::TypeMismatch},
        {"", NumberStatus::TypeMismatch},
        {"   ", NumberStatus::TypeMismatch},
        {"1,5", NumberStatus::TypeMismatch},
        {"1e", NumberStatus::TypeMismatch},
    };
    for (const Case& c : cases) {
        const std::string t = text(c.text);
        EXPECT_EQ(readSingle(t, sep()).status, c.status) << printable(t);
    }
}

TEST_P(ReadSingle, GivesTheValueInSinglePrecision) {
    const NumberReading r = readSingle(text("0.1"), sep());
    ASSERT_EQ(r.status, NumberStatus::Ok);
    // 0.1f widened to double is about 0.10000000149, so a result left in double precision would
    // fail.
    EXPECT_EQ(r.value, static_cast<double>(0.1f));
}

// ---- rendering -------------------------------------------------------------------------

class RenderNumber : public BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, RenderNumber, ::testing::Values('.', ','), separatorName);

TEST_P(RenderNumber, GeneralFormatWithFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // A value is rounded to fifteen digits before the notation is chosen: 999999999999999.9
    // becomes 1E+15 and so gets an exponent, while 99999999999999.9 has just fifteen digits and is
    // written out. Exponents are used from 1E+15 upwards and below 0.0001, with a sign and at
    // least two digits. Trailing zeros are dropped, and -0.0 loses its sign.
    const Case cases[] = {
        {0.5, "0.5"},
        {12, "12"},
        {-3, "-3"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {2.5, "2.5"},
        {100, "100"},
        {256, "256"},
        {98765.4321, "98765.4321"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {123456789012345, "123456789012345"},
        {99999999999999.9, "99999999999999.9"},
        {1e14, "100000000000000"},
        {999999999999999.9, "1E+15"}, // rounds up into the next decade
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {1.5e20, "1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e39, "1E+39"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.000123, "0.000123"},
        {0.0009999999999999996, "0.001"}, // rounds up into the next decade
        {0.00001, "1E-05"},
        {0.00001234, "1.234E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e-100, "1E-100"},
        {DBL_MAX, "1.79769313486232E+308"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(renderNumber(c.value, sep()), text(c.text)) << c.text;
    }
}

TEST_P(RenderNumber, RendersAndReadsBackWithinFifteenDigits) {
    for (double v : {0.1, 1.0 / 7, -123.456e-7, 6.02214076e23, 9.99999999999999e14, 1e-5, 4.9e-324,
                     1234567.8901234567}) {
        const std::string t = renderNumber(v, sep());
        const NumberReading r = readNumber(t, sep());
        ASSERT_EQ(r.status, NumberStatus::Ok) << t;
        // Fifteen digits leave a relative error of at most 5e-15, half the tolerance. For 4.9e-324
        // the tolerance itself underflows to zero, so the smallest double has to come back
        // exactly.
        EXPECT_NEAR(r.value, v, std::fabs(v) * 1e-14) << t;
    }
}

// The process locale must not leak into the program's numbers.
TEST(NumberText, IgnoresTheProcessLocale) {
    const char* found = nullptr;
    // Locale names differ between systems; the first one accepted is used. A refused name gives
    // null and leaves the locale unchanged, so the skip below has nothing to restore.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR", "German_Germany.1252"}) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // Under such a locale strtod would stop at the point in 2.5 and printf would write 2,5. The
    // results are collected first and checked once the locale is back.
    const NumberReading r = readNumber("2.5", '.');
    const std::string rendered = renderNumber(2.5, '.');
    const NumberReading comma = readNumber("1.5", ',');
    // The locale belongs to the whole process, so tests that run later would inherit the comma.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(r.status, NumberStatus::Ok);
    EXPECT_EQ(r.value, 2.5);
    EXPECT_EQ(rendered, "2.5");
    EXPECT_EQ(comma.status, NumberStatus::TypeMismatch);
}

} // namespace
} // namespace zarvel
