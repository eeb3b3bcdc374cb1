/*
 * Describes the precast editor as constant tables that tie each key of var.ini to a control of the
 * window, a default, a load step and the LISP line that saves it. kFields is the source: the
 * catalog, the rules, the load steps and the places are derived from it at compile time. The
 * legends, option groups, load order and save rows are written by hand and point to the same
 * controls and keys by name, so a renamed key or control has to change in each of them.
 * LoadVarPrefa needs the catalog alone, through module(); editor() gathers all the tables into one
 * descriptor.
 */
#include "modules/prefa/tables.h"

#include "modules/prefa/catalog.h"

#include "core/fields.h"
#include "core/pages/arrow_pickers.h"

namespace zarvel::prefa {
namespace {

// ---- legends ---------------------------------------------------------------------------

// clang-format off
constexpr LegendBinding kCaptions[] = {
    {"Command1",  520},
    {"cmdAbout",  713},
    {"CmdCancel", 300},
};

// The position in this list is the tab number used in kFields and the order of kTabs: "Text8",
// with tab 3, stands on "Pastille".
constexpr const char* kTitles[] = {ZARVEL_TR_NOOP("CPrefaForm", "Général"), ZARVEL_TR_NOOP("CPrefaForm", "Flèche"),
                                   ZARVEL_TR_NOOP("CPrefaForm", "Raccord"), ZARVEL_TR_NOOP("CPrefaForm", "Pastille")};
// Matched to kTitles by position: "Flèche" goes with 387 and "Pastille" with 809. A tab added or
// moved needs the same change here, in kTabs and in the tab column of kFields.
constexpr int kTitleLegends[]   = {715, 387, 808, 809};

// 1954, 1953 and 656 stand again in the legend column of kFields, for the make, the block colour
// and the layer name; change both together. The three options are bound only here, since they are
// choices of one field and have no row of their own.
constexpr LegendBinding kTab0[] = {
    {"Frame4",  1954},
    {"Option2", 1972},
    {"Option3", 1973},
    {"Option4", 1974},
    {"Label2",  1953},
    {"Label3",  656},
};
// The four size boxes of this tab have legend 0 and an empty caption in kFields, so no label of
// theirs is bound here.
constexpr LegendBinding kTab1[] = {
    {"Frame7_0",  321},
    {"Label11_2", 722},
    {"Frame1",    831},
    {"Label4_0",  861},
};
// Repeats the numbers 321, 722 and 861 of the arrow tab on other controls; only the legend of the
// type frame differs, 828 instead of 831.
constexpr LegendBinding kTab2[] = {
    {"Frame7_1",  321},
    {"Label11_0", 722},
    {"Frame2",    828},
    {"Label4_3",  861},
};
// Frame3, Etiquette5 and Cadre3 carry the legends of the comment list, the insertion factor and
// the orientation in kFields. The last three rows have no counterpart in the Fi-ripa tables, which
// hold no orientation.
constexpr LegendBinding kTab3[] = {
    {"Frame3",     367},
    {"Commande2",  671},
    {"Commande1",  838},
    {"Etiquette5", 862},
    {"Cadre3",     295},
    {"Label9",     854},
    {"Label10",    853},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3};

// clang-format off
// ---- groups and load -------------------------------------------------------------------------

constexpr OptionCode kMakes[]        = {{"EGCOTEC", "Option2"}, {"EBEA", "Option3"}, {"COMAX", "Option4"}};
// Compared as numbers, where the makes are compared as text. An empty value takes the default 0
// and shows Image16; a stored 2 matches neither code and shows Image17, the fallback named in the
// field row.
constexpr OptionCode kOrientations[] = {{"0", "Image16"}, {"1", "Image17"}};

// EGCOTEC is chosen in the design: a make that is none of the three (the default
// "FIRIPA" among them) leaves it chosen, and OK then stores "EGCOTEC".
constexpr std::string_view kMakeButtons[]       = {"Option2", "Option3", "Option4"};
// The controls of kOrientations once more, by name alone, as a group takes them. An orientation
// added there is needed here and in kSave too.
constexpr std::string_view kOrientationImages[] = {"Image16", "Image17"};
// Only the makes name a control chosen in the design. The pickers get their choice from the load
// steps of choi_mod_num_f, xf_typ_fl and xf_typ_ra.
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kMakeButtons, "Option2"},
    {ControlKind::Picker, kOrientationImages},
    {ControlKind::Picker, pages::kArrowImages},
    {ControlKind::Picker, pages::kConnectorImages},
};

