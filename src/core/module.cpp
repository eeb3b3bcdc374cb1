#include "core/module.h"

#include <algorithm>

namespace zarvel {

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = asciiLower(c);
    return folded;
}

const CatalogEntry* catalogEntry(const ModuleInfo& module, std::string_view key) {
    const auto it = std::ranges::find_if(
        module.catalog, [key](const CatalogEntry& entry) { return sameName(entry.key, key); });
    return it == module.catalog.end() ? nullptr : &*it;
}

} // namespace zarvel
