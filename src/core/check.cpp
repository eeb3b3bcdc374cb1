#include "core/check.h"

#include "core/field_rules.h"
#include "core/save.h"

#include <algorithm>

namespace zarvel {
namespace {

constexpr std::size_t kReadLimit = 254;

const BoxRule* ruleOf(const EditorTables& tables, std::string_view box) {
    for (const BoxRule& rule : tables.rules)
        if (rule.box == box)
            return &rule;
    return nullptr;
}

bool matchesAny(const Slot& slot, const LoadRow& row, char decimalSeparator) {
    for (const OptionCode& option : row.options)
        if (codeMatches(slot, option.code, row.compare, decimalSeparator))
            return true;
    return false;
}

// Check boxes know 0 and 1 (and 2, greyed, where the box shows it).
bool isCheckCode(const Slot& slot, bool greyedToo, char decimalSeparator) {
    return slot.equalsNumber(0, decimalSeparator) || slot.equalsNumber(1, decimalSeparator) ||
           (greyedToo && slot.equalsNumber(2, decimalSeparator));
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A caption as the user reads it: without the "&" that marks a keyboard shortcut.
std::string withoutShortcut(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

std::string legendOr(const LegendTable& legends, int legend, std::string_view design) {
    const std::string text = legend > 0 ? legends.text(legend) : std::string();
    return withoutShortcut(text.empty() ? design : std::string_view(text));
}

const ControlPlace* placeOf(const EditorPlaces& places, std::string_view key) {
    for (const ControlPlace& place : places.places)
        if (place.key == key)
            return &place;
    return nullptr;
}

// Names the control, its tab and its caption; a key not shown gets the default OK offers
// in place of a value that keeps it from saving.
void placeFinding(Finding& f, const EditorTables& tables, const EditorPlaces& places,
                  const LegendTable& legends, char decimalSeparator) {
    if (!placeOf(places, f.key))
        return;
    const KeyPlace place = keyPlace(places, legends, f.key);
    if (f.control.empty())
        f.control = place.control;
    f.tab = place.tab;
    f.caption = place.caption;
    f.shown = place.shown;
    if (!f.shown && f.kind == Finding::Kind::Blocked)
        if (const CatalogEntry* entry = catalogEntry(*tables.module, f.key))
            f.offered = renderDefault(entry->def, decimalSeparator);
}

// Where the finding's control is: "Transversal [cm]" on tab "Recouvrement" (Text1).
std::string where(const Finding& f) {
    std::string text;
    if (!f.caption.empty())
        text += quoted(f.caption) + " ";
    if (!f.tab.empty())
        text += "on tab " + quoted(f.tab) + " ";
    return text + (f.control.empty() ? std::string() : "(" + f.control + ")");
}

// The same, for a group of options: ("Nappe", tab "Générale", Frame1).
std::string listed(const Finding& f) {
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (!f.caption.empty())
        add(quoted(f.caption));
    if (!f.tab.empty())
        add("tab " + quoted(f.tab));
    if (!f.control.empty())
        add(f.control);
    return text.empty() ? text : " (" + text + ")";
}

} // namespace

KeyPlace keyPlace(const EditorPlaces& places, const LegendTable& legends, std::string_view key) {
    KeyPlace where;
    const ControlPlace* place = placeOf(places, key);
    if (!place)
        return where;
    where.control = std::string(place->control);
    if (place->tab == kNotShown) {
        where.shown = false;
        return where;
    }
    if (place->tab >= 0 && static_cast<std::size_t>(place->tab) < places.tabTitles.size()) {
        const std::size_t tab = static_cast<std::size_t>(place->tab);
        where.tab = legendOr(legends, tab < places.tabTitleLegends.size() ? places.tabTitleLegends[tab] : 0,
                             places.tabTitles[tab]);
    }
    where.caption = legendOr(legends, place->legend, place->caption);
    if (place->columnLegend > 0 || !place->columnCaption.empty())
        where.caption += " - " + legendOr(legends, place->columnLegend, place->columnCaption);
    return where;
}

std::string describePlace(const KeyPlace& place) {
    if (!place.shown)
        return "kept off the window (" + place.control + ")";
    Finding f{Finding::Kind::Choice, {}, place.control, {}, std::nullopt};
    f.tab = place.tab;
    f.caption = place.caption;
    return where(f);
}

std::vector<Finding> checkEditor(const EditorTables& tables, const EditorPlaces& places,
                                 const LegendTable& legends, const VariableStore& store,
                                 const IniDocument& varIni, char decimalSeparator) {
    const ModuleInfo& module = *tables.module;
    const FormState state = loadState(tables, store, decimalSeparator);
    const SavePlan plan = composeSave(module, tables.save, state, decimalSeparator);
    std::vector<Finding> findings;

    for (const LoadRow& row : tables.load) {
        if (row.key.empty())
            continue;
        // Only what var.ini holds: a default is never a finding.
        const std::string stored = varIni.read(module.sectionRead, row.key);
        if (stored.empty())
            continue;
        const Slot& slot = store.slot(module.sectionRead, row.key);
        bool outsideList = false;
        switch (row.step) {
        case LoadStep::Text: {
            const BoxRule* rule = ruleOf(tables, row.control);
            std::optional<RuleOutcome> outcome;
            if (rule) {
                const std::string partner = rule->partner.empty() ? std::string() : state.text(rule->partner);
                outcome = applyFieldRule(rule->rule, stored, rule->def, decimalSeparator, partner,
                                         rule->pointReset);
            }
            // A value that would go into an unquoted line as code: OK refuses to save
            // until the box holds a number, whatever the box would do with it.
            if (std::any_of(plan.refused.begin(), plan.refused.end(),
                            [&row](const RefusedValue& r) { return r.control == row.control; })) {
                findings.push_back(
                    {Finding::Kind::Blocked, std::string(row.key), std::string(row.control), stored,
                     outcome && !outcome->refused ? std::optional(outcome->text) : std::nullopt});
                break;
            }
            if (!outcome)
                break;
            if (outcome->refused)
                findings.push_back({Finding::Kind::Refused, std::string(row.key), std::string(row.control),
                                    stored, std::nullopt});
            else if (outcome->text != stored)
                findings.push_back({Finding::Kind::Repaired, std::string(row.key), std::string(row.control),
                                    stored, outcome->text});
            break;
        }
        case LoadStep::Choose:
        case LoadStep::Select:
        case LoadStep::Entry:
            outsideList = !matchesAny(slot, row, decimalSeparator);
            break;
        case LoadStep::Check:
            outsideList = !isCheckCode(slot, false, decimalSeparator);
            break;
        case LoadStep::CheckNum:
            outsideList = !isCheckCode(slot, true, decimalSeparator);
            break;
        case LoadStep::Items:
        case LoadStep::Split:
            break;
        }
        if (outsideList)
            findings.push_back({Finding::Kind::Choice, std::string(row.key), std::string(row.control), stored,
                                savedValue(plan, row.key)});
    }

    for (const CatalogEntry& entry : module.catalog) {
        const std::size_t length = varIni.valueLength(module.sectionRead, entry.key);
        if (length > kReadLimit)
            findings.push_back({Finding::Kind::Cut,
                                std::string(entry.key),
                                {},
                                varIni.read(module.sectionRead, entry.key),
                                std::nullopt,
                                length});
    }
    for (Finding& f : findings)
        placeFinding(f, tables, places, legends, decimalSeparator);
    return findings;
}

std::string describeFinding(const Finding& f) {
    const std::string head = f.key + " = " + quoted(f.stored) + ": ";
    const std::string place = where(f);
    // A key the editor carries without showing it: the user cannot visit its box.
    const std::string hidden = "the editor carries it without showing it (" + f.control + ")";
    switch (f.kind) {
    case Finding::Kind::Choice:
        return head + "matches none of its choices" + (f.shown ? listed(f) : "; " + hidden) +
               "; OK would write " +
               (f.result ? quoted(*f.result) : std::string("no line for it and leave var.ini as it is"));
    case Finding::Kind::Repaired:
        if (!f.shown)
            return head + hidden + "; its box would turn it into " + quoted(f.result.value_or("")) +
                   ", and OK writes it back as stored";
        return head + "its box " + place + " turns it into " + quoted(f.result.value_or("")) +
               " when left; OK writes it as stored unless the box is visited";
    case Finding::Kind::Refused:
        if (!f.shown)
            return head + "not a number; " + hidden + ", and OK writes it back as stored";
        return head + "not a number: its box " + place +
               " refuses it until it is corrected; OK writes it as stored unless the box is visited";
    case Finding::Kind::Blocked:
        if (!f.shown)
            return head + "not a number; " + hidden + ": --write saves nothing, and OK offers to put back " +
                   (f.offered ? "its built-in default " + quoted(*f.offered) : std::string("its default")) +
                   " (its LISP line would carry the text as code)";
        return head + "not a number: its box " + place + " " +
               (f.result ? "turns it into " + quoted(*f.result) + " when left" : std::string("refuses it")) +
               ", and OK and --write save nothing until it holds a number (its LISP line would carry the "
               "text as code)";
    case Finding::Kind::Cut:
        return f.key + (place.empty() ? std::string() : " " + place) + (f.shown ? "" : ", not shown,") +
               " holds " + std::to_string(f.length) +
               " characters: only the first 254 are read, and OK writes them back cut";
    }
    return head;
}

const char* findingKindName(Finding::Kind kind) {
    switch (kind) {
    case Finding::Kind::Choice:
        return "choice";
    case Finding::Kind::Repaired:
        return "repaired";
    case Finding::Kind::Refused:
        return "refused";
    case Finding::Kind::Blocked:
        return "blocks-save";
    case Finding::Kind::Cut:
        return "cut";
    }
    return "";
}

} // namespace zarvel