// ---- fields ---------------------------------------------------------------------------------

// The fields, in the order the module reads its keys from var.ini. The load runs in the
// order of kLoadOrder. The block colour goes back to 1 when emptied, although a missing
// key loads as 2; an empty layer name loads as "Prefa_". None of the makes offered is the
// default "FIRIPA": the editor then shows EGCOTEC. The arrow and connector pickers are those
// of the pages the Fi-ripa editor shares (core/pages/arrow_pickers.h).
using R = FieldRule;
// A field is wrapped in named() where its caption is empty or does not tell it apart: Text5 and
// Text7 both read "No de couleur", so their names add "Flèche" and "Raccord". The names of the
// size boxes use the context "zarvel::ui", as the Fi-ripa table does, so both editors share the
// same texts.
constexpr FieldRow kFields[] = {
//       key                default                    control      tab legend caption                                             rule             load
        {"ch_prefa",        textDefault("FIRIPA"),     "Frame4",    0,  1954,  ZARVEL_TR_NOOP("CPrefaForm", "Marques"),              R::None,        load::choose(Compare::Text, kMakes)},
        {"choi_mod_num_f",  numberDefault(0),          "Cadre3",    3,  295,   ZARVEL_TR_NOOP("CPrefaForm", "Orientation"),          R::None,        load::choose(Compare::Number, kOrientations, "Image17")},
        {"fact_ins_past_f", numberDefault(1),          "Text8",     3,  862,   ZARVEL_TR_NOOP("CPrefaForm", "Facteur d'insertion"),  R::Number,      load::text()},
        {"xf_typ_fl",       numberDefault(6),          "Frame1",    1,  831,   ZARVEL_TR_NOOP("CPrefaForm", "Type de flèche"),       R::None,        load::picker(pages::kArrowOptions, pages::kArrowPreview)},
        named({"xf_lg_fl",        numberDefault(3.5),        "Text4",     1,  0,     "",                                                    R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Longueur de la flèche"), "zarvel::ui"),
        named({"xf_la_fl",        numberDefault(1.2),        "Text2",     1,  0,     "",                                                    R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la flèche"), "zarvel::ui"),
        named({"xf_la_bfl",       numberDefault(6),          "Text3",     1,  0,     "",                                                    R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la marque"), "zarvel::ui"),
        named({"xf_ep_bfl",       numberDefault(0),          "Text1",     1,  0,     "",                                                    R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Epaisseur de la marque"), "zarvel::ui"),
        named({"xf_color_fl",     numberDefault(2),          "Text5",     1,  861,   ZARVEL_TR_NOOP("CPrefaForm", "No de couleur"),        R::PlainNumber, load::text()}, ZARVEL_TR_NOOP("CPrefaForm", "Flèche - No de couleur")),
        withBoxDefault(
        {"xf_color_bl",     numberDefault(2),          "Text9",     0,  1953,  ZARVEL_TR_NOOP("CPrefaForm", "Couleur du bloc"),      R::Number,      load::text()},
                        numberDefault(1)),
        {"xf_typ_ra",       numberDefault(2),          "Frame2",    2,  828,   ZARVEL_TR_NOOP("CPrefaForm", "Type de raccord"),      R::None,        load::picker(pages::kConnectorOptions, pages::kConnectorPreview)},
        named({"xf_color_ra",     numberDefault(7),          "Text7",     2,  861,   ZARVEL_TR_NOOP("CPrefaForm", "No de couleur"),        R::PlainNumber, load::text()}, ZARVEL_TR_NOOP("CPrefaForm", "Raccord - No de couleur")),
        named({"xf_la_ra",        numberDefault(2),          "Text6",     2,  0,     "",                                                    R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur du raccord"), "zarvel::ui"),
        {"lst_comm_f",      textDefault("Attentes;B. dalle;B. radier;Voir A-A;Extérieur"),
                                                       "LstModif1", 3,  367,   ZARVEL_TR_NOOP("CPrefaForm", "Commentaire"),          R::None,        load::split()},
        {"xf_lay_prefa",    textDefault("Prefa_"),     "Text10",    0,  656,   ZARVEL_TR_NOOP("CPrefaForm", "Nom du plan"),          R::EmptyText,   load::text()},
};
// Holds the same 15 keys as kFields, so a new field needs its key here as well. After the make
// come the text boxes, then the orientation, the two pickers and the comment list; the arrow's
// sizes are thus in their boxes before the step of xf_typ_fl, which also names the arrow preview.
constexpr std::string_view kLoadOrder[] = {
    "ch_prefa",   "xf_ep_bfl",    "xf_la_fl",  "xf_la_bfl",      "xf_lg_fl",  "xf_color_fl",  "xf_la_ra",   "xf_color_ra",
    "fact_ins_past_f", "xf_color_bl", "xf_lay_prefa", "choi_mod_num_f", "xf_typ_fl", "xf_typ_ra", "lst_comm_f",
};

// catalogSize works out the length at compile time and passes it as a template argument, so a row
// added to kFields needs no count changed by hand. The result reaches the loader through module().
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
// Comes from the rule column, so a box's rule is changed in kFields and not here.
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
// Takes the steps from kFields but their sequence from kLoadOrder: xf_ep_bfl is the eighth field
// row, yet the second to load.
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
// Built from the key, control, tab, legend and caption columns: xf_lay_prefa gives "Text10" on tab
// 0 with legend 656.
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);

// ---- save ------------------------------------------------------------------------------------

using K = LineKind;
// Rows that share a key are alternatives, told apart by the option in the first column: with
// Option3 chosen, ch_prefa is saved as "EBEA". A Fixed row holds its value twice, in the LISP text
// and in the last column, and the two must agree. A Composed row puts the box's text between its
// two parts: 3.5 in Text4 gives "(setq xf_lg_fl 3.5) ;Longueur de la fléche".
constexpr SaveRow kSave[] = {
    {"Option2", K::Quoted,   "(setq ch_prefa ",        {},       ") ;Utilise la marque EGCOTEC",                 "ch_prefa", "EGCOTEC"},
    {"Option3", K::Quoted,   "(setq ch_prefa ",        {},       ") ;Utilise la marque EBEA",                    "ch_prefa", "EBEA"},
    {"Option4", K::Quoted,   "(setq ch_prefa ",        {},       ") ;Utilise la marque COMAX",                   "ch_prefa", "COMAX"},
    {"Image16", K::Fixed,    "(setq choi_mod_num_f 0) ;Orientation du numéro de la pastille - Normale",   {}, {}, "choi_mod_num_f", "0"},
    {"Image17", K::Fixed,    "(setq choi_mod_num_f 1) ;Orientation du numéro de la pastille - Verticale", {}, {}, "choi_mod_num_f", "1"},
    {"",        K::Composed, "(setq fact_ins_past_f ", "Text8",  ") ;Facteur d'insertion du bloc de la pastille", "fact_ins_past_f"},
    {"Image3",  K::Fixed,    "(setq xf_typ_fl 1) ;Style de la fléche des champ - < ouverte avec marque", {}, {}, "xf_typ_fl", "1"},
    {"Image4",  K::Fixed,    "(setq xf_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque",  {}, {}, "xf_typ_fl", "2"},
    {"Image5",  K::Fixed,    "(setq xf_typ_fl 3) ;Style de la fléche des champ - < pleine avec marque",  {}, {}, "xf_typ_fl", "3"},
    {"Image6",  K::Fixed,    "(setq xf_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque", {}, {}, "xf_typ_fl", "4"},
    {"Image7",  K::Fixed,    "(setq xf_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque",  {}, {}, "xf_typ_fl", "5"},
    {"Image8",  K::Fixed,    "(setq xf_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque",  {}, {}, "xf_typ_fl", "6"},
    {"",        K::Composed, "(setq xf_lg_fl ",        "Text4",  ") ;Longueur de la fléche",                     "xf_lg_fl"},
    {"",        K::Composed, "(setq xf_la_fl ",        "Text2",  ") ;Largeur de la fléche",                      "xf_la_fl"},
    {"",        K::Composed, "(setq xf_la_bfl ",       "Text3",  ") ;Largeur de la marque fléche",               "xf_la_bfl"},
    {"",        K::Composed, "(setq xf_ep_bfl ",       "Text1",  ") ;Epaisseur de la marque fléche",             "xf_ep_bfl"},
    {"",        K::Composed, "(setq xf_color_fl ",     "Text5",  ") ;Couleur de la fléche",                      "xf_color_fl"},
    {"",        K::Composed, "(setq xf_color_bl ",     "Text9",  ") ;Couleur du bloc",                           "xf_color_bl"},
    {"",        K::Quoted,   "(setq xf_lay_prefa ",    "Text10", ") ;Plan a utilisé pour la pose des préfabriqués", "xf_lay_prefa"},
    {"Image9",  K::Fixed,    "(setq xf_typ_ra 1) ;Style de raccord de la sortie des pastilles - croix",      {}, {}, "xf_typ_ra", "1"},
    {"Image10", K::Fixed,    "(setq xf_typ_ra 2) ;Style de raccord de la sortie des pastilles - rond vide",  {}, {}, "xf_typ_ra", "2"},
    {"Image11", K::Fixed,    "(setq xf_typ_ra 3) ;Style de raccord de la sortie des pastilles - rond plein", {}, {}, "xf_typ_ra", "3"},
    {"",        K::Composed, "(setq xf_color_ra ",     "Text7",  ") ;Couleur du raccord de la sortie des pastilles", "xf_color_ra"},
    {"",        K::Composed, "(setq xf_la_ra ",        "Text6",  ") ;Largeur du raccord de la sortie des pastilles", "xf_la_ra"},
    // The comment list after its comment line; an empty list is saved as "Aucun".
    {"",        K::Comment,  ";Liste des commantaires proposés"},
    {"",        K::List,     "lst_comm_f",             "LstModif1", {},                                         "lst_comm_f"},
};
// clang-format on

} // namespace

// The extern declaration in tables.h gives this constant external linkage; without it, a const at
// namespace scope would stay private to its source file. The span only views kMakes, which lives
// as long as the program.
const std::span<const OptionCode> kMakeOptions = kMakes;
// Views the same array that the load step of choi_mod_num_f uses, so the window and the load
// cannot disagree on the codes.
const std::span<const OptionCode> kOrientationOptions = kOrientations;

const ModuleInfo& module() {
    // The names are, in order, the section read, the section written and the LISP file. The two
    // section names differ in the case of one letter, so they are not interchangeable as strings.
    static constexpr ModuleInfo kModule{"Var_prefa", "Var_Prefa", "Var_prefa.lsp", kCatalog};
    return kModule;
}

// Uses only the keys and defaults of the catalog, so the variables can be loaded without a window
// and without building editor().
void LoadVarPrefa(VariableStore& store) {
    loadModuleVariables(store, module());
}

const EditorDescriptor& editor() {
    // Built on the first call, once even if threads race for it, and kept until the program ends.
    // Its pointer to module() stays valid because that object is a function static too. The tables
    // are compile-time constants, so the first call may come at any point of the start-up.
    static const EditorDescriptor kEditor({
        .keyword = "VPrefa",
        .form = FormId::Prefa,
        .formName = "CPrefaForm",
        .chooserButton = "Command1",
        .chooserEntry = "CmdChoixPrefa",
        .module = &module(),
        .fields = kFields,
        .groups = kGroups,
        .load = kLoad,
        .rules = kRules,
        .save = kSave,
        .places = kPlaces,
        .tabTitles = kTitles,
        .tabTitleLegends = kTitleLegends,
        .tabLegends = kTabs,
        .captionLegends = kCaptions,
    });
    return kEditor;
}

} // namespace zarvel::prefa
