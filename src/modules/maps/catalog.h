#pragma once
// The mesh-panel variables: the keys of section "Var_maps" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

namespace zarvel::maps {

// Sections "Var_maps" (read) / "Var_Maps" (written), LISP file "VAR_MAPS.LSP", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarMaps(VariableStore& store);

} // namespace zarvel::maps
