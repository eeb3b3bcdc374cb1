#pragma once
// What an editor's OK keeps when var.ini changed while its window was open. Key by key of
// the module: the user's value where he changed the field, the file's where only the file
// changed (composed into its LISP line as if the window had loaded it), and where both
// changed to different values a conflict the user settles. When the file did not change,
// the window's plan is saved as it is.
#include "core/form_state.h"
#include "core/save.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

// What a window held when its load ended: the plan its controls gave then, and the plan
// of the file as its load read it (the load's state).
struct MergeBase {
    SavePlan window;
    SavePlan file;
};

// A key both the user and another save changed, to different values (nothing: the save
// writes no value for it).
struct Conflict {
    std::string key;
    std::optional<std::string> mine;
    std::optional<std::string> theirs;
};

struct Merge {
    std::vector<std::string> theirs; // keys whose value is taken from the file
    std::vector<Conflict> conflicts;
    bool fileChanged = false; // some key of the module changed in the file since the load
};

// Compares, key by key of the plans' var.ini writes, the window now with the window at its
// load ("changed in the window") and the file now with the file at the load ("changed in
// the file").
Merge mergeKeys(const MergeBase& base, const SavePlan& window, const SavePlan& file);

// The controls the save rows read for key: the control of each row that writes it, and the
// control its condition names.
std::vector<std::string_view> controlsOf(std::span<const SaveRow> rows, std::string_view key);

// The plan OK saves: the window's controls, except those of the keys in theirs, which are
// read from the file's state.
SavePlan composeMerged(const EditorTables& tables, const FormReader& window, const FormState& fileState,
                       std::span<const std::string> theirs, char decimalSeparator);

} // namespace zarvel
