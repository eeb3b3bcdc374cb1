#pragma once
// The general variables: the keys of section "Var_gene" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

#include <string_view>

namespace zarvel::general {

// Sections "Var_gene" (read) / "Var_Gene" (written), LISP file "VAR_GENE.LSP", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarGene(VariableStore& store);

// Keys that the editor writes back to var.ini in another letter case than the loader
// reads them with. INI keys match without regard to case, so both address the same line.
struct KeyCase {
    std::string_view read;
    std::string_view written;
};

inline constexpr KeyCase kKeysWrittenInOtherCase[] = {
    {"AffiProfil", "affiprofil"}, {"Path_Win1", "path_win1"}, {"Path_Win2", "path_win2"},
    {"Path_Win3", "path_win3"},   {"Path_Win4", "path_win4"}, {"Path_Win6", "path_win6"},
    {"Path_Win5", "path_win5"},
};

// The key under which a value read as keyAsRead is written back; keyAsRead itself for
// every key not in the table above (exact comparison).
constexpr std::string_view writtenKey(std::string_view keyAsRead) {
    for (const KeyCase& k : kKeysWrittenInOtherCase) {
        if (k.read == keyAsRead) {
            return k.written;
        }
    }
    return keyAsRead;
}

} // namespace zarvel::general
