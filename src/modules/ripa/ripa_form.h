#pragma once
// CRipaForm: the Fi-ripa editor. Its arrow, connector and bar-mark pages are those it
// shares with the precast editor (ui/arrow_pages.h).
#include "ui/editor_form.h"

#include "ui/style_pickers.h"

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

} // namespace zarvel::ripa
