// The registry is the one list of the program's editors: what must hold of each editor it
// lists, so that an editor described wrongly fails here, naming the editor and the key.
#include "app/editors.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace zarvel {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(Registry, EachEditorIsListedOnceWithItsOwnKeywordWindowModuleAndFiles) {
    ASSERT_FALSE(app::builtEditors().size() == 0);
    std::set<std::string> keywords, windows, buttons, sections, files;
    std::set<FormId> forms;
    for (const EditorDescriptor& editor : app::builtEditors()) {
        SCOPED_TRACE(std::string(editor.keyword));
        EXPECT_TRUE(keywords.insert(std::string(editor.keyword)).second);
        EXPECT_TRUE(forms.insert(editor.form).second);
        EXPECT_TRUE(windows.insert(editor.formName).second);
        EXPECT_TRUE(buttons.insert(std::string(editor.chooserEntry)).second);
        EXPECT_FALSE(editor.chooserButton.empty());
        // Sections and LISP files are told apart as Windows does: whatever their letter case.
        EXPECT_TRUE(sections.insert(lower(editor.module.sectionRead)).second);
        EXPECT_EQ(lower(editor.module.sectionRead), lower(editor.module.sectionWritten));
        EXPECT_TRUE(files.insert(lower(editor.module.lispFile)).second);
        // What a load, a check and a save use is the editor's own, not a copy.
        EXPECT_EQ(editor.tables().module, &editor.module);
        EXPECT_EQ(editor.tables().places, &editor.places());
        EXPECT_EQ(editor.tables().save.data(), editor.save.data());
        EXPECT_STREQ(editor.places().context, editor.formName);
        EXPECT_FALSE(editor.fields.empty());
        EXPECT_FALSE(editor.save.empty());
        EXPECT_FALSE(editor.places().tabTitles.empty());
        EXPECT_EQ(app::builtEditor(editor.keyword), &editor);
    }
}

TEST(Registry, AKeywordOpensItsEditorOnlyWhenGivenExactly) {
    EXPECT_EQ(app::formForKeyword("VAbout"), FormId::About);
    EXPECT_EQ(app::formForKeyword(""), FormId::Chooser);
    for (const EditorDescriptor& editor : app::builtEditors()) {
        const std::string keyword(editor.keyword);
        SCOPED_TRACE(keyword);
        EXPECT_EQ(app::formForKeyword(keyword), editor.form);
        std::string upper = keyword;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        for (const std::string& near : {lower(keyword), upper, " " + keyword, keyword + " ", keyword + "x",
                                        keyword.substr(0, keyword.size() - 1), keyword + " VAbout"}) {
            EXPECT_EQ(app::formForKeyword(near), FormId::Chooser) << '"' << near << '"';
            EXPECT_EQ(app::builtEditor(near), nullptr) << '"' << near << '"';
        }
    }
}

// ---- the fields and the save rows of each editor -----------------------------------------

std::vector<std::string> editorKeywords() {
    std::vector<std::string> keywords;
    for (const EditorDescriptor& editor : app::builtEditors())
        keywords.emplace_back(editor.keyword);
    return keywords;
}

// The LISP file a fresh user's OK writes, as the golden-file tests keep it.
std::string freshLispFile(std::string_view keyword) {
    static const std::pair<std::string_view, const char*> kGolden[] = {
        {"VArm", "lisp/armature_defaults.lsp"}, {"VGene", "general/var_gene_fresh.lsp"},
        {"VMetal", "gui/metal_fresh.lsp"},      {"VRipa", "gui/ripa_fresh.lsp"},
        {"VPrefa", "gui/prefa_fresh.lsp"},      {"VTreil", "gui/treillis_fresh.lsp"},
        {"VMaps", "gui/maps_fresh.lsp"},
    };
    for (const auto& [editor, file] : kGolden)
        if (editor == keyword) {
            std::ifstream in(test::testDataDir() / file, std::ios::binary);
            return {std::istreambuf_iterator<char>(in), {}};
        }
    return {};
}

// The line of the LISP file that sets key, as a fresh user's file has it ("" if none).
std::string lispLineOf(std::string_view keyword, std::string_view key) {
    const std::string file = freshLispFile(keyword);
    const std::string wanted = "(setq " + lower(key) + " ";
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos)
            end = file.size();
        const std::string line = file.substr(start, end - start);
        if (lower(line).find(wanted) != std::string::npos)
            return line;
        start = end + 2;
    }
    return {};
}

class EditorSave : public ::testing::TestWithParam<std::string> {
  protected:
    const EditorDescriptor& editor() const { return *app::builtEditor(GetParam()); }
};

// A field that OK does not write loses the user's value at the first OK (the add-on reads
// the LISP file, and var.ini's key is not rewritten): every field is written by a save row,
// unless its row says that it is only shown or carried.
TEST_P(EditorSave, EveryFieldIsWrittenByASaveRowUnlessMarkedNotSaved) {
    ASSERT_FALSE(freshLispFile(editor().keyword).empty()) << "no golden LISP file for " << editor().keyword;
    for (const FieldRow& row : editor().fields) {
        if (row.kind != FieldKind::Field)
            continue;
        const bool written = std::any_of(editor().save.begin(), editor().save.end(),
                                         [&](const SaveRow& save) { return sameName(save.iniKey, row.key); });
        if (row.saved) {
            const std::string line = lispLineOf(editor().keyword, row.key);
            EXPECT_TRUE(written) << editor().keyword << ": the field " << row.key << " (" << row.control
                                 << ") has no save row: OK would no longer write "
                                 << (line.empty() ? std::string("its value") : "the line \"" + line + "\"")
                                 << " of " << editor().module.lispFile << " nor its key in var.ini";
        } else {
            EXPECT_FALSE(written) << editor().keyword << ": the field " << row.key
                                  << " is marked not saved, yet a save row writes it";
        }
    }
}

// A save row writes a key of the editor's own fields, from a control the editor has.
TEST_P(EditorSave, EverySaveRowWritesAFieldOfTheEditor) {
    for (const SaveRow& save : editor().save) {
        if (save.iniKey.empty())
            continue;
        const bool field =
            std::any_of(editor().fields.begin(), editor().fields.end(), [&](const FieldRow& row) {
                return row.kind == FieldKind::Field && sameName(row.key, save.iniKey);
            });
        EXPECT_TRUE(field) << editor().keyword << ": the save row \"" << save.text << "\" writes "
                           << save.iniKey << ", which is no field of the editor";
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorSave, ::testing::ValuesIn(editorKeywords()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zarvel
