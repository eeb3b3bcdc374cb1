/*
 * Ties each editor keyword to its form and to the functions that return its tables and places, in
 * one constant list. Start-up scans the list by form, and builtEditor scans it by keyword.
 */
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
    {"VArm",   FormId::Armature, armature::editorTables, armature::editorPlaces},
    {"VGene",  FormId::General,  general::editorTables, general::editorPlaces},
    {"VMetal", FormId::Metal,    metal::editorTables, metal::editorPlaces},
    {"VRipa",  FormId::Ripa,     ripa::editorTables, ripa::editorPlaces},
    {"VPrefa", FormId::Prefa,    prefa::editorTables, prefa::editorPlaces},
    {"VTreil", FormId::Treillis, treillis::editorTables, treillis::editorPlaces},
    {"VMaps",  FormId::Maps,     maps::editorTables, maps::editorPlaces},
};
// clang-format on

} // namespace

std::span<const EditorEntry> builtEditors() {
    // The span views a static array, so it stays valid until the program ends.
    return kEditors;
}

// "VTreil" finds its entry, "vtreil" gives nullptr; the pointer leads into kEditors and must not
// be deleted.
const EditorEntry* builtEditor(std::string_view keyword) {
    for (const EditorEntry& entry : kEditors)
        if (entry.keyword == keyword)
            return &entry;
    return nullptr;
}

} // namespace zarvel::app
