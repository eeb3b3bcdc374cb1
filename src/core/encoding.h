#pragma once
// Texts are UTF-8 inside the program and Windows-1252 in every file it reads or writes.
#include <cstddef>
#include <string>
#include <string_view>

namespace zarvel {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number,
// as Windows itself does, so that they come back unchanged when encoded again.
std::string decodeCp1252(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character that Windows-1252 cannot hold, and a
// malformed UTF-8 sequence, becomes "?".
std::string encodeCp1252(std::string_view utf8);

// One character of a UTF-8 text, as decodeUtf8 finds it.
struct Utf8Char {
    char32_t code = 0;     // the character (wellFormed only)
    std::size_t size = 1;  // its bytes; for a malformed one, the longest start of a
                           // well-formed sequence it begins with (at least its first byte)
    bool wellFormed = false;
};

// The character that starts at text[at] (at < text.size()). Well-formed is the standard's
// form: no overlong form, nothing beyond U+10FFFF, and no surrogate unless surrogates is
// true (a UTF-16 file's lone surrogate is held as the three bytes of its number).
Utf8Char decodeUtf8(std::string_view text, std::size_t at, bool surrogates = false);

// Appends c (at most U+10FFFF; a surrogate as the three bytes of its number) as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// Whether bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing beyond
// U+10FFFF) holding at least one character beyond ASCII: text a UTF-8 editor saved, which
// Windows-1252 text almost never is.
bool isUtf8BeyondAscii(std::string_view bytes);

} // namespace zarvel
