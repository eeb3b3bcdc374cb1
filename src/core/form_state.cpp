/*
 * Runs an editor's load table against the variable store and gives the state its controls end up
 * in. designState sets up the option groups, then loadState applies the rows on top in table
 * order, so a later row can overwrite what an earlier one set. Option codes are compared through
 * codeMatches, and results are written through FormState::at, which creates a control the first
 * time it is named. FormState holds names and states in two parallel vectors, with a hash index of
 * places into both; at and reserve have to keep the three in step.
 */
#include "core/form_state.h"

#include "core/name_hash.h"
#include "core/number_text.h"

#include <cctype>
#include <cmath>

namespace zarvel {

// Linear probing: starts at the hash's low bits and steps on, wrapping at the end, until it meets
// the name or a free entry. The loop has no other exit, so the index needs at least one free
// entry; keeping it at most half full ensures that. hash must be nameHash(name).
std::uint32_t FormState::placeOf(std::string_view name, std::size_t hash) const {
    // Before the first reserve there is no index, and size() - 1 would wrap to a huge mask.
    if (index_.empty())
        return kFree;
    const std::size_t mask = index_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t place = index_[i];
        if (place == kFree || order_[place] == name)
            return place;
    }
}

void FormState::reserve(std::size_t controls) {
    order_.reserve(controls);
    states_.reserve(controls);
    // Doubles from 16 until half the index holds the controls: 8 controls give 16 entries, 9 give
    // 32.
    std::size_t size = 16;
    while (size < 2 * controls)
        size *= 2;
    // The index does not shrink; when it is long enough already, its entries stay valid as they
    // are.
    if (size <= index_.size())
        return;
    // An entry's position depends on the mask, so a longer index is refilled from order_. The
    // names there are distinct, so looking for a free entry is enough.
    index_.assign(size, kFree);
    const std::size_t mask = size - 1;
    for (std::uint32_t place = 0; place < order_.size(); ++place) {
        std::size_t i = nameHash(order_[place]) & mask;
        while (index_[i] != kFree)
            i = (i + 1) & mask;
        index_[i] = place;
    }
}

// kind counts only when the control is created; an existing one keeps its own. The reference lasts
// until a later call adds a control and states_ has to reallocate.
ControlState& FormState::at(std::string_view name, ControlKind kind) {
    const std::size_t hash = nameHash(name);
    if (const std::uint32_t place = placeOf(name, hash); place != kFree)
        return states_[place];
    // Grows before the new name would fill more than half. With 16 entries and 8 controls, 18 > 16
    // calls reserve(18), which makes 64 entries; the first control of an empty state gives 16.
    if (2 * (order_.size() + 1) > index_.size())
        reserve(2 * (order_.size() + 1));
    // Probed afresh, because reserve may have changed the mask and moved the entries.
    const std::size_t mask = index_.size() - 1;
    std::size_t i = hash & mask;
    while (index_[i] != kFree)
        i = (i + 1) & mask;
    // Taken before the name is appended, so the size is the place the name and its state are about
    // to get.
    index_[i] = static_cast<std::uint32_t>(order_.size());
    order_.emplace_back(name);
    ControlState& added = states_.emplace_back();
    added.kind = kind;
    return added;
}

// The pointer leads into states_, so adding a control can invalidate it, as with the reference
// from at.
const ControlState* FormState::find(std::string_view name) const {
    const std::uint32_t place = placeOf(name, nameHash(name));
    return place == kFree ? nullptr : &states_[place];
}

std::string FormState::text(std::string_view control) const {
    const ControlState* c = find(control);
    return c ? c->text : std::string();
}

// A control the load did not set counts as not chosen, and so do boxes, lists and parts.
bool FormState::chosen(std::string_view control) const {
    const ControlState* c = find(control);
    if (!c)
        return false;
    switch (c->kind) {
    case ControlKind::Option:
    case ControlKind::Check:
        return c->check != 0; // a greyed box counts as ticked
    case ControlKind::Picker:
        // The design look counts as chosen too, so before a choice several pickers of a group can
        // answer true.
        return c->look != PickerLook::NotChosen;
    case ControlKind::Box:
    case ControlKind::List:
    case ControlKind::Part:
        break;
    }
    return false;
}

