#include "app/editors.h"

#include "modules/armature/tables.h"
#include "modules/general/tables.h"
#include "modules/maps/tables.h"
#include "modules/metal/tables.h"
#include "modules/prefa/tables.h"
#include "modules/ripa/tables.h"
#include "modules/treillis/tables.h"

namespace zarvel::app {
namespace {

// clang-format off
constexpr EditorEntry kEditors[] = {
    {"VArm",   FormId::Armature, armature::editorTables},
    {"VGene",  FormId::General,  general::editorTables},
    {"VMetal", FormId::Metal,    metal::editorTables},
    {"VRipa",  FormId::Ripa,     ripa::editorTables},
    {"VPrefa", FormId::Prefa,    prefa::editorTables},
    {"VTreil", FormId::Treillis, treillis::editorTables},
    {"VMaps",  FormId::Maps,     maps::editorTables},
};
// clang-format on

} // namespace

std::span<const EditorEntry> builtEditors() {
    return kEditors;
}

const EditorEntry* builtEditor(std::string_view keyword) {
    for (const EditorEntry& entry : kEditors)
        if (entry.keyword == keyword)
            return &entry;
    return nullptr;
}

} // namespace zarvel::app
