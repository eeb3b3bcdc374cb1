#pragma once
// Where a line of a text ends: its first CR or LF (a CR alone ends a line, as a LF does).
#include <cstddef>
#include <cstring>

namespace zarvel {

// The place of the first CR or LF among the n bytes at p, or n. Lines are short as a rule:
// their first bytes are looked at one by one; past them, the LF is found by one vectorised
// search, then a CR before it by another (not find_first_of, which tries each byte against
// the set).
inline std::size_t firstLineBreak(const char* p, std::size_t n) {
    constexpr std::size_t kHead = 32;
    const std::size_t head = n < kHead ? n : kHead;
    for (std::size_t i = 0; i < head; ++i)
        if (p[i] == '\n' || p[i] == '\r')
            return i;
    if (n <= kHead)
        return n;
    const char* rest = p + kHead;
    const std::size_t left = n - kHead;
    const void* lf = std::memchr(rest, '\n', left);
    const std::size_t upTo = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - rest) : left;
    const void* cr = std::memchr(rest, '\r', upTo);
    return kHead + (cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - rest) : upTo);
}

} // namespace zarvel