std::vector<std::string> FormState::listEntries(std::string_view control) const {
    const ControlState* c = find(control);
    return c ? c->entries : std::vector<std::string>();
}

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    // Works byte by byte in the current C locale. The cast is needed because toupper is undefined
    // for negative values other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

const ControlGroup* groupOf(const EditorTables& tables, std::string_view control) {
    for (const ControlGroup& group : tables.groups)
        for (std::string_view member : group.members)
            if (member == control)
                return &group;
    return nullptr;
}

// Chooses control: chosen look or ticked, and every other option of its group unchosen.
void choose(FormState& state, const EditorTables& tables, std::string_view control) {
    // A control outside the groups is treated as a lone option button: it is ticked and nothing
    // else changes.
    const ControlGroup* group = groupOf(tables, control);
    const ControlKind kind = group ? group->kind : ControlKind::Option;
    auto set = [&](std::string_view name, bool on) {
        ControlState& c = state.at(name, kind);
        if (kind == ControlKind::Picker)
            c.look = on ? PickerLook::Chosen : PickerLook::NotChosen;
        else
            c.check = on ? 1 : 0;
    };
    if (group)
        for (std::string_view member : group->members)
            if (member != control)
                set(member, false);
    set(control, true);
}

// The slot's whole number for a check box's state: 0, 1 or 2 (anything else ticks it).
int checkStateOf(const Slot& slot, char decimalSeparator) {
    const auto v = slot.numericValue(decimalSeparator);
    if (!v)
        return 1;
    // In the default rounding mode halves go to the even number: 0.5 gives 0 and 1.5 gives 2. A 3
    // or -1 falls through to 1.
    const double whole = std::nearbyint(*v);
    if (whole == 0)
        return 0;
    return whole == 2 ? 2 : 1;
}

} // namespace

// The code is read with a point whatever decimalSeparator is; that one applies to the value alone.
// Upper and FirstTwo change the value and not the code, so a code with lower-case letters matches
// nothing there.
bool codeMatches(const Slot& value, std::string_view code, Compare compare, char decimalSeparator) {
    switch (compare) {
    case Compare::Number: {
        const NumberReading r = readNumber(code, '.');
        return r.status == NumberStatus::Ok && value.equalsNumber(r.value, decimalSeparator);
    }
    case Compare::Text:
        return value.render(decimalSeparator) == code;
    case Compare::Upper:
        return upper(value.render(decimalSeparator)) == code;
    case Compare::FirstTwo:
        // A value shorter than two characters is compared whole: "a" becomes "A", while "north"
        // becomes "NO".
        return upper(value.render(decimalSeparator).substr(0, 2)) == code;
    }
    return false;
}

// Follows the same cases as codeMatches, so a new Compare value needs a branch in both.
bool matchesAnyCode(const Slot& value, std::span<const OptionCode> options, Compare compare,
                    char decimalSeparator) {
    const auto anyIs = [&options](std::string_view text) {
        for (const OptionCode& option : options)
            if (option.code == text)
                return true;
        return false;
    };
    switch (compare) {
    case Compare::Number: {
        const std::optional<double> v = value.numericValue(decimalSeparator);
        if (!v)
            return false;
        for (const OptionCode& option : options) {
            const NumberReading r = readNumber(option.code, '.');
            if (r.status == NumberStatus::Ok && *v == r.value)
                return true;
        }
        return false;
    }
    case Compare::Text:
        return anyIs(value.render(decimalSeparator));
    case Compare::Upper:
        return anyIs(upper(value.render(decimalSeparator)));
    case Compare::FirstTwo:
        return anyIs(upper(value.render(decimalSeparator).substr(0, 2)));
    }
    return false;
}

// Returns at least one piece, even for an empty text; the Split step relies on that.
std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> entries;
    std::string piece;
    for (char c : text) {
        if (c == ';') {
            entries.push_back(std::move(piece));
            // A moved-from string has an unspecified content, so it is emptied before the next
            // piece.
            piece.clear();
        } else {
            piece += c;
        }
    }
    entries.push_back(std::move(piece));
    return entries;
}

