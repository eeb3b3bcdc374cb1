#pragma once
// The reinforcement variables: the keys of section "Var_arm" of var.ini in the
// order the loader reads them, each with the value it falls back to when its text is empty.
#include "core/module.h"
#include "core/store.h"

namespace zarvel::armature {

// Sections "Var_arm" (read) / "Var_Arm" (written), LISP file "VAR_ARM.LSP", catalog.
const ModuleInfo& module();

// Fills the module's slots from var.ini.
void LoadVarArm(VariableStore& store);

} // namespace zarvel::armature
