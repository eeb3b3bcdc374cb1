#include "ui/arrow_pages.h"

#include "core/pages/arrow_pickers.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include <utility>

namespace zarvel::ui {
namespace {

QWidget* named(QWidget* in, const char* name) {
    return in->findChild<QWidget*>(QString::fromLatin1(name));
}

// The caption of a field's control (its label, its frame): the field's design caption (the
// legend replaces it when it has one).
void keepFieldCaption(QWidget* caption, const SharedPageWords& words, std::string_view control) {
    if (const FieldRow* field = fieldOfControl(words.fields, control))
        keepText(caption, TextRole::Text, words.context, field->caption);
}

// The name of a field's box where no caption names it alone, in its context.
KeptText fieldName(const SharedPageWords& words, std::string_view control) {
    const FieldRow* field = fieldOfControl(words.fields, control);
    if (!field || !*field->name)
        return {};
    return {*field->nameContext ? field->nameContext : words.context, field->name};
}

} // namespace

void buildSharedArrowTab(QWidget* form, QWidget* page, const SharedPageWords& words) {
    const KeptText colourName = fieldName(words, "Text5");
    // clang-format off
    buildArrowPage(form, page,
                   {"Frame1", pages::kArrowOptions, pages::kArrowPreview,
                    {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20"},
                    "Text4", "Text2", "Text3", "Text1", 0, 2},
                   colourNumber("Label4_0", "Text5", colourName.context, colourName.source, page));
    // clang-format on
    // The pictures, the preview and the size boxes on it are named alike in every editor;
    // the frame and the colour number are captioned by the editor's fields.
    keepFieldCaption(named(page, "Frame1"), words, "Frame1");
    keepFieldCaption(named(page, "Label4_0"), words, "Text5");
}

void buildSharedConnectorTab(QWidget* form, QWidget* page, const SharedPageWords& words) {
    // clang-format off
    buildCirclePage(form, page,
                    {CirclePage::Kind::Connector, "Frame2", "", pages::kConnectorOptions,
                     pages::kConnectorPreview, "ConnectorPreview", {"Line5_2", "Line5_3"}, "Shape2", "Shape1",
                     "Text6", 1, 0, "Label4_3", "Text7"});
    // clang-format on
    // The pictures, the preview and the size box are named alike in every editor; the frame
    // and the colour number are captioned by the editor's fields, and the colour box is
    // named by its field in place of the shared "Raccord : No de couleur".
    keepFieldCaption(named(page, "Frame2"), words, "Frame2");
    keepFieldCaption(named(page, "Label4_3"), words, "Text7");
    if (const KeptText colourName = fieldName(words, "Text7"); colourName.source)
        keepText(named(page, "Text7"), TextRole::AccessibleName, colourName.context, colourName.source);
}

QGridLayout* buildSharedBarMarkTab(QWidget* page, const SharedPageWords& words) {
    auto* layout = new QGridLayout(page);
    auto* factor = new QGridLayout;
    labelled(factor, "Etiquette5", "", "Text8", page);
    keepFieldCaption(named(page, "Etiquette5"), words, "Text8");
    layout->addLayout(factor, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    QGroupBox* comments = proposalFrame("Frame3", "", "LstModif1", "Commande2", "Commande1", false, page);
    keepFieldCaption(comments, words, "LstModif1");
    // The list's entry box is named with the list's caption.
    if (const FieldRow* field = fieldOfControl(words.fields, "LstModif1"))
        keepText(comments->findChild<QComboBox*>("LstModif1")->lineEdit(), TextRole::AccessibleName,
                 words.context, field->caption);
    const std::pair<const char*, const char*> buttons[] = {{"Commande2", words.addCommentName},
                                                           {"Commande1", words.removeCommentName}};
    for (const auto& [control, name] : buttons) {
        QWidget* button = named(comments, control);
        if (name) {
            keepText(button, TextRole::AccessibleName, words.context, name);
        } else {
            forgetText(button, TextRole::AccessibleName);
            button->setAccessibleName({});
        }
    }
    layout->addWidget(comments, 0, 1, 2, 1, Qt::AlignTop);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    return layout;
}

} // namespace zarvel::ui
