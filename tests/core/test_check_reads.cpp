// The check that takes its values from the module's load (each key of var.ini read once)
// finds exactly what the check that reads every key from var.ini again finds, and the load
// that hands its reads over fills the store as the plain load does: over every editor, both
// decimal separators and a table of hostile var.ini files.
#include "app/editors.h"
#include "core/check.h"
#include "core/ini.h"
#include "core/legends.h"
#include "core/store.h"

#include <gtest/gtest.h>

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
};
constexpr Shape kShapes[] = {Shape::Plain, Shape::OtherCase, Shape::Decoys, Shape::Nul,
                             Shape::Utf8,  Shape::Utf16,     Shape::Blanks};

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
    const std::string section(module.sectionRead);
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
