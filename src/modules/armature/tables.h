#pragma once
// The reinforcement editor as tables: its fields, legends, option groups, style pickers,
// save rows.
#include "core/check.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::armature {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

// Legends of the buttons and the window, in the order the load puts them.
extern const std::span<const LegendBinding> kCaptionLegends;

extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
// Per tab, the controls that show a legend, frames before their children.
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
// The lines of VAR_ARM.LSP in the order they are written, the two proposal lists last.
extern const std::span<const SaveRow> kSaveRows;

// The entries of the text-style box Combo1, in order (code = the entry's text).
extern const std::span<const OptionCode> kTextStyles;

// The style pickers: their options in code order and the parts of their previews.
extern const std::span<const OptionCode> kArrowOptions;
extern const std::span<const OptionCode> kStickOptions;
extern const std::span<const OptionCode> kAttachOptions;
extern const std::span<const OptionCode> kConnectorOptions;
extern const std::span<const OptionCode> kOrientationOptions;
extern const std::span<const PreviewPart> kArrowPreview;
extern const std::span<const PreviewPart> kStickPreview;
extern const std::span<const PreviewPart> kAttachPreview;
extern const std::span<const PreviewPart> kConnectorPreview;

// The groups, load, rules and save of the editor (it does not read zarvel.ini again).
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::armature
