#include "modules/armature/tables.h"

#include "modules/armature/catalog.h"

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

constexpr const char* kTitles[] = {
    "Général", "Champ", "Flèche", "Marque", "Attache", "Raccord", "Pastille", "Nappe", "Liste de fers",
};
constexpr int kTitleLegends[] = {
    715,       807,     387,      388,      448,       808,       809,        420,     704,
};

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

// ---- field rules -------------------------------------------------------------------------

// Each default is the key's own default in the catalog.
// clang-format off
constexpr BoxRule kRules[] = {
    {"Text1",  FieldRule::Number,           textDefault("20")},
    {"Text2",  FieldRule::SignedNumber,     numberDefault(20)},
    {"Text3",  FieldRule::SignedNumber,     numberDefault(2.5)},
    {"Text4",  FieldRule::PlainNumber,      numberDefault(2)},
    {"Text5",  FieldRule::EmptyText,        textDefault("ARMINF")},
    {"Text6",  FieldRule::EmptyText,        textDefault("ARMSUP")},
    {"Text7",  FieldRule::EmptyText,        textDefault("CACHE")},
    {"Text8",  FieldRule::ColourIndex,      numberDefault(1)},
    {"Text9",  FieldRule::Number,           numberDefault(0)},
    {"Text10", FieldRule::Number,           numberDefault(1.5)},
    {"Text11", FieldRule::Number,           numberDefault(6)},
    {"Text12", FieldRule::Number,           numberDefault(4)},
    {"Text13", FieldRule::ColourIndex,      numberDefault(2)},
    {"Text14", FieldRule::Number,           numberDefault(0.2)},
    {"Text15", FieldRule::Number,           numberDefault(2.8)},
    {"Text16", FieldRule::Number,           numberDefault(10)},
    {"Text17", FieldRule::ColourIndex,      numberDefault(3)},
    {"Text18", FieldRule::Number,           numberDefault(2.5)},
    {"Text19", FieldRule::ColourIndex,      numberDefault(2)},
    {"Text20", FieldRule::Number,           numberDefault(1.8)},
    {"Text21", FieldRule::ColourIndex,      numberDefault(7)},
    {"Text22", FieldRule::Number,           numberDefault(1)},
    {"Text23", FieldRule::SignedNumber,     numberDefault(1)},
    {"Text24", FieldRule::PlainNumber,      numberDefault(7)},
    {"Text25", FieldRule::PlainNumber,      numberDefault(7)},
    {"Text26", FieldRule::PlainNumber,      numberDefault(3)},
    {"Text27", FieldRule::PointResetNumber, textDefault("10"), {}, "6"},
    {"Text28", FieldRule::PlainNumber,      numberDefault(3)},
    {"Text29", FieldRule::EmptyText,        textDefault("ARMZONE_")},
    {"Text30", FieldRule::PlainNumber,      textDefault("1")},
    {"Text31", FieldRule::PlainNumber,      textDefault("2")},
    {"Text32", FieldRule::PlainNumber,      textDefault("3")},
    {"Text33", FieldRule::PlainNumber,      textDefault("4")},
    {"Text34", FieldRule::EmptyText,        textDefault("1")},
    {"Text35", FieldRule::EmptyText,        textDefault("2")},
    {"Text36", FieldRule::EmptyText,        textDefault("3")},
    {"Text37", FieldRule::EmptyText,        textDefault("4")},
    {"Text38", FieldRule::EmptyText,        textDefault("Liste de fers.dwt")},
    {"Text39", FieldRule::EmptyText,        textDefault("Lst_Logo_Zarvel.dwg")},
    {"Text40", FieldRule::PointResetNumber, textDefault("3"), {}, "6"},
    {"Text41", FieldRule::Number,           textDefault("99")},
};

// ---- style pickers and their previews ------------------------------------------------------

constexpr OptionCode kTextStyleEntries[] = {
    {"Gc1", {}}, {"Gc2", {}}, {"Gc3", {}}, {"Gc4", {}}, {"Gc5", {}}, {"Gc7", {}}, {"Gc10", {}}, {"Gc15", {}},
};
// The stored style in upper case against these, entry by entry.
constexpr OptionCode kTextStyleCodes[] = {
    {"GC1", {}}, {"GC2", {}}, {"GC3", {}}, {"GC4", {}}, {"GC5", {}}, {"GC7", {}}, {"GC10", {}}, {"GC15", {}},
};

