/*
 * Gathers the modules' own descriptors into one fixed table of pointers, which the listing, the
 * keyword lookup and the choice of start-up window all read.
 */
#include "app/editors.h"

#include "modules/armature/tables.h"
#include "modules/general/tables.h"
#include "modules/maps/tables.h"
#include "modules/metal/tables.h"
#include "modules/prefa/tables.h"
#include "modules/ripa/tables.h"
#include "modules/treillis/tables.h"

#include <array>

namespace zarvel::app {
namespace {

// The one list of the editors: a new editor is one more line here.
const std::array<const EditorDescriptor*, 7>& registry() {
    // Kept for the whole run, since EditorList holds bare pointers into it. A size above the
    // number of entries would leave null pointers, which builtEditor dereferences.
    static const std::array<const EditorDescriptor*, 7> kEditors{
        &armature::editor(), &general::editor(),  &metal::editor(), &ripa::editor(),
        &prefa::editor(),    &treillis::editor(), &maps::editor(),
    };
    return kEditors;
}

} // namespace

EditorList builtEditors() {
    return EditorList(registry().data(), registry().size());
}

const EditorEntry* builtEditor(std::string_view keyword) {
    for (const EditorDescriptor* editor : registry())
        if (editor->keyword == keyword)
            return editor;
    return nullptr;
}

FormId formForKeyword(std::string_view argument) {
    if (const EditorDescriptor* editor = builtEditor(argument))
        return editor->form;
    // No editor matched by now, so "vabout" or an empty text gives the chooser.
    return argument == "VAbout" ? FormId::About : FormId::Chooser;
}

} // namespace zarvel::app
