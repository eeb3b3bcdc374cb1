/*
 * Describes the reinforcement editor as constant data: which var.ini key each control shows, its
 * default, how it is loaded and which line is saved for it. kFields is the centre: the catalogue,
 * the rules, the load rows and the places are computed from it at compile time. The legends,
 * groups, code tables and save rows name the same controls and keys by hand, so they have to be
 * changed along with it. editor() gathers the tables into the descriptor that the form works from,
 * and module() hands the catalogue to LoadVarArm, which fills the variable store.
 */
#include "modules/armature/tables.h"

#include "modules/armature/catalog.h"

#include "core/fields.h"

namespace zarvel::armature {
namespace {

// ---- legends ---------------------------------------------------------------------------

// clang-format off
constexpr LegendBinding kCaptions[] = {
    {"Command2",      520},
    {"cmdAbout",      713},
    {"CmdCancel",     300},
    {"CArmatureForm", 453},
};

// The position in this list is the page number used in the tab column of kFields, starting at 0:
// "Pastille" is page 6, and so is the tab of lst_comm_a. The order also has to be that of the
// addPage calls in the form's constructor.
constexpr const char* kTitles[] = {
    ZARVEL_TR_NOOP("CArmatureForm", "Général"),
    ZARVEL_TR_NOOP("CArmatureForm", "Champ"),
    ZARVEL_TR_NOOP("CArmatureForm", "Flèche"),
    ZARVEL_TR_NOOP("CArmatureForm", "Marque"),
    ZARVEL_TR_NOOP("CArmatureForm", "Attache"),
    ZARVEL_TR_NOOP("CArmatureForm", "Raccord"),
    ZARVEL_TR_NOOP("CArmatureForm", "Pastille"),
    ZARVEL_TR_NOOP("CArmatureForm", "Nappe"),
    ZARVEL_TR_NOOP("CArmatureForm", "Liste de fers"),
};
// Runs parallel to kTitles: entry 7, legend 420, belongs to "Nappe". Both lists have nine entries,
// as does kTabs, but nothing here compares their lengths, so a new page needs an entry at the same
// position in all three.
constexpr int kTitleLegends[] = {715, 807, 387, 388, 448, 808, 809, 420, 704};

// "Général": steel, formwork, then the folder of the user's bar shapes (no legends).
constexpr LegendBinding kTab0[] = {
    {"Cadre5",     453},
    {"Check7",     847},
    {"Check1",     384},
    {"Label12",    849},
    {"Label17",    848},
    {"Label29",    1955},
    {"Cadre4",     705},
    {"Frame7_4",   321},
    {"Label11_4",  311},
    {"Check6",     382},
    {"Etiquette4", 844},
    {"Etiquette6", 845},
};
// "Champ": bars, field text, skewed fields.
constexpr LegendBinding kTab1[] = {
    {"Frame2",   453},
    {"Label5",   859},
    {"Label18",  855},
    {"Label15",  856},
    {"Label3",   860},
    {"Label6",   858},
    {"Label2",   857},
    {"Frame1",   840},
    {"Label1_0", 777},
    {"Label7",   842},
    {"Label8_1", 841},
    {"Frame21",  1884},
    {"Label28",  1885},
    {"Check9",   1886},
};
// "Flèche".
constexpr LegendBinding kTab2[] = {
    {"Frame7_0",  321},
    {"Label11_0", 722},
    {"Frame4",    831},
    {"Frame10",   834},
    {"Label4_0",  837},
    {"Label4_4",  835},
};
// "Marque".
constexpr LegendBinding kTab3[] = {
    {"Frame7_1",  321},
    {"Label11_1", 722},
    {"Frame3",    744},
    {"Frame11",   834},
    {"Label4_1",  836},
    {"Label4_5",  835},
};
// "Attache".
constexpr LegendBinding kTab4[] = {
    {"Frame7_2",  321},
    {"Label11_2", 722},
    {"Frame5",    829},
    {"Label4_2",  861},
};
// "Raccord".
constexpr LegendBinding kTab5[] = {
    {"Frame7_3",  321},
    {"Label11_3", 722},
    {"Frame6",    828},
    {"Label4_3",  861},
};
// "Pastille": orientation, output limits, the two proposal lists.
constexpr LegendBinding kTab6[] = {
    {"Etiquette3", 862},
    {"Cadre3",     295},
    {"Label9",     854},
    {"Label10",    853},
    {"Cadre2",     850},
    {"Option1",    851},
    {"Option2",    852},
    {"Frame8",     367},
    {"Commande2",  671},
    {"Commande1",  838},
    {"Label30",    2013},
    {"Frame9",     593},
    {"Commande4",  671},
    {"Commande3",  838},
    {"Label16",    839},
    {"Frame7_5",   321},
    {"Label11_5",  311},
    {"Check3",     820},
    {"Check2",     813},
};
// "Nappe": the four row labels take their legends back from the layer numbering.
constexpr LegendBinding kTab7[] = {
    {"Check4",   824},
    {"Frame15",  821},
    {"Option22", 822},
    {"Option21", 823},
    {"Frame14",  825},
    {"Option5",  826},
    {"Option6",  827},
    {"Frame13",  814},
    {"Label19",  819},
    {"Frame16",  815},
    {"Label20",  817},
    {"Label21",  473},
    {"Label22",  474},
    {"Label23",  475},
    {"Label24",  816},
};
// "Liste de fers".
constexpr LegendBinding kTab8[] = {
    {"Frame19",  1875},
    {"Label25",  1876},
    {"Frame20",  1839},
    {"Option9",  1840},
    {"Option10", 1841},
    {"Option11", 1842},
    {"Frame18",  811},
    {"Check5",   812},
    {"Frame17",  755},
    {"Label26",  756},
    {"Label27",  1877},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3, kTab4,
                                                    kTab5, kTab6, kTab7, kTab8};

// ---- style pickers and their previews ------------------------------------------------------

// clang-format off
constexpr OptionCode kTextStyleEntries[] = {
    {"Gc1", {}}, {"Gc2", {}}, {"Gc3", {}}, {"Gc4", {}}, {"Gc5", {}}, {"Gc7", {}}, {"Gc10", {}}, {"Gc15", {}},
};
// The stored style in upper case against these, entry by entry.
constexpr OptionCode kTextStyleCodes[] = {
    {"GC1", {}}, {"GC2", {}}, {"GC3", {}}, {"GC4", {}}, {"GC5", {}}, {"GC7", {}}, {"GC10", {}}, {"GC15", {}},
};

// Pairs the stored code of x_typ_fl with its picture. Going by the save rows, 1 to 3 are the open,
// closed and filled arrows with a mark and 4 to 6 the same three without it, so the default 3 is
// the filled arrow with a mark. The save rows repeat the pairs by hand.
constexpr OptionCode kArrows[] = {
    {"1", "Image1"}, {"2", "Image2"}, {"3", "Image3"}, {"4", "Image4"}, {"5", "Image5"}, {"6", "Image6"},
};
// Codes and picture numbers run in opposite directions here: 1 is Image9, 2 is Image8 and 3 is
// Image7. The save rows hold the same pairs, so the default 3 of x_typ_ma selects Image7, the
// stick with a bar, and saving Image7 writes 3 again. Sorting only one side would swap two styles
// between load and save.
constexpr OptionCode kSticks[]       = {{"1", "Image9"},  {"2", "Image8"},  {"3", "Image7"}};
// The codes 1, 2 and 3 stand for the cross, the hollow circle and the filled circle, as the save
// rows of x_typ_ac say. The default 1 is the cross.
constexpr OptionCode kAttaches[]     = {{"1", "Image10"}, {"2", "Image11"}, {"3", "Image12"}};
// The same three looks in the same order as for the attaches, on pictures of their own. The
// default of x_typ_ra is 2, the hollow circle on Image14.
constexpr OptionCode kConnectors[]   = {{"1", "Image13"}, {"2", "Image14"}, {"3", "Image15"}};
// These codes start at 0, unlike those of the other pickers. The list is used twice: the form
// builds its OrientationPicker from it, and the choi_mod_num row loads by it with Compare::Number.
// The default 0 is Image16.
constexpr OptionCode kOrientations[] = {{"0", "Image16"}, {"1", "Image17"}};

// Ties each drawn part to the rule that says for which arrows it belongs to the preview. The six
// fill lines share one rule, as do the lines of the mark. Two size boxes stand among the drawn
// parts: Text9 and Text11 follow the mark's rule like its lines, while the boxes for the arrow's
// own length and width, Text12 and Text10, have no row here. The mark's line names are also passed
// to buildArrowPage and have to agree with it.
constexpr PreviewPart kArrowParts[] = {
    {"Line6_0",  preview::kArrowClosing},
    {"Line1_0",  preview::kArrowFill},
    {"Line1_1",  preview::kArrowFill},
    {"Line1_2",  preview::kArrowFill},
    {"Line1_3",  preview::kArrowFill},
    {"Line1_4",  preview::kArrowFill},
    {"Line1_5",  preview::kArrowFill},
    {"Line6_1",  preview::kArrowMark},
    {"Line7_2",  preview::kArrowMark},
    {"Line7_7",  preview::kArrowMark},
    {"Line7_8",  preview::kArrowMark},
    {"Line7_9",  preview::kArrowMark},
    {"Line7_19", preview::kArrowMark},
    {"Line7_20", preview::kArrowMark},
    {"Text9",    preview::kArrowMark}, // mark thickness
    {"Text11",   preview::kArrowMark}, // mark width
};
// Each style has parts of its own: four lines for the bar, Shape3 with Line7_6 for the hollow
// circle, Shape6 for the filled one. The box Text14 has a separate rule, because the thickness of
// the stick is a setting and not a drawn part. The line and shape names are those the form passes
// to its StickPreview.
constexpr PreviewPart kStickParts[] = {
    {"Line2_7",  preview::kStickBar},
    {"Line7_11", preview::kStickBar},
    {"Line7_13", preview::kStickBar},
    {"Line7_14", preview::kStickBar},
    {"Shape3",   preview::kStickHollow},
    {"Line7_6",  preview::kStickHollow},
    {"Shape6",   preview::kStickFilled},
    {"Text14",   preview::kStickThickness},
};
// Two strokes make the cross, and one shape each the hollow and the filled circle. The names are
// the ones buildAttachTab passes to the shared page; a name that differs between the two would
// leave the rule without its part.
constexpr PreviewPart kAttachParts[] = {
    {"Line5_0", preview::kCross},
    {"Line5_1", preview::kCross},
    {"Shape1",  preview::kHollow},
    {"Shape4",  preview::kFilled},
};
// Uses the same three rules as kAttachParts, since both pages come from buildCirclePage. Only the
// names differ, so that the parts of the two pages can be told apart within one form.
constexpr PreviewPart kConnectorParts[] = {
    {"Line5_2", preview::kCross},
    {"Line5_3", preview::kCross},
    {"Shape2",  preview::kHollow},
    {"Shape5",  preview::kFilled},
};

// ---- groups and load -------------------------------------------------------------------------

// No option button is chosen in the design; pickers start with both looks of every option.
constexpr std::string_view kNumbering[]         = {"Option5", "Option6"};
// Option21 is the lower layer and Option22 the upper one. The form shows them the other way round,
// which makes no difference to the group.
constexpr std::string_view kLayers[]            = {"Option21", "Option22"};
// The options inside Cadre2: Option1 is active, Option2 inactive.
constexpr std::string_view kLimits[]            = {"Option1", "Option2"};
// The three options under the sketch of the skewed field, from its small end to its large end.
// They show no caption, so the form gives them tooltips and accessible names.
constexpr std::string_view kPlacements[]        = {"Option12", "Option13", "Option14"};
// The numbers in the option names are not the stored codes: kArcCodes maps Option9, Option10 and
// Option11 to 0, 1 and 2.
constexpr std::string_view kArcs[]              = {"Option9", "Option10", "Option11"};
// Option3 and Option4 show "15mm" and "20mm". They have no legend rows in kTab8, so the captions
// set in the form are the ones that count.
constexpr std::string_view kMargins[]           = {"Option3", "Option4"};
// Holds the six pictures of kArrows. An arrow added there needs its picture here, a save row and a
// place on the page.
constexpr std::string_view kArrowImages[]       = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
// Listed by picture number, not by code. The group only says which pictures belong together; which
// code each one has is the business of kSticks.
constexpr std::string_view kStickImages[]       = {"Image7", "Image8", "Image9"};
// The pictures of kAttaches, which belong to the field x_typ_ac.
constexpr std::string_view kAttachImages[]      = {"Image10", "Image11", "Image12"};
// The pictures of kConnectors. They form a group apart from the attaches although they show the
// same looks, because x_typ_ra is chosen independently of x_typ_ac.
constexpr std::string_view kConnectorImages[]   = {"Image13", "Image14", "Image15"};
// The two pictures that buildBarMarkTab looks up by name and places above their captions.
constexpr std::string_view kOrientationImages[] = {"Image16", "Image17"};
// The sets of controls within which one is chosen at a time: six sets of option buttons, then five
// of pictures. No control stands in two sets. A new option or picture has to be added to its set
// as well as to its code table, since neither is derived from the other.
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kNumbering},
    {ControlKind::Option, kLayers},
    {ControlKind::Option, kLimits},
    {ControlKind::Option, kPlacements},
    {ControlKind::Option, kArcs},
    {ControlKind::Option, kMargins},
    {ControlKind::Picker, kArrowImages},
    {ControlKind::Picker, kStickImages},
    {ControlKind::Picker, kAttachImages},
    {ControlKind::Picker, kConnectorImages},
    {ControlKind::Picker, kOrientationImages},
};

