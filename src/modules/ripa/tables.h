#pragma once
// The Fi-ripa editor as tables: legends, option groups, style pickers, load, field rules,
// save rows.
#include "core/check.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>
#include <string_view>

namespace zarvel::ripa {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

// Legends of the buttons and the window, in the order the load puts them.
extern const std::span<const LegendBinding> kCaptionLegends;
extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
// Per tab, the controls that show a legend, in the order they are put.
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
// The lines of VAR_RIPA.LSP in the order they are written, the comment list last.
extern const std::span<const SaveRow> kSaveRows;

// The block picker: the slab block (RIPAD) and the starter block (RIPAA).
extern const std::span<const OptionCode> kBlockOptions;
// The arrow and connector pickers are those of the pages the precast editor shares
// (core/pages/arrow_pickers.h).

// The groups, load, rules and save of the editor (it reads zarvel.ini again).
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::ripa
