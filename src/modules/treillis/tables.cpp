/*
 * Describes the welded-mesh settings as constant tables and hands them out as one module and one
 * editor. kFields is the centre: the catalog, the rules, the load steps and the places are all
 * derived from it. Loading turns stored values into chosen controls and text, and kRows describes
 * the way back, from controls to LISP lines. The tables refer to each other and to the window by
 * key and control name, so a name changed in one place has to change in the others and in the form
 * too.
 */
#include "modules/treillis/tables.h"

#include "modules/treillis/catalog.h"

#include "core/fields.h"

namespace zarvel::treillis {
namespace {

// The position here, 0 to 3, is the tab number used in kFields, and the form adds its pages in the
// same order.
constexpr const char* kTitles[] = {ZARVEL_TR_NOOP("CTreillisForm", "Pastille"), ZARVEL_TR_NOOP("CTreillisForm", "Recouvrement"),
                                   ZARVEL_TR_NOOP("CTreillisForm", "Marque"), ZARVEL_TR_NOOP("CTreillisForm", "Générale")};
// Runs parallel to kTitles: 968 at index 1 belongs to "Recouvrement". Reordering one array alone
// would give tabs the wrong legend.
constexpr int kTitleLegends[] = {809, 968, 388, 315};

// For a text box the legend goes to the label beside it: Etiquette5 carries 862 here, while
// kFields lists 862 against Text3. Both entries have to stay equal.
constexpr LegendBinding kTab0[] = {
    {"Cadre2", 457}, {"Label1_0", 854}, {"Label1_1", 853}, {"Etiquette5", 862}};
constexpr LegendBinding kTab1[] = {{"Etiquette1", 977}, {"Etiquette3", 978}};
// Covers all ten make buttons, including the eight that the form places in its off-window area and
// not on this tab.
constexpr LegendBinding kTab2[] = {{"Option8", 975},  {"Option1", 970},  {"Option2", 971}, {"Option10", 1971},
                                   {"Option7", 974},  {"Option9", 969},  {"Option6", 851}, {"Option5", 972},
                                   {"Option11", 975}, {"Option12", 2150}};
constexpr LegendBinding kTab3[] = {{"Frame1", 420}, {"Option4", 822}, {"Option3", 823}, {"Check1", 976}};
// Indexed by tab number, so the order must follow kTitles.
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3};

constexpr LegendBinding kCaptions[] = {
    {"Command1", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"CTreillisForm", 688}};

// clang-format off
// Two groups of make buttons: the eight off the window, and the two on tab "Marque".
constexpr std::string_view kHiddenMakes[] = {"Option2", "Option1", "Option5", "Option6",
                                             "Option7", "Option8", "Option9", "Option10"};
// Qt option buttons exclude one another only among those with the same parent, and the form gives
// these two another parent than the eight above. Checking one here therefore leaves the other
// group as it is.
constexpr std::string_view kShownMakes[]  = {"Option11", "Option12"};
constexpr std::string_view kLayers[]      = {"Option4", "Option3"};
constexpr std::string_view kTags[]        = {"Image1", "Image2"};
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kHiddenMakes},
    {ControlKind::Option, kShownMakes, "Option11"},
    {ControlKind::Option, kLayers},
    {ControlKind::Picker, kTags},
};

// Codes and button numbers do not run together: code 5 is Option8, while Option5 is code 2. kRows
// repeats the same pairs, and both must agree or a saved make would come back as another one.
constexpr OptionCode kArtec[] = {
    {"0", "Option2"}, {"1", "Option1"}, {"2", "Option5"},  {"3", "Option6"},  {"4", "Option7"},
    {"5", "Option8"}, {"6", "Option9"}, {"7", "Option10"}, {"8", "Option11"}, {"9", "Option12"},
};
// Codes are in capitals because the field compares with Compare::Upper, while the default and the
// saved values are written "Inf" and "Sup".
constexpr OptionCode kLayer[]  = {{"INF", "Option3"}, {"SUP", "Option4"}};
constexpr OptionCode kTag[]    = {{"0", "Image1"}, {"1", "Image2"}};

// The fields, in the order the module reads its keys from var.ini. The load runs in the
// order of kLoadOrder.
using R = FieldRule;
// The control column names the value's control, or one that stands for a whole group, as Option11
// does for ch_artec. The form fetches its captions from here by key.
constexpr FieldRow kFields[] = {
//   key               default              control     tab        legend caption                                                   rule       load
    {"layere",         textDefault("Inf"),  "Frame1",   3,         420,   ZARVEL_TR_NOOP("CTreillisForm", "Nappe"),                R::None,   load::choose(Compare::Upper, kLayer, "Option4")},
    {"ch_artec",       textDefault("5"),    "Option11", 2,         0,     "",                                                       R::None,   load::choose(Compare::Upper, kArtec)},
    {"choi_mod_tnum",  numberDefault(0),    "Cadre2",   0,         457,   ZARVEL_TR_NOOP("CTreillisForm", "Orientation"),          R::None,   load::choose(Compare::Number, kTag, "Image2")},
    {"rec_min_trans",  numberDefault(30),   "Text1",    1,         977,   ZARVEL_TR_NOOP("CTreillisForm", "Transversal [cm]"),     R::Number, load::text()},
    {"rec_min_long",   numberDefault(50),   "Text2",    1,         978,   ZARVEL_TR_NOOP("CTreillisForm", "Longitudinal [cm]"),    R::Number, load::text()},
    {"fact_ins_tpast", numberDefault(1),    "Text3",    0,         862,   ZARVEL_TR_NOOP("CTreillisForm", "Facteur d'insertion"),  R::Number, load::text()},
    {"cotat_tr",       numberDefault(1),    "Check1",   3,         976,   ZARVEL_TR_NOOP("CTreillisForm", "Cotation entre plaques lors de la pose par champ"), R::None,   load::check()},
};
// Each key must be one of kFields. A field added there with a load step needs its key here as
// well, since the size of kLoad is counted from kFields and its order is taken from this list.
constexpr std::string_view kLoadOrder[] = {"ch_artec", "layere", "cotat_tr", "choi_mod_tnum",
                                           "rec_min_trans", "rec_min_long", "fact_ins_tpast"};

