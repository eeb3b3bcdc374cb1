#pragma once
// What an editor's load puts into each of its controls, computed from the variable store
// without any window: the control-state model, and the load table that drives it.
//
// A window builds its widgets, then applies a FormState to them by object name; the
// command line reads the same FormState in place of the widgets. Both go through
// FormReader, so an OK and a --write compose the same lines.
#include "core/field_rules.h"
#include "core/module.h"
#include "core/save.h"
#include "core/store.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarvel {

// ---- the model -------------------------------------------------------------------------

enum class ControlKind {
    Box,    // text box or label: its text
    Option, // option button: chosen or not
    Check,  // check box: 0 unticked, 1 ticked, 2 greyed
    Picker, // one option of an image picker: its look
    List,   // combo box or proposal list: its entries, the entry shown, its text
    Part,   // a part of a drawing: only whether it shows
};

enum class PickerLook {
    Design,    // before any choice both looks show, and the option counts as chosen
    Chosen,    // index-0 look
    NotChosen, // index-1 look
};

struct ControlState {
    ControlKind kind = ControlKind::Box;
    std::string text;
    int check = 0;
    PickerLook look = PickerLook::Design;
    std::optional<bool> hidden; // set only where the load decides the control's visibility
    std::vector<std::string> entries;
    int current = -1; // the entry shown, -1 none
};

// The state of an editor's controls as the program sets them, in the order first set.
class FormState : public FormReader {
  public:
    // The control named name, created with kind when it is not there yet.
    ControlState& at(std::string_view name, ControlKind kind);
    const ControlState* find(std::string_view name) const;
    // Control names in the order they were first set (the order a window applies them).
    const std::vector<std::string>& order() const { return order_; }

    std::string text(std::string_view control) const override;
    bool chosen(std::string_view control) const override;
    std::vector<std::string> listEntries(std::string_view control) const override;

    // Room for that many controls without the state growing.
    void reserve(std::size_t controls);

  private:
    // The place in order_ of the control named name, or kFree.
    std::uint32_t placeOf(std::string_view name, std::size_t hash) const;

    static constexpr std::uint32_t kFree = ~std::uint32_t{0};
    std::vector<std::string> order_;   // every control's name, in the order first set
    std::vector<ControlState> states_; // the controls, in that order
    // An open-addressing index of the names (a power of two long, at most half full): each
    // entry a place in order_, or kFree.
    std::vector<std::uint32_t> index_;
};

// ---- the load table ----------------------------------------------------------------------

// How a stored value is compared with an option's code.
enum class Compare {
    Number,   // numerically: "01" equals 1; a text that is not a number equals nothing
    Text,     // exact, case-sensitive
    Upper,    // the value in upper case against the code
    FirstTwo, // the value's first two characters in upper case against the code
};

// An option and the code that chooses it.
struct OptionCode {
    std::string_view code;
    std::string_view control;
};

// Options that exclude each other: choosing one unchooses the others of its group only.
// Pickers start in their design state; option buttons start with `designChosen` chosen
// ("" none).
struct ControlGroup {
    ControlKind kind; // Option or Picker
    std::span<const std::string_view> members;
    std::string_view designChosen{};
};

// One part of a picker's preview drawing (a line, a circle, a size box): shown while the
// chosen option's code is one of `shownFor` (one character a code), hidden otherwise.
struct PreviewPart {
    std::string_view control;
    std::string_view shownFor;
};

// Whether a preview part shows for the option of that code.
constexpr bool previewShows(const PreviewPart& part, std::string_view code) {
    return code.size() == 1 && part.shownFor.find(code) != std::string_view::npos;
}

// The preview parts of the style pickers, by code: the arrow (1 open head with mark,
// 2 closed with mark, 3 full with mark, 4 open, 5 closed, 6 full), the stick (1 filled
// circle, 2 hollow circle, 3 bar), the attachment and the connector (1 cross, 2 hollow
// circle, 3 filled circle).
namespace preview {
// clang-format off
inline constexpr std::string_view kArrowClosing  = "2356"; // closing line of the head
inline constexpr std::string_view kArrowFill     = "36";   // fill lines inside the head
inline constexpr std::string_view kArrowMark     = "123";  // mark lines and the mark's size boxes
inline constexpr std::string_view kStickBar      = "3";
inline constexpr std::string_view kStickHollow   = "2";    // the hollow circle and its line
inline constexpr std::string_view kStickFilled   = "1";
inline constexpr std::string_view kStickThickness = "23";  // the stick thickness box
inline constexpr std::string_view kCross         = "1";
inline constexpr std::string_view kHollow        = "2";
inline constexpr std::string_view kFilled        = "3";
// clang-format on
} // namespace preview

