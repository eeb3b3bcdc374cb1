#pragma once
// CArmatureForm: the reinforcement editor.
#include "ui/editor_form.h"

class QGridLayout;
class QGroupBox;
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

    // A marker's tab: the picker's images in a frame across the top, the preview under it,
    // the unit and the colours beside it.
    void layOutStyleTab(QWidget* page, QGroupBox* type, std::span<const OptionCode> options, QWidget* preview,
                        int unit, QWidget* colours);

    // The row labels of the layer colours follow the numbering: Roman or Arabic.
    void OnLayerNumberingChanged();
    void browseBarFolder();
    void chooseFile(const char* box, int titleLegend, int filterLegend);
};

} // namespace zarvel::armature
