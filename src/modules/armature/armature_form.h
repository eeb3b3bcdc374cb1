#pragma once
// CArmatureForm: the reinforcement editor.
#include "ui/editor_form.h"

class QGridLayout;
class QLabel;

namespace zarvel::ui {
class RuledLineEdit;
}

namespace zarvel::armature {

class CArmatureForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CArmatureForm(QWidget* parent = nullptr);

  private:
    void buildGeneralTab(QWidget* page);
    void buildFieldTab(QWidget* page);
    void buildArrowTab(QWidget* page);
    void buildMarkTab(QWidget* page);
    void buildAttachTab(QWidget* page);
    void buildConnectorTab(QWidget* page);
    void buildBarMarkTab(QWidget* page);
    void buildLayerTab(QWidget* page);
    void buildBarListTab(QWidget* page);

    // The row labels of the layer colours follow the numbering: Roman or Arabic.
    void OnLayerNumberingChanged();
    void browseBarFolder();
    void chooseFile(const char* box, int titleLegend, int filterLegend);
};

} // namespace zarvel::armature
