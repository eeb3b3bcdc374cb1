// What OK keeps when var.ini changed while the window was open: the merge of the window's
// plan with the file's, key by key, on every editor's own tables.
#include "app/editors.h"
#include "core/merge.h"
#include "core/store.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zarvel {
namespace {

// The merge reads a key's controls from the file without touching another key's: no
// control the save reads belongs to two keys, in any editor.
TEST(MergeTables, EveryControlTheSaveReadsBelongsToOneKey) {
    for (const app::EditorEntry& editor : app::builtEditors()) {
        const EditorTables& tables = editor.tables();
        std::map<std::string, std::string> owner; // control -> key
        std::set<std::string> keys;
        for (const SaveRow& row : tables.save)
            if (!row.iniKey.empty())
                keys.emplace(row.iniKey);
        for (const std::string& key : keys)
            for (std::string_view control : controlsOf(tables.save, key)) {
                const auto [it, fresh] = owner.emplace(std::string(control), key);
                EXPECT_TRUE(fresh || sameName(it->second, key))
                    << editor.keyword << ": " << control << " is read for " << it->second << " and " << key;
            }
    }
}

} // namespace
} // namespace zarvel
