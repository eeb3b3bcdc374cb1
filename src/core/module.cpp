#include "core/module.h"

#include <algorithm>
#include <cctype>

namespace zarvel {

const CatalogEntry* catalogEntry(const ModuleInfo& module, std::string_view key) {
    const auto sameKey = [key](const CatalogEntry& entry) {
        return std::ranges::equal(entry.key, key, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto it = std::ranges::find_if(module.catalog, sameKey);
    return it == module.catalog.end() ? nullptr : &*it;
}

} // namespace zarvel
