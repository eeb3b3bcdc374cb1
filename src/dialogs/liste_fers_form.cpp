/*
 * Builds the bar-list settings window: three tabs above the common button row. Two constant tables
 * drive the template frames: a frame entry points at a run of row entries, and templateFrame turns
 * each of those into a button and a text box. Captions are registered under one translation
 * context, while the boxes start with fixed literals. The constructor fills the tabs first, then
 * finds one of their buttons by object name to connect it, and fixes the window size last. That
 * button opens a file dialog and shows the answer in a message.
 */
#include "dialogs/liste_fers_form.h"

#include "dialogs/dialog_frame.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zarvel::dialogs {
namespace {

// A template button beside the box holding its file's name.
struct TemplateRow {
    // Object name of the button; the constructor finds Command5 by it, so a change here must be
    // made there too.
    const char* button;
    const char* caption;
    const char* box;
    // Initial content of the box. It is not registered for translation, so it reads the same in
    // every language.
    const char* text;
    const char* boxName;    // what a screen reader calls the box: its frame and its button
    const char* buttonName; // and the button: what it chooses
};

// A titled group box and the run of template rows it shows.
struct TemplateFrame {
    const char* name;
    const char* title;
    // firstRow counts from 0: the pair 3, 4 takes rows 3 to 6, which are Command8 to Command11.
    // templateFrame indexes without a range check, so a run must stay inside the table.
    int firstRow, rowCount; // in kTemplateRows
};

// clang-format off
constexpr TemplateRow kTemplateRows[] = {
    {"Command5",  QT_TRANSLATE_NOOP("CListeFersForm", "Récapitulation"),  "Text1",  "LST_RECA_PAGE",      QT_TRANSLATE_NOOP("CListeFersForm", "Fichiers gabarit pages de la liste - Récapitulation"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichiers gabarit pages de la liste - Récapitulation")},
    {"Command6",  QT_TRANSLATE_NOOP("CListeFersForm", "Armature"),        "Text2",  "LST_FERS_PAGE",      QT_TRANSLATE_NOOP("CListeFersForm", "Fichiers gabarit pages de la liste - Armature"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichiers gabarit pages de la liste - Armature")},
    {"Command7",  QT_TRANSLATE_NOOP("CListeFersForm", "Treillis"),        "Text4",  "LST_TREIL_PAGE",     QT_TRANSLATE_NOOP("CListeFersForm", "Fichiers gabarit pages de la liste - Treillis"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichiers gabarit pages de la liste - Treillis")},
    {"Command8",  QT_TRANSLATE_NOOP("CListeFersForm", "Armature"),        "Text5",  "LST_RECA_ARM",       QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit parties récap - Armature"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichier gabarit parties récap - Armature")},
    {"Command9",  QT_TRANSLATE_NOOP("CListeFersForm", "Treillis"),        "Text6",  "LST_RECA_TREIL",     QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit parties récap - Treillis"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichier gabarit parties récap - Treillis")},
    {"Command10", QT_TRANSLATE_NOOP("CListeFersForm", "Fers de reprise"), "Text7",  "LST_RECA_RIPA",      QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit parties récap - Fers de reprise"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichier gabarit parties récap - Fers de reprise")},
    {"Command11", QT_TRANSLATE_NOOP("CListeFersForm", "Pannier de sup"),  "Text8",  "LST_RECA_PASUP",     QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit parties récap - Pannier de sup"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichier gabarit parties récap - Pannier de sup")},
    {"Command12", QT_TRANSLATE_NOOP("CListeFersForm", "Sans erreur"),     "Text9",  "LST_FERS_LIGNE",     QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit ligne d'armature - Sans erreur"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichier gabarit ligne d'armature - Sans erreur")},
    {"Command13", QT_TRANSLATE_NOOP("CListeFersForm", "Avec erreur"),     "Text10", "LST_FERS_LIGNE_ERR", QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit ligne d'armature - Avec erreur"), QT_TRANSLATE_NOOP("CListeFersForm", "Choisir : Fichier gabarit ligne d'armature - Avec erreur")},
};
// The runs follow one another without gaps: 0 to 2, 3 to 6, 7 to 8. A row inserted into one frame
// raises that frame's rowCount and moves firstRow in the frames after it.
constexpr TemplateFrame kTemplateFrames[] = {
    {"Frame1", QT_TRANSLATE_NOOP("CListeFersForm", "Fichiers gabarit pages de la liste"), 0, 3},
    {"Frame2", QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit parties récap"),      3, 4},
    {"Frame3", QT_TRANSLATE_NOOP("CListeFersForm", "Fichier gabarit ligne d'armature"),   7, 2},
};
// clang-format on

constexpr const char* kContext = "CListeFersForm";

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A control's caption, in the user's language.
template <typename Control> Control* kept(Control* control, const char* source) {
    // The source is a variable here, so the translation tools can't collect it from this call.
    // Callers therefore wrap their literal in QT_TRANSLATE_NOOP with the same context; the macro
    // leaves the text itself unchanged. Handing the control back with its own type lets it be
    // created and captioned in one expression.
    ui::keepText(control, ui::TextRole::Text, kContext, source);
    return control;
}

QLineEdit* box(const char* name, const char* initial, QWidget* parent) {
    auto* edit = new QLineEdit(text(initial), parent);
    edit->setObjectName(name);
    return edit;
}

// Turns one frame entry into a group box with a grid: buttons in column 0, boxes in column 1. The
// box column has the stretch, so it takes the spare width.
QGroupBox* templateFrame(const TemplateFrame& frame, QWidget* parent) {
    auto* group = kept(new QGroupBox(parent), frame.title);
    group->setObjectName(frame.name);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < frame.rowCount; ++i) {
        const TemplateRow& row = kTemplateRows[frame.firstRow + i];
        auto* button = kept(new QPushButton(group), row.caption);
        button->setObjectName(row.button);
        button->setAutoDefault(false);
        QLineEdit* edit = box(row.box, row.text, group);
        // Armature and Treillis each caption a button in two different frames, so the caption
        // alone would not tell these rows apart for a screen reader. The accessible names add the
        // frame's title.
        ui::keepText(edit, ui::TextRole::AccessibleName, kContext, row.boxName);
        ui::keepText(button, ui::TextRole::AccessibleName, kContext, row.buttonName);
        // Measures the initial text, which box() has already set, and adds 16 pixels, so that the
        // longer names such as LST_FERS_LIGNE_ERR can be read in full.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(edit->text()) + 16);
        grid->addWidget(button, i, 0);
        grid->addWidget(edit, i, 1);
    }
    // With three rows in use, 0 to 2, this gives the stretch to the empty row 3.
    grid->setRowStretch(frame.rowCount, 1); // the rows stay together at the top
    return group;
}

// The page of a bar list: its outline, and the line under its heading.
void drawPage(QPainter& p, const QRectF& area) {
    // Leaves 10 units free above and below, and at least 10 at each side. An area of 159 by 119
    // gives h = 99; the ratio would make w 139.986, but the side margins limit it to 139. At 399
    // by 119 the ratio decides and w is 139.986.
    const double h = area.height() - 20;
    const double w = std::min(area.width() - 20, h * 1.414);
    const QRectF page(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    p.drawRect(page);
    // The heading takes the top 18% of the page: on a page 99 high the line lies 17.82 below the
    // top edge.
    const double y = page.top() + page.height() * 0.18;
    p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
}

} // namespace

CListeFersForm::CListeFersForm(QWidget* parent) : QWidget(parent) {
    setObjectName("CListeFersForm");
    ui::keepText(this, ui::TextRole::WindowTitle, kContext,
                 QT_TRANSLATE_NOOP("CListeFersForm", "Liste de fers"));
    ui::trackWindow(this);

    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    layout->addWidget(tabs, 1);
    const char* titles[] = {QT_TRANSLATE_NOOP("CListeFersForm", "Gabarits"),
                            QT_TRANSLATE_NOOP("CListeFersForm", "Dimensions"),
                            QT_TRANSLATE_NOOP("CListeFersForm", "Divers")};
    // The tab is added with an empty title because keepTabTitle sets it by index, which needs the
    // tab to exist. The order of titles must match the widget(0) to widget(2) calls below.
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        tabs->addTab(page, QString());
        ui::keepTabTitle(tabs, i, kContext, titles[i]);
    }
    buildTemplatesTab(tabs->widget(0));
    buildDimensionsTab(tabs->widget(1));
    buildMiscTab(tabs->widget(2));
    // OK has no action of its own: the dialog stays open.
    layout->addLayout(frameButtons(this, {"Command1", "Command2", "Command3", "Command4"}, {}));

    // findChild searches the whole tree below the dialog, so this works only once
    // buildTemplatesTab has created the button. The button row uses Command1 to Command4, which
    // keeps the name unique. If the name did not match, findChild would return null and the click
    // would not be connected.
    connect(findChild<QPushButton*>("Command5"), &QPushButton::clicked, this,
            &CListeFersForm::chooseRecapTemplate);
    // Comes last because the size depends on the layout's minimum, which is complete only when the
    // tabs and the button row are in place.
    fixClientArea(this, QSize(10125, 5535));
}

// Frames 0 and 2 stand in the left column, frame 1 and the printing frame in the right one. Qt's
// Tab key order follows creation, so building frame 2 before frame 1 takes the focus down the left
// column first.
void CListeFersForm::buildTemplatesTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->addWidget(templateFrame(kTemplateFrames[0], page), 0, 0);
    grid->addWidget(templateFrame(kTemplateFrames[2], page), 1, 0);
    grid->addWidget(templateFrame(kTemplateFrames[1], page), 0, 1);

    auto* printing =
        kept(new QGroupBox(page), QT_TRANSLATE_NOOP("CListeFersForm", "Impression des listes des fers"));
    printing->setObjectName("Frame5");
    auto* inner = new QVBoxLayout(printing);
    auto* label =
        kept(new QLabel(printing), QT_TRANSLATE_NOOP("CListeFersForm", "Nom du fichier gabarit à utiliser"));
    label->setObjectName("Label1");
    QLineEdit* drawing = box("Text12", "Liste de fers.dwt", printing);
    // The buddy ties the caption to the box, which gives the box a name for screen readers without
    // a separate accessible name.
    label->setBuddy(drawing);
    inner->addWidget(label);
    inner->addWidget(drawing);
    grid->addWidget(printing, 1, 1);
    // Row 2 is empty and takes the spare height, so the four frames stay at the top.
    grid->setRowStretch(2, 1);
}

void CListeFersForm::buildDimensionsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    // The size is only a minimum: drawPage works from the area it is given at each paint, so the
    // page grows with the tab.
    auto* sketch = new Sketch("Shape1", QSize(160, 120), drawPage, page);
    // The sketch is painted and holds no text of its own, so a screen reader needs this name to
    // announce it.
    ui::keepText(sketch, ui::TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CListeFersForm", "Page de la liste de fers"));
    layout->addWidget(sketch);
}

void CListeFersForm::buildMiscTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* label =
        kept(new QLabel(page),
             QT_TRANSLATE_NOOP("CListeFersForm", "Nom de la présentation pour le dessin de la liste"));
    label->setObjectName("Label2");
    QLineEdit* layoutName = box("Text3", "Liste de fers", page);
    label->setBuddy(layoutName);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(label);
    // The stretch gives the rest of the row to the box; the label keeps the width of its caption.
    nameRow->addWidget(layoutName, 1);
    layout->addLayout(nameRow);

    auto* list = kept(new QGroupBox(page), QT_TRANSLATE_NOOP("CListeFersForm", "Liste de fers"));
    list->setObjectName("Frame17");
    auto* inner = new QVBoxLayout(list);
    auto* remarks = kept(new QCheckBox(list),
                         QT_TRANSLATE_NOOP("CListeFersForm", "Afficher les remarques d'armature "
                                                             "lors de la sortie de la liste de fers"));
    remarks->setObjectName("Check1");
    inner->addWidget(remarks);
    auto* margin = kept(new QGroupBox(list), QT_TRANSLATE_NOOP("CListeFersForm", "Marge de gauche"));
    margin->setObjectName("Frame18");
    auto* options = new QHBoxLayout(margin);
    // Both radio buttons have the margin frame as parent, and Qt makes siblings exclusive:
    // checking one clears the other. Their captions are measurements and are not registered for
    // translation.
    auto* narrow = new QRadioButton("15mm", margin);
    narrow->setObjectName("Option3");
    narrow->setChecked(true);
    auto* wide = new QRadioButton("20mm", margin);
    wide->setObjectName("Option4");
    options->addWidget(narrow);
    options->addWidget(wide);
    options->addStretch(1);
    inner->addWidget(margin);
    layout->addWidget(list);
    layout->addStretch(1);
}

// Slot for Command5. The request is filled in the user's language at each click, so a language
// change needs no extra handling here.
void CListeFersForm::chooseRecapTemplate() {
    ui::FileDialog::Request request;
    request.title = ui::translatedText(
        kContext,
        QT_TRANSLATE_NOOP("CListeFersForm", "Coix du fichiers gabarit pages de la liste - Récapitulation"));
    // Captions and patterns alternate between the bars, and the whole string is translated as one
    // text. A translation must therefore keep the bars and the patterns as they are.
    request.filter = ui::translatedText(
        kContext, QT_TRANSLATE_NOOP("CListeFersForm", "Textes (*.DWG)|*.dwg|Tous (*.*)|*.*"));
    request.filterIndex = 1;
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    // The message is looked up with %1 still in it, since the lookup needs the source text
    // unchanged; the chosen name is put in afterwards.
    ui::MessageBox::information(
        ui::translatedText(kContext, QT_TRANSLATE_NOOP("CListeFersForm", "Sélecteur de fichiers")),
        ui::translatedText(kContext, QT_TRANSLATE_NOOP("CListeFersForm", "Vous avez choisi : %1"))
            .arg(chosen));
}

} // namespace zarvel::dialogs
