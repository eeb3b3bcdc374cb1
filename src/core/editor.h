#pragma once
// One editor of the program, described once: the keyword that opens it, its window's name,
// its module (sections, LISP file, catalog), its field table and save rows, its tabs and
// legends. Each module exports one (`editor()` in its tables.h); the program's registry
// (app/editors.h) lists them, and every list of editors is read from that registry.
//
// A module writes its description with designated initialisers at the end of its tables:
//
//     const EditorDescriptor& editor() {
//         static const EditorDescriptor kEditor({.keyword = "VTreil", .form = FormId::Treillis, ...});
//         return kEditor;
//     }
//
// The pieces a load, a check and a save use (EditorTables, EditorPlaces) are put together
// from the description here, in one place.
#include "core/check.h"
#include "core/environment.h"
#include "core/fields.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/module.h"
#include "core/save.h"

#include <span>
#include <string_view>

namespace zarvel {

// What a module says of its editor.
struct EditorParts {
    std::string_view keyword{};       // "VTreil": the word the add-on starts the editor with
    FormId form = FormId::Chooser;    // the window the program opens for it
    const char* formName = "";        // the window's objectName and context of translation ("CTreillisForm")
    std::string_view chooserButton{}; // its own button back to the chooser ("Command1")
    std::string_view chooserEntry{};  // the chooser's button that opens it ("CmdChoixTreil")
    const ModuleInfo* module = nullptr;
    std::span<const FieldRow> fields{};
    std::span<const ControlGroup> groups{};
    std::span<const LoadRow> load{};
    std::span<const BoxRule> rules{};
    std::span<const SaveRow> save{};
    std::span<const ControlPlace> places{};
    std::span<const char* const> tabTitles{};                     // design titles
    std::span<const int> tabTitleLegends{};                       // their legends
    std::span<const std::span<const LegendBinding>> tabLegends{}; // each tab's captions
    std::span<const LegendBinding> captionLegends{};              // the buttons' and the window's
    bool readsZarvelIni = true;                                   // reads zarvel.ini again before its module
    bool reloadsModule = true; // reads its module from var.ini when it opens
};

// An editor as the program uses it: the parts, and the tables put together from them.
class EditorDescriptor {
  public:
    explicit EditorDescriptor(const EditorParts& parts);
    EditorDescriptor(const EditorDescriptor&) = delete;
    EditorDescriptor& operator=(const EditorDescriptor&) = delete;

    std::string_view keyword;
    FormId form;
    const char* formName;
    std::string_view chooserButton;
    std::string_view chooserEntry;
    const ModuleInfo& module;
    std::span<const FieldRow> fields;
    std::span<const SaveRow> save;
    std::span<const std::span<const LegendBinding>> tabLegends;
    std::span<const LegendBinding> captionLegends;

    // The groups, load, rules and save, for a load, a check or a save.
    const EditorTables& tables() const { return tables_; }
    // Where the editor shows each key: its tab and the caption beside its control.
    const EditorPlaces& places() const { return places_; }
    // What a check of a user reads of the tables, made once.
    const CheckPlan& checkPlan() const { return checkPlan_; }

  private:
    EditorPlaces places_;
    EditorTables tables_;
    CheckPlan checkPlan_;
};

} // namespace zarvel