// Roman numbering is stored as 1 and Arabic as 0, which is also what the comment in the saved line
// says. The alpha_napbar row names Option6 once more as an extra argument, so renaming that option
// means changing the row too.
constexpr OptionCode kNumberingCodes[] = {{"1", "Option5"}, {"0", "Option6"}};
// The stored letters are compared as they are (Compare::Text) and written back in the same form,
// so P, M and G have to match the values in the save rows of Option12 to Option14.
constexpr OptionCode kPlacementCodes[] = {{"P", "Option12"}, {"M", "Option13"}, {"G", "Option14"}};
// Written in capitals because the laye row compares with Compare::Upper, while the default and the
// save rows use "Inf" and "Sup". The stored "Inf" becomes "INF" and selects Option21. A code in
// mixed case here would not be matched.
constexpr OptionCode kLayerCodes[]     = {{"INF", "Option21"}, {"SUP", "Option22"}};
// Only two letters, because the deslim row compares with Compare::FirstTwo. The words that are
// saved are "Actif" and "Inactif", and their first two letters are enough to tell them apart:
// "Actif" selects Option1 and "Inactif" Option2.
constexpr OptionCode kLimitCodes[]     = {{"AC", "Option1"}, {"IN", "Option2"}};
// Margins in millimetres, compared as numbers. This is the one choice loaded with load::select;
// the other option buttons use load::choose. The default 15 selects Option3.
constexpr OptionCode kMarginCodes[]    = {{"15", "Option3"}, {"20", "Option4"}};
// 0 shows radius and angle in degrees, 1 radius and angle in grads, 2 radius and length of the
// arc. The codes are compared as text, and the default 0 selects Option9.
constexpr OptionCode kArcCodes[]       = {{"0", "Option9"}, {"1", "Option10"}, {"2", "Option11"}};

