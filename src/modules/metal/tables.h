#pragma once
// The steel editor as tables: legends, load, field rules, save rows.
#include "core/check.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <array>
#include <span>

namespace zarvel::metal {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

extern const std::span<const char* const> kTabTitles;
extern const std::span<const int> kTabTitleLegends;
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
extern const std::span<const SaveRow> kSaveRows;

// The grid of text boxes: per row (section, axis, visible edges, hidden edges) its label
// and its layer, colour and line-type boxes (their captions are their fields'), with the
// name a screen reader gives each box: its row and its column, as one text.
struct GridRow {
    const char* label;
    std::array<const char*, 3> boxes;
    std::array<const char*, 3> names;
};
extern const std::span<const GridRow> kGrid;

// Legends of the buttons, in the order the load puts them (the window keeps its caption).
extern const std::span<const LegendBinding> kCaptionLegends;

// The load, rules and save of the editor.
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::metal
