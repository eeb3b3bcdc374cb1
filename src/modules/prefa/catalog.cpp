/*
 * Lists the keys of one section of var.ini with their fallback values and passes the list to the
 * shared loader, which fills the store.
 */
#include "modules/prefa/catalog.h"

namespace zarvel::prefa {

namespace {

// Keys of section "Var_prefa", in load order.
constexpr CatalogEntry kCatalog[] = {
    {"ch_prefa", textDefault("FIRIPA")}, // none of the makes offered: the editor shows EGCOTEC
    {"choi_mod_num_f", numberDefault(0)},
    {"fact_ins_past_f", numberDefault(1)},
    {"xf_typ_fl", numberDefault(6)},
    {"xf_lg_fl", numberDefault(3.5)},
    {"xf_la_fl", numberDefault(1.2)},
    {"xf_la_bfl", numberDefault(6)},
    {"xf_ep_bfl", numberDefault(0)},
    {"xf_color_fl", numberDefault(2)},
    {"xf_color_bl", numberDefault(2)},
    {"xf_typ_ra", numberDefault(2)},
    {"xf_color_ra", numberDefault(7)},
    {"xf_la_ra", numberDefault(2)},
    {"lst_comm_f", textDefault("Attentes;B. dalle;B. radier;Voir A-A;Extérieur")},
    {"xf_lay_prefa", textDefault("Prefa_")},
};

// The catalog's order is the reading order, so moving an entry changes the sequence in which the
// loader takes the keys.
constexpr ModuleInfo kModule{"Var_prefa", "Var_Prefa", "Var_prefa.lsp", kCatalog};

} // namespace

const ModuleInfo& module() {
    return kModule;
}

// Needs no state of its own: what to read is entirely described by module().
void LoadVarPrefa(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::prefa
