#pragma once
// The welded-mesh editor as tables: legends per tab, field rules, save rows.
#include "core/field_rules.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::treillis {

extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
extern const std::span<const SaveRow> kSaveRows;

// The ch_artec option buttons with their codes, in the order the load compares them.
struct ArtecOption {
    const char* button;
    const char* code;
};
extern const std::span<const ArtecOption> kArtecOptions;

} // namespace zarvel::treillis
