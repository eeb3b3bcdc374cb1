/*
 * Holds the keys and fallback values of one var.ini section as a compile-time table, and fills a
 * variable store by handing that table, through module(), to the shared loader.
 */
#include "modules/ripa/catalog.h"

namespace zarvel::ripa {

namespace {

// Keys of section "Var_ripa", in load order.
constexpr CatalogEntry kCatalog[] = {
    {"fact_ins_past_r", numberDefault(1)},
    {"xr_typ_fl", numberDefault(6)},
    {"xr_lg_fl", numberDefault(3.5)},
    {"xr_la_fl", numberDefault(1.2)},
    {"xr_la_bfl", numberDefault(6)},
    {"xr_ep_bfl", numberDefault(0)},
    {"xr_color_fl", numberDefault(2)},
    {"xr_color_bl", numberDefault(2)},
    {"xr_typ_ra", numberDefault(2)},
    {"xr_color_ra", numberDefault(7)},
    {"xr_la_ra", numberDefault(2)},
    {"bloc_ty_ri", noDefault()}, // empty shows the starter block ("RIPAA")
    {"lst_comm_r", textDefault("Attentes;B. dalle;B. radier;Voir A-A;Extérieur")},
};

// The two section names differ only in one capital letter, so keep the spelling of each.
constexpr ModuleInfo kModule{"Var_ripa", "Var_Ripa", "VAR_RIPA.LSP", kCatalog};

} // namespace

const ModuleInfo& module() {
    return kModule;
}

void LoadVarRipa(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::ripa
