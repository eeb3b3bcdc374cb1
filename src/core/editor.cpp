/*
 * Copies a module's parts into its editor's description, then chains the derived pieces: places
 * into tables, tables into the check plan.
 */
#include "core/editor.h"

namespace zarvel {

// parts.module must not be null: it is dereferenced here. Keep places_, tables_ and checkPlan_
// declared in that order, as each is built from the one before; the plan keeps a reference to
// tables_, so a memberwise copy would still point into the source object.
EditorDescriptor::EditorDescriptor(const EditorParts& parts)
    : keyword(parts.keyword), form(parts.form), formName(parts.formName), chooserButton(parts.chooserButton),
      chooserEntry(parts.chooserEntry), module(*parts.module), fields(parts.fields), save(parts.save),
      tabLegends(parts.tabLegends),
      captionLegends(parts.captionLegends), places_{parts.tabTitles, parts.tabTitleLegends, parts.places,
                                                    parts.formName},
      tables_{parts.module, parts.groups,         parts.load,          parts.rules,
              parts.save,   parts.readsZarvelIni, parts.reloadsModule, &places_},
      checkPlan_(tables_) {}

} // namespace zarvel
