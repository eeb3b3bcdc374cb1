/*
 * Builds the window's four tabs first and loads last, since loading needs the controls to exist.
 */
#pragma once
// CMapsForm: the mesh-panel editor.
#include "ui/editor_form.h"

namespace zarvel::maps {

class CMapsForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CMapsForm(QWidget* parent = nullptr);

  private:
    void buildFileTab(QWidget* page);
    void buildDrawingTab(QWidget* page);
};

} // namespace zarvel::maps
