#pragma once
// The mesh-panel editor as tables: legends, pickers, load, field rules, save rows.
#include "core/check.h"
#include "core/editor.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::maps {

// The arrow and attachment pickers: their options in code order and their previews.
extern const std::span<const OptionCode> kArrowOptions;
extern const std::span<const OptionCode> kAttachOptions;
extern const std::span<const PreviewPart> kArrowPreview;
extern const std::span<const PreviewPart> kAttachPreview;

// The tab current in the design, before the load shows tab 0.
inline constexpr int kDesignTab = 3;

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::maps
