/*
 * Turns the office's INI file into a checked set of default and locked values, and reports where a
 * user's var.ini departs from the locked ones. Reading goes from the file to an IniDocument, then
 * through three stages: values, locks, and a trial load of each module concerned through its
 * editor's checks. The first fault ends the work and yields a standard that holds only that fault,
 * so no partly accepted file is used. Sections and keys are matched through the module catalogs
 * and stored under the module's read section, whichever spelling the file has.
 */
#include "core/office_standard.h"

#include "core/check.h"
#include "core/editor.h"
#include "core/encoding.h"
#include "core/platform/platform.h"
#include "core/store.h"

#include <algorithm>

namespace zarvel {
namespace {

// The most characters a value may have: what a load reads of var.ini.
constexpr std::size_t kValueLimit = 254;

// The line break keeps the pair unambiguous: without it, section "ab" with key "c" and section "a"
// with key "bc" would share one map entry.
std::string valueName(std::string_view section, std::string_view key) {
    return foldedName(section) + '\n' + foldedName(key);
}

// The editor of a module whose section, as read or as written, is section.
const EditorDescriptor* editorOf(std::span<const EditorDescriptor* const> editors, std::string_view section) {
    for (const EditorDescriptor* editor : editors)
        if (sameName(editor->module.sectionRead, section) || sameName(editor->module.sectionWritten, section))
            return editor;
    return nullptr;
}

// Splits a [Locked] line at its separators, dropping blanks around names and empty pieces, so "a;
// b;" gives "a" and "b".
std::vector<std::string> lockedNames(std::string_view line) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= line.size()) {
        // Past the last separator find gives npos; clamping it to the size lets start = end + 1
        // pass the end and stop the loop, where npos + 1 would wrap to 0 and start over.
        const std::size_t end = std::min(line.find(kLockedKeySeparator, start), line.size());
        if (std::string name(trimBlanks(line.substr(start, end - start))); !name.empty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

// Whether key holds a number: its default is one, or its box takes only numbers.
bool numberKey(const EditorDescriptor& editor, const CatalogEntry& entry) {
    if (entry.def.kind == DefaultValue::Kind::Number)
        return true;
    // The default's kind is not enough: a key whose default is no number may still have a box with
    // a numeric rule. A key without a box is then taken as text.
    const FieldRow* field = fieldOf(editor.fields, entry.key);
    if (!field)
        return false;
    switch (field->rule) {
    case FieldRule::Number:
    case FieldRule::SignedNumber:
    case FieldRule::PlainNumber:
    case FieldRule::PointResetNumber:
    case FieldRule::RangeLower:
    case FieldRule::RangeUpper:
        return true;
    default:
        return false;
    }
}

// Whether text is a decimal number written with one separator, point or comma, between
// digits ("2.5", "-0,75"): the same number under either separator.
bool plainDecimal(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    const std::size_t at = text.find_first_of(".,");
    // Needs a digit position on both sides, so ".5" and "5." are refused, as is "40", which has no
    // separator to convert.
    if (at == std::string_view::npos || at == 0 || at + 1 >= text.size())
        return false;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A second separator fails here: "1.234,5" splits at the point and leaves "234,5", which is
    // not all digits.
    return digits(text.substr(0, at)) && digits(text.substr(at + 1));
}

// Replaces just the first point or comma, which is enough because callers pass texts that
// plainDecimal accepted, with exactly one.
std::string withSeparator(std::string text, char decimalSeparator) {
    if (const std::size_t at = text.find_first_of(".,"); at != std::string::npos)
        text[at] = decimalSeparator;
    return text;
}

// Builds the result for a file that exists but cannot be used: present is set and no values are
// carried over, so lookups find nothing.
OfficeStandard faulty(StandardFault fault) {
    OfficeStandard standard;
    standard.present = true;
    standard.fault = std::move(fault);
    return standard;
}

} // namespace

std::string officeStandardPath(const Environment& env) {
    return env.variablesFolder + platform::pathSeparator() + kOfficeStandardFileName;
}

// The pointer leads into the map and lasts as long as its entry; a later set of the same key
// changes the value it shows.
const StandardValue* OfficeStandard::find(std::string_view section, std::string_view key) const {
    const auto it = values_.find(valueName(section, key));
    return it == values_.end() ? nullptr : &it->second;
}

bool OfficeStandard::locked(std::string_view section, std::string_view key) const {
    const StandardValue* value = find(section, key);
    return value && value->locked;
}

bool OfficeStandard::locksAny(std::string_view section) const {
    return !lockedKeys(section).empty();
}

// Walks the keys in the order they were first set and asks for each lock now, since locks are
// added after the values.
std::vector<std::string> OfficeStandard::lockedKeys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const auto it = order_.find(foldedName(section)); it != order_.end())
        for (const std::string& key : it->second)
            if (locked(section, key))
                keys.push_back(key);
    return keys;
}

