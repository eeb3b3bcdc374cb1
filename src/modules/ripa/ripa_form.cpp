#include "modules/ripa/ripa_form.h"

#include "modules/ripa/tables.h"
#include "ui/arrow_pages.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zarvel::ripa {
namespace {

using namespace ui;

constexpr const char* kContext = "CRipaForm";

ui::EditorDefinition makeDefinition() {
    return {&editor(),
            QT_TRANSLATE_NOOP("CRipaForm", "Fi-Ripa"),
            QT_TRANSLATE_NOOP("CRipaForm", "Choisir"),
            {6800, 4800},
            true};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

// The caption of a field's control (its label, its frame) is its field's design caption,
// until the legend replaces it.
void keepCaption(QWidget* caption, std::string_view key) {
    ui::keepText(caption, TextRole::Text, kContext, fieldCaption(editor().fields, key));
}

void keep(QWidget* control, const char* source) {
    ui::keepText(control, TextRole::Text, kContext, source);
}

// This editor's words on the pages it shares with the precast editor: its comment list's
// buttons read their own captions (the window has one list).
ui::SharedPageWords sharedWords() {
    return {editor().fields, kContext};
}

} // namespace

void drawBlock(QPainter& p, const QRectF& area, bool chosen, bool starter) {
    // The block is a long box seen from the side, in the slab's edge; its bars leave it
    // through the top: folded flat into the slab, or standing up as starter bars.
    const QColor ink = chosen ? QColor(Qt::black) : QColor(165, 165, 165);
    const double w = area.width(), h = area.height();
    const double stroke = std::max(1.0, h / 30);
    const QRectF block(area.left() + w * 0.12, area.top() + h * 0.62, w * 0.76, h * 0.22);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, stroke));
    p.setBrush(chosen ? QColor(225, 225, 225) : QColor(245, 245, 245));
    p.drawRect(block);
    p.setPen(QPen(ink, stroke * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double x = block.left() + block.width() * (0.2 + 0.3 * i);
        QPainterPath bar(QPointF(x, block.bottom() - block.height() * 0.3));
        if (starter) {
            // Up out of the box, a hook at the top.
            bar.lineTo(x, area.top() + h * 0.14);
            bar.lineTo(x + w * 0.06, area.top() + h * 0.08);
        } else {
            // A short rise, then along the slab to the right, a hook at its end.
            const double y = block.top() - h * 0.16;
            bar.lineTo(x, y);
            bar.lineTo(x + w * 0.2, y);
            bar.lineTo(x + w * 0.24, y - h * 0.08);
        }
        p.drawPath(bar);
    }
    p.restore();
}

BlockStylePicker::BlockStylePicker(QWidget* scope, std::span<const OptionCode> options, QWidget* imagesParent)
    : OptionPicker(scope, {}, imagesParent) {
    for (const OptionCode& option : options) {
        const bool starter = option.code == "RIPAA";
        auto* image = addOption(
            option, QSize(96, 64),
            [starter](QPainter& p, const QRectF& r, bool c) { drawBlock(p, r, c, starter); }, imagesParent);
        const char* name = starter ? QT_TRANSLATE_NOOP("CRipaForm", "Bloc attente")
                                   : QT_TRANSLATE_NOOP("CRipaForm", "Bloc dalle");
        ui::keepText(image, TextRole::AccessibleName, kContext, name);
        ui::keepText(image, TextRole::ToolTip, kContext, name);
    }
}

CRipaForm::CRipaForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildGeneralTab(addPage());
    ui::buildSharedArrowTab(this, addPage(), sharedWords());
    ui::buildSharedConnectorTab(this, addPage(), sharedWords());
    ui::buildSharedBarMarkTab(addPage(), sharedWords());
    load();
}

void CRipaForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* choice = label("Label1", "", page);
    keep(choice, QT_TRANSLATE_NOOP("CRipaForm", "Choix du type de dessin"));
    layout->addWidget(choice, 0, 0, 1, 2);
    new BlockStylePicker(this, kBlockOptions, page);
    auto* images = new QHBoxLayout;
    images->setSpacing(16);
    for (const OptionCode& o : kBlockOptions)
        images->addWidget(findChild<QWidget*>(utf8(o.control)));
    images->addStretch(1);
    layout->addLayout(images, 1, 0, 1, 2);
    auto* colour = new QGridLayout;
    auto* colourBox = labelled(colour, "Label4_1", "", "Text9", page);
    keepCaption(page->findChild<QLabel*>("Label4_1"), "xr_color_bl");
    // The window has three colour numbers: each is named with what it colours.
    ui::keepText(colourBox, TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CRipaForm", "No de couleur du bloc"));
    layout->addLayout(colour, 2, 0, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}

} // namespace zarvel::ripa
