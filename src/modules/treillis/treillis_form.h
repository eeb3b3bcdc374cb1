/*
 * Declares the welded-mesh editor's form, whose private builders each fill one tab page or the
 * off-screen area during construction.
 */
#pragma once
// CTreillisForm: the welded-mesh editor.
#include "ui/editor_form.h"

namespace zarvel::ui {
class PickerGroup;
}

namespace zarvel::treillis {

class CTreillisForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CTreillisForm(QWidget* parent = nullptr);

  private:
    void buildTagTab(QWidget* page);
    void buildOverlapTab(QWidget* page);
    void buildMakeTab(QWidget* page);
    void buildGeneralTab(QWidget* page);
    void buildOffArea();

    // Null until buildTagTab makes the group.
    ui::PickerGroup* orientation_ = nullptr;
};

} // namespace zarvel::treillis
