#pragma once
// The steel variables: the keys of section "Var_metal" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

namespace zarvel::metal {

// Sections "Var_metal" (read) / "Var_Metal" (written), LISP file "VAR_MET.LSP", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarMetal(VariableStore& store);

} // namespace zarvel::metal
