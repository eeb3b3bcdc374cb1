/*
 * Converts text between Windows-1252 bytes and UTF-8, and tells whether bytes are well-formed
 * UTF-8 with something beyond ASCII. The table kHigh serves both directions: decodeCp1252 indexes
 * it by byte, and toByte searches it for a code point. encodeCp1252 and isUtf8BeyondAscii both
 * walk their input with decodeUtf8 and advance by the size it returns; the first replaces a
 * malformed sequence, the second stops at it.
 */
#include "core/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zarvel {
namespace {

// Code points of bytes 0x80..0x9F; the other bytes map to the same code point.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // A code point in 0x80..0x9F comes here too and matches only if the table holds it: U+0081
    // gives byte 0x81, but U+0080 gives "?", because byte 0x80 stands for U+20AC.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC gives 0xE2 0x82 0xAC: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Utf8Char decodeUtf8(std::string_view text, std::size_t at, bool surrogates) {
    const auto b = static_cast<unsigned char>(text[at]);
    if (b < 0x80)
        return {b, 1, true};
    // The range allowed for the second byte depends on the first one: that is what keeps
    // out overlong forms, surrogates and what lies past U+10FFFF.
    int extra = 0;
    char32_t c = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        c = b & 0x0F;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED && !surrogates)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        c = b & 0x07;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        // 0x80..0xC1 and 0xF5..0xFF cannot begin a character. The defaults of Utf8Char report one
        // malformed byte, so a caller's loop still moves on.
        return {};
    }
    std::size_t used = 1;
    for (int k = 1; k <= extra; ++k) {
        if (at + used >= text.size())
            return {0, used, false};
        const auto next = static_cast<unsigned char>(text[at + used]);
        // The byte that fails is not counted in used, so a caller decodes it afresh: 0xE2 0x41
        // gives size 1, and the "A" is kept.
        if (next < low || next > high)
            return {0, used, false};
        c = (c << 6) | (next & 0x3F);
        ++used;
        // Only the second byte can have a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return {c, used, true};
}

std::string decodeCp1252(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(bytes); // ASCII: the same bytes
    std::string out;
    // A first guess only: a byte from 0x80 up becomes two or three bytes, and the string grows
    // further if the extra eighth runs out.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out += static_cast<char>(b);
        else if (b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string encodeCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A malformed sequence gives one "?" for the bytes that began it (the longest
        // start of a valid sequence), then decoding goes on at the byte that broke it.
        const Utf8Char c = decodeUtf8(utf8, i);
        // Surrogates are refused here, so 0xED 0xA0 0x80 gives three "?": 0xA0 may not follow
        // 0xED, and neither 0xA0 nor 0x80 can begin a character.
        out += c.wellFormed ? toByte(c.code) : '?';
        i += c.size;
    }
    return out;
}

// Empty or pure ASCII input gives false, and so does one malformed sequence anywhere, even after
// valid characters.
bool isUtf8BeyondAscii(std::string_view bytes) {
    bool beyond = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        beyond = true;
        const Utf8Char ch = decodeUtf8(bytes, i);
        if (!ch.wellFormed)
            return false; // overlong, surrogate, beyond U+10FFFF, cut short
        i += ch.size;
    }
    return beyond;
}

} // namespace zarvel
