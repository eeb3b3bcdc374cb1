#pragma once
// The steel editor as tables: legends, field rules, save rows.
#include "core/field_rules.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::metal {

extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
extern const std::span<const SaveRow> kSaveRows;

// The grid of text boxes: per row (section, axis, visible edges, hidden edges) its
// label and the layer, colour and line-type boxes with their variables.
struct GridRow {
    const char* label;
    const char* labelCaption;
    const char* layerBox;
    const char* layerKey;
    const char* colourBox;
    const char* colourKey;
    const char* lineTypeBox;
    const char* lineTypeKey;
};
extern const std::span<const GridRow> kGrid;

} // namespace zarvel::metal
