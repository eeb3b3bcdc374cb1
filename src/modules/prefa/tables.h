#pragma once
// The precast editor as tables: legends, option groups, pickers, load, field rules, save
// rows. Its arrow and connector pickers are those of the pages the Fi-ripa editor shares
// (core/pages/arrow_pickers.h).
#include "core/check.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::prefa {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

// Legends of the buttons, in the order the load puts them (the window keeps its caption).
extern const std::span<const LegendBinding> kCaptionLegends;
extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
// Per tab, the controls that show a legend, in the order they are put.
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
// The lines of Var_prefa.lsp in the order they are written, the comment list last.
extern const std::span<const SaveRow> kSaveRows;

// The makes, by the code stored, and the number's orientation.
extern const std::span<const OptionCode> kMakeOptions;
extern const std::span<const OptionCode> kOrientationOptions;

// The groups, load, rules and save of the editor (it reads zarvel.ini again).
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::prefa
