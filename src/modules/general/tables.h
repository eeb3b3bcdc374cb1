#pragma once
// The general editor as tables: legends, option groups, load, field rules, save rows.
#include "core/check.h"
#include "core/editor.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>
#include <string_view>

namespace zarvel::general {

extern const std::span<const int> kSwitchTabTitleLegends;
// The order in which a language switch makes the tabs current.
extern const std::span<const int> kSwitchTabOrder;
// A language option: its button, its code, the legend of its caption and its design
// caption; one a language of core/languages.h, in its order (Option5_0 is French).
struct LanguageOption {
    std::string_view control;
    std::string_view code;
    int legend;
    const char* caption;
};
extern const std::span<const LanguageOption> kLanguages;
// The code of a language option's index: French for 0 and any index without an option.
std::string_view languageCode(int index);

// A program-path chooser of the "Programmes" tab: the button, its dialog's title legend,
// and the box that holds the path.
struct PathChooser {
    std::string_view button;
    int titleLegend;
    std::string_view box;
};
extern const std::span<const PathChooser> kPathChoosers;
// The filter of every program-path dialog.
inline constexpr int kProgramFilterLegend = 797;

// The editor: its keyword, window, module, fields, save rows, tabs and legends.
const EditorDescriptor& editor();

} // namespace zarvel::general
