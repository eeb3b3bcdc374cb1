#include "modules/maps/tables.h"

namespace zarvel::maps {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend. Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"ep_poly_maps",     "Text1",  0,         1288, "Epaisseur des lignes pour la création du fichier Maps"},
    {"maps_color_barre", "Text2",  1,         1287, "Couleur des barres (no)"},
    {"maps_tl_sup",      "Text3",  1,         857,  "Type de trait en sup."},
    {"maps_color_champ", "Text4",  1,         1286, "Couleur des champs (no)"},
    {"maps_color_recou", "Text5",  1,         1285, "Couleur des recouvrements (no)"},
    {"xm_ep_bfl",        "Text6",  2,         0,    ""},
    {"xm_la_fl",         "Text7",  2,         0,    ""},
    {"xm_la_bfl",        "Text8",  2,         0,    ""},
    {"xm_lg_fl",         "Text9",  2,         0,    ""},
    {"xm_color_fl",      "Text10", 2,         861,  "No de couleur"},
    {"xm_la_ac",         "Text11", 3,         0,    ""},
    {"xm_color_ac",      "Text12", 3,         861,  "No de couleur"},
    {"xm_typ_fl",        "Frame3", 2,         831,  "Type de flèche"},
    {"xm_typ_ac",        "Frame4", 3,         829,  "Type d'attache"},
};
// clang-format on

} // namespace

const EditorPlaces& editorPlaces() {
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    return places;
}

} // namespace zarvel::maps
