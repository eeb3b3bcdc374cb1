/*
 * Maps the reinforcement keys of var.ini to their spots in the settings window. A row ties one key
 * to a control name, a tab number, a legend number and a French caption. editorPlaces() joins
 * these rows with the tab titles and the legends of those titles, which come in through the tables
 * header, and hands out the three as one constant object. The tab number is a zero-based index
 * into the titles and runs from 0 to 8 here, so the rows and the titles have to change together. A
 * legend of 0 marks a row that has no legend number.
 */
#include "modules/armature/tables.h"

namespace zarvel::armature {
namespace {

// Where the window shows each key: the control, its tab (kNotShown: kept off the window)
// and the caption beside it, with its legend. Checked against the window by a test.
// clang-format off
constexpr ControlPlace kPlaces[] = {
    {"Path_barre",          "Label14",   0,         0,    "Dossier des barres personnalisées"},
    {"alpha_napbar",        "Frame14",   7,         825,  "Alphabète"},
    {"x_empl_bchamp",       "Frame21",   1,         1884, "Emplacement barre lors de la"},
    {"laye",                "Frame15",   7,         821,  "Dessiner sur la nappe"},
    {"deslim",              "Cadre2",    6,         850,  "Limite de sortie"},
    {"choi_mod_num",        "Cadre3",    6,         295,  "Orientation"},
    {"arond_arm",           "Check7",    0,         847,  "Lissage des angles"},
    {"sor_rem_lst",         "Check5",    8,         812,  "Afficher les remarques d'armature lors de la sortie de la liste de fers"},
    {"x_InversImprimLst",   "Check8",    8,         0,    "Inverser l'ordre d'impression de la liste de fers"},
    {"x_ent_rect",          "Check9",    1,         1886, "Supprimer les limites"},
    {"margepageslistefers", "Frame18",   8,         811,  "Marge de gauche"},
    {"x_aff_arc",           "Frame20",   8,         1839, "Valeurs pour l'arc"},
    {"x_rech_nopos",        "Check2",    6,         813,  "Recherche automatique des positions identiques"},
    {"aff_rep_barre",       "Check3",    6,         820,  "Afficher le nombre de  répétition de la position à côté de la pastille"},
    {"aff_nappe_barre",     "Check4",    7,         824,  "Afficher la nappe à côté de la pastille"},
    {"x_trich_bar",         "Check1",    0,         384,  "Fausser le dessin"},
    {"x_ded_enrob",         "Check6",    0,         382,  "Déduction des enrobages"},
    {"x_ec_def",            "Text1",     6,         839,  "Valeur par défaut"},
    {"epai_dalle",          "Text2",     0,         844,  "Epaisseur du béton"},
    {"enrob_arm",           "Text3",     0,         845,  "Enrobage des fers"},
    {"x_color_arm",         "Text4",     1,         859,  "Couleur des barres en plan (no)"},
    {"x_lay_arm_inf",       "Text5",     1,         860,  "Nom du plan inf."},
    {"x_lay_arm_sup",       "Text6",     1,         858,  "Nom du plan sup."},
    {"x_tl_arm_sup",        "Text7",     1,         857,  "Type de trait en sup."},
    {"x_color_chtxt_arm",   "Text8",     1,         777,  "Couleur (no)"},
    {"x_ep_bfl",            "Text9",     2,         0,    ""},
    {"x_la_fl",             "Text10",    2,         0,    ""},
    {"x_la_bfl",            "Text11",    2,         0,    ""},
    {"x_lg_fl",             "Text12",    2,         0,    ""},
    {"x_color_fl",          "Text13",    2,         837,  "de la flèche"},
    {"x_ep_ma",             "Text14",    3,         0,    ""},
    {"x_la_ma",             "Text15",    3,         0,    ""},
    {"x_lg_ma",             "Text16",    3,         0,    ""},
    {"x_color_ma",          "Text17",    3,         836,  "de la marque"},
    {"x_la_ac",             "Text18",    4,         0,    ""},
    {"x_color_ac",          "Text19",    4,         861,  "No de couleur"},
    {"x_la_ra",             "Text20",    5,         0,    ""},
    {"x_color_ra",          "Text21",    5,         861,  "No de couleur"},
    {"fact_ins_past",       "Text22",    6,         862,  "Facteur d'insertion"},
    {"val_trich",           "Text23",    0,         849,  "Valeur de triche [mm papier]"},
    {"x_color_rapfl",       "Text24",    2,         835,  "ligne de rappel"},
    {"x_color_rapma",       "Text25",    3,         835,  "ligne de rappel"},
    {"x_color_miniat",      "Text26",    1,         856,  "Couleur pour miniature de la barre (no)"},
    {"x_di_def",            "Text27",    0,         848,  "Diamètre par défaut"},
    {"x_color_pt",          "Text28",    1,         855,  "Couleur des barres en coupe (no)"},
    {"x_nZoneA",            "Text29",    7,         819,  "Nom générale du layer zone"},
    {"x_coZone1A",          "Text30",    7,         817,  "Nappe I - couleur"},
    {"x_coZone2A",          "Text31",    7,         473,  "Nappe II"},
    {"x_coZone3A",          "Text32",    7,         474,  "Nappe III"},
    {"x_coZone4A",          "Text33",    7,         475,  "Nappe IV"},
    {"x_iZone1A",           "Text34",    7,         815,  "No de couleurs et indices des nappes"},
    {"x_iZone2A",           "Text35",    7,         815,  "No de couleurs et indices des nappes"},
    {"x_iZone3A",           "Text36",    7,         815,  "No de couleurs et indices des nappes"},
    {"x_iZone4A",           "Text37",    7,         815,  "No de couleurs et indices des nappes"},
    {"x_no_plot",           "Text38",    8,         756,  "Nom du fichier gabarit à utiliser"},
    {"x_nom_logo",          "Text39",    8,         1877, "Nom du fichier logo à utiliser"},
    {"x_di_pt",             "Text40",    0,         1955, "Facteur de la barre en coupe"},
    {"x_max_cara_a",        "Text41",    6,         2013, "Compresser si le nombre de caractère supérieur à"},
    {"x_style_chtxt_arm",   "Combo1",    1,         842,  "Style de texte"},
    {"x_typ_fl",            "Frame4",    2,         831,  "Type de flèche"},
    {"x_typ_ma",            "Frame3",    3,         744,  "Compression"},
    {"x_typ_ac",            "Frame5",    4,         829,  "Type d'attache"},
    {"x_typ_ra",            "Frame6",    5,         828,  "Type de raccord"},
    {"lst_comm_a",          "LstModif1", 6,         367,  "Commentaire"},
    {"lst_eca_a",           "LstModif2", 6,         593,  "Ecartement"},
};
// clang-format on

} // namespace

// The key is what identifies a row. Legends repeat, since x_iZone1A to x_iZone4A all carry 815 and
// both x_color_ac and x_color_ra carry 861. An empty caption and a legend of 0 are separate facts
// too: x_lg_fl has neither text nor legend, while Path_barre and x_InversImprimLst have a caption
// but legend 0. The rows follow the sequence of kLoadOrder without its Combo1 step, 65 in all.
const EditorPlaces& editorPlaces() {
    // Built on the first call and kept until the program ends; the language makes that first
    // construction happen once even when several threads arrive together. The three parts are
    // positional: titles, legends of the titles, then rows. Traced for alpha_napbar, tab 7 selects
    // the eighth title, "Nappe", with title legend 420, and the row adds control Frame14 with
    // legend 825 and the caption "Alphabète".
    static const EditorPlaces places{kTabTitles, kTabTitleLegends, kPlaces};
    // The reference stays valid for the whole run because the object is static, so a caller may
    // keep it. It is const, which makes it a shared read-only view.
    return places;
}

} // namespace zarvel::armature
