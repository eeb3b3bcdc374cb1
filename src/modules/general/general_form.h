#pragma once
// CGeneralForm: the editor of the general variables (frame, units, text styles, levels,
// office, numbering, language, program paths).
#include "modules/general/tables.h"
#include "ui/editor_form.h"

namespace zarvel::general {

class CGeneralForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CGeneralForm(QWidget* parent = nullptr);

    // The interface in the language of option index: the store's x_lang, the legend
    // table, the buttons, the window and every tab; the "Divers" tab stays shown.
    // var.ini is written only by OK.
    void SwitchLanguage(int index);
    // A program-path button: the file dialog on the path of its box.
    void ProgramPathChooser(const PathChooser& chooser);

  private:
    void buildStartTab(QWidget* page);
    void buildStyleTab(QWidget* page);
    void buildTextLevelTab(QWidget* page);
    void buildOfficeTab(QWidget* page);
    void buildMiscTab(QWidget* page);
    void buildProgramsTab(QWidget* page);
    void buildOffArea();
    void showOfficePlaceholders();
    void putCaption(std::string_view control, int legend);
};

} // namespace zarvel::general
