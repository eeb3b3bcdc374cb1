#include "modules/maps/tables.h"

#include "modules/maps/catalog.h"

#include "core/fields.h"

namespace zarvel::maps {
namespace {

// ---- legends ---------------------------------------------------------------------------

// clang-format off
constexpr LegendBinding kCaptions[] = {
    {"Command1",  520},
    {"cmdAbout",  713},
    {"CmdCancel", 300},
    {"CMapsForm", 804},
};

// The position is the tab number, shared with kTitleLegends, kTabs and the tab column of kFields.
// The form adds its pages in the same order, so a tab can't be moved here alone.
constexpr const char* kTitles[] = {ZARVEL_TR_NOOP("CMapsForm", "Fichier Maps"), ZARVEL_TR_NOOP("CMapsForm", "Dessin"),
                                   ZARVEL_TR_NOOP("CMapsForm", "Flèche"),       ZARVEL_TR_NOOP("CMapsForm", "Attache")};
// Runs parallel to kTitles: index 2 pairs legend 387 with "Flèche", so both arrays need the same
// length and order.
constexpr int kTitleLegends[]   = {1283, 1284, 387, 448};

// The number repeats the legend of ep_poly_maps in kFields. The two must agree, or the label and
// the place reported for the key would use different captions.
constexpr LegendBinding kTab0[] = {
    {"Label3", 1288},
};
// The rows follow the screen from top to bottom, as buildDrawingTab adds the labels, and not the
// key order of kFields.
constexpr LegendBinding kTab1[] = {
    {"Label5", 1287},
    {"Label2", 857},
    {"Label1", 1286},
    {"Label6", 1285},
};
// Frame7_0 and Label11_0 have no row in kFields, so their legend numbers come from this table
// alone.
constexpr LegendBinding kTab2[] = {
    {"Frame3",    831},
    {"Frame7_0",  321},
    {"Label11_0", 722},
    {"Label4_0",  861},
};
// The colour label shares legend 861 with the arrow tab; the form tells the two colour boxes apart
// by an accessible name.
constexpr LegendBinding kTab3[] = {
    {"Frame4",    829},
    {"Frame7_2",  321},
    {"Label11_2", 722},
    {"Label4_2",  861},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3};

// ---- pickers and their previews ----------------------------------------------------------

// clang-format off
constexpr OptionCode kArrows[] = {
    {"1", "Image1"}, {"2", "Image2"}, {"3", "Image3"}, {"4", "Image4"}, {"5", "Image5"}, {"6", "Image6"},
};
// The code is the value of xm_typ_ac and must match the last column of the kSave row for the same
// image: Image9 is "3" in both.
constexpr OptionCode kAttaches[] = {{"1", "Image7"}, {"2", "Image8"}, {"3", "Image9"}};

// Each part is tied to a trait of the arrow, not to an arrow number. By the save lines, styles 1
// to 3 are open, closed and filled with a mark, and 4 to 6 repeat them without it. The last two
// parts are input boxes, which follow the mark just as its lines do.
constexpr PreviewPart kArrowParts[] = {
    {"Line6_0",  preview::kArrowClosing},
    {"Line1_0",  preview::kArrowFill},
    {"Line1_1",  preview::kArrowFill},
    {"Line1_2",  preview::kArrowFill},
    {"Line1_3",  preview::kArrowFill},
    {"Line1_4",  preview::kArrowFill},
    {"Line1_5",  preview::kArrowFill},
    {"Line6_10", preview::kArrowMark},
    {"Line7_12", preview::kArrowMark},
    {"Line7_13", preview::kArrowMark},
    {"Line7_14", preview::kArrowMark},
    {"Line7_15", preview::kArrowMark},
    {"Line7_16", preview::kArrowMark},
    {"Line7_23", preview::kArrowMark},
    {"Text6",    preview::kArrowMark}, // mark thickness
    {"Text8",    preview::kArrowMark}, // mark width
};
// The cross takes two strokes and each circle one shape, matching codes 1, 2 and 3 in turn.
constexpr PreviewPart kAttachParts[] = {
    {"Line5_2", preview::kCross},
    {"Line5_3", preview::kCross},
    {"Shape1",  preview::kHollow},
    {"Shape2",  preview::kFilled},
};

// ---- groups and load -------------------------------------------------------------------------

constexpr std::string_view kArrowImages[]  = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
// These names repeat the images of kAttaches; a new option has to be entered in both, and in
// kSave.
constexpr std::string_view kAttachImages[] = {"Image7", "Image8", "Image9"};
// The arrow and the attachment are separate groups, so each keeps its own choice.
constexpr ControlGroup kGroups[] = {
    {ControlKind::Picker, kArrowImages},
    {ControlKind::Picker, kAttachImages},
};

// ---- fields ---------------------------------------------------------------------------------

// The fields, in the order the module reads its keys from var.ini. The load runs in the
// order of kLoadOrder: the boxes, then the pickers. The line type goes back to "Cache"
// when emptied, although a missing key loads as "CACHE".
using R = FieldRule;
constexpr FieldRow kFields[] = {
//   key                 default               control   tab legend caption                                                                        rule             load
    {"ep_poly_maps",     numberDefault(1.5),   "Text1",  0,  1288,  ZARVEL_TR_NOOP("CMapsForm", "Epaisseur des lignes pour la création du fichier Maps"), R::Number,      load::text()},
    {"maps_color_champ", numberDefault(7),     "Text4",  1,  1286,  ZARVEL_TR_NOOP("CMapsForm", "Couleur des champs (no)"),         R::ColourIndex, load::text()},
    {"maps_color_recou", numberDefault(1),     "Text5",  1,  1285,  ZARVEL_TR_NOOP("CMapsForm", "Couleur des recouvrements (no)"),  R::ColourIndex, load::text()},
    {"maps_color_barre", numberDefault(3),     "Text2",  1,  1287,  ZARVEL_TR_NOOP("CMapsForm", "Couleur des barres (no)"),         R::ColourIndex, load::text()},
    withBoxDefault(
    {"maps_tl_sup",      textDefault("CACHE"), "Text3",  1,  857,   ZARVEL_TR_NOOP("CMapsForm", "Type de trait en sup."),           R::EmptyText,   load::text()},
                    textDefault("Cache")),
    {"xm_typ_fl",        numberDefault(1),     "Frame3", 2,  831,   ZARVEL_TR_NOOP("CMapsForm", "Type de flèche"),                  R::None,        load::picker(kArrows, kArrowParts)},
    named({"xm_lg_fl",         numberDefault(6),     "Text9",  2,  0,     "",                                                             R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Longueur de la flèche"), "zarvel::ui"),
    named({"xm_la_fl",         numberDefault(4),     "Text7",  2,  0,     "",                                                             R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la flèche"), "zarvel::ui"),
    named({"xm_la_bfl",        numberDefault(6),     "Text8",  2,  0,     "",                                                             R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la marque"), "zarvel::ui"),
    named({"xm_ep_bfl",        numberDefault(0),     "Text6",  2,  0,     "",                                                             R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Epaisseur de la marque"), "zarvel::ui"),
    named({"xm_color_fl",      numberDefault(3),     "Text10", 2,  861,   ZARVEL_TR_NOOP("CMapsForm", "No de couleur"),                   R::ColourIndex, load::text()}, ZARVEL_TR_NOOP("CMapsForm", "Flèche - No de couleur")),
    {"xm_typ_ac",        numberDefault(1),     "Frame4", 3,  829,   ZARVEL_TR_NOOP("CMapsForm", "Type d'attache"),                  R::None,        load::picker(kAttaches, kAttachParts)},
    named({"xm_color_ac",      numberDefault(6),     "Text12", 3,  861,   ZARVEL_TR_NOOP("CMapsForm", "No de couleur"),                   R::ColourIndex, load::text()}, ZARVEL_TR_NOOP("CMapsForm", "Attache - No de couleur")),
    named({"xm_la_ac",         numberDefault(6),     "Text11", 3,  0,     "",                                                             R::Number,      load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de l'attache"), "zarvel::ui"),
};
// Holds each key of kFields once.
constexpr std::string_view kLoadOrder[] = {
    "ep_poly_maps", "maps_color_barre", "maps_tl_sup", "maps_color_champ", "maps_color_recou",
    "xm_ep_bfl",    "xm_la_fl",         "xm_la_bfl",   "xm_lg_fl",         "xm_color_fl",
    "xm_la_ac",     "xm_color_ac",      "xm_typ_fl",   "xm_typ_ac",
};

// The sizes are counted from kFields at compile time, so a new row needs no number changed here.
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
// The size comes from kFields but the order from kLoadOrder, so a new field with a load must be
// entered in both.
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
// Uses the same rows from which the form takes its design captions, so the two stay in step.
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);

// ---- save ------------------------------------------------------------------------------------

// The arrow and the attachment go into the LISP file under the reinforcement's names
// (x_...), into var.ini under this module's (xm_...).
using K = LineKind;
// A Composed or Quoted row puts the box's text between the two pieces: 1.5 in Text1 gives "(setq
// ep_poly_maps 1.5)" and then the comment. A Fixed row is a whole line that belongs to one image,
// so its box and closing piece are empty and its last column holds the value for var.ini. For
// Image2 the number in the LISP text, that last column and the code in kArrows must all be 2, or
// the drawing and the reopened editor would disagree.
constexpr SaveRow kSave[] = {
    {"",       K::Composed, "(setq ep_poly_maps ",     "Text1",  ") ;Epaisseur de la ligne de définition des éléments", "ep_poly_maps"},
    {"",       K::Composed, "(setq maps_color_barre ", "Text2",  ") ;Couleur de la barre d'armature",                   "maps_color_barre"},
    {"",       K::Quoted,   "(setq maps_tl_sup ",      "Text3",  ") ;Type de ligne nappe sup",                          "maps_tl_sup"},
    {"",       K::Composed, "(setq maps_color_champ ", "Text4",  ") ;Couleur du champ",                                 "maps_color_champ"},
    {"",       K::Composed, "(setq maps_color_recou ", "Text5",  ") ;Couleur des zones de recouvrements",               "maps_color_recou"},
    {"",       K::Composed, "(setq x_ep_bfl ",         "Text6",  ") ;Epaisseur de la marque de la fléche",              "xm_ep_bfl"},
    {"",       K::Composed, "(setq x_la_fl ",          "Text7",  ") ;Largeur de la fléche",                             "xm_la_fl"},
    {"",       K::Composed, "(setq x_la_bfl ",         "Text8",  ") ;Largeur de la marque d'arrêt",                     "xm_la_bfl"},
    {"",       K::Composed, "(setq x_lg_fl ",          "Text9",  ") ;Longueur de la fléche",                            "xm_lg_fl"},
    {"",       K::Composed, "(setq x_color_fl ",       "Text10", ") ;Couleur de la fléche",                             "xm_color_fl"},
    {"",       K::Composed, "(setq x_la_ac ",          "Text11", ") ;Largeur de l'attache",                             "xm_la_ac"},
    {"",       K::Composed, "(setq x_color_ac ",       "Text12", ") ;Couleur de l'attache",                             "xm_color_ac"},
    {"Image1", K::Fixed,    "(setq x_typ_fl 1) ;Style de la fléche des champ - < ouverte avec marque", {}, {}, "xm_typ_fl", "1"},
    {"Image2", K::Fixed,    "(setq x_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque",  {}, {}, "xm_typ_fl", "2"},
    {"Image3", K::Fixed,    "(setq x_typ_fl 3) ;Style de la fléche des champ - < pleine avec marque",  {}, {}, "xm_typ_fl", "3"},
    {"Image4", K::Fixed,    "(setq x_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque", {}, {}, "xm_typ_fl", "4"},
    {"Image5", K::Fixed,    "(setq x_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque",  {}, {}, "xm_typ_fl", "5"},
    {"Image6", K::Fixed,    "(setq x_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque",  {}, {}, "xm_typ_fl", "6"},
    {"Image7", K::Fixed,    "(setq x_typ_ac 1) ;Style d'accrochage - croix",                           {}, {}, "xm_typ_ac", "1"},
    {"Image8", K::Fixed,    "(setq x_typ_ac 2) ;Style d'accrochage - rond vide",                       {}, {}, "xm_typ_ac", "2"},
    {"Image9", K::Fixed,    "(setq x_typ_ac 3) ;Style d'accrochage - rond plein",                      {}, {}, "xm_typ_ac", "3"},
};
// clang-format on

} // namespace

// The form hands these to its page builders, and kFields gives the same arrays to load::picker, so
// the pictures shown and the codes loaded share one table.
const std::span<const OptionCode> kArrowOptions = kArrows;
const std::span<const OptionCode> kAttachOptions = kAttaches;
const std::span<const PreviewPart> kArrowPreview = kArrowParts;
const std::span<const PreviewPart> kAttachPreview = kAttachParts;

const ModuleInfo& module() {
    // Must be static, since editorTables keeps its address after the call returns. The two section
    // names differ only in the case of one letter.
    static constexpr ModuleInfo kModule{"Var_maps", "Var_Maps", "VAR_MAPS.LSP", kCatalog};
    return kModule;
}

void LoadVarMaps(VariableStore& store) {
    // Passes the same ModuleInfo that the editor's tables point to, so both work from one list of
    // keys and defaults.
    loadModuleVariables(store, module());
}

const EditorDescriptor& editor() {
    static const EditorDescriptor kEditor({
        .keyword = "VMaps",
        .form = FormId::Maps,
        .formName = "CMapsForm",
        .chooserButton = "Command1",
        .chooserEntry = "CmdChoixMaps",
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

} // namespace zarvel::maps
