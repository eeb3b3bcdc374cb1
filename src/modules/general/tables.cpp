#include "modules/general/tables.h"

#include "modules/general/catalog.h"

namespace zarvel::general {
namespace {

constexpr const char* kTitles[] = {"Début", "Style", "Texte/Niveau", "Bureau", "Divers", "Programmes"};
constexpr int kTitleLegends[] = {737, 730, 2001, 2002, 740, 741};
// After a language switch tabs 2 and 3 take the titles 738 and 739.
constexpr int kSwitchTitleLegends[] = {737, 730, 738, 739, 740, 741};
constexpr int kSwitchOrder[] = {0, 1, 2, 3, 5, 4};

// clang-format off
constexpr LegendBinding kTab0[] = {
    {"Frame7", 775}, {"Txt2", 780}, {"Txt1", 781}, {"Box2", 776}, {"Txt3", 777}, {"Txt4", 778},
    {"Txt4_1", 779}, {"Frame4", 532}, {"Frame5", 783}, {"Frame6", 782}, {"Frame9", 774},
};
constexpr LegendBinding kTab1[] = {
    {"Box5", 788}, {"Label1", 786}, {"Label19", 786}, {"Check3", 789}, {"Frame2", 784},
    {"Label7", 787}, {"Label17", 785}, {"Label2", 786},
};
constexpr LegendBinding kTab2[] = {
    {"Box3", 738},      {"Txt5", 742},      {"Txt5_1", 743},    {"Txt6", 744},
    {"Box4", 745},      {"Option4_5", 747}, {"Option4_6", 748}, {"Option4_4", 746},
    {"Option4_3", 362}, {"Frame3", 1999},   {"Label25", 785},   {"Label24", 785},
    {"Label23", 2005},  {"Label26", 294},   {"Label27", 2003},  {"Label28", 2004},
};
constexpr LegendBinding kTab3[] = {
    {"Frame1", 749}, {"Etiquette1", 635}, {"Label3", 750}, {"Label4", 751}, {"Label5", 752}, {"Label8", 753},
};
constexpr LegendBinding kTab4[] = {
    {"Frame8", 757},  {"Option5_0", 758}, {"Option5_2", 760}, {"Option5_1", 759},
    {"Option5_3", 761}, {"Frame11", 763}, {"Label15", 764},   {"Label18", 766},
    {"Label16", 765}, {"Check1", 754},    {"Check2", 762},
};
constexpr LegendBinding kTab5[] = {
    {"Frame10", 767}, {"Command1", 768}, {"Command2", 769}, {"Command3", 770},
    {"Command4", 771}, {"Command6", 773}, {"Command5", 772},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3, kTab4, kTab5};

constexpr LegendBinding kCaptions[] = {
    {"Command7", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"CGeneralForm", 715}};

// clang-format off
constexpr LanguageOption kLanguageOptions[] = {
    {"Option5_0", "FRA", 758},
    {"Option5_1", "ENG", 759},
    {"Option5_2", "DEU", 760},
    {"Option5_3", "ITA", 761},
};

constexpr PathChooser kChoosers[] = {
    {"Command1", 792, "Text11"},
    {"Command2", 793, "Text12"},
    {"Command3", 794, "Text13"},
    {"Command4", 795, "Text14"},
    {"Command5", 796, "Text15"},
    {"Command6", 798, "Text18"},
};

constexpr BoxRule kRules[] = {
    {"Val0",   FieldRule::Number,       numberDefault(860)},
    {"Val1",   FieldRule::Number,       numberDefault(1600)},
    {"Val2",   FieldRule::ColourIndex,  numberDefault(2)},
    {"Val3",   FieldRule::Number,       numberDefault(5)},
    {"Val4",   FieldRule::EmptyText,    textDefault("CADRE")},
    {"Val5",   FieldRule::SignedNumber, numberDefault(0)},
    {"Val6",   FieldRule::Number,       numberDefault(0.7)},
    {"Val7",   FieldRule::Number,       numberDefault(1.5)},
    {"Val8",   FieldRule::Number,       numberDefault(2.5)},
    {"Val9",   FieldRule::Number,       numberDefault(3.5)},
    {"Val10",  FieldRule::Number,       numberDefault(4)},
    {"Val11",  FieldRule::Number,       numberDefault(5)},
    {"Val12",  FieldRule::Number,       numberDefault(7)},
    {"Val13",  FieldRule::Number,       numberDefault(10)},
    {"Val14",  FieldRule::Number,       numberDefault(15)},
    {"Val15",  FieldRule::EmptyText,    textDefault("Nom du bureau")},
    {"Val16",  FieldRule::EmptyText,    textDefault("Adresse du bureau")},
    {"Val17",  FieldRule::EmptyText,    textDefault("N postal")},
    {"Val18",  FieldRule::EmptyText,    textDefault("Ville")},
    {"Val19",  FieldRule::EmptyText,    textDefault("No de téléphone")},
    {"Val20",  FieldRule::EmptyText,    textDefault("No de fax")},
    {"Text1",  FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text20", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text21", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text22", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text23", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text24", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text25", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text26", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text2",  FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text32", FieldRule::EmptyText,    textDefault("ARIAL")},
    {"Text4",  FieldRule::Number,       numberDefault(3.5)},
    {"Text19", FieldRule::ColourIndex,  numberDefault(4)},
    {"Text5",  FieldRule::Colour,       numberDefault(1)},
    {"Text6",  FieldRule::Colour,       numberDefault(2)},
    {"Text7",  FieldRule::Colour,       numberDefault(3)},
    {"Text8",  FieldRule::Colour,       numberDefault(4)},
    {"Text9",  FieldRule::Colour,       numberDefault(5)},
    {"Text10", FieldRule::Colour,       numberDefault(6)},
    {"Text29", FieldRule::ColourIndex,  numberDefault(3)},
    {"Text30", FieldRule::ColourIndex,  numberDefault(2)},
    {"Text31", FieldRule::ColourIndex,  numberDefault(2)},
    {"Text33", FieldRule::ColourIndex,  numberDefault(3)},
    {"Text34", FieldRule::ColourIndex,  numberDefault(3)},
    {"Text35", FieldRule::ColourIndex,  numberDefault(3)},
    {"Text36", FieldRule::ColourIndex,  numberDefault(6)},
    {"Text39", FieldRule::ColourIndex,  numberDefault(7)},
    {"Text37", FieldRule::Number,       numberDefault(3)},
    {"Text38", FieldRule::Number,       numberDefault(1)},
    {"Text16", FieldRule::RangeLower,   textDefault("0"), "Text17"},
    {"Text17", FieldRule::RangeUpper,   textDefault("0"), "Text16"},
};

constexpr std::string_view kObjectUnits[] = {"Option1_0", "Option1_1", "Option1_2"};
constexpr std::string_view kPaperUnits[]  = {"Option2_0", "Option2_1", "Option2_2"};
constexpr std::string_view kTextCommand[] = {"Option4_3", "Option4_4", "Option4_5", "Option4_6"};
constexpr std::string_view kLanguage[]    = {"Option5_0", "Option5_1", "Option5_2", "Option5_3"};
constexpr ControlGroup kGroups[] = {
    {ControlKind::Option, kObjectUnits},
    {ControlKind::Option, kPaperUnits},
    {ControlKind::Option, kTextCommand, "Option4_4"},
    {ControlKind::Option, kLanguage,    "Option5_0"},
};

constexpr OptionCode kObjectUnit[] = {{"0", "Option1_0"}, {"1", "Option1_1"}, {"2", "Option1_2"}};
constexpr OptionCode kPaperUnit[]  = {{"0", "Option2_0"}, {"1", "Option2_1"}, {"2", "Option2_2"}};
constexpr OptionCode kChttt[]      = {{"0", "Option4_3"}, {"1", "Option4_5"}, {"2", "Option4_4"}, {"3", "Option4_6"}};
constexpr OptionCode kLang[]       = {{"FRA", "Option5_0"}, {"ENG", "Option5_1"}, {"DEU", "Option5_2"},
                                      {"ITA", "Option5_3"}};

constexpr LoadRow kLoad[] = {
    loadText("Val0",   "cadre_usery"),
    loadText("Val1",   "cadre_userx"),
    loadText("Val2",   "cadre_couleur"),
    loadText("Val3",   "cadre_decal"),
    loadText("Val4",   "cadre_layer"),
    loadText("Val5",   "x_incli"),
    loadText("Val6",   "x_compress"),
    loadText("Text29", "color_niv_tr_pl1"),
    loadText("Text30", "color_niv_tr_cp1"),
    loadText("Text31", "color_niv_tr_cp2"),
    loadText("Text33", "color_niv_tr_pl2"),
    loadText("Text34", "color_niv_tr_el2"),
    loadText("Text35", "color_niv_tr_el1"),
    loadText("Text32", "X_style_niv"),
    loadText("Text36", "color_niv_txt"),
    loadText("Text37", "x_ht_niv"),
    loadText("Text39", "color_niv_att"),
    loadText("Text38", "fact_niv_ins"),
    loadText("Val7",   "x_ht_gc1"),
    loadText("Val8",   "x_ht_gc2"),
    loadText("Val9",   "x_ht_gc3"),
    loadText("Val10",  "x_ht_gc4"),
    loadText("Val11",  "x_ht_gc5"),
    loadText("Val12",  "x_ht_gc7"),
    loadText("Val13",  "x_ht_gc10"),
    loadText("Val14",  "x_ht_gc15"),
    loadText("Val15",  "x_nom_bureau"),
    loadText("Val16",  "x_adresse_bureau"),
    loadText("Val17",  "x_code_bureau"),
    loadText("Val18",  "x_lieu_bureau"),
    loadText("Val19",  "x_tel_bureau"),
    loadText("Val20",  "x_fax_bureau"),
    loadText("Text1",  "x_style_txt1"),
    loadText("Text20", "x_style_txt2"),
    loadText("Text21", "x_style_txt3"),
    loadText("Text22", "x_style_txt4"),
    loadText("Text23", "x_style_txt5"),
    loadText("Text24", "x_style_txt7"),
    loadText("Text25", "x_style_txt10"),
    loadText("Text26", "x_style_txt15"),
    loadText("Text27", "osmocfg1"),
    loadText("Text28", "osmocfg2"),
    loadText("Text2",  "x_style_cot"),
    loadText("Text16", "x_val_deb_new_barre"),
    loadText("Text17", "x_val_fin_new_barre"),
    loadText("Text4",  "x_ht_gcc"),
    loadText("Text19", "x_color_gcc"),
    loadText("Text5",  "x_color_zm10"),
    loadText("Text6",  "x_color_zm20"),
    loadText("Text7",  "x_color_zm50"),
    loadText("Text8",  "x_color_zm100"),
    loadText("Text9",  "x_color_zm200"),
    loadText("Text10", "x_color_zm500"),
    loadText("Text11", "Path_Win1"),
    loadText("Text12", "Path_Win2"),
    loadText("Text13", "Path_Win3"),
    loadText("Text14", "Path_Win4"),
    loadText("Text18", "Path_Win6"),
    loadText("Text15", "Path_Win5"),
    loadChoose("x_def_ounit", Compare::Number, kObjectUnit),
    loadChoose("x_def_punit", Compare::Number, kPaperUnit),
    loadChoose("x_chttt",     Compare::Number, kChttt),
    loadChoose("x_lang",      Compare::Text,   kLang),
    loadCheckNumber("Check1", "affilogoQLT"),
    loadCheckNumber("Check2", "AffiProfil"),
    loadCheckNumber("Check3", "x_chtlay"),
};

using K = LineKind;
// Keys written in another letter case than they are read take their written spelling.
constexpr SaveRow kRows[] = {
    {"",          K::Composed, "(setq cadre_usery ",         "Val0",   ") ;Largeur du cadre users",                                   "cadre_usery"},
    {"",          K::Composed, "(setq cadre_userx ",         "Val1",   ") ;Longueur du cadre users",                                  "cadre_userx"},
    {"",          K::Composed, "(setq cadre_couleur ",       "Val2",   ") ;Couleur du double cadre",                                  "cadre_couleur"},
    {"",          K::Composed, "(setq cadre_decal ",         "Val3",   ") ;Decalage en mm du double cadre",                           "cadre_decal"},
    {"",          K::Quoted,   "(setq cadre_layer ",         "Val4",   ") ;Nom du plan pour le cadre",                                "cadre_layer"},
    {"Option1_0", K::Fixed,    "(setq x_def_ounit 0) ;L'unité par défaut de l'espace objet est le mm",  {}, {},                 "x_def_ounit", "0"},
    {"Option1_1", K::Fixed,    "(setq x_def_ounit 1) ;L'unité par défaut de l'espace objet est le cm",  {}, {},                 "x_def_ounit", "1"},
    {"Option1_2", K::Fixed,    "(setq x_def_ounit 2) ;L'unité par défaut de l'espace objet est le m",   {}, {},                 "x_def_ounit", "2"},
    {"Option2_0", K::Fixed,    "(setq x_def_punit 0) ;L'unité par défaut de l'espace papier est le mm", {}, {},                 "x_def_punit", "0"},
    {"Option2_1", K::Fixed,    "(setq x_def_punit 1) ;L'unité par défaut de l'espace papier est le cm", {}, {},                 "x_def_punit", "1"},
    {"Option2_2", K::Fixed,    "(setq x_def_punit 2) ;L'unité par défaut de l'espace papier est le m",  {}, {},                 "x_def_punit", "2"},
    {"",          K::Composed, "(setq x_incli ",             "Val5",   ") ;Degrés d'inclinaison des styles",                          "x_incli"},
    {"",          K::Composed, "(setq x_compress ",          "Val6",   ") ;Compression des styles de texte",                          "x_compress"},
    {"",          K::Composed, "(setq x_ht_gc1 ",            "Val7",   ") ;Hauteur du style GC1",                                     "x_ht_gc1"},
    {"",          K::Composed, "(setq x_ht_gc2 ",            "Val8",   ") ;Hauteur du style GC2",                                     "x_ht_gc2"},
    {"",          K::Composed, "(setq x_ht_gc3 ",            "Val9",   ") ;Hauteur du style GC3",                                     "x_ht_gc3"},
    {"",          K::Composed, "(setq x_ht_gc4 ",            "Val10",  ") ;Hauteur du style GC4",                                     "x_ht_gc4"},
    {"",          K::Composed, "(setq x_ht_gc5 ",            "Val11",  ") ;Hauteur du style GC5",                                     "x_ht_gc5"},
    {"",          K::Composed, "(setq x_ht_gc7 ",            "Val12",  ") ;Hauteur du style GC7",                                     "x_ht_gc7"},
    {"",          K::Composed, "(setq x_ht_gc10 ",           "Val13",  ") ;Hauteur du style GC10",                                    "x_ht_gc10"},
    {"",          K::Composed, "(setq x_ht_gc15 ",           "Val14",  ") ;Hauteur du style GC15",                                    "x_ht_gc15"},
    {"",          K::Composed, "(setq x_ht_gcc ",            "Text4",  ") ;Hauteur du style GCC",                                     "x_ht_gcc"},
    {"",          K::Composed, "(setq x_color_gcc ",         "Text19", ") ;Couleur du style GCC",                                     "x_color_gcc"},
    {"",          K::Quoted,   "(setq x_nom_bureau ",        "Val15",  ") ;Nom de votre bureau",                                      "x_nom_bureau"},
    {"",          K::Quoted,   "(setq x_adresse_bureau ",    "Val16",  ") ;Adresse de votre bureau",                                  "x_adresse_bureau"},
    {"",          K::Quoted,   "(setq x_code_bureau ",       "Val17",  ") ;No postal de votre bureau",                                "x_code_bureau"},
    {"",          K::Quoted,   "(setq x_lieu_bureau ",       "Val18",  ") ;Nom de la ville pour votre bureau",                        "x_lieu_bureau"},
    {"",          K::Quoted,   "(setq x_tel_bureau ",        "Val19",  ") ;No de tél de votre bureau",                                "x_tel_bureau"},
    {"",          K::Quoted,   "(setq x_fax_bureau ",        "Val20",  ") ;No de fax de votre bureau",                                "x_fax_bureau"},
    {"",          K::Quoted,   "(setq x_style_txt1 ",        "Text1",  ") ;Polices pour le style gc1",                                "x_style_txt1"},
    {"",          K::Quoted,   "(setq x_style_txt2 ",        "Text20", ") ;Polices pour le style gc2",                                "x_style_txt2"},
    {"",          K::Quoted,   "(setq x_style_txt3 ",        "Text21", ") ;Polices pour le style gc3",                                "x_style_txt3"},
    {"",          K::Quoted,   "(setq x_style_txt4 ",        "Text22", ") ;Polices pour le style gc4",                                "x_style_txt4"},
    {"",          K::Quoted,   "(setq x_style_txt5 ",        "Text23", ") ;Polices pour le style gc5",                                "x_style_txt5"},
    {"",          K::Quoted,   "(setq x_style_txt7 ",        "Text24", ") ;Polices pour le style gc7",                                "x_style_txt7"},
    {"",          K::Quoted,   "(setq x_style_txt10 ",       "Text25", ") ;Polices pour le style gc10",                               "x_style_txt10"},
    {"",          K::Quoted,   "(setq x_style_txt15 ",       "Text26", ") ;Polices pour le style gc15",                               "x_style_txt15"},
    {"",          K::Composed, "(setq osmocfg1 ",            "Text27", ") ;Valeur de sauvegarde pour cfg accorchobj 1",               "osmocfg1"},
    {"",          K::Composed, "(setq osmocfg2 ",            "Text28", ") ;Valeur de sauvegarde pour cfg accorchobj 2",               "osmocfg2"},
    {"",          K::Quoted,   "(setq x_style_cot ",         "Text2",  ") ;Polices pour le style cote",                               "x_style_cot"},
    {"",          K::Composed, "(setq x_val_deb_new_barre ", "Text16", ") ;No de base pour la recherche des positions libre d'armature", "x_val_deb_new_barre"},
    {"",          K::Composed, "(setq x_val_fin_new_barre ", "Text17", ") ;No de fin pour la recherche des positions libre d'armature",  "x_val_fin_new_barre"},
    {"",          K::Composed, "(setq x_color_zm10 ",        "Text5",  ") ;Couleur par défaut Zmult 1:10",                            "x_color_zm10"},
    {"",          K::Composed, "(setq x_color_zm20 ",        "Text6",  ") ;Couleur par défaut Zmult 1:20",                            "x_color_zm20"},
    {"",          K::Composed, "(setq x_color_zm50 ",        "Text7",  ") ;Couleur par défaut Zmult 1:50",                            "x_color_zm50"},
    {"",          K::Composed, "(setq x_color_zm100 ",       "Text8",  ") ;Couleur par défaut Zmult 1:100",                           "x_color_zm100"},
    {"",          K::Composed, "(setq x_color_zm200 ",       "Text9",  ") ;Couleur par défaut Zmult 1:200",                           "x_color_zm200"},
    {"",          K::Composed, "(setq x_color_zm500 ",       "Text10", ") ;Couleur par défaut Zmult 1:500",                           "x_color_zm500"},
    {"Option4_3", K::Fixed,    "(setq x_chttt 0) ;Commande Autocad aprés choix du style - Aucune",               {}, {},            "x_chttt", "0"},
    {"Option4_5", K::Fixed,    "(setq x_chttt 1) ;Commande Autocad aprés choix du style - Texte sur une ligne",  {}, {},            "x_chttt", "1"},
    {"Option4_4", K::Fixed,    "(setq x_chttt 2) ;Commande Autocad aprés choix du style - Texte dynamique",      {}, {},            "x_chttt", "2"},
    {"Option4_6", K::Fixed,    "(setq x_chttt 3) ;Commande Autocad aprés choix du style - Texte paragraphe",     {}, {},            "x_chttt", "3"},
    {"",          K::Quoted,   "(setq color_niv_tr_pl1 ",    "Text29", ") ;Couleur du rond pour niveau en plan",                      "color_niv_tr_pl1"},
    {"",          K::Quoted,   "(setq color_niv_tr_cp1 ",    "Text30", ") ;Couleur du triangle plein pour niveau en coupe",           "color_niv_tr_cp1"},
    {"",          K::Quoted,   "(setq color_niv_tr_cp2 ",    "Text31", ") ;Couleur du triangle vide pour niveau en coupe",            "color_niv_tr_cp2"},
    {"",          K::Quoted,   "(setq color_niv_tr_pl2 ",    "Text33", ") ;Couleur de la croix pour niveau en plan",                  "color_niv_tr_pl2"},
    {"",          K::Quoted,   "(setq color_niv_tr_el1 ",    "Text35", ") ;Couleur de la marque pleine pour niveau en elev",          "color_niv_tr_el1"},
    {"",          K::Quoted,   "(setq color_niv_tr_el2 ",    "Text34", ") ;Couleur de la marque vide pour niveau en elev",            "color_niv_tr_el2"},
    {"",          K::Quoted,   "(setq X_style_niv ",         "Text32", ") ;Style de text pour le style GCNiv",                        "X_style_niv"},
    {"",          K::Quoted,   "(setq color_niv_txt ",       "Text36", ")  ;Couleur du texte pour niveau",                            "color_niv_txt"},
    {"",          K::Composed, "(setq x_ht_niv ",            "Text37", ") ;Hauteur du text pour le style GCNiv",                      "x_ht_niv"},
    {"",          K::Quoted,   "(setq color_niv_att ",       "Text39", ")  ;Couleur de l'attache",                                    "color_niv_att"},
    {"",          K::Composed, "(setq fact_niv_ins ",        "Text38", ")   ;Facteur insertion symbole niveau",                       "fact_niv_ins"},
    {"Option5_0", K::Quoted,   "(setq x_lang ",              {},       ");Langue français ",                                          "x_lang", "FRA"},
    {"Option5_1", K::Quoted,   "(setq x_lang ",              {},       ") ;Langue anglais",                                           "x_lang", "ENG"},
    {"Option5_2", K::Quoted,   "(setq x_lang ",              {},       ") ;Langue allemand",                                          "x_lang", "DEU"},
    {"Option5_3", K::Quoted,   "(setq x_lang ",              {},       ") ;Langue italien",                                           "x_lang", "ITA"},
    {"Check1",    K::Fixed,    "(setq affilogoQLT 1) ;Affichage du logo zarvel lors du chagement des modules - Actif",   {}, {},    "affilogoQLT", "1"},
    {"!Check1",   K::Fixed,    "(setq affilogoQLT 0) ;Affichage du logo zarvel lors du chagement des modules - Inactif", {}, {},    "affilogoQLT", "0"},
    {"Check2",    K::Fixed,    "(setq affiprofil 1) ;Affichage du profil dessin - Actif",                                {}, {},    writtenKey("AffiProfil"), "1"},
    {"!Check2",   K::Fixed,    "(setq affiprofil 0) ;Affichage du profil dessin - Inactif",                              {}, {},    writtenKey("AffiProfil"), "0"},
    {"Check3",    K::Fixed,    "(setq x_chtlay 1) ;Layers à utiliser après l'appel de la commande - Layers courant",     {}, {},    "x_chtlay", "1"},
    {"!Check3",   K::Fixed,    "(setq x_chtlay 0) ;Layers à utiliser après l'appel de la commande - Layers GC..",        {}, {},    "x_chtlay", "0"},
    // The quoted line doubles every backslash of a path; var.ini keeps them single.
    {"",          K::Quoted,   "(setq path_win1 ",           "Text11", ") ;Emplacement de l'explorateur Windows",                     writtenKey("Path_Win1")},
    {"",          K::Quoted,   "(setq path_win2 ",           "Text12", ") ;Emplacement de la machine à calculer",                     writtenKey("Path_Win2")},
    {"",          K::Quoted,   "(setq path_win3 ",           "Text13", ") ;Emplacement de l'éditeur WordPad",                         writtenKey("Path_Win3")},
    {"",          K::Quoted,   "(setq path_win4 ",           "Text14", ") ;Emplacement du bloc-notes",                                writtenKey("Path_Win4")},
    {"",          K::Quoted,   "(setq path_win6 ",           "Text18", ") ;Emplacement d'acrobat reader",                             writtenKey("Path_Win6")},
    {"",          K::Quoted,   "(setq path_win5 ",           "Text15", ") ;Emplacement d'un programme personnel",                     writtenKey("Path_Win5")},
};
// clang-format on

} // namespace

const std::span<const char* const> kTabTitles = kTitles;
const std::span<const int> kTabTitleLegends = kTitleLegends;
const std::span<const int> kSwitchTabTitleLegends = kSwitchTitleLegends;
const std::span<const int> kSwitchTabOrder = kSwitchOrder;
const std::span<const std::span<const LegendBinding>> kTabLegends = kTabs;
const std::span<const BoxRule> kBoxRules = kRules;
const std::span<const SaveRow> kSaveRows = kRows;
const std::span<const LegendBinding> kCaptionLegends = kCaptions;
const std::span<const LanguageOption> kLanguages = kLanguageOptions;
const std::span<const PathChooser> kPathChoosers = kChoosers;

std::string_view languageCode(int index) {
    return index >= 1 && index <= 3 ? kLanguageOptions[index].code : kLanguageOptions[0].code;
}

const EditorTables& editorTables() {
    static const EditorTables tables{&module(), kGroups, kLoad, kRules, kRows, false, false};
    return tables;
}

} // namespace zarvel::general
