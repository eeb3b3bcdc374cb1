#pragma once
// The hash of the program's tables of names (a form's controls, a store's slots, a check's
// boxes): FNV-1a over the name's bytes, spread for a table indexed by its low bits; for
// names whose ASCII letters' case is aside, a hash of eight bytes at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zarvel {

inline constexpr std::size_t kNameHashStart = 0xcbf29ce484222325ULL;

// h with the bytes of text added, each as it is.
constexpr std::size_t addToNameHash(std::size_t h, std::string_view text) {
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return h;
}

// The hash made ready for a table indexed by its low bits.
constexpr std::size_t spreadNameHash(std::size_t h) {
    return h ^ (h >> 29);
}

// h with the bytes of text added, eight at a time, each ASCII capital as its small letter
// (the case of ASCII letters aside, and nothing else); any gets every bit set in a byte of
// text, so that a byte beyond ASCII shows in its high bit.
inline std::size_t addFoldedAscii(std::size_t h, std::string_view text, std::uint64_t& any) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const char* p = text.data();
    for (std::size_t n = text.size(); n > 0;) {
        const std::size_t take = n < 8 ? n : 8;
        std::uint64_t x = 0;
        if (take == 8)
            std::memcpy(&x, p, 8);
        else
            for (std::size_t i = 0; i < take; ++i)
                x |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        any |= x;
        // A byte from 'A' to 'Z' (below 0x80) gets 0x20: with its high bit cleared, adding
        // 0x3F sets it from 'A' up, adding 0x25 from past 'Z' up, no carry leaving the byte.
        const std::uint64_t low = x & ~kHigh;
        const std::uint64_t capital =
            (low + 0x3F3F3F3F3F3F3F3FULL) & ~(low + 0x2525252525252525ULL) & ~x & kHigh;
        x |= capital >> 2;
        h = (h ^ x) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
        p += take;
        n -= take;
    }
    return h;
}
inline std::size_t addFoldedAscii(std::size_t h, std::string_view text) {
    std::uint64_t any = 0;
    return addFoldedAscii(h, text, any);
}

// The hash of name, its bytes as they are.
constexpr std::size_t nameHash(std::string_view name) {
    return spreadNameHash(addToNameHash(kNameHashStart, name));
}

} // namespace zarvel