constexpr OptionCode kArrows[] = {
    {"1", "Image1"}, {"2", "Image2"}, {"3", "Image3"}, {"4", "Image4"}, {"5", "Image5"}, {"6", "Image6"},
};
constexpr OptionCode kSticks[]       = {{"1", "Image9"},  {"2", "Image8"},  {"3", "Image7"}};
constexpr OptionCode kAttaches[]     = {{"1", "Image10"}, {"2", "Image11"}, {"3", "Image12"}};
constexpr OptionCode kConnectors[]   = {{"1", "Image13"}, {"2", "Image14"}, {"3", "Image15"}};
constexpr OptionCode kOrientations[] = {{"0", "Image16"}, {"1", "Image17"}};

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
constexpr PreviewPart kAttachParts[] = {
    {"Line5_0", preview::kCross},
    {"Line5_1", preview::kCross},
    {"Shape1",  preview::kHollow},
    {"Shape4",  preview::kFilled},
};
constexpr PreviewPart kConnectorParts[] = {
    {"Line5_2", preview::kCross},
    {"Line5_3", preview::kCross},
    {"Shape2",  preview::kHollow},
    {"Shape5",  preview::kFilled},
};

// ---- groups and load -------------------------------------------------------------------------

// No option button is chosen in the design; pickers start with both looks of every option.
constexpr std::string_view kNumbering[]         = {"Option5", "Option6"};
constexpr std::string_view kLayers[]            = {"Option21", "Option22"};
constexpr std::string_view kLimits[]            = {"Option1", "Option2"};
constexpr std::string_view kPlacements[]        = {"Option12", "Option13", "Option14"};
constexpr std::string_view kArcs[]              = {"Option9", "Option10", "Option11"};
constexpr std::string_view kMargins[]           = {"Option3", "Option4"};
constexpr std::string_view kArrowImages[]       = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
constexpr std::string_view kStickImages[]       = {"Image7", "Image8", "Image9"};
constexpr std::string_view kAttachImages[]      = {"Image10", "Image11", "Image12"};
constexpr std::string_view kConnectorImages[]   = {"Image13", "Image14", "Image15"};
constexpr std::string_view kOrientationImages[] = {"Image16", "Image17"};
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

constexpr OptionCode kNumberingCodes[] = {{"1", "Option5"}, {"0", "Option6"}};
constexpr OptionCode kPlacementCodes[] = {{"P", "Option12"}, {"M", "Option13"}, {"G", "Option14"}};
constexpr OptionCode kLayerCodes[]     = {{"INF", "Option21"}, {"SUP", "Option22"}};
constexpr OptionCode kLimitCodes[]     = {{"AC", "Option1"}, {"IN", "Option2"}};
constexpr OptionCode kMarginCodes[]    = {{"15", "Option3"}, {"20", "Option4"}};
constexpr OptionCode kArcCodes[]       = {{"0", "Option9"}, {"1", "Option10"}, {"2", "Option11"}};

