#include "modules/treillis/tables.h"

namespace zarvel::treillis {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend. Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"ch_artec",       "Option11", 2,         0,   ""},
    {"layere",         "Frame1",   3,         420, "Nappe"},
    {"cotat_tr",       "Check1",   3,         976, "Cotation entre plaques lors de la pose par champ"},
    {"choi_mod_tnum",  "Cadre2",   0,         457, "Orientation"},
    {"rec_min_trans",  "Text1",    1,         977, "Transversal [cm]"},
    {"rec_min_long",   "Text2",    1,         978, "Longitudinal [cm]"},
    {"fact_ins_tpast", "Text3",    0,         862, "Facteur d'insertion"},
};
// clang-format on

} // namespace

const EditorPlaces& editorPlaces() {
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    return places;
}

} // namespace zarvel::treillis
