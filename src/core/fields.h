#pragma once
// An editor's fields, one row a field: the single place that names it.
//
// A row says the var.ini key and its default, the control that shows it (its objectName),
// the tab it is on, the legend of its caption and its French design caption (marked for
// translation), the rule of its box and how the load puts the stored value into it. The
// module's catalog, its box rules, its load rows and the places of its keys are read from
// the table at compile time:
//
//     constexpr FieldRow kFields[] = { ... };
//     constexpr auto kCatalog = catalogOf<catalogSize(kFields)>(kFields);
//     constexpr auto kRules   = rulesOf<ruleCount(kFields)>(kFields);
//     constexpr auto kLoad    = loadRowsOf<loadCount(kFields)>(kFields);
//     constexpr auto kPlaces  = placesOf<placeCount(kFields)>(kFields);
//
// The catalog keeps the order of the rows. The load runs in the order of the rows too,
// unless the editor gives its own order (loadRowsInOrder: a list of keys, or of controls
// for rows without a key, the rows it leaves out loading after it); a key that needs a second load step (or a load step of no key,
// such as a list's fixed entries) has a row of kind LoadOnly, which adds nothing else.
// The save rows stay a table of their own: the LISP file's line order is not the fields'.
#include "core/check.h"
#include "core/field_rules.h"
#include "core/form_state.h"
#include "core/module.h"
#include "core/texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zarvel {

// How the load puts a field's stored value into its control (the row's key and control).
struct FieldLoad {
    bool loads = false;
    LoadStep step = LoadStep::Text;
    Compare compare = Compare::Number;
    std::span<const OptionCode> options{};
    std::string_view otherwise{};
    std::span<const std::string_view> hides{};
    std::span<const PreviewPart> preview{};
};

namespace load {
// Not loaded by a load row (a value carried as stored, or set by the form itself).
constexpr FieldLoad none() {
    return {};
}
constexpr FieldLoad text() {
    return {true, LoadStep::Text};
}
constexpr FieldLoad choose(Compare compare, std::span<const OptionCode> options,
                           std::string_view otherwise = {}) {
    return {true, LoadStep::Choose, compare, options, otherwise};
}
constexpr FieldLoad picker(std::span<const OptionCode> options, std::span<const PreviewPart> preview = {}) {
    return {true, LoadStep::Choose, Compare::Number, options, {}, {}, preview};
}
constexpr FieldLoad select(Compare compare, std::span<const OptionCode> options) {
    return {true, LoadStep::Select, compare, options};
}
constexpr FieldLoad check(std::span<const std::string_view> hides = {}) {
    return {true, LoadStep::Check, Compare::Number, {}, {}, hides};
}
constexpr FieldLoad checkNumber() {
    return {true, LoadStep::CheckNum};
}
constexpr FieldLoad items(std::span<const OptionCode> entries) {
    return {true, LoadStep::Items, Compare::Text, entries};
}
constexpr FieldLoad entry(Compare compare, std::span<const OptionCode> entries) {
    return {true, LoadStep::Entry, compare, entries};
}
constexpr FieldLoad split() {
    return {true, LoadStep::Split};
}
} // namespace load

enum class FieldKind {
    Field,    // a key of the catalog, with its place, its rule and its load
    LoadOnly, // one more load step (of the key, or of no key), nothing else
};

struct FieldRow {
    std::string_view key;     // the var.ini key ("" for a LoadOnly row of no key)
    DefaultValue def;         // its default (also the rule's)
    std::string_view control; // the box, the check box, the list, the frame of the options
    int tab;                  // tab index; kNotShown: kept off the window, carried as stored
    int legend;               // the caption's legend, 0 none
    const char* caption;      // the French design caption, ZARVEL_TR_NOOP(context, "...") ("" none)
    FieldRule rule;           // the rule of its box; None: no ruled box
    FieldLoad load;
    FieldKind kind = FieldKind::Field;
    // A range pair's other box, and the text PointResetNumber puts back.
    std::string_view partner{};
    std::string_view pointReset = "6";
    // A box of a grid: its column's caption (the row's is legend and caption above).
    int columnLegend = 0;
    const char* columnCaption = "";
    // The box's own default where its rule falls back to another text than the key's.
    std::optional<DefaultValue> boxDefault{};
    // The box's own name where no caption beside it says which box it is (ControlPlace),
    // and its context of translation where it is not the editor's (a page editors share).
    const char* name = "";
    const char* nameContext = "";
    // Whether OK writes it (a save row of its key); false for a value the editor only shows
    // or carries as stored.
    bool saved = true;
};

// row, its box putting back box when emptied in place of the key's default.
constexpr FieldRow withBoxDefault(FieldRow row, DefaultValue box) {
    row.boxDefault = box;
    return row;
}

// row, its box named name (ZARVEL_TR_NOOP(context, "...")) where no caption says which it is;
// context where the name is not the editor's own (a page that editors share).
constexpr FieldRow named(FieldRow row, const char* name, const char* context = "") {
    row.name = name;
    row.nameContext = context;
    return row;
}

// row, a field that no save row writes (shown or carried, never written by OK).
constexpr FieldRow notSaved(FieldRow row) {
    row.saved = false;
    return row;
}

// A LoadOnly row: one more load step of key (or of control alone) in the load's order.
constexpr FieldRow loadStep(std::string_view key, std::string_view control, FieldLoad how) {
    return {key, noDefault(), control, kNotShown, 0, "", FieldRule::None, how, FieldKind::LoadOnly};
}

