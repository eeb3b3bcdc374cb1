/*
 * Compares and folds INI names under one UTF-8 rule and searches a module's catalog with it.
 */
#include "core/module.h"

#include "core/ini.h"

#include <algorithm>

namespace zarvel {

bool sameName(std::string_view a, std::string_view b) {
    return sameIniName(a, b, IniNameText::Utf8);
}

std::string foldedName(std::string_view name) {
    return foldedIniName(name);
}

const CatalogEntry* catalogEntry(const ModuleInfo& module, std::string_view key) {
    const auto it = std::ranges::find_if(
        module.catalog, [key](const CatalogEntry& entry) { return sameName(entry.key, key); });
    // The pointer aims into the array behind the catalog span and is valid while that lives.
    return it == module.catalog.end() ? nullptr : &*it;
}

} // namespace zarvel
