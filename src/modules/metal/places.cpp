#include "modules/metal/tables.h"

namespace zarvel::metal {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend; the grid's boxes by their row and column
// ("Axes - Couleur"). Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"xm_typ_layer", "Check1", 0,         1418, "Forcer les couleurs de la couche profilé"},
    {"xm_lay_metal", "Text1",  0,         1924, "Profilé",      1047, "Couche"},
    {"xm_lay_axes",  "Text2",  0,         717,  "Axes",         1047, "Couche"},
    {"xm_lay_vu",    "Text3",  0,         1421, "Trait vu",     1047, "Couche"},
    {"xm_lay_cach",  "Text4",  0,         1420, "Trait caché",  1047, "Couche"},
    {"xm_co_metal",  "Text5",  0,         1924, "Profilé",      1419, "Couleur"},
    {"xm_co_axes",   "Text6",  0,         717,  "Axes",         1419, "Couleur"},
    {"xm_co_vu",     "Text7",  0,         1421, "Trait vu",     1419, "Couleur"},
    {"xm_co_cach",   "Text8",  0,         1420, "Trait caché",  1419, "Couleur"},
    {"xm_tl_metal",  "Text9",  0,         1924, "Profilé",      785,  "Type ligne"},
    {"xm_tl_axes",   "Text10", 0,         717,  "Axes",         785,  "Type ligne"},
    {"xm_tl_vu",     "Text11", 0,         1421, "Trait vu",     785,  "Type ligne"},
    {"xm_tl_cach",   "Text12", 0,         1420, "Trait caché",  785,  "Type ligne"},
};
// clang-format on

} // namespace

const EditorPlaces& editorPlaces() {
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    return places;
}

} // namespace zarvel::metal
