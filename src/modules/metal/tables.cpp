#include "modules/metal/tables.h"

#include "modules/metal/catalog.h"

#include "core/fields.h"

namespace zarvel::metal {
namespace {

// Titles, title legends and the entries of kTabs go together by position, one of each per tab:
// "Général" has legend 715 and the controls of kTab0. A second tab needs an entry in all three.
constexpr const char* kTitles[] = {ZARVEL_TR_NOOP("CMetalForm", "Général")};
constexpr int kTitleLegends[] = {715};

constexpr LegendBinding kTab0[] = {
    {"Label1_1", 1924}, {"Label1_0", 717}, {"Label1_2", 1421}, {"Label1_3", 1420},
    // The line-type column keeps its design caption: the legend its load once put there (785)
    // is the colour caption's, a "Couleur" above "Continu", "Axes", "Caché".
    {"Frame1_1", 1419}, {"Frame1_0", 1047}, {"Check1", 1418},
};
// The inner spans only point at the arrays, which have static storage and so outlive every user of
// the table.
constexpr std::span<const LegendBinding> kTabs[] = {kTab0};

// A box of the grid: a field whose caption is its row's (legend and caption) with its
// column's after it.
constexpr FieldRow gridBox(std::string_view key, DefaultValue def, std::string_view control, int legend,
                           const char* caption, FieldRule rule, int columnLegend, const char* columnCaption) {
    // The tab is fixed at 0 and the load at plain text, so this helper suits only text boxes of
    // the first tab. For "xm_co_axes" the row part is 717 "Axes" and the column part 1419
    // "Couleur".
    FieldRow row{key, def, control, 0, legend, caption, rule, load::text()};
    // The column members are set on a local copy after the common ones. The function is constexpr,
    // so kFields is still complete at compile time.
    row.columnLegend = columnLegend;
    row.columnCaption = columnCaption;
    return row;
}

// A single-layer drawing does not use the layer names of the axis and the edges.
constexpr std::string_view kLayerBoxes[] = {"Text2", "Text3", "Text4"};

// The fields, in the order the module reads its keys from var.ini: the layer kind, then
// layer, colour and line type of the section, the axis, the visible and the hidden edges.
// The load runs in the order of kLoadOrder: the check box, then the grid column by column.
using R = FieldRule;
// clang-format off
constexpr FieldRow kFields[] = {
    {"xm_typ_layer", numberDefault(1), "Check1", 0, 1418,
     ZARVEL_TR_NOOP("CMetalForm", "Forcer les couleurs de la couche profilé"), R::None, load::check(kLayerBoxes)},
//           key            default                      box       row legend and caption                             rule            column legend and caption
    gridBox("xm_lay_metal", textDefault("Metal_coupe"), "Text1",  1924, ZARVEL_TR_NOOP("CMetalForm", "Profilé"),     R::EmptyText,   1047, ZARVEL_TR_NOOP("CMetalForm", "Couche")),
    gridBox("xm_co_metal",  numberDefault(6),           "Text5",  1924, ZARVEL_TR_NOOP("CMetalForm", "Profilé"),     R::PlainNumber, 1419, ZARVEL_TR_NOOP("CMetalForm", "Couleur")),
    gridBox("xm_tl_metal",  textDefault("Continuous"),  "Text9",  1924, ZARVEL_TR_NOOP("CMetalForm", "Profilé"),     R::EmptyText,   0,    ZARVEL_TR_NOOP("CMetalForm", "Type ligne")),
    gridBox("xm_lay_axes",  textDefault("Metal_axes"),  "Text2",  717,  ZARVEL_TR_NOOP("CMetalForm", "Axes"),        R::EmptyText,   1047, ZARVEL_TR_NOOP("CMetalForm", "Couche")),
    gridBox("xm_co_axes",   numberDefault(1),           "Text6",  717,  ZARVEL_TR_NOOP("CMetalForm", "Axes"),        R::PlainNumber, 1419, ZARVEL_TR_NOOP("CMetalForm", "Couleur")),
    gridBox("xm_tl_axes",   textDefault("Axes"),        "Text10", 717,  ZARVEL_TR_NOOP("CMetalForm", "Axes"),        R::EmptyText,   0,    ZARVEL_TR_NOOP("CMetalForm", "Type ligne")),
    gridBox("xm_lay_vu",    textDefault("Metal_vu"),    "Text3",  1421, ZARVEL_TR_NOOP("CMetalForm", "Trait vu"),    R::EmptyText,   1047, ZARVEL_TR_NOOP("CMetalForm", "Couche")),
    gridBox("xm_co_vu",     numberDefault(3),           "Text7",  1421, ZARVEL_TR_NOOP("CMetalForm", "Trait vu"),    R::PlainNumber, 1419, ZARVEL_TR_NOOP("CMetalForm", "Couleur")),
    gridBox("xm_tl_vu",     textDefault("Continuous"),  "Text11", 1421, ZARVEL_TR_NOOP("CMetalForm", "Trait vu"),    R::EmptyText,   0,    ZARVEL_TR_NOOP("CMetalForm", "Type ligne")),
    gridBox("xm_lay_cach",  textDefault("Metal_cache"), "Text4",  1420, ZARVEL_TR_NOOP("CMetalForm", "Trait caché"), R::EmptyText,   1047, ZARVEL_TR_NOOP("CMetalForm", "Couche")),
    gridBox("xm_co_cach",   numberDefault(7),           "Text8",  1420, ZARVEL_TR_NOOP("CMetalForm", "Trait caché"), R::PlainNumber, 1419, ZARVEL_TR_NOOP("CMetalForm", "Couleur")),
    gridBox("xm_tl_cach",   textDefault("Cache"),       "Text12", 1420, ZARVEL_TR_NOOP("CMetalForm", "Trait caché"), R::EmptyText,   0,    ZARVEL_TR_NOOP("CMetalForm", "Type ligne")),
};
// The same thirteen keys as kFields, each once. A field added there with a load needs its key here
// too.
constexpr std::string_view kLoadOrder[] = {
    "xm_typ_layer",
    "xm_lay_metal", "xm_lay_axes", "xm_lay_vu", "xm_lay_cach",
    "xm_co_metal",  "xm_co_axes",  "xm_co_vu",  "xm_co_cach",
    "xm_tl_metal",  "xm_tl_axes",  "xm_tl_vu",  "xm_tl_cach",
};

// An array's size has to be a constant before the array can be filled, so each derived table goes
// over kFields twice: once to count its rows, once to build them. The catalog keeps the order of
// kFields.
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
// The one derived table with an order of its own. After "xm_lay_metal" the catalog goes on with
// "xm_co_metal", but the load goes on with "xm_lay_axes".
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);

// The grid, row by row (section, axis, visible edges, hidden edges): the row's label, its
// boxes, and the name a screen reader gives each box (its row and its column).
constexpr GridRow kRows[] = {
    {"Label1_1", {"Text1", "Text5", "Text9"},
     {ZARVEL_TR_NOOP("CMetalForm", "Profilé - Couche"), ZARVEL_TR_NOOP("CMetalForm", "Profilé - Couleur"),
      ZARVEL_TR_NOOP("CMetalForm", "Profilé - Type ligne")}},
    {"Label1_0", {"Text2", "Text6", "Text10"},
     {ZARVEL_TR_NOOP("CMetalForm", "Axes - Couche"), ZARVEL_TR_NOOP("CMetalForm", "Axes - Couleur"),
      ZARVEL_TR_NOOP("CMetalForm", "Axes - Type ligne")}},
    {"Label1_2", {"Text3", "Text7", "Text11"},
     {ZARVEL_TR_NOOP("CMetalForm", "Trait vu - Couche"), ZARVEL_TR_NOOP("CMetalForm", "Trait vu - Couleur"),
      ZARVEL_TR_NOOP("CMetalForm", "Trait vu - Type ligne")}},
    {"Label1_3", {"Text4", "Text8", "Text12"},
     {ZARVEL_TR_NOOP("CMetalForm", "Trait caché - Couche"), ZARVEL_TR_NOOP("CMetalForm", "Trait caché - Couleur"),
      ZARVEL_TR_NOOP("CMetalForm", "Trait caché - Type ligne")}},
};

constexpr LegendBinding kCaptions[] = {{"cmdAbout", 713}, {"CmdCancel", 300}, {"Command1", 520}};
// clang-format on

using K = LineKind;
// The two rows of xm_typ_layer have opposite conditions, Check1 and !Check1, one for each state of
// the box, and carry their whole line and the stored value as constants. The other rows have no
// condition and put a box's text between the two parts: 6 in Text5 gives (setq xm_co_metal 6) and
// then the remark. Names and line types are Quoted because LISP needs them as strings; colours are
// Composed as bare numbers. What follows the semicolon is a LISP comment.
constexpr SaveRow kSave[] = {
    {"Check1",
     K::Fixed,
     "(setq xm_typ_layer 1) ;Type de dessin du métal - une couche unique",
     {},
     {},
     "xm_typ_layer",
     "1"},
    {"!Check1",
     K::Fixed,
     "(setq xm_typ_layer 0) ;Type de dessin du métal - une couche par élément",
     {},
     {},
     "xm_typ_layer",
     "0"},
    {"", K::Quoted, "(setq xm_lay_metal ", "Text1", ") ;Nom de la couche du profilé", "xm_lay_metal"},
    {"", K::Quoted, "(setq xm_lay_axes ", "Text2", ") ;Nom de la couche de l'axe", "xm_lay_axes"},
    {"", K::Quoted, "(setq xm_lay_vu ", "Text3", ") ;Nom de la couche des traits vus", "xm_lay_vu"},
    {"", K::Quoted, "(setq xm_lay_cach ", "Text4", ") ;Nom de la couche des traits cachés", "xm_lay_cach"},
    {"", K::Composed, "(setq xm_co_metal ", "Text5", ") ;Couleur de la couche du profilé", "xm_co_metal"},
    {"", K::Composed, "(setq xm_co_axes ", "Text6", ") ;Couleur de la couche de l'axe", "xm_co_axes"},
    {"", K::Composed, "(setq xm_co_vu ", "Text7", ") ;Couleur de la couche des traits vus", "xm_co_vu"},
    {"", K::Composed, "(setq xm_co_cach ", "Text8", ") ;Couleur de la couche des traits cachés",
     "xm_co_cach"},
    {"", K::Quoted, "(setq xm_tl_metal ", "Text9", ") ;Type de ligne de la couche du profilé", "xm_tl_metal"},
    {"", K::Quoted, "(setq xm_tl_axes ", "Text10", ") ;Type de ligne de la couche de l'axe", "xm_tl_axes"},
    {"", K::Quoted, "(setq xm_tl_vu ", "Text11", ") ;Type de ligne de la couche des traits vus", "xm_tl_vu"},
    {"", K::Quoted, "(setq xm_tl_cach ", "Text12", ") ;Type de ligne de la couche des traits cachés",
     "xm_tl_cach"},
};

} // namespace

const std::span<const GridRow> kGrid = kRows;

// The two section names differ only in the case of one letter; keep both spellings.
const ModuleInfo& module() {
    static constexpr ModuleInfo kModule{"Var_metal", "Var_Metal", "VAR_MET.LSP", kCatalog};
    return kModule;
}

// Goes through module(), so the loader works from the same description that editorTables() gives
// the form.
void LoadVarMetal(VariableStore& store) {
    loadModuleVariables(store, module());
}

const EditorDescriptor& editor() {
    static const EditorDescriptor kEditor({
        .keyword = "VMetal",
        .form = FormId::Metal,
        .formName = "CMetalForm",
        .chooserButton = "Command1",
        .chooserEntry = "CmdChoixMetal",
        .module = &module(),
        .fields = kFields,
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

} // namespace zarvel::metal
