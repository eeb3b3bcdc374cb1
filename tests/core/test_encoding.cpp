/*
 * Checks the conversion between Windows-1252 bytes and UTF-8, then the UTF-8 decoder and encoder.
 * encodeCp1252 and decodeCp1252 are first run as inverses over the 256 byte values, then each
 * against fixed tables, because a round trip alone would also pass with two mistakes that cancel
 * out. The UTF-8 part goes the same way: tables for decodeUtf8 and appendUtf8, then a loop that
 * feeds one into the other for the whole code point range. The tests share no state and may run in
 * any order.
 */
#include "core/encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvel {
namespace {

// The count constructor makes byte(0) a string of length 1 rather than an empty one. Where char is
// signed, the cast turns 0xE9 into a negative number with the same bits, so the byte itself is
// kept.
std::string byte(int b) {
    return std::string(1, static_cast<char>(b));
}

// Demands that no two bytes decode to the same text, the unassigned ones included: a shared
// replacement character could not lead back to both.
TEST(Cp1252RoundTrip, EveryByteComesBackUnchanged) {
    for (int b = 0; b < 256; ++b) {
        // Adds the byte's number to a failure message, since the strings compared may not be
        // printable.
        SCOPED_TRACE(b);
        EXPECT_EQ(encodeCp1252(decodeCp1252(byte(b))), byte(b));
    }
}

// Puts characters of one, two and three UTF-8 bytes next to each other. An encoder that takes a
// byte too many or too few passes the single-byte test above but loses its place here.
TEST(Cp1252RoundTrip, AllBytesInOneTextComeBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = decodeCp1252(all);
    EXPECT_EQ(encodeCp1252(utf8), all);
}

// The byte is an int because a value such as 0x80 in braces would be a narrowing error for a
// signed char. The text is a std::string so that the row for 0x00 can hold a NUL with its length.
struct DecodeCase {
    int byte;
    std::string utf8;
};

class Cp1252Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp1252Decode, GivesTheCharacterOfTheCodePage) {
    EXPECT_EQ(decodeCp1252(byte(GetParam().byte)), GetParam().utf8);
}

// No name generator is given, so the cases are numbered by position and a row put in the middle
// renumbers those after it. The rows from 0x80 to 0x9F matter most: 0x80 is U+20AC, three bytes in
// UTF-8, while 0xE9 keeps its number and becomes C3 A9.
INSTANTIATE_TEST_SUITE_P(Bytes, Cp1252Decode,
                         testing::Values(DecodeCase{0x41, "A"}, DecodeCase{0x00, std::string(1, '\0')},
                                         DecodeCase{0x80, "€"}, DecodeCase{0x82, "‚"}, DecodeCase{0x8A, "Š"},
                                         DecodeCase{0x8C, "Œ"}, DecodeCase{0x99, "™"}, DecodeCase{0x9C, "œ"},
                                         DecodeCase{0x9F, "Ÿ"}, DecodeCase{0xA0, "\u00A0"},
                                         DecodeCase{0xB0, "°"}, DecodeCase{0xC9, "É"}, DecodeCase{0xE9, "é"},
                                         DecodeCase{0xFF, "ÿ"},
                                         // The five unassigned bytes: the C1 control of the same number.
                                         DecodeCase{0x81, "\u0081"}, DecodeCase{0x8D, "\u008D"},
                                         DecodeCase{0x8F, "\u008F"}, DecodeCase{0x90, "\u0090"},
                                         DecodeCase{0x9D, "\u009D"}));

// The name becomes the end of the test's name, so it must be unique in the table and made of
// letters, digits or underscores. In the byte strings a \x escape swallows each hex digit that
// follows, which is why some literals are split: "\xC7" "a" is two bytes, "\xC7a" would be one
// escape out of range.
struct EncodeCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

class Cp1252Encode : public testing::TestWithParam<EncodeCase> {};

