#pragma once
// CRipaForm: the Fi-ripa editor. Its arrow, connector and bar-mark pages are also those
// of the precast editor.
#include "ui/editor_form.h"

#include "core/fields.h"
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

// Whose fields a shared page shows: the field rows its captions come from (each found by
// its control, named alike in both editors) and the context they are marked with.
struct PageFields {
    std::span<const FieldRow> rows;
    const char* context;
};
// This editor's own.
PageFields ripaFields();

// The pages the precast editor shares: the arrow ("Flèche"), the connector ("Raccord"),
// and the bar mark's insertion factor with the comment list ("Pastille"), into whose
// layout the precast editor adds its orientation. Their other texts (names of pictures,
// previews and size boxes, the unit notes) are this editor's.
void buildArrowTab(QWidget* form, QWidget* page, const PageFields& fields = ripaFields());
void buildConnectorTab(QWidget* form, QWidget* page, const PageFields& fields = ripaFields());
QGridLayout* buildBarMarkTab(QWidget* page, const PageFields& fields = ripaFields());

} // namespace zarvel::ripa
