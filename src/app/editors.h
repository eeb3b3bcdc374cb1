#pragma once
// The module editors this program has: their keywords and their pure tables.
#include "core/check.h"
#include "core/environment.h"
#include "core/form_state.h"

#include <span>
#include <string_view>

namespace zarvel::app {

struct EditorEntry {
    std::string_view keyword; // "VTreil"
    FormId form;
    const EditorTables& (*tables)();
    const EditorPlaces& (*places)(); // where each key shows, for --check
};

// Every editor built so far, in the order of the keywords.
std::span<const EditorEntry> builtEditors();

// The editor of that keyword (exact, case-sensitive), or nullptr.
const EditorEntry* builtEditor(std::string_view keyword);

} // namespace zarvel::app
