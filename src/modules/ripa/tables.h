#pragma once
// The Fi-ripa editor as tables: legends, option groups, style pickers, load, field rules,
// save rows.
#include "core/check.h"
#include "core/editor.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>
#include <string_view>

namespace zarvel::ripa {

// The block picker: the slab block (RIPAD) and the starter block (RIPAA).
extern const std::span<const OptionCode> kBlockOptions;
// The arrow and connector pickers are those of the pages the precast editor shares
// (core/pages/arrow_pickers.h).

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::ripa
