#include "modules/maps/catalog.h"

namespace zarvel::maps {

namespace {

// Keys of section "Var_maps", in load order. The arrow and attachment keys carry the
// prefix "xm_" here; the LISP file assigns them to the reinforcement names (x_typ_fl, ...).
constexpr CatalogEntry kCatalog[] = {
    {"ep_poly_maps", numberDefault(1.5)},   {"maps_color_champ", numberDefault(7)},
    {"maps_color_recou", numberDefault(1)}, {"maps_color_barre", numberDefault(3)},
    {"maps_tl_sup", textDefault("CACHE")},  {"xm_typ_fl", numberDefault(1)},
    {"xm_lg_fl", numberDefault(6)},         {"xm_la_fl", numberDefault(4)},
    {"xm_la_bfl", numberDefault(6)},        {"xm_ep_bfl", numberDefault(0)},
    {"xm_color_fl", numberDefault(3)},      {"xm_typ_ac", numberDefault(1)},
    {"xm_color_ac", numberDefault(6)},      {"xm_la_ac", numberDefault(6)},
};

constexpr ModuleInfo kModule{"Var_maps", "Var_Maps", "VAR_MAPS.LSP", kCatalog};

} // namespace

const ModuleInfo& module() {
    return kModule;
}

void LoadVarMaps(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::maps
