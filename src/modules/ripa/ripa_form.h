#pragma once
// CRipaForm: the Fi-ripa editor. Its arrow, connector and bar-mark pages are also those
// of the precast editor.
#include "ui/editor_form.h"

#include "ui/style_pickers.h"

class QGridLayout;
class QPainter;

namespace zarvel::ripa {

// The Fi-ripa block drawn: the slab block ("RIPAD") or the starter block ("RIPAA").
class BlockStylePicker : public ui::OptionPicker {
    Q_OBJECT
  public:
    BlockStylePicker(QWidget* scope, std::span<const OptionCode> options, QWidget* imagesParent);
};

// The picture of a block option: the slab block with its bars lying in the slab, or the
// starter block with its bars standing up; black when chosen, grey when not.
void drawBlock(QPainter& p, const QRectF& area, bool chosen, bool starter);

class CRipaForm : public ui::EditorForm {
    Q_OBJECT
  public:
    explicit CRipaForm(QWidget* parent = nullptr);

  private:
    void buildGeneralTab(QWidget* page);
};

// The pages the precast editor shares: the arrow ("Flèche"), the connector ("Raccord"),
// and the bar mark's insertion factor with the comment list ("Pastille"), into whose
// layout the precast editor adds its orientation.
void buildArrowTab(QWidget* form, QWidget* page);
void buildConnectorTab(QWidget* form, QWidget* page);
QGridLayout* buildBarMarkTab(QWidget* page);

} // namespace zarvel::ripa
