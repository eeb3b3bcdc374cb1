#include "modules/ripa/tables.h"

#include "modules/ripa/catalog.h"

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

constexpr const char* kTitles[]   = {"Général", "Flèche", "Raccord", "Pastille"};
constexpr int kTitleLegends[]     = {715,       387,      808,       809};

constexpr LegendBinding kTab0[] = {
    {"Label1",   1430},
    {"Label4_1", 861},
};
constexpr LegendBinding kTab1[] = {
    {"Frame1",    831},
    {"Frame7_0",  321},
    {"Label11_2", 722},
    {"Label4_0",  861},
};
constexpr LegendBinding kTab2[] = {
    {"Frame2",    828},
    {"Frame7_1",  321},
    {"Label11_0", 722},
    {"Label4_3",  861},
};
constexpr LegendBinding kTab3[] = {
    {"Frame3",     367},
    {"Commande2",  671},
    {"Commande1",  838},
    {"Etiquette5", 862},
};
// clang-format on
constexpr std::span<const LegendBinding> kTabs[] = {kTab0, kTab1, kTab2, kTab3};

// ---- field rules -------------------------------------------------------------------------

// clang-format off
constexpr BoxRule kRules[] = {
    {"Text1", FieldRule::Number,      numberDefault(0)},
    {"Text2", FieldRule::Number,      numberDefault(1.2)},
    {"Text3", FieldRule::Number,      numberDefault(6)},
    {"Text4", FieldRule::Number,      numberDefault(3.5)},
    {"Text5", FieldRule::PlainNumber, numberDefault(2)},
    {"Text6", FieldRule::Number,      numberDefault(2)},
    {"Text7", FieldRule::PlainNumber, numberDefault(7)},
    {"Text8", FieldRule::Number,      numberDefault(1)},
    {"Text9", FieldRule::PlainNumber, numberDefault(2)},
};

// ---- pickers and their previews ----------------------------------------------------------

constexpr OptionCode kBlocks[] = {{"RIPAD", "Image1"}, {"RIPAA", "Image2"}};
constexpr OptionCode kArrows[] = {
    {"1", "Image3"}, {"2", "Image4"}, {"3", "Image5"}, {"4", "Image6"}, {"5", "Image7"}, {"6", "Image8"},
};
constexpr OptionCode kConnectors[] = {{"1", "Image9"}, {"2", "Image10"}, {"3", "Image11"}};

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
    {"Text1",    preview::kArrowMark}, // mark thickness
    {"Text3",    preview::kArrowMark}, // mark width
};
constexpr PreviewPart kConnectorParts[] = {
    {"Line5_2", preview::kCross},
    {"Line5_3", preview::kCross},
    {"Shape2",  preview::kHollow},
    {"Shape1",  preview::kFilled},
};

// ---- groups and load -------------------------------------------------------------------------

constexpr std::string_view kBlockImages[]     = {"Image1", "Image2"};
constexpr std::string_view kArrowPickers[]     = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
constexpr std::string_view kConnectorPickers[] = {"Image9", "Image10", "Image11"};
constexpr ControlGroup kGroups[] = {
    {ControlKind::Picker, kBlockImages},
    {ControlKind::Picker, kArrowPickers},
    {ControlKind::Picker, kConnectorPickers},
};

constexpr LoadRow kLoad[] = {
    loadText  ("Text1", "xr_ep_bfl"),
    loadText  ("Text2", "xr_la_fl"),
    loadText  ("Text3", "xr_la_bfl"),
    loadText  ("Text4", "xr_lg_fl"),
    loadText  ("Text5", "xr_color_fl"),
    loadText  ("Text6", "xr_la_ra"),
    loadText  ("Text7", "xr_color_ra"),
    loadText  ("Text8", "fact_ins_past_r"),
    loadText  ("Text9", "xr_color_bl"),
    // The slab block only for "RIPAD" exactly; any other text, the empty one included,
    // shows the starter block.
    loadChoose("bloc_ty_ri", Compare::Text, kBlocks, "Image2"),
    loadPicker("xr_typ_fl",  kArrows,     kArrowParts),
    loadPicker("xr_typ_ra",  kConnectors, kConnectorParts),
    loadSplit ("LstModif1",  "lst_comm_r"),
};

// ---- save ------------------------------------------------------------------------------------

using K = LineKind;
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

const std::span<const LegendBinding> kCaptionLegends = kCaptions;
const std::span<const char* const> kTabTitles = kTitles;
const std::span<const int> kTabTitleLegends = kTitleLegends;
const std::span<const std::span<const LegendBinding>> kTabLegends = kTabs;
const std::span<const BoxRule> kBoxRules = kRules;
const std::span<const SaveRow> kSaveRows = kSave;
const std::span<const OptionCode> kBlockOptions = kBlocks;
const std::span<const OptionCode> kArrowOptions = kArrows;
const std::span<const OptionCode> kConnectorOptions = kConnectors;
const std::span<const PreviewPart> kArrowPreview = kArrowParts;
const std::span<const PreviewPart> kConnectorPreview = kConnectorParts;
const std::span<const std::string_view> kArrowImages = kArrowPickers;
const std::span<const std::string_view> kConnectorImages = kConnectorPickers;

const EditorTables& editorTables() {
    static const EditorTables tables{&module(), kGroups, kLoad, kRules, kSave, true};
    return tables;
}

} // namespace zarvel::ripa
