#pragma once
// The steel editor as tables: legends, load, field rules, save rows.
#include "core/check.h"
#include "core/editor.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <array>
#include <span>

namespace zarvel::metal {

// The grid of text boxes: per row (section, axis, visible edges, hidden edges) its label
// and its layer, colour and line-type boxes (their captions are their fields'), with the
// name a screen reader gives each box: its row and its column, as one text.
struct GridRow {
    const char* label;
    std::array<const char*, 3> boxes;
    std::array<const char*, 3> names;
};
extern const std::span<const GridRow> kGrid;

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::metal