// One text of seventeen comments separated by semicolons, taken apart by the load::split() of the
// lst_comm_a row. The compiler joins the three literals without adding anything, so each one but
// the last has to end in a semicolon: without it "Intérieur" and "Int.+Ext." would become a single
// entry. It stands apart from its row because of its length.
constexpr auto kCommentsDefault = textDefault("Attentes;Chainage;Epingle;Etriers;Extérieur;Inférieur;Inf.+Sup.;Intérieur;"
                                               "Int.+Ext.;Montage;Supérieur;Rép.inf.;Rép.sup.;Ier lit;IIème lit;IIIème lit;"
                                               "IVème lit");

// The fields, in the order the module reads its keys from var.ini (every key but
// Path_barre, which is only read, is written back). The load runs in the order of
// kLoadOrder: the text style's entries and the bar folder, the options and check boxes,
// the text boxes by number, then the text style, the pickers and the proposal lists.
using R = FieldRule;
// One row per key: default, control, page, legend (0 where there is none), caption, input rule and
// load action. For a choice the control is the frame around its options or pictures; for a text it
// is the box itself. named() adds a name where the caption is empty or not unique, as for the two
// fields captioned "ligne de rappel"; names under "zarvel::ui" belong to boxes of the shared
// pages. The loadStep row has no key and only fills Combo1. The row order is the catalogue's key
// order, so new keys must not be sorted in for looks.
constexpr FieldRow kFields[] = {
//   key                    default                                control      tab legend caption                                                                                                     rule                 load
    notSaved({"Path_barre", installSubfolderDefault("Barres"),     "Label14",   0, 0,    ZARVEL_TR_NOOP("CArmatureForm", "Dossier des barres personnalisées"),                                       R::None,             load::text()}),
    {"laye",                textDefault("Inf"),                    "Frame15",   7, 821,  ZARVEL_TR_NOOP("CArmatureForm", "Dessiner sur la nappe"),                                                   R::None,             load::choose(Compare::Upper, kLayerCodes, "Option22")},
    {"alpha_napbar",        numberDefault(1),                      "Frame14",   7, 825,  ZARVEL_TR_NOOP("CArmatureForm", "Alphabète"),                                                               R::None,             load::choose(Compare::Number, kNumberingCodes, "Option6")},
    {"x_empl_bchamp",       textDefault("P"),                      "Frame21",   1, 1884, ZARVEL_TR_NOOP("CArmatureForm", "Emplacement barre lors de la"),                                            R::None,             load::choose(Compare::Text, kPlacementCodes)},
    {"deslim",              textDefault("Actif"),                  "Cadre2",    6, 850,  ZARVEL_TR_NOOP("CArmatureForm", "Limite de sortie"),                                                        R::None,             load::choose(Compare::FirstTwo, kLimitCodes)},
    {"choi_mod_num",        numberDefault(0),                      "Cadre3",    6, 295,  ZARVEL_TR_NOOP("CArmatureForm", "Orientation"),                                                             R::None,             load::choose(Compare::Number, kOrientations, "Image17")},
    {"fact_ins_past",       numberDefault(1),                      "Text22",    6, 862,  ZARVEL_TR_NOOP("CArmatureForm", "Facteur d'insertion"),                                                     R::Number,           load::text()},
    {"val_trich",           numberDefault(1),                      "Text23",    0, 849,  ZARVEL_TR_NOOP("CArmatureForm", "Valeur de triche [mm papier]"),                                            R::SignedNumber,     load::text()},
    {"epai_dalle",          numberDefault(20),                     "Text2",     0, 844,  ZARVEL_TR_NOOP("CArmatureForm", "Epaisseur du béton"),                                                      R::SignedNumber,     load::text()},
    {"enrob_arm",           numberDefault(2.5),                    "Text3",     0, 845,  ZARVEL_TR_NOOP("CArmatureForm", "Enrobage des fers"),                                                       R::SignedNumber,     load::text()},
    {"arond_arm",           numberDefault(1),                      "Check7",    0, 847,  ZARVEL_TR_NOOP("CArmatureForm", "Lissage des angles"),                                                      R::None,             load::check()},
    {"sor_rem_lst",         numberDefault(0),                      "Check5",    8, 812,  ZARVEL_TR_NOOP("CArmatureForm", "Afficher les remarques d'armature lors de la sortie de la liste de fers"), R::None,             load::check()},
    {"x_InversImprimLst",   numberDefault(0),                      "Check8",    8, 0,    ZARVEL_TR_NOOP("CArmatureForm", "Inverser l'ordre d'impression de la liste de fers"),                       R::None,             load::check()},
    {"x_ent_rect",          numberDefault(0),                      "Check9",    1, 1886, ZARVEL_TR_NOOP("CArmatureForm", "Supprimer les limites"),                                                   R::None,             load::check()},
    {"x_ded_enrob",         numberDefault(1),                      "Check6",    0, 382,  ZARVEL_TR_NOOP("CArmatureForm", "Déduction des enrobages"),                                                 R::None,             load::check()},
    {"margepageslistefers", numberDefault(15),                     "Frame18",   8, 811,  ZARVEL_TR_NOOP("CArmatureForm", "Marge de gauche"),                                                         R::None,             load::select(Compare::Number, kMarginCodes)},
    {"x_aff_arc",           numberDefault(0),                      "Frame20",   8, 1839, ZARVEL_TR_NOOP("CArmatureForm", "Valeurs pour l'arc"),                                                      R::None,             load::choose(Compare::Text, kArcCodes)},
    {"aff_nappe_barre",     numberDefault(0),                      "Check4",    7, 824,  ZARVEL_TR_NOOP("CArmatureForm", "Afficher la nappe à côté de la pastille"),                                 R::None,             load::check()},
    {"x_rech_nopos",        numberDefault(1),                      "Check2",    6, 813,  ZARVEL_TR_NOOP("CArmatureForm", "Recherche automatique des positions identiques"),                          R::None,             load::check()},
    {"aff_rep_barre",       numberDefault(0),                      "Check3",    6, 820,  ZARVEL_TR_NOOP("CArmatureForm", "Afficher le nombre de  répétition de la position à côté de la pastille"),  R::None,             load::check()},
    {"x_trich_bar",         numberDefault(1),                      "Check1",    0, 384,  ZARVEL_TR_NOOP("CArmatureForm", "Fausser le dessin"),                                                       R::None,             load::check()},
    {"x_color_arm",         numberDefault(2),                      "Text4",     1, 859,  ZARVEL_TR_NOOP("CArmatureForm", "Couleur des barres en plan (no)"),                                         R::PlainNumber,      load::text()},
    {"x_color_pt",          numberDefault(3),                      "Text28",    1, 855,  ZARVEL_TR_NOOP("CArmatureForm", "Couleur des barres en coupe (no)"),                                        R::PlainNumber,      load::text()},
    {"x_lay_arm_inf",       textDefault("ARMINF"),                 "Text5",     1, 860,  ZARVEL_TR_NOOP("CArmatureForm", "Nom du plan inf."),                                                        R::EmptyText,        load::text()},
    {"x_lay_arm_sup",       textDefault("ARMSUP"),                 "Text6",     1, 858,  ZARVEL_TR_NOOP("CArmatureForm", "Nom du plan sup."),                                                        R::EmptyText,        load::text()},
    {"x_tl_arm_sup",        textDefault("CACHE"),                  "Text7",     1, 857,  ZARVEL_TR_NOOP("CArmatureForm", "Type de trait en sup."),                                                   R::EmptyText,        load::text()},
    {"x_color_chtxt_arm",   numberDefault(1),                      "Text8",     1, 777,  ZARVEL_TR_NOOP("CArmatureForm", "Couleur (no)"),                                                            R::ColourIndex,      load::text()},
    // The text style: its box takes the eight entries, then the stored style.
    loadStep({}, "Combo1", load::items(kTextStyleEntries)),
    named({"x_style_chtxt_arm",   textDefault("Gc2"),                    "Combo1",    1, 842,  ZARVEL_TR_NOOP("CArmatureForm", "Style de texte"),                                                          R::None,             load::entry(Compare::Upper, kTextStyleCodes)}, ZARVEL_TR_NOOP("CArmatureForm", "Style de texte des champs")),
    {"x_typ_fl",            numberDefault(3),                      "Frame4",    2, 831,  ZARVEL_TR_NOOP("CArmatureForm", "Type de flèche"),                                                          R::None,             load::picker(kArrows, kArrowParts)},
    named({"x_lg_fl",             numberDefault(4),                      "Text12",    2, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Longueur de la flèche"), "zarvel::ui"),
    named({"x_la_fl",             numberDefault(1.5),                    "Text10",    2, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la flèche"), "zarvel::ui"),
    named({"x_la_bfl",            numberDefault(6),                      "Text11",    2, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de la marque"), "zarvel::ui"),
    named({"x_ep_bfl",            numberDefault(0),                      "Text9",     2, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Epaisseur de la marque"), "zarvel::ui"),
    named({"x_color_fl",          numberDefault(2),                      "Text13",    2, 837,  ZARVEL_TR_NOOP("CArmatureForm", "de la flèche"),                                                            R::ColourIndex,      load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Couleur de la flèche")),
    named({"x_color_rapfl",       numberDefault(7),                      "Text24",    2, 835,  ZARVEL_TR_NOOP("CArmatureForm", "ligne de rappel"),                                                         R::PlainNumber,      load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Couleur de la ligne de rappel de la flèche")),
    named({"x_color_ma",          numberDefault(3),                      "Text17",    3, 836,  ZARVEL_TR_NOOP("CArmatureForm", "de la marque"),                                                            R::ColourIndex,      load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Couleur de la marque")),
    named({"x_color_rapma",       numberDefault(7),                      "Text25",    3, 835,  ZARVEL_TR_NOOP("CArmatureForm", "ligne de rappel"),                                                         R::PlainNumber,      load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Couleur de la ligne de rappel de la marque")),
    {"x_color_miniat",      numberDefault(3),                      "Text26",    1, 856,  ZARVEL_TR_NOOP("CArmatureForm", "Couleur pour miniature de la barre (no)"),                                 R::PlainNumber,      load::text()},
    {"x_typ_ma",            numberDefault(3),                      "Frame3",    3, 744,  ZARVEL_TR_NOOP("CArmatureForm", "Compression"),                                                             R::None,             load::picker(kSticks, kStickParts)},
    named({"x_lg_ma",             numberDefault(10),                     "Text16",    3, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Longueur du bâton")),
    named({"x_la_ma",             numberDefault(2.8),                    "Text15",    3, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Largeur du bâton")),
    named({"x_ep_ma",             numberDefault(0.2),                    "Text14",    3, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Epaisseur du bâton")),
    {"x_typ_ac",            numberDefault(1),                      "Frame5",    4, 829,  ZARVEL_TR_NOOP("CArmatureForm", "Type d'attache"),                                                          R::None,             load::picker(kAttaches, kAttachParts)},
    named({"x_color_ac",          numberDefault(2),                      "Text19",    4, 861,  ZARVEL_TR_NOOP("CArmatureForm", "No de couleur"),                                                           R::ColourIndex,      load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "No de couleur de l'attache")),
    named({"x_la_ac",             numberDefault(2.5),                    "Text18",    4, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur de l'attache"), "zarvel::ui"),
    {"x_typ_ra",            numberDefault(2),                      "Frame6",    5, 828,  ZARVEL_TR_NOOP("CArmatureForm", "Type de raccord"),                                                         R::None,             load::picker(kConnectors, kConnectorParts)},
    named({"x_color_ra",          numberDefault(7),                      "Text21",    5, 861,  ZARVEL_TR_NOOP("CArmatureForm", "No de couleur"),                                                           R::ColourIndex,      load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "No de couleur du raccord")),
    named({"x_la_ra",             numberDefault(1.8),                    "Text20",    5, 0,    "",                                                                                                         R::Number,           load::text()}, ZARVEL_TR_NOOP("zarvel::ui", "Largeur du raccord"), "zarvel::ui"),
    {"x_ec_def",            textDefault("20"),                     "Text1",     6, 839,  ZARVEL_TR_NOOP("CArmatureForm", "Valeur par défaut"),                                                       R::Number,           load::text()},
    {"x_max_cara_a",        textDefault("99"),                     "Text41",    6, 2013, ZARVEL_TR_NOOP("CArmatureForm", "Compresser si le nombre de caractère supérieur à"),                        R::Number,           load::text()},
    {"x_di_def",            textDefault("10"),                     "Text27",    0, 848,  ZARVEL_TR_NOOP("CArmatureForm", "Diamètre par défaut"),                                                     R::PointResetNumber, load::text()},
    {"x_di_pt",             textDefault("3"),                      "Text40",    0, 1955, ZARVEL_TR_NOOP("CArmatureForm", "Facteur de la barre en coupe"),                                            R::PointResetNumber, load::text()},
    {"x_nZoneA",            textDefault("ARMZONE_"),               "Text29",    7, 819,  ZARVEL_TR_NOOP("CArmatureForm", "Nom générale du layer zone"),                                              R::EmptyText,        load::text()},
    {"x_coZone1A",          textDefault("1"),                      "Text30",    7, 817,  ZARVEL_TR_NOOP("CArmatureForm", "Nappe I - couleur"),                                                       R::PlainNumber,      load::text()},
    {"x_coZone2A",          textDefault("2"),                      "Text31",    7, 473,  ZARVEL_TR_NOOP("CArmatureForm", "Nappe II"),                                                                R::PlainNumber,      load::text()},
    {"x_coZone3A",          textDefault("3"),                      "Text32",    7, 474,  ZARVEL_TR_NOOP("CArmatureForm", "Nappe III"),                                                               R::PlainNumber,      load::text()},
    {"x_coZone4A",          textDefault("4"),                      "Text33",    7, 475,  ZARVEL_TR_NOOP("CArmatureForm", "Nappe IV"),                                                                R::PlainNumber,      load::text()},
    named({"x_iZone1A",           textDefault("1"),                      "Text34",    7, 815,  ZARVEL_TR_NOOP("CArmatureForm", "No de couleurs et indices des nappes"),                                    R::EmptyText,        load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Nappe I - indice")),
    named({"x_iZone2A",           textDefault("2"),                      "Text35",    7, 815,  ZARVEL_TR_NOOP("CArmatureForm", "No de couleurs et indices des nappes"),                                    R::EmptyText,        load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Nappe II - indice")),
    named({"x_iZone3A",           textDefault("3"),                      "Text36",    7, 815,  ZARVEL_TR_NOOP("CArmatureForm", "No de couleurs et indices des nappes"),                                    R::EmptyText,        load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Nappe III - indice")),
    named({"x_iZone4A",           textDefault("4"),                      "Text37",    7, 815,  ZARVEL_TR_NOOP("CArmatureForm", "No de couleurs et indices des nappes"),                                    R::EmptyText,        load::text()}, ZARVEL_TR_NOOP("CArmatureForm", "Nappe IV - indice")),
    named({"lst_comm_a",          kCommentsDefault,                      "LstModif1", 6, 367,  ZARVEL_TR_NOOP("CArmatureForm", "Commentaire"),                                                             R::None,             load::split()}, ZARVEL_TR_NOOP("CArmatureForm", "Commentaire proposé")),
    named({"lst_eca_a",           textDefault("5;10;15;20;25;30;40;50"), "LstModif2", 6, 593,  ZARVEL_TR_NOOP("CArmatureForm", "Ecartement"),                                                              R::None,             load::split()}, ZARVEL_TR_NOOP("CArmatureForm", "Ecartement proposé")),
    {"x_no_plot",           textDefault("Liste de fers.dwt"),      "Text38",    8, 756,  ZARVEL_TR_NOOP("CArmatureForm", "Nom du fichier gabarit à utiliser"),                                       R::EmptyText,        load::text()},
    {"x_nom_logo",          textDefault("Lst_Logo_Zarvel.dwg"),    "Text39",    8, 1877, ZARVEL_TR_NOOP("CArmatureForm", "Nom du fichier logo à utiliser"),                                          R::EmptyText,        load::text()},
};
// Names the rows by key, except the first: the step that fills Combo1 has no key and goes by its
// control. It has to run before x_style_chtxt_arm, because a stored style is matched entry by
// entry against kTextStyleCodes and the entry at that position has to be in the box by then. For
// "Gc7" the match is "GC7", the sixth code, and so the sixth entry. The list holds 66 names for
// the 66 rows of kFields; a new row that loads something needs its name here as well.
constexpr std::string_view kLoadOrder[] = {
    "Combo1", "Path_barre", "alpha_napbar", "x_empl_bchamp", "laye", "deslim", "choi_mod_num",
    "arond_arm", "sor_rem_lst", "x_InversImprimLst", "x_ent_rect", "margepageslistefers",
    "x_aff_arc", "x_rech_nopos", "aff_rep_barre", "aff_nappe_barre", "x_trich_bar", "x_ded_enrob",
    "x_ec_def", "epai_dalle", "enrob_arm", "x_color_arm", "x_lay_arm_inf", "x_lay_arm_sup",
    "x_tl_arm_sup", "x_color_chtxt_arm", "x_ep_bfl", "x_la_fl", "x_la_bfl", "x_lg_fl", "x_color_fl",
    "x_ep_ma", "x_la_ma", "x_lg_ma", "x_color_ma", "x_la_ac", "x_color_ac", "x_la_ra", "x_color_ra",
    "fact_ins_past", "val_trich", "x_color_rapfl", "x_color_rapma", "x_color_miniat", "x_di_def",
    "x_color_pt", "x_nZoneA", "x_coZone1A", "x_coZone2A", "x_coZone3A", "x_coZone4A", "x_iZone1A",
    "x_iZone2A", "x_iZone3A", "x_iZone4A", "x_no_plot", "x_nom_logo", "x_di_pt", "x_max_cara_a",
    "x_style_chtxt_arm", "x_typ_fl", "x_typ_ma", "x_typ_ac", "x_typ_ra", "lst_comm_a", "lst_eca_a",
};

// Each of these tables is made in two passes over kFields: a first function counts the entries,
// since an array's length has to be a constant expression, and a second one fills the array. As
// both run at compile time, a row added to kFields reaches all of them without further edits, and
// the results are ready before any code runs.
constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
// The input rules come from the rule column, so the limit on what a box accepts is changed in its
// field's row: R::ColourIndex for x_color_fl, for example, but R::PlainNumber for x_color_rapfl.
constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
// The length is counted from kFields but the sequence is taken from kLoadOrder, so the two have to
// name the same load rows. Changing the load sequence is done there, without touching the key
// order of kFields.
constexpr auto kLoad    = loadRowsInOrder<loadCount(kFields)>(kFields, kLoadOrder);
constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);
// clang-format on

// ---- save ------------------------------------------------------------------------------------

// A whole line and the var.ini value of its choice.
constexpr SaveRow fixed(std::string_view when, std::string_view line, std::string_view key,
                        std::string_view value) {
    // The line already contains the value, so value repeats it for var.ini and the two have to
    // agree: "(setq alpha_napbar 1)" goes with "1". when names the control whose choice writes the
    // row. A check box needs two rows, one under its name for 1 and one under its name with a
    // leading "!" for 0, so that it writes a line in either state.
    return {when, LineKind::Fixed, line, {}, {}, key, value};
}
// A choice written as a quoted code.
constexpr SaveRow quotedCode(std::string_view when, std::string_view prefix, std::string_view value,
                             std::string_view suffix, std::string_view key) {
    // The code stands between prefix and suffix in the LISP line, in quotes: the row of Option21
    // gives (setq laye "Inf") followed by its comment. The box is left empty because the text
    // comes from value, which also goes to var.ini. The suffix has to begin with the closing
    // bracket.
    return {when, LineKind::Quoted, prefix, {}, suffix, key, value};
}
// A text box's text, bare or quoted (a quoted path has its backslashes doubled in the line only).
constexpr SaveRow composed(std::string_view prefix, std::string_view box, std::string_view suffix,
                           std::string_view key) {
    // when is empty, as the row depends on no choice. The text is written bare, so LISP reads it
    // as a number: with 20 in Text2 the line is (setq epai_dalle 20) and its comment. This form
    // therefore suits fields that hold numbers. There is no value here, since it is the text of
    // the box that is stored under key.
    return {"", LineKind::Composed, prefix, box, suffix, key};
}
// For texts that LISP has to read as strings, such as layer names and file names: "ARMINF" in
// Text5 gives (setq x_lay_arm_inf "ARMINF"). Some fields holding numbers are written this way too,
// among them x_ec_def and the layer colours, so whether a value is a string or a number in the
// LISP file depends on the row and not on its content. Moving a row from one form to the other
// changes the type of its variable.
constexpr SaveRow quoted(std::string_view prefix, std::string_view box, std::string_view suffix,
                         std::string_view key) {
    // Shares LineKind::Quoted with quotedCode but fills the box instead of the value, which is
    // what tells the two sources of the text apart.
    return {"", LineKind::Quoted, prefix, box, suffix, key};
}

// clang-format off
constexpr SaveRow kSave[] = {
    fixed     ("Option5", "(setq alpha_napbar 1) ;0 arabe  1 romain", "alpha_napbar", "1"),
    fixed     ("Option6", "(setq alpha_napbar 0) ;0 arabe  1 romain", "alpha_napbar", "0"),
    quotedCode("Option21", "(setq laye ",          "Inf",     ") ;Nappe d'armature choisie pour le pose des barres", "laye"),
    quotedCode("Option22", "(setq laye ",          "Sup",     ") ;Nappe d'armature choisie pour le pose des barres", "laye"),
    quotedCode("Option1",  "(setq deslim ",        "Actif",   ") ;Type de limites pour la sortie des pastilles",     "deslim"),
    quotedCode("Option2",  "(setq deslim ",        "Inactif", ") ;Type de limites pour la sortie des pastilles",     "deslim"),
    quotedCode("Option12", "(setq x_empl_bchamp ", "P",       ") ;Emplacement barre champ biais - petit",            "x_empl_bchamp"),
    quotedCode("Option13", "(setq x_empl_bchamp ", "M",       ") ;Emplacement barre champ biais - milieu",           "x_empl_bchamp"),
    quotedCode("Option14", "(setq x_empl_bchamp ", "G",       ") ;Emplacement barre champ biais - grand",            "x_empl_bchamp"),
    fixed     ("Image16", "(setq choi_mod_num 0) ;Orientation du numéro de la pastille - Normale",   "choi_mod_num", "0"),
    fixed     ("Image17", "(setq choi_mod_num 1) ;Orientation du numéro de la pastille - Verticale", "choi_mod_num", "1"),
    quoted    ("(setq x_ec_def ",      "Text1",  ") ;Ecartement par défaut",                      "x_ec_def"),
    quoted    ("(setq x_max_cara_a ",  "Text41", ") ;Nom maximum de caractère avant compression", "x_max_cara_a"),
    quoted    ("(setq x_di_def ",      "Text27", ") ;Diamètre par défaut",                        "x_di_def"),
    quoted    ("(setq x_di_pt ",       "Text40", ") ;Facteur de la barre en coupe",               "x_di_pt"),
    composed  ("(setq fact_ins_past ", "Text22", ") ;Facteur d'insertion du bloc de la pastille", "fact_ins_past"),
    composed  ("(setq val_trich ",     "Text23", ") ;Valeur de triche pour le dessin des barres", "val_trich"),
    composed  ("(setq epai_dalle ",    "Text2",  ") ; Epaisseur de la dalle",                     "epai_dalle"),
    composed  ("(setq enrob_arm ",     "Text3",  ") ;Enrobage des armatures",                     "enrob_arm"),
    fixed     ("Check7",   "(setq arond_arm 1) ;Dessin de l'arrondi de la barre - Actif",                                           "arond_arm",           "1"),
    fixed     ("!Check7",  "(setq arond_arm 0) ;Dessin de l'arrondi de la barre - Inactif",                                         "arond_arm",           "0"),
    fixed     ("Check6",   "(setq x_ded_enrob 1) ;Déduction des enrobages - Actif",                                                 "x_ded_enrob",         "1"),
    fixed     ("!Check6",  "(setq x_ded_enrob 0) ;Déduction des enrobages - Inactif",                                               "x_ded_enrob",         "0"),
    fixed     ("Check5",   "(setq sor_rem_lst 1) ;Sortie des remarques dans la liste de fers - Actif",                              "sor_rem_lst",         "1"),
    fixed     ("!Check5",  "(setq sor_rem_lst 0) ;Sortie des remarques dans la liste de fers - Inactif",                            "sor_rem_lst",         "0"),
    fixed     ("Check8",   "(setq x_InversImprimLst 1) ;Inversion de la sortie de la liste de fers lors de l'impression - Actif",   "x_InversImprimLst",   "1"),
    fixed     ("!Check8",  "(setq x_InversImprimLst 0) ;Inversion de la sortie de la liste de fers lors de l'impression - Inactif", "x_InversImprimLst",   "0"),
    fixed     ("Check9",   "(setq x_ent_rect 1) ;Suppression du cadre lors de la pose par champ - Actif",                           "x_ent_rect",          "1"),
    fixed     ("!Check9",  "(setq x_ent_rect 0) ;Suppression du cadre lors de la pose par champ - Inactif",                         "x_ent_rect",          "0"),
    fixed     ("Option3",  "(setq margepageslistefers 15) ;Marge en mm de la liste de fers",                                        "margepageslistefers", "15"),
    fixed     ("Option4",  "(setq margepageslistefers 20) ;Marge en mm de la liste de fers",                                        "margepageslistefers", "20"),
    fixed     ("Option9",  "(setq x_aff_arc 0) ;Reprèsentation shéma arrondi dans liste fers rayon + angle en degrés",              "x_aff_arc",           "0"),
    fixed     ("Option10", "(setq x_aff_arc 1) ;Reprèsentation shéma arrondi dans liste fers rayon + angle en grades",              "x_aff_arc",           "1"),
    fixed     ("Option11", "(setq x_aff_arc 2) ;Reprèsentation shéma arrondi dans liste fers rayon + lg de l'arc",                  "x_aff_arc",           "2"),
    fixed     ("Check2",   "(setq x_rech_nopos 1) ;Recherche automatique des positions identiques lors de la pose de la barre",     "x_rech_nopos",        "1"),
    fixed     ("!Check2",  "(setq x_rech_nopos 0) ;Recherche automatique des positions identiques lors de la pose de la barre",     "x_rech_nopos",        "0"),
    fixed     ("Check3",   "(setq aff_rep_barre 1) ;Afiche le nombre de répétition à côté de la pastille",                          "aff_rep_barre",       "1"),
    fixed     ("!Check3",  "(setq aff_rep_barre 0) ;N'afiche pas le nombre de répétition à côté de la pastille",                    "aff_rep_barre",       "0"),
    fixed     ("Check4",   "(setq aff_nappe_barre 1) ;Affiche la nappe à coté de la pastille",                                      "aff_nappe_barre",     "1"),
    fixed     ("!Check4",  "(setq aff_nappe_barre 0) ;N'affiche pas la nappe à coté de la pastille",                                "aff_nappe_barre",     "0"),
    fixed     ("Check1",   "(setq x_trich_bar 1) ;Dessin de la barre avec facteur de triche",                                       "x_trich_bar",         "1"),
    fixed     ("!Check1",  "(setq x_trich_bar 0) ;Dessin de la barre sans facteur de triche",                                       "x_trich_bar",         "0"),
    composed  ("(setq x_color_arm ",       "Text4",  ") ;Couleur de la barre d'armature en plan",                    "x_color_arm"),
    composed  ("(setq x_color_pt ",        "Text28", ") ;Couleur de la barre d'armature en coupe",                   "x_color_pt"),
    quoted    ("(setq x_lay_arm_inf ",     "Text5",  ") ;Plan a utilisé pour la nappe inférieur",                    "x_lay_arm_inf"),
    quoted    ("(setq x_lay_arm_sup ",     "Text6",  ") ;Plan a utilisé pour la nappe aupérieur",                    "x_lay_arm_sup"),
    quoted    ("(setq x_tl_arm_sup ",      "Text7",  ") ;Type de ligne a utilisé pour la nappe supérieur",           "x_tl_arm_sup"),
    composed  ("(setq x_color_chtxt_arm ", "Text8",  ") ;Couleur du texte des informations dans les champs de pose", "x_color_chtxt_arm"),
    quoted    ("(setq x_style_chtxt_arm ", "Combo1", ") ;Style de texte des informations dans les champs de pose",   "x_style_chtxt_arm"),
    fixed     ("Image1", "(setq x_typ_fl 1) ;Style de la fléche des champ - < ouverte avec marque", "x_typ_fl", "1"),
    fixed     ("Image2", "(setq x_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque",  "x_typ_fl", "2"),
    fixed     ("Image3", "(setq x_typ_fl 3) ;Style de la fléche des champ - < pleine avec marque",  "x_typ_fl", "3"),
    fixed     ("Image4", "(setq x_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque", "x_typ_fl", "4"),
    fixed     ("Image5", "(setq x_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque",  "x_typ_fl", "5"),
    fixed     ("Image6", "(setq x_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque",  "x_typ_fl", "6"),
    composed  ("(setq x_lg_fl ",        "Text12", ") ;Longueur de la fléche",                          "x_lg_fl"),
    composed  ("(setq x_la_fl ",        "Text10", ") ;Largeur de la fléche",                           "x_la_fl"),
    composed  ("(setq x_la_bfl ",       "Text11", ") ;Largeur de la marque fléche",                    "x_la_bfl"),
    composed  ("(setq x_ep_bfl ",       "Text9",  ") ;Epaisseur de la marque fléche",                  "x_ep_bfl"),
    composed  ("(setq x_color_fl ",     "Text13", ") ;Couleur de la fléche",                           "x_color_fl"),
    composed  ("(setq x_color_rapfl ",  "Text24", ") ;Couleur ligne de rappel pour flèche",            "x_color_rapfl"),
    composed  ("(setq x_color_ma ",     "Text17", ") ;Couleur du bâton",                               "x_color_ma"),
    composed  ("(setq x_color_rapma ",  "Text25", ") ;Couleur ligne de rappel pour marque",            "x_color_rapma"),
    composed  ("(setq x_color_miniat ", "Text26", ") ;couleur pour le dessin des barres en miniature", "x_color_miniat"),
    fixed     ("Image7", "(setq x_typ_ma 3) ;Style du bâton - avec barre",      "x_typ_ma", "3"),
    fixed     ("Image8", "(setq x_typ_ma 2) ;Style du bâton - avec rond vide",  "x_typ_ma", "2"),
    fixed     ("Image9", "(setq x_typ_ma 1) ;Style du bâton - avec rond plein", "x_typ_ma", "1"),
    composed  ("(setq x_lg_ma ", "Text16", ") ;Longueur du bâton",  "x_lg_ma"),
    composed  ("(setq x_la_ma ", "Text15", ") ;Largeur du bâton",   "x_la_ma"),
    composed  ("(setq x_ep_ma ", "Text14", ") ;Epaisseur du bâton", "x_ep_ma"),
    fixed     ("Image10", "(setq x_typ_ac 1) ;Style d'accrochage - croix",      "x_typ_ac", "1"),
    fixed     ("Image11", "(setq x_typ_ac 2) ;Style d'accrochage - rond vide",  "x_typ_ac", "2"),
    fixed     ("Image12", "(setq x_typ_ac 3) ;Style d'accrochage - rond plein", "x_typ_ac", "3"),
    composed  ("(setq x_color_ac ", "Text19", ") ;Couleur d'accrochage - croix", "x_color_ac"),
    composed  ("(setq x_la_ac ",    "Text18", ") ;Largeur d'accrochage",         "x_la_ac"),
    fixed     ("Image13", "(setq x_typ_ra 1) ;Style de raccord de la sortie des pastilles - croix",      "x_typ_ra", "1"),
    fixed     ("Image14", "(setq x_typ_ra 2) ;Style de raccord de la sortie des pastilles - rond vide",  "x_typ_ra", "2"),
    fixed     ("Image15", "(setq x_typ_ra 3) ;Style de raccord de la sortie des pastilles - rond plein", "x_typ_ra", "3"),
    composed  ("(setq x_color_ra ", "Text21", ") ;Couleur du raccord de la sortie des pastilles",            "x_color_ra"),
    composed  ("(setq x_la_ra ",    "Text20", ") ;Largeur du raccord de la sortie des pastilles",            "x_la_ra"),
    quoted    ("(setq x_nZoneA ",   "Text29", ") ;Nom de base pour le layer des zone armature",              "x_nZoneA"),
    quoted    ("(setq x_coZone1A ", "Text30", ") ;couleur des zone nappe 1 armature",                        "x_coZone1A"),
    quoted    ("(setq x_coZone2A ", "Text31", ") ;couleur des zone nappe 2 armature",                        "x_coZone2A"),
    quoted    ("(setq x_coZone3A ", "Text32", ") ;couleur des zone nappe 3 armature",                        "x_coZone3A"),
    quoted    ("(setq x_coZone4A ", "Text33", ") ;couleur des zone nappe 4 armature",                        "x_coZone4A"),
    quoted    ("(setq x_iZone1A ",  "Text34", ") ;indice des zone nappe 1 armature",                         "x_iZone1A"),
    quoted    ("(setq x_iZone2A ",  "Text35", ") ;indice des zone nappe 2 armature",                         "x_iZone2A"),
    quoted    ("(setq x_iZone3A ",  "Text36", ") ;indice des zone nappe 3 armature",                         "x_iZone3A"),
    quoted    ("(setq x_iZone4A ",  "Text37", ") ;indice des zone nappe 4 armature",                         "x_iZone4A"),
    quoted    ("(setq x_no_plot ",  "Text38", ") ;Nom du fichier gabarit à utiliser pur les listes de fers", "x_no_plot"),
    quoted    ("(setq x_nom_logo ", "Text39", ") ;Nom du fichier logo à utiliser pur les listes de fers",    "x_nom_logo"),
    // The proposal lists, each after its comment line; an empty list is saved as "Aucun".
    {"", LineKind::Comment, ";Liste des commantaires proposés"},
    {"", LineKind::List,    "lst_comm_a", "LstModif1", {}, "lst_comm_a"},
    {"", LineKind::Comment, ";Liste des ecartements proposés"},
    {"", LineKind::List,    "lst_eca_a",  "LstModif2", {}, "lst_eca_a"},
};
// clang-format on

} // namespace

// Gives out the entries as the user reads them, "Gc2", not the capital codes that the stored style
// is compared with. Both arrays have eight elements in the same order, and a style is added to
// both at the same position.
const std::span<const OptionCode> kTextStyles = kTextStyleEntries;
// These spans give other files access to arrays that are private to this one. They own nothing,
// but the arrays last as long as the program, and the spans are set up at compile time, so they
// can be used during the start of other files too.
const std::span<const OptionCode> kArrowOptions = kArrows;
// Passed by buildMarkTab to the picker and to imageRow, so both work from the same codes and
// pictures.
const std::span<const OptionCode> kStickOptions = kSticks;
// Used by the attach page, together with kAttachPreview.
const std::span<const OptionCode> kAttachOptions = kAttaches;
// Used by the connector page, together with kConnectorPreview. As both pages call buildCirclePage,
// the compiler would not notice if the attach tables were passed here instead.
const std::span<const OptionCode> kConnectorOptions = kConnectors;
// Starts at code 0. The form builds its two orientation pictures from this list.
const std::span<const OptionCode> kOrientationOptions = kOrientations;
// Goes with kArrowOptions: the options say which arrow is chosen, the parts what belongs to its
// preview.
const std::span<const PreviewPart> kArrowPreview = kArrowParts;
// Contains the box Text14 besides the drawn parts, so that box has to exist under this name on the
// mark's page.
const std::span<const PreviewPart> kStickPreview = kStickParts;
const std::span<const PreviewPart> kAttachPreview = kAttachParts;
const std::span<const PreviewPart> kConnectorPreview = kConnectorParts;

// The reference stays valid for the whole program, which editor() relies on when it stores the
// address of the module in its descriptor.
const ModuleInfo& module() {
    // The section names for reading and for writing differ in the case of one letter, "Var_arm"
    // and "Var_Arm"; they are two separate settings and not to be merged. kCatalog carries the
    // keys and defaults computed from kFields.
    static constexpr ModuleInfo kModule{"Var_arm", "Var_Arm", "VAR_ARM.LSP", kCatalog};
    return kModule;
}

// Fills the store from the catalogue alone, without any form: the editor's controls, rules and
// load order play no part here. Which keys are read, in which order and with which defaults is
// decided by kFields, so a new variable needs no change in this function.
void LoadVarArm(VariableStore& store) {
    loadModuleVariables(store, module());
}

// The single access to the editor's data, used by the form both for its definition and, through
// captionOf, for the field captions. The descriptor is built on the first call and the same object
// is returned from then on.
const EditorDescriptor& editor() {
    // Designated initialisers have to follow the order in which the members are declared, so a new
    // member goes in at its place and not at the end. The tables are static, so the descriptor may
    // refer to them for as long as it lives. Two names recur in kCaptions and have to match it:
    // the chooser button Command2, with legend 520, and the form name CArmatureForm, with legend
    // 453. .fields holds the raw rows, while .load, .rules and .places hold what was computed from
    // them.
    static const EditorDescriptor kEditor({
        .keyword = "VArm",
        .form = FormId::Armature,
        .formName = "CArmatureForm",
        .chooserButton = "Command2",
        .chooserEntry = "CmdChoixArm",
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
        .readsZarvelIni = false,
    });
    return kEditor;
}

} // namespace zarvel::armature
