#pragma once
// The mesh-panel editor as tables: legends, pickers, load, field rules, save rows.
#include "core/check.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::maps {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

// Legends of the buttons and the window, in the order the load puts them.
extern const std::span<const LegendBinding> kCaptionLegends;
extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
// Per tab, the controls that show a legend, in the order they are put.
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
// The lines of VAR_MAPS.LSP in the order they are written.
extern const std::span<const SaveRow> kSaveRows;

// The arrow and attachment pickers: their options in code order and their previews.
extern const std::span<const OptionCode> kArrowOptions;
extern const std::span<const OptionCode> kAttachOptions;
extern const std::span<const PreviewPart> kArrowPreview;
extern const std::span<const PreviewPart> kAttachPreview;

// The tab current in the design, before the load shows tab 0.
inline constexpr int kDesignTab = 3;

// The groups, load, rules and save of the editor (it reads zarvel.ini again).
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::maps
