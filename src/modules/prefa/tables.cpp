#include "modules/prefa/tables.h"

#include "modules/prefa/catalog.h"
#include "modules/ripa/tables.h"

namespace zarvel::prefa {
namespace {

// ---- legends ---------------------------------------------------------------------------

// clang-format off
constexpr LegendBinding kCaptions[] = {
    {"Command1",  520},
    {"cmdAbout",  713},
    {"CmdCancel", 300},
};

constexpr const char* kTitles[] = {"Général", "Flèche", "Raccord", "Pastille"};
constexpr int kTitleLegends[]   = {715,       387,      808,       809};

constexpr LegendBinding kTab0[] = {
    {"Frame4",  1954},
    {"Option2", 1972},
    {"Option3", 1973},
    {"Option4", 1974},
    {"Label2",  1953},
    {"Label3",  656},
};
constexpr LegendBinding kTab1[] = {
    {"Frame7_0",  321},
    {"Label11_2", 722},
    {"Frame1",    831},
    {"Label4_0",  861},
};
constexpr LegendBinding kTab2[] = {
    {"Frame7_1",  321},
    {"Label11_0", 722},
    {"Frame2",    828},
    {"Label4_3",  861},
};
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

// ---- field rules -------------------------------------------------------------------------

// The block colour goes back to 1 when emptied, although a missing key loads as 2.
// clang-format off
constexpr BoxRule kRules[] = {
    {"Text1",  FieldRule::Number,      numberDefault(0)},
    {"Text2",  FieldRule::Number,      numberDefault(1.2)},
    {"Text3",  FieldRule::Number,      numberDefault(6)},
    {"Text4",  FieldRule::Number,      numberDefault(3.5)},
    {"Text5",  FieldRule::PlainNumber, numberDefault(2)},
    {"Text6",  FieldRule::Number,      numberDefault(2)},
    {"Text7",  FieldRule::PlainNumber, numberDefault(7)},
    {"Text8",  FieldRule::Number,      numberDefault(1)},
    {"Text9",  FieldRule::Number,      numberDefault(1)},
    {"Text10", FieldRule::EmptyText,   textDefault("Prefa_")},
};

// ---- groups and load -------------------------------------------------------------------------

constexpr OptionCode kMakes[]        = {{"EGCOTEC", "Option2"}, {"EBEA", "Option3"}, {"COMAX", "Option4"}};
constexpr OptionCode kOrientations[] = {{"0", "Image16"}, {"1", "Image17"}};

// EGCOTEC is chosen in the design: a make that is none of the three (the default
// "FIRIPA" among them) leaves it chosen, and OK then stores "EGCOTEC".
constexpr std::string_view kMakeButtons[]       = {"Option2", "Option3", "Option4"};
constexpr std::string_view kOrientationImages[] = {"Image16", "Image17"};
const ControlGroup kGroups[] = {
    {ControlKind::Option, kMakeButtons, "Option2"},
    {ControlKind::Picker, kOrientationImages},
    {ControlKind::Picker, ripa::kArrowImages},
    {ControlKind::Picker, ripa::kConnectorImages},
};

const LoadRow kLoad[] = {
    loadChoose("ch_prefa",       Compare::Text,   kMakes),
    loadText  ("Text1",          "xf_ep_bfl"),
    loadText  ("Text2",          "xf_la_fl"),
    loadText  ("Text3",          "xf_la_bfl"),
    loadText  ("Text4",          "xf_lg_fl"),
    loadText  ("Text5",          "xf_color_fl"),
    loadText  ("Text6",          "xf_la_ra"),
    loadText  ("Text7",          "xf_color_ra"),
    loadText  ("Text8",          "fact_ins_past_f"),
    loadText  ("Text9",          "xf_color_bl"),
    loadText  ("Text10",         "xf_lay_prefa"), // an empty layer name loads as "Prefa_"
    loadChoose("choi_mod_num_f", Compare::Number, kOrientations, "Image17"),
    loadPicker("xf_typ_fl",      ripa::kArrowOptions,     ripa::kArrowPreview),
    loadPicker("xf_typ_ra",      ripa::kConnectorOptions, ripa::kConnectorPreview),
    loadSplit ("LstModif1",      "lst_comm_f"),
};

// ---- save ------------------------------------------------------------------------------------

using K = LineKind;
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

const std::span<const LegendBinding> kCaptionLegends = kCaptions;
const std::span<const char* const> kTabTitles = kTitles;
const std::span<const int> kTabTitleLegends = kTitleLegends;
const std::span<const std::span<const LegendBinding>> kTabLegends = kTabs;
const std::span<const BoxRule> kBoxRules = kRules;
const std::span<const SaveRow> kSaveRows = kSave;
const std::span<const OptionCode> kMakeOptions = kMakes;
const std::span<const OptionCode> kOrientationOptions = kOrientations;

const EditorTables& editorTables() {
    static const EditorTables tables{&module(), kGroups, kLoad, kRules, kSave, true};
    return tables;
}

} // namespace zarvel::prefa
