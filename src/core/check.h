#pragma once
// What an editor would not keep as it is of the values stored in var.ini: choices outside
// their list, number texts that a box would repair or refuse, values that keep OK from
// saving, values cut at 254 characters.
#include "core/form_state.h"
#include "core/ini.h"
#include "core/legends.h"
#include "core/texts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

// Where the user meets a stored key in its editor: the control that shows it, the tab
// it is on and the caption beside it (a text box's label, the frame around a group of
// options, a check box's own text).
struct ControlPlace {
    std::string_view key;     // var.ini key
    std::string_view control; // the box, the check box, the frame of the options
    int tab;                  // tab index; kNotShown: kept off the window, carried as stored
    int legend;               // the caption's legend, 0 none
    std::string_view caption; // the French design caption (where no legend text comes)
    // A box of a grid, without a caption of its own: its column's caption (the row's is
    // legend and caption above); the user reads it as "row - column".
    int columnLegend = 0;
    std::string_view columnCaption{};
    // The name the editor gives the box where no caption beside it says which box it is
    // (the second box of a row, a box under a frame's title, a grid's cell): a design
    // text of the editor's context, the one a screen reader and a refusal say.
    std::string_view name{};
    std::string_view nameContext{}; // "" the editor's
};
inline constexpr int kNotShown = -1;

// An editor's tab titles and the places of its keys.
struct EditorPlaces {
    std::span<const char* const> tabTitles; // design titles
    std::span<const int> tabTitleLegends;
    std::span<const ControlPlace> places;
    const char* context = ""; // the editor's context of translation (its boxes' names)
};

struct Finding {
    enum class Kind {
        Choice,   // matches none of the codes of its options
        Repaired, // its box rewrites it when the user leaves the box
        Refused,  // its box refuses it (not a number)
        Blocked,  // not a number in an unquoted LISP line: OK and --write save nothing
        Cut,      // longer than 254 characters
        Locked,   // a key the office standard locks, stored otherwise (result: the standard's)
    };
    Kind kind;
    std::string key;
    std::string control; // the control that shows it ("" for a cut value)
    std::string stored;  // the text as read (already cut for Cut)
    // What OK writes (Choice), the repaired text (Repaired, and Blocked where the box
    // repairs it rather than refusing it).
    std::optional<std::string> result;
    std::size_t length = 0; // characters in the file (Cut)

    // Where the user sees it, in the user's language ("" where the editor has no place
    // for the key).
    std::string tab{};
    std::string caption{};
    bool shown = true; // false: a key the editor carries without showing it
    // A key not shown whose value keeps OK from saving: OK offers to put back this
    // built-in default (rendered with the user's decimal separator).
    std::optional<std::string> offered{};
};

// Where the user meets a key: its control, its tab's title and its caption in the user's
// language ("" where there is none); shown false for a key kept off the window.
struct KeyPlace {
    std::string control;
    std::string tab;
    std::string caption;
    bool shown = true;
};
// Captions and tab titles come from legends (design captions where a legend is empty), a
// box's own name through names (French without); a key the editor has no place for gets an
// empty place.
KeyPlace keyPlace(const EditorPlaces& places, const LegendTable& legends, std::string_view key,
                  const Translator& names = {});
// The place in words: "Transversal [cm]" on tab "Recouvrement" (Text1); for a key not
// shown: kept off the window (Text4).
std::string describePlace(const KeyPlace& place, const Translator& translate);

// What the check reads of an editor's tables, the same for every user: which box each load
// row fills, each box's rule, which boxes make an unquoted line, which catalog entry each row
// reads. An editor's description holds its own, made once, for runs over many users.
class CheckPlan {
  public:
    explicit CheckPlan(const EditorTables& tables);

    struct Box {
        std::string_view name; // "" a free entry
        int lastText = -1;     // the last row that sets its text, -1 none
        const BoxRule* rule = nullptr;
        bool composed = false; // the box of an unquoted line of the save
    };
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    const EditorTables& tables() const { return tables_; }
    // The box that load row i fills, or null.
    const Box* boxOfRow(std::size_t i) const { return rowBox_[i] == kNone ? nullptr : &boxes_[rowBox_[i]]; }
    const Box* box(std::string_view name) const;
    // The rule of a row without a box (a rule without a box), or null.
    const BoxRule* looseRule() const { return looseRule_; }
    // The catalog entry load row i reads (its key's), or kNone.
    std::uint32_t entryOfRow(std::size_t i) const { return rowEntry_[i]; }

  private:
    std::size_t placeOf(std::string_view name) const;
    Box& named(std::string_view name);

    const EditorTables& tables_;
    std::vector<Box> boxes_;              // open addressing, at most half full
    std::vector<std::uint32_t> rowBox_;   // by load row
    std::vector<std::uint32_t> rowEntry_; // by load row
    const BoxRule* looseRule_ = nullptr;
};

// The findings for one editor, in the order of its load, then the cut values in the order
// of its catalog. var.ini is the file as read; store holds the module as its load reads it.
// Captions and tab titles come from legends (design captions where a legend is empty).
std::vector<Finding> checkEditor(const EditorTables& tables, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 const IniDocument& varIni, char decimalSeparator,
                                 const Translator& names = {});
// The same from what the module's load read of var.ini (loadModuleVariables with its reads,
// one text and length a key of the catalog): no key is read again.
std::vector<Finding> checkEditor(const EditorTables& tables, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 std::span<const IniDocument::Value> read, const IniDocument& varIni,
                                 char decimalSeparator, const Translator& names = {});
// The same with the editor's plan made beforehand.
std::vector<Finding> checkEditor(const CheckPlan& plan, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 std::span<const IniDocument::Value> read, const IniDocument& varIni,
                                 char decimalSeparator, const Translator& names = {});

// The finding in plain words, in the translator's language: what is stored, where the
// editor shows it, and what the editor does with it.
std::string describeFinding(const Finding& finding, const Translator& translate);

// "choice", "repaired", "refused", "blocks-save", "cut", "locked".
const char* findingKindName(Finding::Kind kind);

} // namespace zarvel
