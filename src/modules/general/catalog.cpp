/*
 * Holds the general module's variables as one constant table, each key paired with a number
 * default, a text default or none, and binds that table to its section names and LISP file in a
 * single descriptor. Loading passes the descriptor and the caller's store to the shared loader,
 * which fills the store's slots. The editor takes the section name from the same descriptor when
 * it stores a new language, so both address the same variables. Nothing here changes at run time;
 * all changing state is in the store.
 */
#include "modules/general/catalog.h"

namespace zarvel::general {

namespace {

// Keys of section "Var_gene", in load order (Path_Win6 is read before Path_Win5).
constexpr CatalogEntry kCatalog[] = {
    {"osmocfg1", numberDefault(0)},
    {"osmocfg2", numberDefault(0)},
    // User frame.
    {"cadre_usery", numberDefault(860)},
    {"cadre_userx", numberDefault(1600)},
    {"cadre_couleur", numberDefault(2)},
    {"cadre_decal", numberDefault(5)},
    {"cadre_layer", textDefault("CADRE1")},
    // Units and text styles.
    {"x_def_ounit", numberDefault(1)},
    {"x_def_punit", numberDefault(0)},
    {"x_incli", numberDefault(0)},
    {"x_compress", numberDefault(0.7)},
    {"x_ht_gc1", numberDefault(1.5)},
    {"x_ht_gc2", numberDefault(2.5)},
    {"x_ht_gc3", numberDefault(3.5)},
    {"x_ht_gc4", numberDefault(4)},
    {"x_ht_gc5", numberDefault(5)},
    {"x_ht_gc7", numberDefault(7)},
    {"x_ht_gc10", numberDefault(10)},
    {"x_ht_gc15", numberDefault(15)},
    {"x_ht_gcc", numberDefault(3.5)},
    {"x_color_gcc", numberDefault(4)},
    {"x_chtlay", numberDefault(0)},
    // Level symbols.
    {"color_niv_tr_pl1", numberDefault(3)},
    {"color_niv_tr_cp1", numberDefault(2)},
    {"color_niv_tr_cp2", numberDefault(2)},
    {"color_niv_tr_pl2", numberDefault(3)},
    {"color_niv_tr_el1", numberDefault(3)},
    {"color_niv_tr_el2", numberDefault(3)},
    {"X_style_niv", textDefault("ARIAL")},
    {"color_niv_txt", numberDefault(6)},
    {"x_ht_niv", numberDefault(3)},
    {"color_niv_att", numberDefault(7)},
    {"fact_niv_ins", numberDefault(1)},
    // Office identity.
    {"x_nom_bureau", textDefault("Nom du bureau")},
    {"x_adresse_bureau", textDefault("Adresse du bureau")},
    {"x_code_bureau", textDefault("N postal")},
    {"x_lieu_bureau", textDefault("Ville")},
    {"x_tel_bureau", textDefault("No de téléphone")},
    {"x_fax_bureau", textDefault("No de fax")},
    // Fonts of the text styles.
    {"x_style_txt1", textDefault("ROMANS")},
    {"x_style_txt2", textDefault("ROMANS")},
    {"x_style_txt3", textDefault("ROMANS")},
    {"x_style_txt4", textDefault("ROMANS")},
    {"x_style_txt5", textDefault("ROMANS")},
    {"x_style_txt7", textDefault("ROMANS")},
    {"x_style_txt10", textDefault("ROMANS")},
    {"x_style_txt15", textDefault("ROMANS")},
    {"x_style_cot", textDefault("ROMANS")},
    // Range searched for free bar-mark numbers.
    {"x_val_deb_new_barre", textDefault("0")},
    {"x_val_fin_new_barre", textDefault("99")},
    {"x_chttt", numberDefault(2)},
    {"x_lang", textDefault("FRA")},
    {"affilogoQLT", numberDefault(1)},
    {"AffiProfil", numberDefault(1)},
    // Default colours per zoom multiplier.
    {"x_color_zm10", numberDefault(1)},
    {"x_color_zm20", numberDefault(2)},
    {"x_color_zm50", numberDefault(3)},
    {"x_color_zm100", numberDefault(4)},
    {"x_color_zm200", numberDefault(5)},
    {"x_color_zm500", numberDefault(6)},
    // External programs.
    {"Path_Win1", textDefault("C:\\WINNT\\EXPLORER.EXE")},
    {"Path_Win2", textDefault("C:\\WINNT\\SYSTEM32\\CALC.EXE")},
    {"Path_Win3", textDefault("C:\\PROGRAM FILES\\WINDOWS NT\\ACCESSOIRES\\WORDPAD.EXE")},
    {"Path_Win4", textDefault("C:\\WINNT\\NOTEPAD.EXE")},
    {"Path_Win6", textDefault("C:\\PROGRAM FILES\\ADOBE\\ACROBAT\\READER.EXE")},
    {"Path_Win5", noDefault()}, // a personal program: stays empty
};

// The two section names differ only in letter case and are not interchangeable: the first is the
// one SwitchLanguage uses to address slots in the store. The table goes in whole, so a row added
// to kCatalog needs no change here.
constexpr ModuleInfo kModule{"Var_gene", "Var_Gene", "VAR_GENE.LSP", kCatalog};

} // namespace

// Each call returns the same constant object, which lives as long as the program, so a caller may
// keep the reference.
const ModuleInfo& module() {
    return kModule;
}

// Has no logic for single keys: defaults and order come from the catalog, so a new variable is
// added as a row there and not as code here.
void LoadVarGene(VariableStore& store) {
    loadModuleVariables(store, module());
}

} // namespace zarvel::general
