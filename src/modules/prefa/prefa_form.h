#pragma once
// CPrefaForm: the precast editor, built as the Fi-ripa editor with the makes, the layer
// and the number's orientation.
#include "ui/editor_form.h"

namespace zarvel::prefa {

class CPrefaForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CPrefaForm(QWidget* parent = nullptr);

  private:
    void buildGeneralTab(QWidget* page);
    void buildBarMarkTab(QWidget* page);
};

} // namespace zarvel::prefa
