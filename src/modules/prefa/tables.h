#pragma once
// The precast editor as tables: legends, option groups, pickers, load, field rules, save
// rows. Its arrow and connector pickers are those of the pages the Fi-ripa editor shares
// (core/pages/arrow_pickers.h).
#include "core/check.h"
#include "core/editor.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::prefa {

// The makes, by the code stored, and the number's orientation.
extern const std::span<const OptionCode> kMakeOptions;
extern const std::span<const OptionCode> kOrientationOptions;

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::prefa
