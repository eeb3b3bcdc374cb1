/*
 * Lists the variables of the reinforcement module with their defaults and loads them into a
 * VariableStore. The table pairs each key with a default that also fixes its kind: epai_dalle is
 * the number 20, while x_ec_def is the text "20". kModule joins the table to the module's names,
 * module() hands it out, and LoadVarArm passes it to the shared loader. The editor refers to the
 * same keys as plain strings, so a key renamed here has to be renamed there as well.
 */
#include "modules/armature/catalog.h"

namespace zarvel::armature {

namespace {

// Keys of section "Var_arm", in load order. Every key but Path_barre is written back by
// the editor; Path_barre is only read.
constexpr CatalogEntry kCatalog[] = {
    {"Path_barre", installSubfolderDefault("Barres")}, // the user's own bar shapes
    {"laye", textDefault("Inf")},
    {"alpha_napbar", numberDefault(1)},
    {"x_empl_bchamp", textDefault("P")},
    {"deslim", textDefault("Actif")},
    {"choi_mod_num", numberDefault(0)},
    {"fact_ins_past", numberDefault(1)},
    {"val_trich", numberDefault(1)},
    {"epai_dalle", numberDefault(20)},
    {"enrob_arm", numberDefault(2.5)},
    {"arond_arm", numberDefault(1)},
    {"sor_rem_lst", numberDefault(0)},
    {"x_InversImprimLst", numberDefault(0)},
    {"x_ent_rect", numberDefault(0)},
    {"x_ded_enrob", numberDefault(1)},
    {"margepageslistefers", numberDefault(15)},
    {"x_aff_arc", numberDefault(0)},
    {"aff_nappe_barre", numberDefault(0)},
    {"x_rech_nopos", numberDefault(1)},
    {"aff_rep_barre", numberDefault(0)},
    {"x_trich_bar", numberDefault(1)},
    {"x_color_arm", numberDefault(2)},
    {"x_color_pt", numberDefault(3)},
    {"x_lay_arm_inf", textDefault("ARMINF")},
    {"x_lay_arm_sup", textDefault("ARMSUP")},
    {"x_tl_arm_sup", textDefault("CACHE")},
    {"x_color_chtxt_arm", numberDefault(1)},
    {"x_style_chtxt_arm", textDefault("Gc2")},
    // Field arrow.
    {"x_typ_fl", numberDefault(3)},
    {"x_lg_fl", numberDefault(4)},
    {"x_la_fl", numberDefault(1.5)},
    {"x_la_bfl", numberDefault(6)},
    {"x_ep_bfl", numberDefault(0)},
    {"x_color_fl", numberDefault(2)},
    {"x_color_rapfl", numberDefault(7)},
    // Stick, attachment and connector.
    {"x_color_ma", numberDefault(3)},
    {"x_color_rapma", numberDefault(7)},
    {"x_color_miniat", numberDefault(3)},
    {"x_typ_ma", numberDefault(3)},
    {"x_lg_ma", numberDefault(10)},
    {"x_la_ma", numberDefault(2.8)},
    {"x_ep_ma", numberDefault(0.2)},
    {"x_typ_ac", numberDefault(1)},
    {"x_color_ac", numberDefault(2)},
    {"x_la_ac", numberDefault(2.5)},
    {"x_typ_ra", numberDefault(2)},
    {"x_color_ra", numberDefault(7)},
    {"x_la_ra", numberDefault(1.8)},
    // Numbers held as text: written quoted to the LISP file.
    {"x_ec_def", textDefault("20")},
    {"x_max_cara_a", textDefault("99")},
    {"x_di_def", textDefault("10")},
    {"x_di_pt", textDefault("3")},
    // Reinforced zones.
    {"x_nZoneA", textDefault("ARMZONE_")},
    {"x_coZone1A", textDefault("1")},
    {"x_coZone2A", textDefault("2")},
    {"x_coZone3A", textDefault("3")},
    {"x_coZone4A", textDefault("4")},
    {"x_iZone1A", textDefault("1")},
    {"x_iZone2A", textDefault("2")},
    {"x_iZone3A", textDefault("3")},
    {"x_iZone4A", textDefault("4")},
    // Proposal lists and bar-list files.
    {"lst_comm_a", textDefault("Attentes;Chainage;Epingle;Etriers;Extérieur;Inférieur;Inf.+Sup.;Intérieur;"
                               "Int.+Ext.;Montage;Supérieur;Rép.inf.;Rép.sup.;Ier lit;IIème lit;IIIème lit;"
                               "IVème lit")},
    {"lst_eca_a", textDefault("5;10;15;20;25;30;40;50")},
    {"x_no_plot", textDefault("Liste de fers.dwt")},
    {"x_nom_logo", textDefault("Lst_Logo_Zarvel.dwg")},
};

// The three names differ in case and are separate members, so one cannot stand in for another. No
// entry count is given beside the table, so a new variable needs only its line in kCatalog.
constexpr ModuleInfo kModule{"Var_arm", "Var_Arm", "VAR_ARM.LSP", kCatalog};

} // namespace

// The reference stays valid for the whole run, because kModule and the table behind it are
// constants with static storage.
const ModuleInfo& module() {
    return kModule;
}

// Keeps no state of its own: the values go into the store that the caller passes and still owns,
// so separate stores can be loaded independently.
void LoadVarArm(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::armature
