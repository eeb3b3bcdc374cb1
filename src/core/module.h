#pragma once
// A module of the add-on: its var.ini section, its LISP file and its catalog of keys.
#include "core/value.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zarvel {

struct CatalogEntry {
    std::string_view key;
    DefaultValue def;
};

struct ModuleInfo {
    std::string_view sectionRead;          // "Var_treil"
    std::string_view sectionWritten;       // "Var_Treil"
    std::string_view lispFile;             // "VAR_TREI.LSP"
    std::span<const CatalogEntry> catalog; // in load order
};

// The lower case of an ASCII letter; any other byte as it is (keys and sections are ASCII
// names, and the process's locale must not change what they match).
constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A hash of a text that std::unordered_map may look up by string_view as well (C++20
// transparent lookup), for maps of names.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Whether two var.ini names (sections, keys) are the same, their letters' case aside: the
// file's own rule (sameIniName) for names as the program holds them, in UTF-8.
bool sameName(std::string_view a, std::string_view b);
// The name with its letters' case aside, as sameName compares it (for sets and maps of names).
std::string foldedName(std::string_view name);

// The catalog entry of key, its letters' case aside as var.ini's keys are; none for a key
// the module does not have.
const CatalogEntry* catalogEntry(const ModuleInfo& module, std::string_view key);

} // namespace zarvel
