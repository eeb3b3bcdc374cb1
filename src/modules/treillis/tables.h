#pragma once
// The welded-mesh editor as tables: legends, option groups, load, field rules, save rows.
#include "core/check.h"
#include "core/editor.h"
#include "core/fields.h"
#include "core/field_rules.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>

namespace zarvel::treillis {

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::treillis
