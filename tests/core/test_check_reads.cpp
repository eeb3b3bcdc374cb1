// The check that takes its values from the module's load (each key of var.ini read once)
// finds exactly what the check that reads every key from var.ini again finds, and the load
// that hands its reads over fills the store as the plain load does; and the check, which
// builds the whole state of an editor's controls only when a finding needs it, finds what
// the check over that whole state finds: over every editor, an editor of hostile tables,
// both decimal separators and a table of hostile var.ini files.
#include "app/editors.h"
#include "core/check.h"
#include "core/field_rules.h"
#include "core/form_state.h"
#include "core/ini.h"
#include "core/legends.h"
#include "core/save.h"
#include "core/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zarvel {
namespace {

// Values that the editors repair, refuse, cut or take as they are.
const std::vector<std::string> kValues = {
    "",         "x",    "-5",       "2,5",         "2.5",   "1e400",          "  7  ", "\"quoted\"",
    "'single'", "0",    "1",        "2",           "3",     std::string(300, '9'), "a;b;;c", "Inf",
    "\xC3\xA9t\xC3\xA9", // "été": a character above ASCII
    "12 ; cm",  "-0",   "99999999", "Gc2",         "ROMANS"};

enum class Shape {
    Plain,          // [section] and its keys, CR LF
    OtherCase,      // the section and the keys in capitals, LF only
    Decoys,         // a second key and a second section of the same names, which reads never reach
    Nul,            // a NUL byte in every value: the value ends there
    Utf8,           // UTF-8 with its mark
    Utf16,          // UTF-16 little endian with its mark
    Blanks,         // blanks around the names and the "="
    Elsewhere,      // the keys under a section of another name only: every key at its default
};
constexpr Shape kShapes[] = {Shape::Plain, Shape::OtherCase, Shape::Decoys, Shape::Nul,
                             Shape::Utf8,  Shape::Utf16,     Shape::Blanks, Shape::Elsewhere};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// "été" as Windows-1252 bytes, for the files in that encoding.
std::string cp1252(std::string text) {
    for (std::size_t at; (at = text.find("\xC3\xA9")) != std::string::npos;)
        text.replace(at, 2, "\xE9");
    return text;
}

std::string utf16le(std::string_view utf8) {
    std::string out = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        unsigned unit = c;
        if (c >= 0xC0 && i + 1 < utf8.size()) // the values hold no character past two bytes
            unit = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

// The module's section with the catalog's key at i holding kValues[(i + shift) % n].
std::string varIni(const ModuleInfo& module, std::size_t shift, Shape shape) {
    const bool capitals = shape == Shape::OtherCase;
    const std::string end = capitals ? "\n" : "\r\n";
    const std::string section = std::string(module.sectionRead) + (shape == Shape::Elsewhere ? "_old" : "");
    std::string text = "; a user's var.ini" + end + "[Other]" + end + "k=v" + end;
    text += (shape == Shape::Blanks ? "[ " + section + " ]" : "[" + (capitals ? upper(section) : section) + "]") + end;
    for (std::size_t i = 0; i < module.catalog.size(); ++i) {
        const std::string key(module.catalog[i].key);
        std::string value = kValues[(i + shift) % kValues.size()];
        if (shape == Shape::Nul)
            value += std::string(1, '\0') + "after";
        if (shape == Shape::Blanks)
            text += "  " + key + " =  " + value + " " + end;
        else
            text += (capitals ? upper(key) : key) + "=" + value + end;
        if (shape == Shape::Decoys)
            text += key + "=decoy" + end;
    }
    if (shape == Shape::Decoys) {
        text += "[" + section + "]" + end;
        for (const CatalogEntry& entry : module.catalog)
            text += std::string(entry.key) + "=decoy" + end;
    }
    switch (shape) {
    case Shape::Utf8:
        return "\xEF\xBB\xBF" + text;
    case Shape::Utf16:
        return utf16le(text);
    default:
        return cp1252(text);
    }
}

auto fields(const Finding& f) {
    return std::make_tuple(f.kind, f.key, f.control, f.stored, f.result, f.length, f.tab, f.caption, f.shown,
                           f.offered);
}

// An editor whose tables hold what the real ones may come to hold: a box filled by two
// rows (the first one's value is not what it shows), a box that a list's row fills after its
// own, a second rule for a box (the first counts), range partners that a box, a list entry
// and a split list fill, and unquoted lines saved only while an option or a check box says so.
constexpr CatalogEntry kHostileCatalog[] = {
    {"mode", numberDefault(0)},  {"deux1", numberDefault(5)}, {"deux2", numberDefault(6)},
    {"libre", numberDefault(3)}, {"choix", textDefault("A")}, {"bas", numberDefault(1)},
    {"haut", numberDefault(9)},  {"liste", textDefault("4;b")}, {"texte", textDefault("x")},
    {"coche", noDefault()},
};
constexpr ModuleInfo kHostileModule{"Var_piege", "Var_Piege", "VAR_PIEGE.LSP", kHostileCatalog};
constexpr std::string_view kModes[] = {"Option1", "Option2"};
constexpr ControlGroup kHostileGroups[] = {{ControlKind::Option, kModes, "Option1"}};
constexpr OptionCode kModeCodes[] = {{"0", "Option1"}, {"1", "Option2"}};
constexpr OptionCode kEntries[] = {{"A", "A"}, {"2", "2"}, {"ROMANS", "ROMANS"}};
constexpr LoadRow kHostileLoad[] = {
    loadChoose("mode", Compare::Number, kModeCodes, "Option1"),
    loadText("Text1", "deux1"),
    loadText("Text1", "deux2"),
    loadText("Text2", "libre"),
    loadEntry("Text2", "choix", Compare::Text, kEntries),
    loadItems("Combo1", kEntries),
    loadEntry("Combo1", "choix", Compare::Upper, kEntries),
    loadText("Text3", "bas"),
    loadText("Text4", "haut"),
    loadSplit("Lst1", "liste"),
    loadText("Text5", "texte"),
    loadCheckNumber("Check1", "coche"),
};
constexpr BoxRule kHostileRules[] = {
    {"Text1", FieldRule::Number, numberDefault(5)},
    {"Text1", FieldRule::SignedNumber, numberDefault(6)},
    {"Text2", FieldRule::Number, numberDefault(3)},
    {"Text3", FieldRule::RangeLower, numberDefault(1), "Combo1"},
    {"Text4", FieldRule::RangeUpper, numberDefault(9), "Text3"},
    {"Text5", FieldRule::RangeLower, numberDefault(0), "Lst1"},
};
constexpr SaveRow kHostileSave[] = {
    {"Option1", LineKind::Fixed, "(setq mode 0)", {}, {}, "mode", "0"},
    {"Option2", LineKind::Fixed, "(setq mode 1)", {}, {}, "mode", "1"},
    {"Option2", LineKind::Composed, "(setq deux ", "Text1", ")", "deux2"},
    {"", LineKind::Composed, "(setq libre ", "Text2", ")", "libre"},
    {"!Check1", LineKind::Composed, "(setq bas ", "Text3", ")", "bas"},
    {"", LineKind::Composed, "(setq haut ", "Text4", ")", "haut"},
    {"", LineKind::Quoted, "(setq texte ", "Text5", ")", "texte"},
    {"", LineKind::List, "liste", "Lst1", {}, "liste"},
    {"Check1", LineKind::Fixed, "(setq coche 1)", {}, {}, "coche", "1"},
};
const EditorTables kHostileTables{&kHostileModule, kHostileGroups, kHostileLoad, kHostileRules,
                                  kHostileSave,    false,          true,         nullptr};

// The check over the whole state of the editor's controls after its load (what a window
// shows), every key read from var.ini: kind, key, control, stored text, result and length of
// each finding, in order.
std::vector<Finding> checkOverTheWholeState(const EditorTables& tables, const VariableStore& store,
                                            const IniDocument& varIni, char separator) {
    const ModuleInfo& module = *tables.module;
    const FormState state = loadState(tables, store, separator);
    const std::vector<std::string_view> refused = refusedControls(tables.save, state, separator);
    const SavePlan plan = composeSave(module, tables.save, state, separator);
    std::vector<Finding> findings;
    for (const LoadRow& row : tables.load) {
        const std::string stored = row.key.empty() ? std::string() : varIni.read(module.sectionRead, row.key);
        if (stored.empty())
            continue;
        const Slot& slot = store.slot(module.sectionRead, row.key);
        const std::string key(row.key), control(row.control);
        const auto matches = [&](int code) { return slot.equalsNumber(code, separator); };
        bool outside = false;
        switch (row.step) {
        case LoadStep::Text: {
            const auto rule = std::find_if(tables.rules.begin(), tables.rules.end(),
                                           [&](const BoxRule& r) { return r.box == row.control; });
            std::optional<RuleOutcome> outcome;
            if (rule != tables.rules.end())
                outcome = applyFieldRule(rule->rule, stored, rule->def, separator,
                                         rule->partner.empty() ? std::string() : state.text(rule->partner),
                                         rule->pointReset);
            if (std::find(refused.begin(), refused.end(), row.control) != refused.end())
                findings.push_back({Finding::Kind::Blocked, key, control, stored,
                                    outcome && !outcome->refused ? std::optional(outcome->text) : std::nullopt});
            else if (outcome && outcome->refused)
                findings.push_back({Finding::Kind::Refused, key, control, stored, std::nullopt});
            else if (outcome && outcome->text != stored)
                findings.push_back({Finding::Kind::Repaired, key, control, stored, outcome->text});
            break;
        }
        case LoadStep::Choose:
        case LoadStep::Select:
        case LoadStep::Entry:
            outside = std::none_of(row.options.begin(), row.options.end(), [&](const OptionCode& option) {
                return codeMatches(slot, option.code, row.compare, separator);
            });
            break;
        case LoadStep::Check:
            outside = !matches(0) && !matches(1);
            break;
        case LoadStep::CheckNum:
            outside = !matches(0) && !matches(1) && !matches(2);
            break;
        case LoadStep::Items:
        case LoadStep::Split:
            break;
        }
        if (outside)
            findings.push_back({Finding::Kind::Choice, key, control, stored, savedValue(plan, row.key)});
    }
    for (const CatalogEntry& entry : module.catalog)
        if (const std::size_t length = varIni.valueLength(module.sectionRead, entry.key); length > kMaxIniValueChars)
            findings.push_back({Finding::Kind::Cut, std::string(entry.key), {},
                                varIni.read(module.sectionRead, entry.key), std::nullopt, length});
    return findings;
}

// Each finding's verdict, one a line: kind, key, control, stored text, result, length.
std::string said(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings)
        text += std::string(findingKindName(f.kind)) + " " + f.key + " (" + f.control + ") \"" + f.stored +
                "\" -> " + (f.result ? "\"" + *f.result + "\"" : "none") + " " + std::to_string(f.length) + "\n";
    return text;
}

TEST(CheckReads, TheCheckFindsWhatTheWholeStateOfTheControlsGives) {
    const LegendTable legends;
    Environment env;
    env.installFolder = "/office/Zarvel";
    std::vector<std::pair<const EditorTables*, const EditorPlaces*>> editors;
    const EditorPlaces noPlaces;
    for (const app::EditorEntry& editor : app::builtEditors())
        editors.emplace_back(&editor.tables(), &editor.places());
    editors.emplace_back(&kHostileTables, &noPlaces);
    std::set<std::pair<const EditorTables*, Finding::Kind>> kinds;
    int findings = 0;
    for (const auto& [tables, places] : editors) {
        const ModuleInfo& module = *tables->module;
        for (std::size_t shift = 0; shift < kValues.size(); ++shift) {
            for (const Shape shape : kShapes) {
                const IniFile file{IniDocument::fromBytes(varIni(module, shift, shape)), false, {}};
                for (const char separator : {'.', ','}) {
                    SCOPED_TRACE(std::string(module.sectionRead) + " shift " + std::to_string(shift) + " shape " +
                                 std::to_string(static_cast<int>(shape)) + " separator " + separator);
                    VariableStore store;
                    store.env = env;
                    std::vector<IniDocument::Value> read;
                    ASSERT_TRUE(loadModuleVariables(store, module, file, read).empty());
                    std::vector<Finding> expected = checkOverTheWholeState(*tables, store, file.doc, separator);
                    for (Finding& f : expected) // a group of options and a cut value are named by their place
                        if (f.control.empty())
                            f.control = keyPlace(*places, legends, f.key).control;
                    const std::vector<Finding> got =
                        checkEditor(*tables, *places, legends, store, read, file.doc, separator);
                    EXPECT_EQ(said(got), said(expected));
                    findings += static_cast<int>(got.size());
                    for (const Finding& f : got)
                        kinds.insert({tables, f.kind});
                }
            }
        }
    }
    EXPECT_GT(findings, 1000);
    // The hostile editor meets every kind of finding, its boxes' refusals among them.
    for (const Finding::Kind kind : {Finding::Kind::Choice, Finding::Kind::Repaired, Finding::Kind::Refused,
                                     Finding::Kind::Blocked, Finding::Kind::Cut})
        EXPECT_TRUE(kinds.contains({&kHostileTables, kind})) << findingKindName(kind);
}

TEST(CheckReads, TheCheckFromTheLoadsReadsFindsWhatTheFullCheckFinds) {
    const LegendTable legends;
    Environment env;
    env.installFolder = "/office/Zarvel";
    int findings = 0;
    std::set<Finding::Kind> kinds;
    for (const app::EditorEntry& editor : app::builtEditors()) {
        const EditorTables& tables = editor.tables();
        const ModuleInfo& module = *tables.module;
        for (std::size_t shift = 0; shift < kValues.size(); ++shift) {
            for (const Shape shape : kShapes) {
                const IniFile file{IniDocument::fromBytes(varIni(module, shift, shape)), false, {}};
                for (const char separator : {'.', ','}) {
                    SCOPED_TRACE(std::string(editor.keyword) + " shift " + std::to_string(shift) + " shape " +
                                 std::to_string(static_cast<int>(shape)) + " separator " + separator);
                    VariableStore full, fast;
                    full.env = fast.env = env;
                    std::vector<IniDocument::Value> read;
                    ASSERT_TRUE(loadModuleVariables(full, module, file).empty());
                    ASSERT_TRUE(loadModuleVariables(fast, module, file, read).empty());
                    ASSERT_EQ(read.size(), module.catalog.size());
                    for (std::size_t i = 0; i < module.catalog.size(); ++i) {
                        const std::string_view key = module.catalog[i].key;
                        EXPECT_EQ(read[i].text, file.doc.read(module.sectionRead, key)) << key;
                        EXPECT_EQ(read[i].length, file.doc.valueLength(module.sectionRead, key)) << key;
                        const Slot& a = full.slot(module.sectionRead, key);
                        const Slot& b = fast.slot(module.sectionRead, key);
                        EXPECT_EQ(a.kind(), b.kind()) << key;
                        EXPECT_EQ(a.render(separator), b.render(separator)) << key;
                    }
                    const std::vector<Finding> expected =
                        checkEditor(tables, editor.places(), legends, full, file.doc, separator);
                    const std::vector<Finding> got =
                        checkEditor(tables, editor.places(), legends, fast, read, file.doc, separator);
                    ASSERT_EQ(got.size(), expected.size());
                    for (std::size_t i = 0; i < got.size(); ++i)
                        EXPECT_TRUE(fields(got[i]) == fields(expected[i]))
                            << got[i].key << ": " << describeFinding(got[i], {}) << " / "
                            << describeFinding(expected[i], {});
                    findings += static_cast<int>(got.size());
                    for (const Finding& f : got)
                        kinds.insert(f.kind);
                }
            }
        }
    }
    // The table makes every kind of finding, many times over.
    EXPECT_GT(findings, 1000);
    EXPECT_EQ(kinds.size(), 5u);
}

} // namespace
} // namespace zarvel
