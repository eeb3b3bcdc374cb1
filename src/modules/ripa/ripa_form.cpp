#include "modules/ripa/ripa_form.h"

#include "modules/ripa/tables.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zarvel::ripa {
namespace {

using namespace ui;

ui::EditorDefinition makeDefinition() {
    return {"CRipaForm",     "Fi-Ripa",  "Command1",       "Choisir",   {6800, 4800}, &editorTables(),
            kCaptionLegends, kTabTitles, kTabTitleLegends, kTabLegends, true};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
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
        image->setAccessibleName(starter ? QString::fromUtf8("Bloc attente")
                                         : QString::fromUtf8("Bloc dalle"));
    }
}

CRipaForm::CRipaForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildGeneralTab(addPage());
    buildArrowTab(this, addPage());
    buildConnectorTab(this, addPage());
    buildBarMarkTab(addPage());
    load();
}

void CRipaForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    layout->addWidget(label("Label1", "Choix du type de dessin", page), 0, 0, 1, 2);
    new BlockStylePicker(this, kBlockOptions, page);
    auto* images = new QHBoxLayout;
    images->setSpacing(16);
    for (const OptionCode& o : kBlockOptions)
        images->addWidget(findChild<QWidget*>(utf8(o.control)));
    images->addStretch(1);
    layout->addLayout(images, 1, 0, 1, 2);
    auto* colour = new QGridLayout;
    labelled(colour, "Label4_1", "No de couleur", "Text9", page);
    layout->addLayout(colour, 2, 0, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}

void buildArrowTab(QWidget* form, QWidget* page) {
    // clang-format off
    buildArrowPage(form, page,
                   {"Frame1", kArrowOptions, kArrowPreview,
                    {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20"},
                    "Text4", "Text2", "Text3", "Text1", 0, 2},
                   colourNumber("Label4_0", "Text5", page));
    // clang-format on
}

void buildConnectorTab(QWidget* form, QWidget* page) {
    // clang-format off
    buildCirclePage(form, page,
                    {CirclePage::Kind::Connector, "Frame2", "Type de raccord", kConnectorOptions,
                     kConnectorPreview, "ConnectorPreview", {"Line5_2", "Line5_3"}, "Shape2", "Shape1",
                     "Text6", 1, 0, "Label4_3", "Text7"});
    // clang-format on
}

QGridLayout* buildBarMarkTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* factor = new QGridLayout;
    labelled(factor, "Etiquette5", "Facteur d'insertion", "Text8", page);
    layout->addLayout(factor, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(
        proposalFrame("Frame3", "Commentaire", "LstModif1", "Commande2", "Commande1", false, page), 0, 1, 2,
        1, Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    return layout;
}

} // namespace zarvel::ripa
