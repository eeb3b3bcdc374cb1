/*
 * Sets out the Fi-ripa editor as constant tables: which control shows each variable, how its value
 * is loaded, and which LISP line saves it. The field rows come first in importance, as the
 * catalog, rules, load steps and places are computed from them. The legends, groups, load order
 * and save rows are kept by hand and refer to the same names. The store is filled from var.ini
 * through module(), while CRipaForm works from editor(), whose descriptor also points to the
 * module. The arrow and connector options come from the tables shared with the precast editor.
 */
#include "modules/ripa/tables.h"

#include "modules/ripa/catalog.h"

#include "core/fields.h"
#include "core/pages/arrow_pickers.h"

namespace zarvel::ripa {
namespace {

// ---- legends ---------------------------------------------------------------------------

// clang-format off
constexpr LegendBinding kCaptions[] = {
    {"Command1",  520},
    {"cmdAbout",  713},
    {"CmdCancel", 300},
    {"CRipaForm", 714},
};

// CRipaForm adds its pages in this same order: general, arrow, connector, bar mark. Moving a title
// alone would put it over the wrong page.
constexpr const char* kTitles[] = {
    ZARVEL_TR_NOOP("CRipaForm", "Général"),
    ZARVEL_TR_NOOP("CRipaForm", "Flèche"),
    ZARVEL_TR_NOOP("CRipaForm", "Raccord"),
    ZARVEL_TR_NOOP("CRipaForm", "Pastille"),
};
// One number per title, paired by position: "Raccord" goes with 808.
constexpr int kTitleLegends[] = {715, 387, 808, 809};

// Label1 is the heading of the block picker. Its legend is bound only here, because the row of
// bloc_ty_ri in kFields has legend 0 and no caption. CRipaForm::buildGeneralTab creates both
// labels under these names.
constexpr LegendBinding kTab0[] = {
    {"Label1",   1430},
    {"Label4_1", 861},
};
// Frame1 and Label4_0 repeat the legends that kFields gives to xr_typ_fl and xr_color_fl; the
// other two controls have no field row.
constexpr LegendBinding kTab1[] = {
    {"Frame1",    831},
    {"Frame7_0",  321},
    {"Label11_2", 722},
    {"Label4_0",  861},
};
// Label4_3 shares legend 861 with Label4_0 and Label4_1, so the three colour labels read alike and
// only the names given in kFields tell the boxes apart.
constexpr LegendBinding kTab2[] = {
    {"Frame2",    828},
    {"Frame7_1",  321},
    {"Label11_0", 722},
    {"Label4_3",  861},
};
// 367 and 862 are also the legends of lst_comm_r and fact_ins_past_r in kFields. Commande1 and
// Commande2 are bound only here, as they hold no variable.
constexpr LegendBinding kTab3[] = {
    {"Frame3",     367},
    {"Commande2",  671},
    {"Commande1",  838},
    {"Etiquette5", 862},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3};

// ---- pickers -------------------------------------------------------------------------------

// The block picker; the arrow and connector pickers, with their previews, are those of the
// pages the precast editor shares (core/pages/arrow_pickers.h).
constexpr OptionCode kBlocks[] = {{"RIPAD", "Image1"}, {"RIPAA", "Image2"}};

// ---- groups and load -------------------------------------------------------------------------

constexpr std::string_view kBlockImages[] = {"Image1", "Image2"};
// No group names a control chosen in the design: the load steps of bloc_ty_ri, xr_typ_fl and
// xr_typ_ra make the choice. The images are numbered across the whole window, with 1 and 2 for the
// block, 3 to 8 for the arrow and 9 to 11 for the connector in kSave, so a new one must not reuse
// a number.
constexpr ControlGroup kGroups[] = {
    {ControlKind::Picker, kBlockImages},
    {ControlKind::Picker, pages::kArrowImages},
    {ControlKind::Picker, pages::kConnectorImages},
};

// ---- fields -------------------------------------------------------------------------------

// The fields, in the order the module reads its keys from var.ini. The load runs in the
// order of kLoadOrder. The arrow's four size boxes stand on its preview, without a caption.
using R = FieldRule;
// Three boxes have the caption "No de couleur", so named() gives each a name that says what it
// colours. The caption is still used on its own: CRipaForm reads that of xr_color_bl for the label
// beside Text9. The block's row gives Image1 as its control, although the choice lies between
// Image1 and Image2.
constexpr FieldRow kFields[] = {
//   key                default              control      tab legend caption                                              rule            load
    {"fact_ins_past_r", numberDefault(1),    "Text8",     3,  862,   ZARVEL_TR_NOOP("CRipaForm", "Facteur d'insertion"), R::Number,      load::text()},
    {"xr_typ_fl",       numberDefault(6),    "Frame1",    1,  831,   ZARVEL_TR_NOOP("CRipaForm", "Type de flèche"),      R::None,        load::picker(pages::kArrowOptions, pages::kArrowPreview)},
    named({"xr_lg_fl",        numberDefault(3.5),  "Text4",     1,  0,     "",                                                  R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Longueur de la flèche"), "zarvel::ui"),
    named({"xr_la_fl",        numberDefault(1.2),  "Text2",     1,  0,     "",                                                  R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la flèche"), "zarvel::ui"),
    named({"xr_la_bfl",       numberDefault(6),    "Text3",     1,  0,     "",                                                  R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la marque"), "zarvel::ui"),
    named({"xr_ep_bfl",       numberDefault(0),    "Text1",     1,  0,     "",                                                  R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Epaisseur de la marque"), "zarvel::ui"),
    named({"xr_color_fl",     numberDefault(2),    "Text5",     1,  861,   ZARVEL_TR_NOOP("CRipaForm", "No de couleur"),       R::PlainNumber, load::text()}, ZARVEL_TR_NOOP("CRipaForm", "No de couleur de la flèche")),
    named({"xr_color_bl",     numberDefault(2),    "Text9",     0,  861,   ZARVEL_TR_NOOP("CRipaForm", "No de couleur"),       R::PlainNumber, load::text()}, ZARVEL_TR_NOOP("CRipaForm", "No de couleur du bloc")),
    {"xr_typ_ra",       numberDefault(2),    "Frame2",    2,  828,   ZARVEL_TR_NOOP("CRipaForm", "Type de raccord"),     R::None,        load::picker(pages::kConnectorOptions, pages::kConnectorPreview)},
    named({"xr_color_ra",     numberDefault(7),    "Text7",     2,  861,   ZARVEL_TR_NOOP("CRipaForm", "No de couleur"),       R::PlainNumber, load::text()}, ZARVEL_TR_NOOP("CRipaForm", "No de couleur du raccord")),
    named({"xr_la_ra",        numberDefault(2),    "Text6",     2,  0,     "",                                                  R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur du raccord"), "zarvel::ui"),
    // Empty shows the starter block ("RIPAA"): the slab block only for "RIPAD" exactly.
    {"bloc_ty_ri",      noDefault(),         "Image1",    0,  0,     "",                                                  R::None,        load::choose(Compare::Text, kBlocks, "Image2")},
    {"lst_comm_r",      textDefault("Attentes;B. dalle;B. radier;Voir A-A;Extérieur"),
                                             "LstModif1", 3,  367,   ZARVEL_TR_NOOP("CRipaForm", "Commentaire"),         R::None,        load::split()},
};
// The same 13 keys as kFields in another sequence; a field added there needs its key here. The
// nine text boxes load first, then the three pickers, then the comment list.
constexpr std::string_view kLoadOrder[] = {
    "xr_ep_bfl",       "xr_la_fl",    "xr_la_bfl",  "xr_lg_fl",  "xr_color_fl", "xr_la_ra", "xr_color_ra",
    "fact_ins_past_r", "xr_color_bl", "bloc_ty_ri", "xr_typ_fl", "xr_typ_ra",   "lst_comm_r",
};

// The default travels with the key: an empty xr_lg_fl reads as 3.5, while bloc_ty_ri has none and
// stays empty, which the editor then shows as the starter block.
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
// The colour boxes carry PlainNumber and the sizes and insertion factor Number; both are set in
// the rule column of kFields.
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
// The first step is that of xr_ep_bfl, the sixth row of kFields, because the sequence follows
// kLoadOrder.
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
// Takes tab and legend from the field rows: fact_ins_past_r gives "Text8" on tab 3 with legend
// 862.
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);

// ---- save ------------------------------------------------------------------------------------

using K = LineKind;
// An empty first column marks a row that depends on no option. The rows of bloc_ty_ri, xr_typ_fl
// and xr_typ_ra name an image instead, and the one chosen decides the line: Image2 saves "RIPAA",
// Image10 saves xr_typ_ra as 2. The codes for the block must match those of kBlocks, or a saved
// block would not be found again at the next load.
constexpr SaveRow kSave[] = {
    {"Image1",  K::Quoted,   "(setq bloc_ty_ri ",      {},      ") ;Style de Fi-ripa - bloc dalle",                "bloc_ty_ri", "RIPAD"},
    {"Image2",  K::Quoted,   "(setq bloc_ty_ri ",      {},      ") ;Style de Fi-ripa - bloc attente",              "bloc_ty_ri", "RIPAA"},
    {"",        K::Composed, "(setq fact_ins_past_r ", "Text8", ") ;Facteur d'insertion du bloc de la pastille",   "fact_ins_past_r"},
    {"Image3",  K::Fixed,    "(setq xr_typ_fl 1) ;Style de la fléche des champ - < ouverte avec marque", {}, {}, "xr_typ_fl", "1"},
    {"Image4",  K::Fixed,    "(setq xr_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque",  {}, {}, "xr_typ_fl", "2"},
    {"Image5",  K::Fixed,    "(setq xr_typ_fl 3) ;Style de la fléche des champ - < pleine avec marque",  {}, {}, "xr_typ_fl", "3"},
    {"Image6",  K::Fixed,    "(setq xr_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque", {}, {}, "xr_typ_fl", "4"},
    {"Image7",  K::Fixed,    "(setq xr_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque",  {}, {}, "xr_typ_fl", "5"},
    {"Image8",  K::Fixed,    "(setq xr_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque",  {}, {}, "xr_typ_fl", "6"},
    {"",        K::Composed, "(setq xr_lg_fl ",        "Text4", ") ;Longueur de la fléche",                        "xr_lg_fl"},
    {"",        K::Composed, "(setq xr_la_fl ",        "Text2", ") ;Largeur de la fléche",                         "xr_la_fl"},
    {"",        K::Composed, "(setq xr_la_bfl ",       "Text3", ") ;Largeur de la marque fléche",                  "xr_la_bfl"},
    {"",        K::Composed, "(setq xr_ep_bfl ",       "Text1", ") ;Epaisseur de la marque fléche",                "xr_ep_bfl"},
    {"",        K::Composed, "(setq xr_color_fl ",     "Text5", ") ;Couleur de la fléche",                         "xr_color_fl"},
    {"",        K::Composed, "(setq xr_color_bl ",     "Text9", ") ;Couleur du bloc",                              "xr_color_bl"},
    {"Image9",  K::Fixed,    "(setq xr_typ_ra 1) ;Style de raccord de la sortie des pastilles - croix",      {}, {}, "xr_typ_ra", "1"},
    {"Image10", K::Fixed,    "(setq xr_typ_ra 2) ;Style de raccord de la sortie des pastilles - rond vide",  {}, {}, "xr_typ_ra", "2"},
    {"Image11", K::Fixed,    "(setq xr_typ_ra 3) ;Style de raccord de la sortie des pastilles - rond plein", {}, {}, "xr_typ_ra", "3"},
    {"",        K::Composed, "(setq xr_color_ra ",     "Text7", ") ;Couleur du raccord de la sortie des pastilles", "xr_color_ra"},
    {"",        K::Composed, "(setq xr_la_ra ",        "Text6", ") ;Largeur du raccord de la sortie des pastilles", "xr_la_ra"},
    // The comment list after its comment line; an empty list is saved as "Aucun".
    {"",        K::Comment,  ";Liste des commantaires proposés"},
    {"",        K::List,     "lst_comm_r",             "LstModif1", {},                                            "lst_comm_r"},
};
// clang-format on

} // namespace

// CRipaForm builds its block picker from this list, then looks up each image by the control name
// given here to lay it out. BlockStylePicker draws the bars standing up for the code "RIPAA" and
// lying flat for another code.
const std::span<const OptionCode> kBlockOptions = kBlocks;

const ModuleInfo& module() {
    // A function static, so its address holds for the whole run and editor() can keep a pointer to
    // it.
    static constexpr ModuleInfo kModule{"Var_ripa", "Var_Ripa", "VAR_RIPA.LSP", kCatalog};
    return kModule;
}

// Works on the store alone: no control is touched, and the window shows the values only when the
// form runs its own load.
void LoadVarRipa(VariableStore& store) {
    loadModuleVariables(store, module());
}

// CRipaForm keeps the address of this descriptor in its definition and asks for its fields again
// when it sets captions, so each call must return the same object.
const EditorDescriptor& editor() {
    // The designated initialisers must stay in the order in which the members are declared, as
    // C++20 requires. The first call builds the descriptor, and later calls reuse it.
    static const EditorDescriptor kEditor({
        .keyword = "VRipa",
        .form = FormId::Ripa,
        .formName = "CRipaForm",
        .chooserButton = "Command1",
        .chooserEntry = "CmdChoixRipa",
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

} // namespace zarvel::ripa
