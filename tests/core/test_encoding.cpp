/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 text in both directions. Two
 * round-trip tests decode byte values 0 to 255, singly and as one string, and require encoding to
 * restore the input. Two parameterised suites then pin exact results, because a round trip alone
 * would still pass if both directions shared the same wrong mapping. The encoding table also
 * covers what decoding cannot produce: characters outside the code page and malformed UTF-8, which
 * become question marks.
 */
#include "core/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvel {
namespace {

std::string byte(int b) {
    // The count-and-char constructor keeps byte 0 as a one-character string, where a C string
    // would end up empty.
    return std::string(1, static_cast<char>(b));
}

TEST(Cp1252RoundTrip, EveryByteComesBackUnchanged) {
    for (int b = 0; b < 256; ++b) {
        // Adds the byte's number to a failure message, since many of these values print poorly as
        // text.
        SCOPED_TRACE(b);
        EXPECT_EQ(encodeCp1252(decodeCp1252(byte(b))), byte(b));
    }
}

// Joined bytes can expose faults that single ones cannot, such as stopping at the leading NUL or
// misreading neighbouring bytes as one sequence.
TEST(Cp1252RoundTrip, AllBytesInOneTextComeBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = decodeCp1252(all);
    EXPECT_EQ(encodeCp1252(utf8), all);
}

struct DecodeCase {
    int byte;
    // Literals such as "€" must compile to UTF-8 (E2 82 AC) for the comparison to hold.
    std::string utf8;
};

class Cp1252Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Cp1252Decode, GivesTheCharacterOfTheCodePage) {
    EXPECT_EQ(decodeCp1252(byte(GetParam().byte)), GetParam().utf8);
}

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

struct EncodeCase {
    // Becomes the test's name suffix, so it must be unique in the suite and hold only letters,
    // digits or underscores.
    const char* name;
    std::string utf8;
    std::string bytes;
};

class Cp1252Encode : public testing::TestWithParam<EncodeCase> {};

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

} // namespace
} // namespace zarvel
