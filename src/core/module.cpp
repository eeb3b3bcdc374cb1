#include "core/module.h"

#include <algorithm>
#include <cctype>

namespace zarvel {

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

const CatalogEntry* catalogEntry(const ModuleInfo& module, std::string_view key) {
    const auto it = std::ranges::find_if(
        module.catalog, [key](const CatalogEntry& entry) { return sameName(entry.key, key); });
    return it == module.catalog.end() ? nullptr : &*it;
}

} // namespace zarvel
