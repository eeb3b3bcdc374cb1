#pragma once
// The general editor as tables: legends, option groups, load, field rules, save rows.
#include "core/check.h"
#include "core/field_rules.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/save.h"

#include <span>
#include <string_view>

namespace zarvel::general {

// The fields, one row a field (key, default, control, tab, legend, caption, rule, load).
extern const std::span<const FieldRow> kFieldRows;

extern const std::span<const char* const> kTabTitles;
// Tab titles put by the load, and by a language switch.
extern const std::span<const int> kTabTitleLegends;
extern const std::span<const int> kSwitchTabTitleLegends;
// The order in which a language switch makes the tabs current.
extern const std::span<const int> kSwitchTabOrder;
extern const std::span<const std::span<const LegendBinding>> kTabLegends;
extern const std::span<const BoxRule> kBoxRules;
extern const std::span<const SaveRow> kSaveRows;

// Legends of the buttons and the window, in the order the load (and a switch) puts them.
extern const std::span<const LegendBinding> kCaptionLegends;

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

// The groups, load, rules and save of the editor. The editor shows the variables start-up
// loaded: its load reads neither zarvel.ini nor var.ini.
const EditorTables& editorTables();

// Where the editor shows each key: its tab and the caption beside its control.
const EditorPlaces& editorPlaces();

} // namespace zarvel::general
