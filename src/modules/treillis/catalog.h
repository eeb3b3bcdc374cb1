#pragma once
// The welded-mesh variables: the keys of section "Var_treil" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

namespace zarvel::treillis {

// Sections "Var_treil" (read) / "Var_Treil" (written), LISP file "VAR_TREI.LSP", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarTreil(VariableStore& store);

} // namespace zarvel::treillis
