#include "modules/ripa/ripa_form.h"

#include "modules/ripa/tables.h"
#include "core/pages/arrow_pickers.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zarvel::ripa {
namespace {

using namespace ui;

constexpr const char* kContext = "CRipaForm";

ui::EditorDefinition makeDefinition() {
    return {kContext,
            QT_TRANSLATE_NOOP("CRipaForm", "Fi-Ripa"),
            "Command1",
            QT_TRANSLATE_NOOP("CRipaForm", "Choisir"),
            {6800, 4800},
            &editorTables(),
            kCaptionLegends,
            kTabTitles,
            kTabTitleLegends,
            kTabLegends,
            true};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

QWidget* named(QWidget* in, const char* name) {
    return in->findChild<QWidget*>(QString::fromLatin1(name));
}

// The caption of a field's control (its label, its frame): the field's design caption (the
// legend replaces it when it has one).
void keepFieldCaption(QWidget* caption, const PageFields& fields, std::string_view control) {
    if (const FieldRow* field = fieldOfControl(fields.rows, control))
        ui::keepText(caption, TextRole::Text, fields.context, field->caption);
}

void keep(QWidget* control, const char* source) {
    ui::keepText(control, TextRole::Text, kContext, source);
}

} // namespace

PageFields ripaFields() {
    return {kFieldRows, kContext};
}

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
    buildArrowTab(this, addPage());
    buildConnectorTab(this, addPage());
    buildBarMarkTab(addPage());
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
    keepFieldCaption(named(page, "Label4_1"), ripaFields(), "Text9");
    // The window has three colour numbers: each is named with what it colours.
    ui::keepText(colourBox, TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CRipaForm", "No de couleur du bloc"));
    layout->addLayout(colour, 2, 0, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}

void buildArrowTab(QWidget* form, QWidget* page, const PageFields& fields) {
    // clang-format off
    buildArrowPage(form, page,
                   {"Frame1", pages::kArrowOptions, pages::kArrowPreview,
                    {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20"},
                    "Text4", "Text2", "Text3", "Text1", 0, 2},
                   // The window has three colour numbers: each is named with what it colours.
                   colourNumber("Label4_0", "Text5", kContext,
                                QT_TRANSLATE_NOOP("CRipaForm", "No de couleur de la flèche"), page));
    // clang-format on
    // The shared page names its pictures, its preview and the size boxes on it.
    keepFieldCaption(named(page, "Frame1"), fields, "Frame1");
    keepFieldCaption(named(page, "Label4_0"), fields, "Text5");
}

void buildConnectorTab(QWidget* form, QWidget* page, const PageFields& fields) {
    // clang-format off
    buildCirclePage(form, page,
                    {CirclePage::Kind::Connector, "Frame2", "", pages::kConnectorOptions,
                     pages::kConnectorPreview, "ConnectorPreview", {"Line5_2", "Line5_3"}, "Shape2", "Shape1",
                     "Text6", 1, 0, "Label4_3", "Text7"});
    // clang-format on
    // The shared page names its pictures, its preview and its size box; its colour box is
    // named in this window's words.
    keepFieldCaption(named(page, "Frame2"), fields, "Frame2");
    keepFieldCaption(named(page, "Label4_3"), fields, "Text7");
    ui::keepText(named(page, "Text7"), TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CRipaForm", "No de couleur du raccord"));
}

QGridLayout* buildBarMarkTab(QWidget* page, const PageFields& fields) {
    auto* layout = new QGridLayout(page);
    auto* factor = new QGridLayout;
    labelled(factor, "Etiquette5", "", "Text8", page);
    keepFieldCaption(named(page, "Etiquette5"), fields, "Text8");
    layout->addLayout(factor, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    QGroupBox* comments = proposalFrame("Frame3", "", "LstModif1", "Commande2", "Commande1", false, page);
    keepFieldCaption(comments, fields, "LstModif1");
    // The list's entry box is named with the list's caption; each button reads its own
    // caption (the window has one list).
    if (const FieldRow* field = fieldOfControl(fields.rows, "LstModif1"))
        ui::keepText(comments->findChild<QComboBox*>("LstModif1")->lineEdit(), TextRole::AccessibleName,
                     fields.context, field->caption);
    for (const char* name : {"Commande2", "Commande1"}) {
        QWidget* button = named(comments, name);
        ui::forgetText(button, TextRole::AccessibleName);
        button->setAccessibleName({});
    }
    layout->addWidget(comments, 0, 1, 2, 1, Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    return layout;
}

} // namespace zarvel::ripa