void OfficeStandard::set(std::string_view section, std::string_view key, StandardValue value) {
    const std::string name = valueName(section, key);
    // Must come before the assignment below, which creates the entry. Setting a key again, as the
    // lock stage does, thus keeps its place and adds no duplicate to the order.
    if (!values_.count(name))
        order_[foldedName(section)].emplace_back(key);
    values_[name] = std::move(value);
}

// Works on a copy, so locks and key order carry over. Only values marked decimal change: a text
// value such as "2.5" keeps its point.
OfficeStandard OfficeStandard::inSeparator(char decimalSeparator) const {
    OfficeStandard out = *this;
    for (auto& [name, value] : out.values_)
        if (value.decimal)
            value.value = withSeparator(std::move(value.value), decimalSeparator);
    return out;
}

OfficeStandard officeStandardOf(const IniDocument& doc, std::span<const EditorDescriptor* const> editors,
                                char decimalSeparator) {
    using Kind = StandardFault::Kind;
    OfficeStandard standard;
    standard.present = true;
    // The values, module by module, under the sections as the modules read them.
    for (const std::string& section : doc.sections()) {
        // Locks wait for the second stage, because [Locked] may stand in the file before the
        // sections whose values it refers to.
        if (sameName(section, kLockedSection))
            continue;
        const EditorDescriptor* editor = editorOf(editors, section);
        if (!editor)
            return faulty({Kind::UnknownSection, {section}});
        const ModuleInfo& module = editor->module;
        for (const std::string& key : doc.keys(section)) {
            const CatalogEntry* entry = catalogEntry(module, key);
            if (!entry)
                return faulty({Kind::UnknownKey, {section, key}});
            // Exactly 254 characters still pass; 255 refuse the whole standard.
            if (doc.valueLength(section, key) > kValueLimit)
                return faulty({Kind::TooLong, {section, key}});
            std::string value = doc.read(section, key);
            // An empty value counts as not given, so locking such a key later is a fault. When a
            // key comes up twice, for instance under both the read and the written section name,
            // the first non-empty value stays.
            if (value.empty() || standard.find(module.sectionRead, entry->key))
                continue;
            // With ',' as separator, "2.5" for a number key becomes "2,5" and is marked decimal,
            // so that inSeparator can convert it again later. Other texts are kept as written.
            const bool decimal = numberKey(*editor, *entry) && plainDecimal(value);
            if (decimal)
                value = withSeparator(std::move(value), decimalSeparator);
            standard.set(module.sectionRead, entry->key, {std::move(value), false, decimal});
        }
    }
    // The locks: each a key that the standard gives a value.
    for (const std::string& line : doc.keys(kLockedSection)) {
        // Here the keys of [Locked] are themselves section names, each leading to a module, and
        // their values are the lists of keys to lock.
        const EditorDescriptor* editor = editorOf(editors, line);
        if (!editor)
            return faulty({Kind::LockedUnknown, {line}});
        const ModuleInfo& module = editor->module;
        for (const std::string& key : lockedNames(doc.read(kLockedSection, line))) {
            const CatalogEntry* entry = catalogEntry(module, key);
            if (!entry)
                return faulty({Kind::UnknownKey, {line, key}});
            const StandardValue* value = standard.find(module.sectionRead, entry->key);
            if (!value)
                return faulty({Kind::LockedWithoutValue, {std::string(module.sectionWritten), key}});
            // The braces copy the old value into a new StandardValue before set runs, so value may
            // point into the very entry being replaced. Only the lock changes; the decimal mark
            // has to be passed on or inSeparator would skip the key.
            standard.set(module.sectionRead, entry->key, {value->value, true, value->decimal});
        }
    }
    // Each value as its editor would take it from var.ini: one that its box refuses, that
    // matches none of its choices, or that keeps OK from saving is refused.
    for (const EditorDescriptor* editor : editors) {
        const ModuleInfo& module = editor->module;
        // A stand-alone document holding just this module's standard values plays the part of
        // var.ini, so the findings concern the standard and no user's settings.
        IniDocument values;
        bool any = false;
        for (const CatalogEntry& entry : module.catalog)
            if (const StandardValue* v = standard.find(module.sectionRead, entry.key)) {
                values.write(module.sectionRead, entry.key, v->value);
                any = true;
            }
        // A module the standard says nothing about is not checked, so its built-in defaults cannot
        // make the standard fail.
        if (!any)
            continue;
        VariableStore store;
        // The file is presented as found and without a problem, so the store is filled as from a
        // real var.ini before the editor's checks run on it.
        loadModuleVariables(store, module, IniFile{values, false, {}});
        for (const Finding& f : checkEditor(editor->tables(), editor->places(), LegendTable(), store, values,
                                            decimalSeparator)) {
            if (f.kind == Finding::Kind::Repaired)
                continue; // a box rewrites it only when the user leaves it
            return faulty({Kind::Refused, {std::string(module.sectionWritten), f.key, f.stored}});
        }
    }
    return standard;
}