constexpr LoadRow kLoad[] = {
    loadItems ("Combo1",   kTextStyleEntries),
    loadText  ("Label14",  "Path_barre"),
    // Options and check boxes.
    loadChoose("alpha_napbar",        Compare::Number,   kNumberingCodes, "Option6"),
    loadChoose("x_empl_bchamp",       Compare::Text,     kPlacementCodes),
    loadChoose("laye",                Compare::Upper,    kLayerCodes,     "Option22"),
    loadChoose("deslim",              Compare::FirstTwo, kLimitCodes),
    loadChoose("choi_mod_num",        Compare::Number,   kOrientations,   "Image17"),
    loadCheck ("Check7",              "arond_arm"),
    loadCheck ("Check5",              "sor_rem_lst"),
    loadCheck ("Check8",              "x_InversImprimLst"),
    loadCheck ("Check9",              "x_ent_rect"),
    loadSelect("margepageslistefers", Compare::Number,   kMarginCodes),
    loadChoose("x_aff_arc",           Compare::Text,     kArcCodes),
    loadCheck ("Check2",              "x_rech_nopos"),
    loadCheck ("Check3",              "aff_rep_barre"),
    loadCheck ("Check4",              "aff_nappe_barre"),
    loadCheck ("Check1",              "x_trich_bar"),
    loadCheck ("Check6",              "x_ded_enrob"),
    // Text boxes.
    loadText  ("Text1",  "x_ec_def"),
    loadText  ("Text2",  "epai_dalle"),
    loadText  ("Text3",  "enrob_arm"),
    loadText  ("Text4",  "x_color_arm"),
    loadText  ("Text5",  "x_lay_arm_inf"),
    loadText  ("Text6",  "x_lay_arm_sup"),
    loadText  ("Text7",  "x_tl_arm_sup"),
    loadText  ("Text8",  "x_color_chtxt_arm"),
    loadText  ("Text9",  "x_ep_bfl"),
    loadText  ("Text10", "x_la_fl"),
    loadText  ("Text11", "x_la_bfl"),
    loadText  ("Text12", "x_lg_fl"),
    loadText  ("Text13", "x_color_fl"),
    loadText  ("Text14", "x_ep_ma"),
    loadText  ("Text15", "x_la_ma"),
    loadText  ("Text16", "x_lg_ma"),
    loadText  ("Text17", "x_color_ma"),
    loadText  ("Text18", "x_la_ac"),
    loadText  ("Text19", "x_color_ac"),
    loadText  ("Text20", "x_la_ra"),
    loadText  ("Text21", "x_color_ra"),
    loadText  ("Text22", "fact_ins_past"),
    loadText  ("Text23", "val_trich"),
    loadText  ("Text24", "x_color_rapfl"),
    loadText  ("Text25", "x_color_rapma"),
    loadText  ("Text26", "x_color_miniat"),
    loadText  ("Text27", "x_di_def"),
    loadText  ("Text28", "x_color_pt"),
    loadText  ("Text29", "x_nZoneA"),
    loadText  ("Text30", "x_coZone1A"),
    loadText  ("Text31", "x_coZone2A"),
    loadText  ("Text32", "x_coZone3A"),
    loadText  ("Text33", "x_coZone4A"),
    loadText  ("Text34", "x_iZone1A"),
    loadText  ("Text35", "x_iZone2A"),
    loadText  ("Text36", "x_iZone3A"),
    loadText  ("Text37", "x_iZone4A"),
    loadText  ("Text38", "x_no_plot"),
    loadText  ("Text39", "x_nom_logo"),
    loadText  ("Text40", "x_di_pt"),
    loadText  ("Text41", "x_max_cara_a"),
    // The text style, the pickers, the proposal lists.
    loadEntry ("Combo1",    "x_style_chtxt_arm", Compare::Upper, kTextStyleCodes),
    loadPicker("x_typ_fl",  kArrows,     kArrowParts),
    loadPicker("x_typ_ma",  kSticks,     kStickParts),
    loadPicker("x_typ_ac",  kAttaches,   kAttachParts),
    loadPicker("x_typ_ra",  kConnectors, kConnectorParts),
    loadSplit ("LstModif1", "lst_comm_a"),
    loadSplit ("LstModif2", "lst_eca_a"),
};
// clang-format on

// ---- save ------------------------------------------------------------------------------------

// A whole line and the var.ini value of its choice.
constexpr SaveRow fixed(std::string_view when, std::string_view line, std::string_view key,
                        std::string_view value) {
    return {when, LineKind::Fixed, line, {}, {}, key, value};
}
// A choice written as a quoted code.
constexpr SaveRow quotedCode(std::string_view when, std::string_view prefix, std::string_view value,
                             std::string_view suffix, std::string_view key) {
    return {when, LineKind::Quoted, prefix, {}, suffix, key, value};
}
// A text box's text, bare or quoted (a quoted path has its backslashes doubled in the line only).
constexpr SaveRow composed(std::string_view prefix, std::string_view box, std::string_view suffix,
                           std::string_view key) {
    return {"", LineKind::Composed, prefix, box, suffix, key};
}
constexpr SaveRow quoted(std::string_view prefix, std::string_view box, std::string_view suffix,
                         std::string_view key) {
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

const std::span<const LegendBinding> kCaptionLegends = kCaptions;
const std::span<const char* const> kTabTitles = kTitles;
const std::span<const int> kTabTitleLegends = kTitleLegends;
const std::span<const std::span<const LegendBinding>> kTabLegends = kTabs;
const std::span<const BoxRule> kBoxRules = kRules;
const std::span<const SaveRow> kSaveRows = kSave;
const std::span<const OptionCode> kTextStyles = kTextStyleEntries;
const std::span<const OptionCode> kArrowOptions = kArrows;
const std::span<const OptionCode> kStickOptions = kSticks;
const std::span<const OptionCode> kAttachOptions = kAttaches;
const std::span<const OptionCode> kConnectorOptions = kConnectors;
const std::span<const OptionCode> kOrientationOptions = kOrientations;
const std::span<const PreviewPart> kArrowPreview = kArrowParts;
const std::span<const PreviewPart> kStickPreview = kStickParts;
const std::span<const PreviewPart> kAttachPreview = kAttachParts;
const std::span<const PreviewPart> kConnectorPreview = kConnectorParts;

const EditorTables& editorTables() {
    static const EditorTables tables{&module(), kGroups, kLoad, kRules, kSave, false};
    return tables;
}

} // namespace zarvel::armature
