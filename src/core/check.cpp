#include "core/check.h"

#include "core/save.h"

#include <algorithm>

namespace zarvel {
namespace {

constexpr std::size_t kReadLimit = 254;

// The value var.ini ends with for key after the save of state, if the save writes one.
std::optional<std::string> lastWrite(const SavePlan& plan, std::string_view key) {
    std::optional<std::string> value;
    for (const IniWrite& w : plan.iniWrites)
        if (w.key == key)
            value = w.value;
    return value;
}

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

} // namespace

std::vector<Finding> checkEditor(const EditorTables& tables, const VariableStore& store,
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
                                lastWrite(plan, row.key)});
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
    return findings;
}

std::string describeFinding(const Finding& f) {
    const std::string head = f.key + " = " + quoted(f.stored) + ": ";
    switch (f.kind) {
    case Finding::Kind::Choice:
        return head + "matches none of its choices; OK would write " +
               (f.result ? quoted(*f.result) : std::string("no line for it and leave var.ini as it is"));
    case Finding::Kind::Repaired:
        return head + "its box (" + f.control + ") turns it into " + quoted(f.result.value_or("")) +
               " when left; OK writes it as stored unless the box is visited";
    case Finding::Kind::Refused:
        return head + "not a number: its box (" + f.control +
               ") refuses it until it is corrected; OK writes it as stored unless the box is visited";
    case Finding::Kind::Blocked:
        return head + "not a number: its box (" + f.control + ") " +
               (f.result ? "turns it into " + quoted(*f.result) + " when left" : std::string("refuses it")) +
               ", and OK and --write save nothing until it holds a number (its LISP line would carry the "
               "text as code)";
    case Finding::Kind::Cut:
        return f.key + " holds " + std::to_string(f.length) +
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
