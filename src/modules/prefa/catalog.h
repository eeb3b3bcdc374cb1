#pragma once
// The precast variables: the keys of section "Var_prefa" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

namespace zarvel::prefa {

// Sections "Var_prefa" (read) / "Var_Prefa" (written), LISP file "Var_prefa.lsp", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarPrefa(VariableStore& store);

} // namespace zarvel::prefa