OfficeStandard readOfficeStandard(const Environment& env, std::span<const EditorDescriptor* const> editors,
                                  char decimalSeparator) {
    OfficeStandard standard;
    const std::string path = officeStandardPath(env);
    // Without a variables folder nothing is read, and the result stays absent and without fault,
    // as when the file is missing.
    if (!env.variablesFolder.empty()) {
        IniFile file = readIniFile(path);
        if (!file.missing) {
            if (!file.problem.empty()) {
                standard = faulty({StandardFault::Kind::Unreadable, {}, file.problem});
            } else {
                // A standard saved by a UTF-8 editor, without a byte-order mark, is read as UTF-8.
                if (file.doc.encoding() == IniDocument::Encoding::Windows1252) {
                    const std::string bytes = file.doc.bytes();
                    // Bytes that are valid UTF-8 with characters beyond ASCII are parsed again
                    // with a byte-order mark in front, which makes the document decode them as
                    // UTF-8. Pure ASCII needs no second parse, as it reads the same either way.
                    if (isUtf8BeyondAscii(bytes))
                        file.doc = IniDocument::fromBytes("\xEF\xBB\xBF" + bytes);
                }
                standard = officeStandardOf(file.doc, editors, decimalSeparator);
            }
        }
    }
    // Set last because the branches above replace the whole object, which would lose a path stored
    // earlier.
    standard.path = path;
    return standard;
}

std::string describe(const StandardFault& fault, const std::string& path, const Translator& tr) {
    using Kind = StandardFault::Kind;
    // The path is always %1 and the fault's own arguments follow from %2, so their order in each
    // fault must match the sentences below.
    std::vector<std::string> args = {path};
    args.insert(args.end(), fault.args.begin(), fault.args.end());
    const char* french = "";
    switch (fault.kind) {
    case Kind::None:
        return {};
    case Kind::Unreadable:
        // This kind has no arguments of its own, so the reason, put on one line, becomes %2.
        args.push_back(oneLine(describe(fault.reason, tr)));
        french =
            ZARVEL_TR_NOOP("zarvel", "Installation : le standard du bureau %1 ne peut pas être lu (%2) : "
                                     "les éditeurs font comme sans standard");
        break;
    case Kind::UnknownSection:
        french =
            ZARVEL_TR_NOOP("zarvel", "Installation : le standard du bureau %1 a une section [%2] qui "
                                     "n'est celle d'aucun module : les éditeurs font comme sans standard");
        break;
    case Kind::UnknownKey:
        french = ZARVEL_TR_NOOP("zarvel", "Installation : le standard du bureau %1 nomme [%2] %3, qui n'est "
                                          "pas une clé de ce module : les éditeurs font comme sans standard");
        break;
    case Kind::TooLong:
        french = ZARVEL_TR_NOOP("zarvel", "Installation : dans le standard du bureau %1, [%2] %3 dépasse 254 "
                                          "caractères : les éditeurs font comme sans standard");
        break;
    case Kind::LockedUnknown:
        french = ZARVEL_TR_NOOP("zarvel", "Installation : la section [Locked] du standard du bureau %1 nomme "
                                          "%2, qui n'est la section d'aucun module : les éditeurs font comme "
                                          "sans standard");
        break;
    case Kind::LockedWithoutValue:
        french =
            ZARVEL_TR_NOOP("zarvel", "Installation : le standard du bureau %1 verrouille [%2] %3 sans lui "
                                     "donner de valeur : les éditeurs font comme sans standard");
        break;
    case Kind::Refused:
        french =
            ZARVEL_TR_NOOP("zarvel", "Installation : dans le standard du bureau %1, [%2] %3 = \"%4\" est "
                                     "une valeur que l'éditeur refuse : les éditeurs font comme sans "
                                     "standard");
        break;
    }
    return said(tr, french, args);
}

std::vector<Finding> lockedFindings(const EditorDescriptor& editor, const OfficeStandard& office,
                                    const IniDocument& varIni, const LegendTable& legends,
                                    const Translator& names) {
    std::vector<Finding> findings;
    const ModuleInfo& module = editor.module;
    for (const CatalogEntry& entry : module.catalog) {
        const StandardValue* given = office.find(module.sectionRead, entry.key);
        if (!given || !given->locked)
            continue;
        const std::string stored = varIni.read(module.sectionRead, entry.key);
        // The comparison is on exact text: "2.5" against a locked "2,5" is a finding, so office
        // should already be in the separator that var.ini uses.
        if (stored.empty() || stored == given->value)
            continue;
        const KeyPlace place = keyPlace(editor.places(), legends, entry.key, names);
        Finding f{Finding::Kind::Locked, std::string(entry.key), place.control, stored, given->value};
        f.tab = place.tab;
        f.caption = place.caption;
        f.shown = place.shown;
        findings.push_back(std::move(f));
    }
    return findings;
}

std::string lockedLine(std::span<const std::string> keys) {
    std::string line;
    // The separator goes before each key but the first, so lockedNames can split the line back
    // into the same keys; no keys give an empty line.
    for (const std::string& key : keys)
        line += (line.empty() ? "" : std::string(1, kLockedKeySeparator)) + key;
    return line;
}

} // namespace zarvel