// ---- what is read from the table --------------------------------------------------------

constexpr std::size_t catalogSize(std::span<const FieldRow> rows) {
    std::size_t n = 0;
    for (const FieldRow& r : rows)
        n += r.kind == FieldKind::Field;
    return n;
}
constexpr std::size_t placeCount(std::span<const FieldRow> rows) {
    return catalogSize(rows);
}
constexpr std::size_t ruleCount(std::span<const FieldRow> rows) {
    std::size_t n = 0;
    for (const FieldRow& r : rows)
        n += r.kind == FieldKind::Field && r.rule != FieldRule::None;
    return n;
}
constexpr std::size_t loadCount(std::span<const FieldRow> rows) {
    std::size_t n = 0;
    for (const FieldRow& r : rows)
        n += r.load.loads;
    return n;
}

template <std::size_t N> constexpr std::array<CatalogEntry, N> catalogOf(std::span<const FieldRow> rows) {
    std::array<CatalogEntry, N> out{};
    std::size_t i = 0;
    for (const FieldRow& r : rows)
        if (r.kind == FieldKind::Field)
            out[i++] = {r.key, r.def};
    return out;
}

template <std::size_t N> constexpr std::array<BoxRule, N> rulesOf(std::span<const FieldRow> rows) {
    std::array<BoxRule, N> out{};
    std::size_t i = 0;
    for (const FieldRow& r : rows)
        if (r.kind == FieldKind::Field && r.rule != FieldRule::None)
            out[i++] = {r.control, r.rule, r.boxDefault.value_or(r.def), r.partner, r.pointReset};
    return out;
}

template <std::size_t N> constexpr std::array<ControlPlace, N> placesOf(std::span<const FieldRow> rows) {
    std::array<ControlPlace, N> out{};
    std::size_t i = 0;
    for (const FieldRow& r : rows)
        if (r.kind == FieldKind::Field)
            out[i++] = {r.key, r.control, r.tab, r.legend, r.caption, r.columnLegend, r.columnCaption, r.name,
                        r.nameContext};
    return out;
}

// The load row of one table row.
constexpr LoadRow loadRowOf(const FieldRow& r) {
    const FieldLoad& l = r.load;
    const bool byControl = l.step == LoadStep::Text || l.step == LoadStep::Check ||
                           l.step == LoadStep::CheckNum || l.step == LoadStep::Items ||
                           l.step == LoadStep::Entry || l.step == LoadStep::Split;
    return {l.step,
            l.step == LoadStep::Items ? std::string_view{} : r.key,
            byControl ? r.control : std::string_view{},
            l.compare,
            l.options,
            l.otherwise,
            l.hides,
            l.preview};
}

// The load rows in the order of the table.
template <std::size_t N> constexpr std::array<LoadRow, N> loadRowsOf(std::span<const FieldRow> rows) {
    std::array<LoadRow, N> out{};
    std::size_t i = 0;
    for (const FieldRow& r : rows)
        if (r.load.loads)
            out[i++] = loadRowOf(r);
    return out;
}

// The load rows in the editor's own order: each name is a row's key, or the control of a
// row without a key; a key of two rows names them both, in the table's order. The rows it
// does not name follow, in the table's order. A name that matches no row or a row that does
// not load, or a name given twice, fails the build.
template <std::size_t N>
constexpr std::array<LoadRow, N> loadRowsInOrder(std::span<const FieldRow> rows,
                                                 std::span<const std::string_view> order) {
    std::array<LoadRow, N> out{};
    std::size_t i = 0;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::string_view name = order[n];
        // A name given twice would fill the place of a row left out.
        for (std::size_t before = 0; before < n; ++before)
            if (order[before] == name)
                throw "a name of the load order is given twice";
        bool found = false;
        for (const FieldRow& r : rows) {
            if (!r.load.loads)
                continue;
            const std::string_view id = r.key.empty() ? r.control : r.key;
            if (id == name) {
                if (i >= N)
                    throw "more load steps in the order than in the table";
                out[i++] = loadRowOf(r);
                found = true;
            }
        }
        if (!found)
            throw "a name of the load order matches no row";
    }
    // The steps the order does not name load after it, in the table's order: a new field
    // needs a place in the order only where it must load before others.
    for (const FieldRow& r : rows) {
        if (!r.load.loads)
            continue;
        const std::string_view id = r.key.empty() ? r.control : r.key;
        bool named = false;
        for (const std::string_view name : order)
            named = named || name == id;
        if (!named) {
            if (i >= N)
                throw "more load steps in the order than in the table";
            out[i++] = loadRowOf(r);
        }
    }
    if (i != N)
        throw "a load step of the table is missing from the order";
    return out;
}

// The row of a key (a Field row), or nullptr.
constexpr const FieldRow* fieldOf(std::span<const FieldRow> rows, std::string_view key) {
    for (const FieldRow& r : rows)
        if (r.kind == FieldKind::Field && r.key == key)
            return &r;
    return nullptr;
}

// The design caption of key's field ("" for a key without a row or a caption).
constexpr const char* fieldCaption(std::span<const FieldRow> rows, std::string_view key) {
    const FieldRow* field = fieldOf(rows, key);
    return field ? field->caption : "";
}

// The row whose control is control (a Field row), or nullptr.
constexpr const FieldRow* fieldOfControl(std::span<const FieldRow> rows, std::string_view control) {
    for (const FieldRow& r : rows)
        if (r.kind == FieldKind::Field && r.control == control)
            return &r;
    return nullptr;
}

} // namespace zarvel