// An array's size must be a constant, so each count is computed from kFields at compile time and
// passed as a template argument. A new row resizes the derived tables by itself.
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);

// clang-format on

using K = LineKind;
// A Fixed row holds its whole line and repeats the value in its last column, so both must change
// together. A Composed row is put around a box's text: with 30 in Text1 it reads "(setq
// rec_min_trans 30) ;Recouvrement...". The name in front is the control the row depends on, and
// "!Check1" is the counterpart for the unchecked box, so cotat_tr has a line in either state.
constexpr SaveRow kRows[] = {
    {"Image1",
     K::Fixed,
     "(setq choi_mod_tnum 0) ;Orientation du numéro de la pastille - Normale",
     {},
     {},
     "choi_mod_tnum",
     "0"},
    {"Image2",
     K::Fixed,
     "(setq choi_mod_tnum 1) ;Orientation du numéro de la pastille - Horizontale",
     {},
     {},
     "choi_mod_tnum",
     "1"},
    {"", K::Composed, "(setq rec_min_trans ", "Text1",
     ") ;Recouvrement minimum entre plaques transversalement", "rec_min_trans"},
    {"", K::Composed, "(setq rec_min_long ", "Text2",
     ") ;Recouvrement minimum entre plaques longitudinalement", "rec_min_long"},
    {"", K::Composed, "(setq fact_ins_tpast ", "Text3", ") ;Facteur d'insertion du bloc de la pastille",
     "fact_ins_tpast"},
    {"Option1", K::Fixed, "(setq ch_artec 1) ;Utilise le type Artec plus", {}, {}, "ch_artec", "1"},
    {"Option8", K::Fixed, "(setq ch_artec 5) ;Utilise le type Artec 500", {}, {}, "ch_artec", "5"},
    {"Option9", K::Fixed, "(setq ch_artec 6) ;Utilise le type Topar-M", {}, {}, "ch_artec", "6"},
    {"Option2", K::Fixed, "(setq ch_artec 0) ;Utilise le type Artec standard", {}, {}, "ch_artec", "0"},
    {"Option10", K::Fixed, "(setq ch_artec 7) ;Utilise le type ATM", {}, {}, "ch_artec", "7"},
    {"Option5", K::Fixed, "(setq ch_artec 2) ;Utilise le type Forwa", {}, {}, "ch_artec", "2"},
    {"Option6", K::Fixed, "(setq ch_artec 3) ;Utilise le type Bimatte", {}, {}, "ch_artec", "3"},
    {"Option7", K::Fixed, "(setq ch_artec 4) ;Utilise le type Static", {}, {}, "ch_artec", "4"},
    {"Option11", K::Fixed, "(setq ch_artec 8) ;Utilise le type Artec 500", {}, {}, "ch_artec", "8"},
    {"Option12", K::Fixed, "(setq ch_artec 9) ;Utilise les anciennes versions", {}, {}, "ch_artec", "9"},
    {"Option3",
     K::Quoted,
     "(setq layere ",
     {},
     ") ;Nappe de treillis choisie pour le pose des plaques",
     "layere",
     "Inf"},
    {"Option4",
     K::Quoted,
     "(setq layere ",
     {},
     ") ;Nappe de treillis choisie pour le pose des plaques",
     "layere",
     "Sup"},
    {"Check1", K::Fixed, "(setq cotat_tr 1) ;Cotation entre plaque - Active", {}, {}, "cotat_tr", "1"},
    {"!Check1", K::Fixed, "(setq cotat_tr 0) ;Cotation entre plaque - Inactive", {}, {}, "cotat_tr", "0"},
};

} // namespace

const ModuleInfo& module() {
    // Static, because editor() stores the address of this object.
    static constexpr ModuleInfo kModule{"Var_treil", "Var_Treil", "VAR_TREI.LSP", kCatalog};
    return kModule;
}

void LoadVarTreil(VariableStore& store) {
    loadModuleVariables(store, module());
}

const EditorDescriptor& editor() {
    // Built on the first call and shared afterwards. The arrays it refers to stand at namespace
    // level and so live as long as the program.
    static const EditorDescriptor kEditor({
        .keyword = "VTreil",
        .form = FormId::Treillis,
        .formName = "CTreillisForm",
        .chooserButton = "Command1",
        .chooserEntry = "CmdChoixTreil",
        .module = &module(),
        .fields = kFields,
        .groups = kGroups,
        .load = kLoad,
        .rules = kRules,
        .save = kRows,
        .places = kPlaces,
        .tabTitles = kTitles,
        .tabTitleLegends = kTitleLegends,
        .tabLegends = kTabs,
        .captionLegends = kCaptions,
    });
    return kEditor;
}

} // namespace zarvel::treillis
