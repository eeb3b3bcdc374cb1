#pragma once
// Texts are UTF-8 inside the program and Windows-1252 in every file it reads or writes.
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

// Whether bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing beyond
// U+10FFFF) holding at least one character beyond ASCII: text a UTF-8 editor saved, which
// Windows-1252 text almost never is.
bool isUtf8BeyondAscii(std::string_view bytes);

} // namespace zarvel
