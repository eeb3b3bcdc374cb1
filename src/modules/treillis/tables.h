#pragma once
// The welded-mesh editor as tables: legends, option groups, load, field rules, save rows.
#include "core/check.h"
#include "core/fields.h"
#include "core/field_rules.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::treillis {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
extern const std::span<const SaveRow> kSaveRows;

// Legends of the buttons and the window, in the order the load puts them.
extern const std::span<const LegendBinding> kCaptionLegends;

// The groups, load, rules and save of the editor.
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::treillis
