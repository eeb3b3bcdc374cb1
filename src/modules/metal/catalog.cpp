#include "modules/metal/catalog.h"

namespace zarvel::metal {

namespace {

// Keys of section "Var_metal", in load order: the layer kind, then layer, colour and
// line type of the section, the axis, the visible and the hidden edges.
constexpr CatalogEntry kCatalog[] = {
    {"xm_typ_layer", numberDefault(1)},
    {"xm_lay_metal", textDefault("Metal_coupe")},
    {"xm_co_metal", numberDefault(6)},
    {"xm_tl_metal", textDefault("Continuous")},
    {"xm_lay_axes", textDefault("Metal_axes")},
    {"xm_co_axes", numberDefault(1)},
    {"xm_tl_axes", textDefault("Axes")},
    {"xm_lay_vu", textDefault("Metal_vu")},
    {"xm_co_vu", numberDefault(3)},
    {"xm_tl_vu", textDefault("Continuous")},
    {"xm_lay_cach", textDefault("Metal_cache")},
    {"xm_co_cach", numberDefault(7)},
    {"xm_tl_cach", textDefault("Cache")},
};

constexpr ModuleInfo kModule{"Var_metal", "Var_Metal", "VAR_MET.LSP", kCatalog};

} // namespace

const ModuleInfo& module() {
    return kModule;
}

void LoadVarMetal(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::metal
