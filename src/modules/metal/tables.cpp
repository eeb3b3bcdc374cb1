#include "modules/metal/tables.h"

#include "modules/metal/catalog.h"

namespace zarvel::metal {
namespace {

constexpr const char* kTitles[] = {"Général"};
constexpr int kTitleLegends[] = {715};

constexpr LegendBinding kTab0[] = {
    {"Label1_1", 1924}, {"Label1_0", 717}, {"Label1_2", 1421}, {"Label1_3", 1420},
    {"Frame1_1", 1419}, {"Frame1_2", 785}, {"Frame1_0", 1047}, {"Check1", 1418},
};
constexpr std::span<const LegendBinding> kTabs[] = {kTab0};

constexpr BoxRule kRules[] = {
    {"Text1", FieldRule::EmptyText, textDefault("Metal_coupe")},
    {"Text2", FieldRule::EmptyText, textDefault("Metal_axes")},
    {"Text3", FieldRule::EmptyText, textDefault("Metal_vu")},
    {"Text4", FieldRule::EmptyText, textDefault("Metal_cache")},
    {"Text5", FieldRule::PlainNumber, numberDefault(6)},
    {"Text6", FieldRule::PlainNumber, numberDefault(1)},
    {"Text7", FieldRule::PlainNumber, numberDefault(3)},
    {"Text8", FieldRule::PlainNumber, numberDefault(7)},
    {"Text9", FieldRule::EmptyText, textDefault("Continuous")},
    {"Text10", FieldRule::EmptyText, textDefault("Axes")},
    {"Text11", FieldRule::EmptyText, textDefault("Continuous")},
    {"Text12", FieldRule::EmptyText, textDefault("Cache")},
};

// clang-format off
constexpr GridRow kRows[] = {
    {"Label1_1", "Profilé",     "Text1", "Text5", "Text9"},
    {"Label1_0", "Axes",        "Text2", "Text6", "Text10"},
    {"Label1_2", "Trait vu",    "Text3", "Text7", "Text11"},
    {"Label1_3", "Trait caché", "Text4", "Text8", "Text12"},
};

constexpr LegendBinding kCaptions[] = {{"cmdAbout", 713}, {"CmdCancel", 300}, {"Command1", 520}};

// A single-layer drawing does not use the layer names of the axis and the edges.
constexpr std::string_view kLayerBoxes[] = {"Text2", "Text3", "Text4"};

constexpr LoadRow kLoad[] = {
    loadCheck("Check1", "xm_typ_layer", kLayerBoxes),
    loadText ("Text1",  "xm_lay_metal"),
    loadText ("Text2",  "xm_lay_axes"),
    loadText ("Text3",  "xm_lay_vu"),
    loadText ("Text4",  "xm_lay_cach"),
    loadText ("Text5",  "xm_co_metal"),
    loadText ("Text6",  "xm_co_axes"),
    loadText ("Text7",  "xm_co_vu"),
    loadText ("Text8",  "xm_co_cach"),
    loadText ("Text9",  "xm_tl_metal"),
    loadText ("Text10", "xm_tl_axes"),
    loadText ("Text11", "xm_tl_vu"),
    loadText ("Text12", "xm_tl_cach"),
};
// clang-format on

using K = LineKind;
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

const std::span<const char* const> kTabTitles = kTitles;
const std::span<const int> kTabTitleLegends = kTitleLegends;
const std::span<const std::span<const LegendBinding>> kTabLegends = kTabs;
const std::span<const BoxRule> kBoxRules = kRules;
const std::span<const SaveRow> kSaveRows = kSave;
const std::span<const GridRow> kGrid = kRows;
const std::span<const LegendBinding> kCaptionLegends = kCaptions;

const EditorTables& editorTables() {
    static const EditorTables tables{&module(), {}, kLoad, kRules, kSave, true};
    return tables;
}

} // namespace zarvel::metal
