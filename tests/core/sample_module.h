#pragma once
// A small module of the tests' own, for the tests of the save and the load themselves: one
// field of each kind an editor has (two numbers, a quoted text, a pair of options written
// as fixed lines, a pair written as quoted texts, a check box, a list), its save rows and
// its load. No editor of the program has it: a change to an editor's tables breaks that
// editor's tests, never these.
//
// What a fresh user's save of defaults() writes: tests/data/sample/sample_fresh.lsp and
// sample_fresh_var.ini.
#include "core/form_state.h"
#include "core/module.h"
#include "core/save.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel::test::sample {

// Sections "Var_essai" (read) / "Var_Essai" (written), LISP file "VAR_ESSAI.LSP".
const ModuleInfo& module();
// The same fields and rows under sections "Var_autre" / "Var_Autre", LISP file
// "VAR_AUTRE.LSP": a second module of the same user folder.
const ModuleInfo& otherModule();

extern const std::span<const SaveRow> kSaveRows;

// Its groups, load, rules and save, as an editor's (for loadState).
const EditorTables& editorTables();

// The module's controls and keys, named once for the tests that use them.
inline constexpr const char* kLispFile = "VAR_ESSAI.LSP";
inline constexpr const char* kSectionRead = "Var_essai";
inline constexpr const char* kSectionWritten = "Var_Essai";
inline constexpr const char* kNumberBox = "Text1"; // key "ecart", default 30
inline constexpr const char* kNumberKey = "ecart";
inline constexpr const char* kSecondNumberBox = "Text2"; // key "hauteur", default 50
inline constexpr const char* kSecondNumberKey = "hauteur";
inline constexpr const char* kTextBox = "Text3"; // key "calque", quoted, default "Cotes"
inline constexpr const char* kList = "LstModif1"; // key "lst_comm"

// A form whose controls a test sets. Asking for a text box or a list the test did not set
// is a fault of the rows (reported as a failure of the test).
class Form : public FormReader {
  public:
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> chosenControls;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;

    std::string text(std::string_view control) const override;
    bool chosen(std::string_view control) const override { return chosenControls.contains(control); }
    std::vector<std::string> listEntries(std::string_view control) const override;
};

// The form as a fresh user sees it: every key at its default, the list's two entries.
Form defaults();
// defaults(), the first number box holding value.
Form withNumber(int value);

} // namespace zarvel::test::sample
