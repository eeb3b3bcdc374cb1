#pragma once
// CMetalForm: the steel editor.
#include "ui/editor_form.h"

namespace zarvel::metal {

class CMetalForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CMetalForm(QWidget* parent = nullptr);

  private:
    // A single layer for the whole drawing leaves the other layer names unused.
    void showLayerBoxes(bool show);
};

} // namespace zarvel::metal
