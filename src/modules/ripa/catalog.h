#pragma once
// The Fi-ripa variables: the keys of section "Var_ripa" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

namespace zarvel::ripa {

// Sections "Var_ripa" (read) / "Var_Ripa" (written), LISP file "VAR_RIPA.LSP", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarRipa(VariableStore& store);

} // namespace zarvel::ripa