enum class LoadStep {
    Text,     // control's text = the slot as text (a number default rendered)
    Choose,   // the first option whose code equals the slot is chosen; none: `otherwise`
              // is chosen, or with no `otherwise` the group keeps its state; a chosen
              // picker option shows its `preview` parts and hides the others
    Select,   // each option chosen when the slot equals its code, unchosen otherwise,
              // independently of the others
    Check,    // check box: 0 unticked, anything else ticked; ticked hides `hides`
    CheckNum, // check box: the slot's whole number (0 unticked, 1 ticked, 2 greyed)
    Items,    // list control gets the fixed entries `options[i].code`
    Entry,    // the list entry whose code equals the slot is shown (its text in the box);
              // no match: no entry and an empty text
    Split,    // list control filled from the slot split at ';' (an empty last piece is an
              // entry), its text = the first entry
};

struct LoadRow {
    LoadStep step;
    std::string_view key;     // the slot, in the module's section as read
    std::string_view control; // Text, Check, CheckNum, Items, Entry, Split
    Compare compare = Compare::Number;
    std::span<const OptionCode> options{};
    std::string_view otherwise{};
    std::span<const std::string_view> hides{};
    std::span<const PreviewPart> preview{};
};

// Rows, one per load step, in the order the load runs them.
constexpr LoadRow loadText(std::string_view control, std::string_view key) {
    return {LoadStep::Text, key, control};
}
constexpr LoadRow loadChoose(std::string_view key, Compare compare, std::span<const OptionCode> options,
                             std::string_view otherwise = {}) {
    return {LoadStep::Choose, key, {}, compare, options, otherwise};
}
// A style picker shown from its stored value, compared numerically; no match keeps the
// design state (both looks of every option, every preview part shown).
constexpr LoadRow loadPicker(std::string_view key, std::span<const OptionCode> options,
                             std::span<const PreviewPart> preview = {}) {
    return {LoadStep::Choose, key, {}, Compare::Number, options, {}, {}, preview};
}
constexpr LoadRow loadSelect(std::string_view key, Compare compare, std::span<const OptionCode> options) {
    return {LoadStep::Select, key, {}, compare, options};
}
constexpr LoadRow loadCheck(std::string_view control, std::string_view key,
                            std::span<const std::string_view> hides = {}) {
    return {LoadStep::Check, key, control, Compare::Number, {}, {}, hides};
}
constexpr LoadRow loadCheckNumber(std::string_view control, std::string_view key) {
    return {LoadStep::CheckNum, key, control};
}
constexpr LoadRow loadItems(std::string_view control, std::span<const OptionCode> entries) {
    return {LoadStep::Items, {}, control, Compare::Text, entries};
}
constexpr LoadRow loadEntry(std::string_view control, std::string_view key, Compare compare,
                            std::span<const OptionCode> entries) {
    return {LoadStep::Entry, key, control, compare, entries};
}
constexpr LoadRow loadSplit(std::string_view control, std::string_view key) {
    return {LoadStep::Split, key, control};
}

struct EditorPlaces;

// An editor's pure part: its module, and its load, rule and save tables.
struct EditorTables {
    const ModuleInfo* module;
    std::span<const ControlGroup> groups;
    std::span<const LoadRow> load;
    std::span<const BoxRule> rules;
    std::span<const SaveRow> save;
    bool readsZarvelIni; // reads zarvel.ini again before its module
    // Reads its module from var.ini when it opens; false for an editor that shows what
    // start-up loaded (the general variables).
    bool reloadsModule = true;
    // Where each key shows: its tab and caption.
    const EditorPlaces* places = nullptr;
};

// The design state of the editor's option groups and pickers.
FormState designState(const EditorTables& tables);

// What the load puts into every control: the design state, then the load rows in order.
FormState loadState(const EditorTables& tables, const VariableStore& store, char decimalSeparator);

// Whether value compares equal to code (for Compare::Number, code is a number written
// with a point).
bool codeMatches(const Slot& value, std::string_view code, Compare compare, char decimalSeparator);
// Whether it compares equal to any of the options' codes, the value read once for all of them.
bool matchesAnyCode(const Slot& value, std::span<const OptionCode> options, Compare compare,
                    char decimalSeparator);

// The load's split of a ';'-separated list: "a;;b" gives a, "" and b; "a;" gives a and "".
std::vector<std::string> splitList(std::string_view text);

} // namespace zarvel
