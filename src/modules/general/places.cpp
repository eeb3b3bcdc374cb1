/*
 * Ties the keys of the general variables to the control, tab and caption that stand for them in
 * the window, and hands the result out with the tab titles through one accessor. The rows are
 * compile-time constants; the titles and their legends come from tables.cpp as spans, and the
 * accessor joins the three on its first call. A tab number in a row is an index into those titles,
 * so tab 5 is "Programmes" and moving a title would misplace its rows. Rows run in the order of
 * kLoadOrder. Legend 0 goes with captions of codes and with empty captions.
 */
#include "modules/general/tables.h"

namespace zarvel::general {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend. Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"cadre_usery",         "Val0",   0,         775,  "Cadre"},
    {"cadre_userx",         "Val1",   0,         775,  "Cadre"},
    {"cadre_couleur",       "Val2",   0,         777,  "Couleur (no)"},
    {"cadre_decal",         "Val3",   0,         778,  "Décalage"},
    {"cadre_layer",         "Val4",   0,         780,  "Nom du calque"},
    {"x_incli",             "Val5",   2,         742,  "Inclinaison"},
    {"x_compress",          "Val6",   2,         744,  "Compression"},
    {"color_niv_tr_pl1",    "Text29", 2,         1999, "Paramètres niveaux"},
    {"color_niv_tr_cp1",    "Text30", 2,         1999, "Paramètres niveaux"},
    {"color_niv_tr_cp2",    "Text31", 2,         1999, "Paramètres niveaux"},
    {"color_niv_tr_pl2",    "Text33", 2,         1999, "Paramètres niveaux"},
    {"color_niv_tr_el2",    "Text34", 2,         1999, "Paramètres niveaux"},
    {"color_niv_tr_el1",    "Text35", 2,         1999, "Paramètres niveaux"},
    {"X_style_niv",         "Text32", 2,         2005, "Police style GCNiv"},
    {"color_niv_txt",       "Text36", 2,         785,  "Couleur"},
    {"x_ht_niv",            "Text37", 2,         294,  "Hauteur"},
    {"color_niv_att",       "Text39", 2,         2004, "Couleur attache"},
    {"fact_niv_ins",        "Text38", 2,         2003, "Facteur d'insertion symbole"},
    {"x_ht_gc1",            "Val7",   1,         0,    "GC1"},
    {"x_ht_gc2",            "Val8",   1,         0,    "GC2"},
    {"x_ht_gc3",            "Val9",   1,         0,    "GC3"},
    {"x_ht_gc4",            "Val10",  1,         0,    "GC4"},
    {"x_ht_gc5",            "Val11",  1,         0,    "GC5"},
    {"x_ht_gc7",            "Val12",  1,         0,    "GC7"},
    {"x_ht_gc10",           "Val13",  1,         0,    "GC10"},
    {"x_ht_gc15",           "Val14",  1,         0,    "GC15"},
    {"x_nom_bureau",        "Val15",  3,         635,  "Nom"},
    {"x_adresse_bureau",    "Val16",  3,         750,  "Adresse"},
    {"x_code_bureau",       "Val17",  3,         751,  "Localité"},
    {"x_lieu_bureau",       "Val18",  3,         749,  "Nom du bureau"},
    {"x_tel_bureau",        "Val19",  3,         752,  "Téléphone"},
    {"x_fax_bureau",        "Val20",  3,         753,  "Fax"},
    {"x_style_txt1",        "Text1",  1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt2",        "Text20", 1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt3",        "Text21", 1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt4",        "Text22", 1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt5",        "Text23", 1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt7",        "Text24", 1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt10",       "Text25", 1,         788,  "Hauteur des styles (mm papier)"},
    {"x_style_txt15",       "Text26", 1,         788,  "Hauteur des styles (mm papier)"},
    {"osmocfg1",            "Text27", kNotShown, 0,    ""},
    {"osmocfg2",            "Text28", kNotShown, 0,    ""},
    {"x_style_cot",         "Text2",  1,         786,  "Type de police"},
    {"x_val_deb_new_barre", "Text16", 4,         764,  "Recherche du premier numéro de position libre entre"},
    {"x_val_fin_new_barre", "Text17", 4,         763,  "Stockage des positions personnalisées"},
    {"x_ht_gcc",            "Text4",  kNotShown, 0,    ""},
    {"x_color_gcc",         "Text19", kNotShown, 0,    ""},
    {"x_color_zm10",        "Text5",  0,         0,    "1:10"},
    {"x_color_zm20",        "Text6",  0,         0,    "1:20"},
    {"x_color_zm50",        "Text7",  0,         0,    "1:50"},
    {"x_color_zm100",       "Text8",  0,         0,    "1:100"},
    {"x_color_zm200",       "Text9",  0,         0,    "1:200"},
    {"x_color_zm500",       "Text10", 0,         0,    "1:500"},
    {"Path_Win1",           "Text11", 5,         767,  "Emplacement des programmes"},
    {"Path_Win2",           "Text12", 5,         767,  "Emplacement des programmes"},
    {"Path_Win3",           "Text13", 5,         767,  "Emplacement des programmes"},
    {"Path_Win4",           "Text14", 5,         767,  "Emplacement des programmes"},
    {"Path_Win6",           "Text18", 5,         767,  "Emplacement des programmes"},
    {"Path_Win5",           "Text15", 5,         767,  "Emplacement des programmes"},
    {"x_def_ounit",         "Frame5", 0,         783,  "Unité dans l'espace objet"},
    {"x_def_punit",         "Frame6", 0,         782,  "Unité dans l'espace papier"},
    {"x_chttt",             "Box4",   2,         745,  "Texte après l'appel du style"},
    {"x_lang",              "Frame8", 4,         757,  "Langues"},
    {"affilogoQLT",         "Check1", 4,         754,  "Affichage des slides lors du chargement des modules ZARVEL"},
    {"AffiProfil",          "Check2", 4,         762,  "Affichage du profil utilisateur du dessin"},
    {"x_chtlay",            "Check3", 1,         789,  "Ecrire dans le layer courant"},
};
// clang-format on

} // namespace

// Returns one shared, read-only object, the same for each caller. It describes the window as first
// built: its title legends for tabs 2 and 3 are 2001 and 2002, not the 738 and 739 that apply
// after a language switch. Nothing here changes when the language does.
const EditorPlaces& editorPlaces() {
    // Built on the first call, and C++ makes that first call safe between threads. The two spans
    // from tables.cpp are initialised from constant arrays, so they are already filled even if
    // this runs before main. The order of the three members matters, since they are filled by
    // position: titles, title legends, then the rows above.
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    // The reference stays good after the return because the object is static; a plain local here
    // would leave the caller with a dangling reference.
    return places;
}

} // namespace zarvel::general
