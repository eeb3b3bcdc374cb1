/*
 * Holds seven mesh keys with their fallback values as a compile-time table and passes it, through
 * module(), to the shared loader that fills the caller's store.
 */
#include "modules/treillis/catalog.h"

namespace zarvel::treillis {

namespace {

// Keys of section "Var_treil", in load order.
constexpr CatalogEntry kCatalog[] = {
    {"layere", textDefault("Inf")},      {"ch_artec", textDefault("5")},
    {"choi_mod_tnum", numberDefault(0)}, {"rec_min_trans", numberDefault(30)},
    {"rec_min_long", numberDefault(50)}, {"fact_ins_tpast", numberDefault(1)},
    {"cotat_tr", numberDefault(1)},
};

constexpr ModuleInfo kModule{"Var_treil", "Var_Treil", "VAR_TREI.LSP", kCatalog};

} // namespace

// The reference stays valid for the whole run, since kModule is static.
const ModuleInfo& module() {
    return kModule;
}

void LoadVarTreil(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::treillis
