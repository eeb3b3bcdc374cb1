#pragma once
// OK of an editor: every LISP line and var.ini write composed first, then both files
// replaced, each through a temporary file in the same folder.
#include "core/environment.h"
#include "core/module.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

struct IniWrite {
    std::string section;
    std::string key;
    std::string value;
};

struct SavePlan {
    std::string lispFile;            // file name in the user folder
    std::vector<std::string> lines;  // without line endings
    std::vector<IniWrite> iniWrites; // in the order the lines produce them
};

struct SaveError {
    std::string file;   // full path of the file that could not be written
    std::string reason; // French, for the user
};

// Writes plan to UserFilePath(env, plan.lispFile) and applies its writes to
// VarIniPath(env). On failure returns the error and leaves both files as they were.
std::optional<SaveError> commitSave(const Environment& env, const SavePlan& plan);

// The message shown for a failed save.
std::string saveErrorMessage(const SaveError& error);

// ---- save rows: a module's save Part as a table -------------------------------------

// What the save asks of an open form.
class FormReader {
  public:
    virtual ~FormReader() = default;
    virtual std::string text(std::string_view control) const = 0;
    // Check box ticked, option button chosen, picker image shown (index-0 look).
    virtual bool chosen(std::string_view control) const = 0;
    virtual std::vector<std::string> listEntries(std::string_view control) const = 0;
};

enum class LineKind {
    Fixed,    // line = text; var.ini value = value
    Composed, // line = text + control's text + suffix; var.ini value = the control's text
    Quoted,   // line = text + '"' + escaped value + '"' + suffix; value = control's text, or
              // the row's value when it names no control
    List,     // line = listLine(text, entries of control); var.ini value = entries joined by ";"
    Comment,  // line = text; no var.ini write
};

struct SaveRow {
    std::string_view when; // "" always; "Name" when chosen; "!Name" when not chosen
    LineKind kind;
    std::string_view text; // whole line or prefix
    std::string_view control{};
    std::string_view suffix{};
    std::string_view iniKey{};
    std::string_view value{}; // fixed var.ini value (Fixed, constant Quoted)
};

SavePlan composeSave(const ModuleInfo& module, std::span<const SaveRow> rows, const FormReader& form);

} // namespace zarvel
