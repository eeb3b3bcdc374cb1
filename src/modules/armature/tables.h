#pragma once
// The reinforcement editor as tables: its fields, legends, option groups, style pickers,
// save rows.
#include "core/check.h"
#include "core/editor.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::armature {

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

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::armature
