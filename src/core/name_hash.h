#pragma once
// The hash of the program's tables of names (a form's controls, a store's slots, a check's
// boxes): FNV-1a over the name's bytes, spread for a table indexed by its low bits.
#include <cstddef>
#include <string_view>

namespace zarvel {

inline constexpr std::size_t kNameHashStart = 0xcbf29ce484222325ULL;

// Each byte as it is.
struct SameByte {
    constexpr char operator()(char c) const { return c; }
};

// h with the bytes of text added, each as fold gives it.
template <typename Fold = SameByte>
constexpr std::size_t addToNameHash(std::size_t h, std::string_view text, Fold fold = {}) {
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(fold(c))) * 0x100000001b3ULL;
    return h;
}

// The hash made ready for a table indexed by its low bits.
constexpr std::size_t spreadNameHash(std::size_t h) {
    return h ^ (h >> 29);
}

// The hash of name, its bytes as they are.
constexpr std::size_t nameHash(std::string_view name) {
    return spreadNameHash(addToNameHash(kNameHashStart, name));
}

} // namespace zarvel
