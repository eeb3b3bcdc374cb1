#include "modules/prefa/tables.h"

namespace zarvel::prefa {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend. Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"ch_prefa",        "Frame4",    0,         1954, "Marques"},
    {"xf_ep_bfl",       "Text1",     1,         0,    ""},
    {"xf_la_fl",        "Text2",     1,         0,    ""},
    {"xf_la_bfl",       "Text3",     1,         0,    ""},
    {"xf_lg_fl",        "Text4",     1,         0,    ""},
    {"xf_color_fl",     "Text5",     1,         861,  "No de couleur"},
    {"xf_la_ra",        "Text6",     2,         0,    ""},
    {"xf_color_ra",     "Text7",     2,         861,  "No de couleur"},
    {"fact_ins_past_f", "Text8",     3,         862,  "Facteur d'insertion"},
    {"xf_color_bl",     "Text9",     0,         1953, "Couleur du bloc"},
    {"xf_lay_prefa",    "Text10",    0,         656,  "Nom du plan"},
    {"choi_mod_num_f",  "Cadre3",    3,         295,  "Orientation"},
    {"xf_typ_fl",       "Frame1",    1,         831,  "Type de flèche"},
    {"xf_typ_ra",       "Frame2",    2,         828,  "Type de raccord"},
    {"lst_comm_f",      "LstModif1", 3,         367,  "Commentaire"},
};
// clang-format on

} // namespace

const EditorPlaces& editorPlaces() {
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    return places;
}

} // namespace zarvel::prefa