// The number of question marks tells how the input was cut up. The emoji is one well-formed
// character of four bytes and gives one; the surrogate ED A0 80 gives three, because ED is refused
// alone and A0 and 80 are then lone continuation bytes.
TEST_P(Cp1252Encode, GivesTheBytesOrAQuestionMark) {
    EXPECT_EQ(encodeCp1252(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1252Encode,
    testing::Values(EncodeCase{"Ascii", "rec_min_trans=30", "rec_min_trans=30"},
                    EncodeCase{"Latin1", "Résumé Ça",
                               "R\xE9sum\xE9 \xC7"
                               "a"},
                    EncodeCase{"Euro", "12 €", "12 \x80"},
                    EncodeCase{"AddedByCp1252", "Œuvre – “x” ™", "\x8Cuvre \x96 \x93x\x94 \x99"},
                    EncodeCase{"GreekOmega", "Ω", "?"}, EncodeCase{"Emoji", "a😀b", "a?b"},
                    EncodeCase{"CjkIsOneMark", "中文", "??"},
                    // Code points 0x80..0x9F that Windows-1252 uses for other characters.
                    EncodeCase{"C1ControlOfAnAssignedByte", "\u0080", "?"},
                    // Malformed UTF-8: one "?" for each broken start of a sequence.
                    EncodeCase{"LoneContinuation",
                               "a\x80"
                               "b",
                               "a?b"},
                    EncodeCase{"TruncatedAtEnd", "a\xC3", "a?"},
                    EncodeCase{"TruncatedThreeByte",
                               "\xE2\x82"
                               "x",
                               "?x"},
                    EncodeCase{"TruncatedFourByte", "\xF0\x9F\x98", "?"},
                    EncodeCase{"InvalidLeadBytes", "\xFF\xFE", "??"},
                    // Overlong forms never become the byte they spell: C0 8A would be a line feed.
                    EncodeCase{"OverlongLineFeed", "\xC0\x8A", "??"},
                    EncodeCase{"OverlongA", "\xC1\x81", "??"},
                    EncodeCase{"OverlongThreeByte", "\xE0\x80\xBB", "???"},
                    EncodeCase{"Surrogate", "\xED\xA0\x80", "???"},
                    EncodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", "????"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

// ---- the UTF-8 codec the program's texts share ----------------------------------------

struct Utf8Case {
    const char* name;
    std::string text;
    // Handed to decodeUtf8 as its third argument: true accepts D800..DFFF as three-byte
    // characters, false treats them as broken.
    bool surrogates;
    char32_t code; // wellFormed only
    // Bytes to step over, also for a broken sequence. Each row has at least 1, so a loop that
    // advances by size keeps moving.
    std::size_t size;
    bool wellFormed;
};

class Utf8Decode : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decode, GivesTheCharacterOrTheBrokenStart) {
    const Utf8Case& c = GetParam();
    const Utf8Char got = decodeUtf8(c.text, 0, c.surrogates);
    EXPECT_EQ(got.wellFormed, c.wellFormed);
    EXPECT_EQ(got.size, c.size);
    // The malformed rows hold 0 as a filler, so the code is compared for well-formed input alone.
    if (c.wellFormed) {
        EXPECT_EQ(static_cast<std::uint32_t>(got.code), static_cast<std::uint32_t>(c.code));
    }
}

// The rows sit at the edges of each length. For broken input, the size depends on which second
// byte the lead allows: 82 may follow E2, so the cut E2 82 has size 2, but E0 needs A0..BF, so in
// E0 80 BB the E0 stands alone with size 1. F0 8F, F4 90 and ED A0 fail at the second byte in the
// same way.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decode,
    testing::Values(Utf8Case{"Ascii", "Az", false, 'A', 1, true},
                    Utf8Case{"Nul", std::string(1, '\0'), false, 0, 1, true},
                    Utf8Case{"TwoBytes", "\xC3\xA9", false, 0xE9, 2, true},
                    Utf8Case{"LowestTwoBytes", "\xC2\x80", false, 0x80, 2, true},
                    Utf8Case{"ThreeBytes", "\xE2\x82\xAC", false, 0x20AC, 3, true},
                    Utf8Case{"LowestThreeBytes", "\xE0\xA0\x80", false, 0x800, 3, true},
                    Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", false, 0x1F600, 4, true},
                    Utf8Case{"Highest", "\xF4\x8F\xBF\xBF", false, 0x10FFFF, 4, true},
                    // Only a character's own bytes are read: what follows is the next one.
                    Utf8Case{"FollowedByMore", "\xC3\xA9\xC3\xA9", false, 0xE9, 2, true},
                    Utf8Case{"LoneContinuation", "\x80", false, 0, 1, false},
                    Utf8Case{"InvalidLead", "\xFF", false, 0, 1, false},
                    Utf8Case{"OverlongTwoBytes", "\xC0\x8A", false, 0, 1, false},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\xBB", false, 0, 1, false},
                    Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false, 0, 1, false},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false, 0, 1, false},
                    // A broken sequence takes the bytes of its longest well-formed start.
                    Utf8Case{"CutAtTheEnd", "\xE2\x82", false, 0, 2, false},
                    Utf8Case{"CutBeforeAnAscii", "\xF0\x9F\x98" "x", false, 0, 3, false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false, 0, 1, false},
                    Utf8Case{"SurrogateWhereAllowed", "\xED\xA0\x80", true, 0xD800, 3, true},
                    Utf8Case{"LastSurrogateWhereAllowed", "\xED\xBF\xBF", true, 0xDFFF, 3, true},
                    Utf8Case{"BelowSurrogatesEitherWay", "\xED\x9F\xBF", false, 0xD7FF, 3, true}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// The size counts from the given place, not from the start of the text: C3 A9 at 1 has size 2, so
// the next character is at 3. In the last check the view ends after C3 while A9 still lies behind
// it in memory, so a decoder reading past the view's end would wrongly succeed.
TEST(Utf8Decode, ReadsFromTheGivenPlace) {
    const std::string text = "a\xC3\xA9z";
    const Utf8Char c = decodeUtf8(text, 1);
    EXPECT_TRUE(c.wellFormed);
    EXPECT_EQ(static_cast<std::uint32_t>(c.code), 0xE9u);
    EXPECT_EQ(c.size, 2u);
    // Cut short by the end of the text, not by its own bytes.
    EXPECT_FALSE(decodeUtf8(std::string_view(text).substr(0, 2), 1).wellFormed);
}

TEST(Utf8Append, WritesEachLengthAtItsBounds) {
    struct Case {
        char32_t code;
        std::string bytes;
    };
    // Each pair straddles a change of length: 0x7FF is 11111 111111 in bits and fills DF BF, the
    // last two-byte form, and 0x800 is the first with three. D800 is written like any other
    // number; refusing surrogates is left to the decoder.
    for (const Case& c : {Case{0x41, "A"}, Case{0x7F, "\x7F"}, Case{0x80, "\xC2\x80"}, Case{0x7FF, "\xDF\xBF"},
                          Case{0x800, "\xE0\xA0\x80"}, Case{0xD800, "\xED\xA0\x80"}, Case{0xFFFF, "\xEF\xBF\xBF"},
                          Case{0x10000, "\xF0\x90\x80\x80"}, Case{0x10FFFF, "\xF4\x8F\xBF\xBF"}}) {
        // Starting from "x" shows that the text already there is kept and added to.
        std::string out = "x";
        appendUtf8(out, c.code);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << static_cast<std::uint32_t>(c.code);
    }
}

TEST(Utf8Codec, EveryCodePointComesBackFromItsBytes) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        std::string bytes;
        appendUtf8(bytes, c);
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        const Utf8Char strict = decodeUtf8(bytes, 0);
        const Utf8Char lenient = decodeUtf8(bytes, 0, true);
        // Strict decoding must succeed exactly when c is no surrogate, so equality of the two
        // flags is the failure. For 0xD800 strict is false and surrogate true, which passes, and
        // isUtf8BeyondAscii must then say false, as it must for plain ASCII.
        if (strict.wellFormed == surrogate || !lenient.wellFormed || lenient.code != c ||
            lenient.size != bytes.size() || isUtf8BeyondAscii(bytes) != (c >= 0x80 && !surrogate)) {
            // ADD_FAILURE does not leave the loop. Without the break, a broken codec could report
            // more than a million times.
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
            break;
        }
    }
}

} // namespace
} // namespace zarvel
