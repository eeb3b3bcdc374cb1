#include "modules/ripa/tables.h"

namespace zarvel::ripa {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend. Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"xr_ep_bfl",       "Text1",     1,         0,   ""},
    {"xr_la_fl",        "Text2",     1,         0,   ""},
    {"xr_la_bfl",       "Text3",     1,         0,   ""},
    {"xr_lg_fl",        "Text4",     1,         0,   ""},
    {"xr_color_fl",     "Text5",     1,         861, "No de couleur"},
    {"xr_la_ra",        "Text6",     2,         0,   ""},
    {"xr_color_ra",     "Text7",     2,         861, "No de couleur"},
    {"fact_ins_past_r", "Text8",     3,         862, "Facteur d'insertion"},
    {"xr_color_bl",     "Text9",     0,         861, "No de couleur"},
    {"bloc_ty_ri",      "Image1",    0,         0,   ""},
    {"xr_typ_fl",       "Frame1",    1,         831, "Type de flèche"},
    {"xr_typ_ra",       "Frame2",    2,         828, "Type de raccord"},
    {"lst_comm_r",      "LstModif1", 3,         367, "Commentaire"},
};
// clang-format on

} // namespace

const EditorPlaces& editorPlaces() {
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    return places;
}

} // namespace zarvel::ripa