FormState designState(const EditorTables& tables) {
    FormState state;
    // Room for every control the load may set: each row sets one or its options' (or
    // parts), and every option of a group may be set through its group.
    std::size_t controls = 0;
    for (const ControlGroup& group : tables.groups)
        controls += group.members.size();
    // An upper bound: a control named by several rows is counted each time, which costs only room.
    for (const LoadRow& row : tables.load)
        controls += 1 + row.options.size() + row.hides.size() + row.preview.size();
    state.reserve(controls);
    for (const ControlGroup& group : tables.groups) {
        for (std::string_view member : group.members) {
            ControlState& c = state.at(member, group.kind);
            c.look = PickerLook::Design;
            c.check = member == group.designChosen ? 1 : 0;
        }
    }
    return state;
}

// tables.module must not be null. Row order matters: an Items row has to precede the Entry row of
// the same list for the entry's text to be found.
FormState loadState(const EditorTables& tables, const VariableStore& store, char decimalSeparator) {
    FormState state = designState(tables);
    const std::string_view section = tables.module->sectionRead;
    for (const LoadRow& row : tables.load) {
        const Slot& slot = store.slot(section, row.key);
        auto matches = [&](const OptionCode& option) {
            return codeMatches(slot, option.code, row.compare, decimalSeparator);
        };
        switch (row.step) {
        case LoadStep::Text: {
            ControlState& box = state.at(row.control, ControlKind::Box);
            box.kind = ControlKind::Box; // a box whose visibility an earlier row decided
            box.text = slot.render(decimalSeparator);
        } break;
        case LoadStep::Choose: {
            // The matching option, else the one named `otherwise` (its code then decides
            // the preview).
            const OptionCode* chosen = nullptr;
            // The first match wins when several options share a code.
            for (const OptionCode& option : row.options)
                if (!chosen && matches(option))
                    chosen = &option;
            for (const OptionCode& option : row.options)
                if (!chosen && !row.otherwise.empty() && option.control == row.otherwise)
                    chosen = &option;
            if (chosen) {
                choose(state, tables, chosen->control);
                // With the arrow code "2", parts shown for "2356" and "123" appear and one for
                // "36" is hidden.
                for (const PreviewPart& part : row.preview)
                    state.at(part.control, ControlKind::Part).hidden = !previewShows(part, chosen->code);
            } else if (!row.otherwise.empty()) {
                // Here `otherwise` is not among the row's options, so no code decides the preview
                // and its parts stay as they were.
                choose(state, tables, row.otherwise);
            }
            break;
        }
        case LoadStep::Select:
            // Sets the ticks directly and not through choose, so group members the row does not
            // name keep theirs.
            for (const OptionCode& option : row.options)
                state.at(option.control, ControlKind::Option).check = matches(option) ? 1 : 0;
            break;
        case LoadStep::Check: {
            const bool ticked = !slot.equalsNumber(0, decimalSeparator);
            state.at(row.control, ControlKind::Check).check = ticked ? 1 : 0;
            // Unticked writes false, which shows the part explicitly instead of leaving its
            // visibility undecided.
            for (std::string_view hidden : row.hides)
                state.at(hidden, ControlKind::Part).hidden = ticked;
            break;
        }
        case LoadStep::CheckNum:
            state.at(row.control, ControlKind::Check).check = checkStateOf(slot, decimalSeparator);
            break;
        case LoadStep::Items: {
            ControlState& list = state.at(row.control, ControlKind::List);
            list.entries.clear();
            for (const OptionCode& entry : row.options)
                list.entries.emplace_back(entry.code);
            break;
        }
        case LoadStep::Entry: {
            ControlState& list = state.at(row.control, ControlKind::List);
            // Cleared first, so a slot without a match leaves nothing from an earlier row.
            list.current = -1;
            list.text.clear();
            for (std::size_t i = 0; i < row.options.size(); ++i) {
                if (matches(row.options[i])) {
                    list.current = static_cast<int>(i);
                    // The options and the list's entries may differ in length; past the end the
                    // entry is marked current but the text stays empty.
                    if (i < list.entries.size())
                        list.text = list.entries[i];
                    break;
                }
            }
            break;
        }
        case LoadStep::Split: {
            ControlState& list = state.at(row.control, ControlKind::List);
            list.entries = splitList(slot.render(decimalSeparator));
            list.current = 0;
            list.text = list.entries.front();
            break;
        }
        }
    }
    return state;
}

} // namespace zarvel
