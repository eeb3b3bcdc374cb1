#pragma once
// What an editor would not keep as it is of the values stored in var.ini: choices outside
// their list, number texts that a box would repair or refuse, values that keep OK from
// saving, values cut at 254 characters.
#include "core/form_state.h"
#include "core/ini.h"

#include <optional>
#include <string>
#include <vector>

namespace zarvel {

struct Finding {
    enum class Kind {
        Choice,   // matches none of the codes of its options
        Repaired, // its box rewrites it when the user leaves the box
        Refused,  // its box refuses it (not a number)
        Blocked,  // not a number in an unquoted LISP line: OK and --write save nothing
        Cut,      // longer than 254 characters
    };
    Kind kind;
    std::string key;
    std::string control; // the control that shows it ("" for a cut value)
    std::string stored;  // the text as read (already cut for Cut)
    // What OK writes (Choice), the repaired text (Repaired, and Blocked where the box
    // repairs it rather than refusing it).
    std::optional<std::string> result;
    std::size_t length = 0; // characters in the file (Cut)
};

// The findings for one editor, in the order of its load, then the cut values in the order
// of its catalog. var.ini is the file as read; store holds the module as its load reads it.
std::vector<Finding> checkEditor(const EditorTables& tables, const VariableStore& store,
                                 const IniDocument& varIni, char decimalSeparator);

// The finding in plain words: what is stored, and what the editor does with it.
std::string describeFinding(const Finding& finding);

// "choice", "repaired", "refused", "blocks-save", "cut".
const char* findingKindName(Finding::Kind kind);

} // namespace zarvel
