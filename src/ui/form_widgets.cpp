/*
 * Builds the controls the editor windows share, from single captioned widgets up to whole marker
 * pages, and handles Enter, Escape and the wait for another save. The short overloads pass a null
 * context to the full ones; captioned then either shows the caption as it is or hands it to
 * keepText with its context. Controls are known by object name, which is how imageRow finds the
 * options it lays out. The page builders first make the style picker and the image row, then the
 * preview with its size boxes, and leave the arrangement to placeMarker.
 */
#include "ui/form_widgets.h"

#include "core/save.h"

#include "ui/previews.h"
#include "ui/proposal_list.h"
#include "ui/ruled_line_edit.h"
#include "ui/style_pickers.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

#include <type_traits>

namespace zarvel::ui {

QString utf8(const char* s) {
    return QString::fromUtf8(s);
}

// The length is passed on because a string_view need not end in a zero byte.
QString utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString boxText(const QLineEdit* box) {
    return box->text();
}

namespace {

// Looks at the keys of one window's controls before they get them.
class EnterAndEscape : public QObject {
  public:
    // The filter sits on the application because a key goes to the focused control, not to the
    // window. The window owns the filter, so both end together; the buttons are held by QPointer
    // as they may go earlier.
    EnterAndEscape(QWidget* window, QPushButton* enter, QPushButton* escape)
        : QObject(window), window_(window), enter_(enter), escape_(escape) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys of other windows, such as a dialog opened over this one, pass through untouched, as
        // do all keys while this window is disabled.
        if (!w || w->window() != window_ || !window_->isEnabled())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that one is let through the test; Enter or
        // Escape with Shift, Ctrl or Alt is left to the control.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QPushButton* button = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // In a proposal list's entry box a typed text is added, as "Ajouter" adds it;
            // with nothing typed, Enter is OK's as anywhere else. The key comes to the list
            // itself (the focus is the list's, its entry box takes the keys from it), or to
            // the entry box when sent there.
            QWidget* listWidget =
                qobject_cast<QComboBox*>(w) ? w : (qobject_cast<QLineEdit*>(w) ? w->parentWidget() : nullptr);
            if (ProposalList* list = ProposalList::of(listWidget); list && list->hasTypedEntry()) {
                list->add();
                return true;
            }
            // A focused push button takes Enter for itself: with the focus on a Cancel button,
            // Enter cancels and does not press enter_.
            button = qobject_cast<QPushButton*>(w);
            if (!button)
                button = enter_;
        } else if (key->key() == Qt::Key_Escape) {
            button = escape_;
        } else {
            return false;
        }
        // The key is consumed even when the button is gone or disabled, so the control never sees
        // it.
        if (button && button->isEnabled())
            button->click();
        return true;
    }

  private:
    QWidget* window_;
    QPointer<QPushButton> enter_;
    QPointer<QPushButton> escape_;
};

} // namespace

void takeEnterAndEscape(QWidget* window, QPushButton* enterButton, QPushButton* escapeButton) {
    new EnterAndEscape(window, enterButton, escapeButton);
}

const char* const kPaperMillimetres = QT_TRANSLATE_NOOP("zarvel::ui", "mm papier");
const char* const kDrawingUnits = QT_TRANSLATE_NOOP("zarvel::ui", "Unités du dessin");

namespace {

// Must stay equal to the context written out in the QT_TRANSLATE_NOOP calls: Qt's extraction tool
// reads only literals there, and a text looked up under another context is not found.
constexpr const char* kContext = "zarvel::ui";

// A control's caption: kept in its context, or shown as it is without one.
template <typename Control>
Control* captioned(Control* control, const char* name, const char* context, const char* caption) {
    // QGroupBox has a title and no setText, so the choice is made at compile time; a plain if
    // would not compile for it.
    control->setObjectName(name);
    if (context)
        keepText(control, TextRole::Text, context, caption);
    else if constexpr (std::is_base_of_v<QGroupBox, Control>)
        control->setTitle(utf8(caption));
    else
        control->setText(utf8(caption));
    return control;
}

} // namespace

QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    return frame(name, nullptr, caption, parent);
}
QGroupBox* frame(const char* name, const char* context, const char* caption, QWidget* parent) {
    return captioned(new QGroupBox(parent), name, context, caption);
}

QLabel* label(const char* name, const char* caption, QWidget* parent) {
    return label(name, nullptr, caption, parent);
}
QLabel* label(const char* name, const char* context, const char* caption, QWidget* parent) {
    return captioned(new QLabel(parent), name, context, caption);
}

QCheckBox* check(const char* name, const char* caption, QWidget* parent) {
    return check(name, nullptr, caption, parent);
}
QCheckBox* check(const char* name, const char* context, const char* caption, QWidget* parent) {
    return captioned(new QCheckBox(parent), name, context, caption);
}

QRadioButton* option(const char* name, const char* caption, QWidget* parent) {
    return option(name, nullptr, caption, parent);
}
QRadioButton* option(const char* name, const char* context, const char* caption, QWidget* parent) {
    return captioned(new QRadioButton(parent), name, context, caption);
}

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    return button(name, nullptr, caption, parent);
}
QPushButton* button(const char* name, const char* context, const char* caption, QWidget* parent) {
    auto* b = captioned(new QPushButton(parent), name, context, caption);
    // Inside a QDialog, Qt makes push buttons auto-default, so that Enter presses one of them;
    // Enter is dealt with by takeEnterAndEscape instead.
    b->setAutoDefault(false);
    return b;
}

RuledLineEdit* box(const char* name, QWidget* parent, int width) {
    auto* b = new RuledLineEdit(utf8(name), parent);
    b->setMinimumWidth(width);
    return b;
}

namespace {

// A size box standing on a preview drawing, without a label of its own: its meaning is its
// name.
RuledLineEdit* sizeBox(std::string_view name, const char* meaning, QWidget* parent) {
    auto* b = new RuledLineEdit(utf8(name), parent);
    b->setMinimumWidth(64);
    keepText(b, TextRole::AccessibleName, kContext, meaning);
    return b;
}

} // namespace

RuledLineEdit* labelled(QGridLayout* grid, const char* labelName, const char* caption, const char* boxName,
                        QWidget* parent, int width) {
    return labelled(grid, labelName, nullptr, caption, boxName, parent, width);
}

RuledLineEdit* labelled(QGridLayout* grid, const char* labelName, const char* context, const char* caption,
                        const char* boxName, QWidget* parent, int width) {
    // Each pair goes below what the grid holds. Qt counts one row in an empty grid, so the first
    // pair lands in row 1 and the next in row 2.
    const int row = grid->rowCount();
    auto* l = label(labelName, context, caption, parent);
    auto* b = box(boxName, parent, width);
    // The buddy ties the label to its box: a shortcut in the caption moves the focus there.
    l->setBuddy(b);
    grid->addWidget(l, row, 0);
    grid->addWidget(b, row, 1, Qt::AlignLeft);
    return b;
}

// The unit is compared by its text, not its address, so an equal string from elsewhere is also
// translated in the shared context. Any other unit, or a null one, goes on without a context and
// is shown as it is.
QGroupBox* unitNote(int frameIndex, int labelIndex, const char* unit, QWidget* parent) {
    // The shared units are the frame's own texts.
    if (unit && (std::string_view(unit) == kPaperMillimetres || std::string_view(unit) == kDrawingUnits))
        return unitNote(frameIndex, labelIndex, kContext, unit, parent);
    return unitNote(frameIndex, labelIndex, nullptr, unit, parent);
}

QGroupBox* unitNote(int frameIndex, int labelIndex, const char* context, const char* unit, QWidget* parent) {
    // The indexes only make the object names: frameIndex 3 and labelIndex 12 give "Frame7_3" and
    // "Label11_12". The context given covers the unit alone; the frame's title is in the shared
    // one.
    const QByteArray frameName = "Frame7_" + QByteArray::number(frameIndex);
    const QByteArray labelName = "Label11_" + QByteArray::number(labelIndex);
    auto* f = frame(frameName.constData(), kContext, QT_TRANSLATE_NOOP("zarvel::ui", "Valeurs"), parent);
    auto* l = new QVBoxLayout(f);
    l->addWidget(label(labelName.constData(), context, unit, f));
    return f;
}

// The option controls must already exist somewhere under form, since they are looked up by name,
// and the frame must not have a layout yet. The row follows the order of options, and the final
// stretch keeps the images to the left.
void imageRow(QWidget* form, QGroupBox* frame, std::span<const OptionCode> options) {
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(10);
    for (const OptionCode& o : options)
        row->addWidget(form->findChild<QWidget*>(utf8(o.control)));
    row->addStretch(1);
}

// The type frame spans both columns; below it the preview stands left, with the unit above the
// colours on its right. The page must come without a layout. Spare width goes to the right column
// and spare height to the empty row 2, so the preview stays at the top left.
void placeMarker(QWidget* page, QGroupBox* type, QWidget* preview, QWidget* unit, QWidget* colours) {
    auto* layout = new QGridLayout(page);
    layout->addWidget(type, 0, 0, 1, 2);
    layout->addWidget(preview, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(unit);
    side->addWidget(colours);
    side->addStretch(1);
    layout->addLayout(side, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
}

// The preview is given the three option names first, then the boxes in a fixed order: length,
// width, mark width, mark thickness. They are positional, so swapping two would still compile but
// tie a box to the wrong dimension.
void buildArrowPage(QWidget* form, QWidget* page, const ArrowPage& arrow, QWidget* colours) {
    auto* type = frame(arrow.frameName, kContext, QT_TRANSLATE_NOOP("zarvel::ui", "Type de flèche"), page);
    new ArrowStylePicker(form, arrow.options, arrow.preview, type);
    imageRow(form, type, arrow.options);
    auto* preview = new ArrowPreview(
        "ArrowPreview",
        {arrow.closing, arrow.fill, arrow.mark,
         sizeBox(arrow.lengthBox, QT_TRANSLATE_NOOP("zarvel::ui", "Longueur de la flèche"), page),
         sizeBox(arrow.widthBox, QT_TRANSLATE_NOOP("zarvel::ui", "Largeur de la flèche"), page),
         sizeBox(arrow.markWidthBox, QT_TRANSLATE_NOOP("zarvel::ui", "Largeur de la marque"), page),
         sizeBox(arrow.markThicknessBox, QT_TRANSLATE_NOOP("zarvel::ui", "Epaisseur de la marque"), page)},
        page);
    keepText(preview, TextRole::AccessibleName, kContext,
             QT_TRANSLATE_NOOP("zarvel::ui", "Aperçu de la flèche"));
    placeMarker(page, type, preview,
                unitNote(arrow.unitFrame, arrow.unitLabel, kContext, kPaperMillimetres, page), colours);
}

// Both kinds share one layout and one preview class; attach decides the picker, the accessible
// names of preview and size box, and the name of the colour box.
void buildCirclePage(QWidget* form, QWidget* page, const CirclePage& circle) {
    auto* type = frame(circle.frameName, circle.context, circle.frameCaption, page);
    const bool attach = circle.kind == CirclePage::Kind::Attach;
    if (attach)
        new AttachStylePicker(form, circle.options, circle.preview, type);
    else
        new ConnectorStylePicker(form, circle.options, circle.preview, type);
    imageRow(form, type, circle.options);
    auto* preview =
        new ConnectorPreview(circle.previewName,
                             {circle.cross, circle.hollow, circle.filled,
                              sizeBox(circle.widthBox,
                                      attach ? QT_TRANSLATE_NOOP("zarvel::ui", "Largeur de l'attache")
                                             : QT_TRANSLATE_NOOP("zarvel::ui", "Largeur du raccord"),
                                      page)},
                             page);
    keepText(preview, TextRole::AccessibleName, kContext,
             attach ? QT_TRANSLATE_NOOP("zarvel::ui", "Aperçu de l'attache")
                    : QT_TRANSLATE_NOOP("zarvel::ui", "Aperçu du raccord"));
    placeMarker(page, type, preview,
                unitNote(circle.unitFrame, circle.unitLabel, kContext, kPaperMillimetres, page),
                colourNumber(circle.colourLabel, circle.colourBox, kContext,
                             attach ? kAttachColourName : kConnectorColourName, page));
}

// The visible label reads "No de couleur" for every marker, so these longer names tell the boxes
// apart for a screen reader.
const char* const kArrowColourName = QT_TRANSLATE_NOOP("zarvel::ui", "Flèche : No de couleur");
const char* const kAttachColourName = QT_TRANSLATE_NOOP("zarvel::ui", "Attache : No de couleur");
const char* const kConnectorColourName = QT_TRANSLATE_NOOP("zarvel::ui", "Raccord : No de couleur");

QWidget* colourNumber(const char* labelName, const char* boxName, QWidget* parent) {
    return colourNumber(labelName, boxName, nullptr, nullptr, parent);
}

QWidget* colourNumber(const char* labelName, const char* boxName, const char* context,
                      const char* accessibleName, QWidget* parent) {
    // The holder is returned, not the box, so a caller reaches the box by its object name. Without
    // margins, the holder's content lines up with what stands above it in the layout.
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    RuledLineEdit* box = labelled(grid, labelName, kContext, QT_TRANSLATE_NOOP("zarvel::ui", "No de couleur"),
                                  boxName, holder);
    if (accessibleName)
        keepText(box, TextRole::AccessibleName, context, accessibleName);
    return holder;
}

void makeEditable(QComboBox* combo) {
    // A list that is editable already only loses its completer; its entry box and text stay.
    if (combo->isEditable()) {
        combo->setCompleter(nullptr);
        return;
    }
    // A combo box gives a new entry box a completer of its own (a proxy of the list's
    // model, with its connections) unless the box has one already, and setEditable() also
    // builds the list's pop-up: most of what an editable list costs to build, for a
    // completer the program drops at once and a pop-up the user may never open. So the
    // entry box comes with the window's one placeholder completer, which it gives back at
    // once, and the pop-up is built when the list first opens (as it is for a list that
    // is not editable).
    QWidget* window = combo->window();
    constexpr const char* kPlaceholder = "zarvelNoCompletion";
    // Looked for among the window's direct children, so ten lists in one window share one
    // completer. If the list is not yet placed in its window, window() gives its topmost parent at
    // this moment, and the placeholder belongs to that.
    auto* placeholder = window->findChild<QCompleter*>(kPlaceholder, Qt::FindDirectChildrenOnly);
    if (!placeholder) {
        placeholder = new QCompleter(window);
        placeholder->setObjectName(kPlaceholder);
    }
    auto* entry = new QLineEdit(combo);
    // Set before setLineEdit, which would otherwise create a completer. The placeholder's parent
    // is the window, not the entry box, so taking it off again does not delete it.
    entry->setCompleter(placeholder);
    combo->setLineEdit(entry);
    combo->setCompleter(nullptr);
    // As setEditable() does: the list takes its size now, before its entries come.
    if (!combo->testAttribute(Qt::WA_Resized))
        combo->adjustSize();
}

QGroupBox* proposalFrame(const char* frameName, const char* caption, const char* listName,
                         const char* addName, const char* removeName, bool numbersOnly, QWidget* parent) {
    return proposalFrame(frameName, nullptr, caption, listName, addName, removeName, numbersOnly, parent);
}

QGroupBox* proposalFrame(const char* frameName, const char* context, const char* caption,
                         const char* listName, const char* addName, const char* removeName, bool numbersOnly,
                         QWidget* parent) {
    auto* f = frame(frameName, context, caption, parent);
    auto* list = new QComboBox(f);
    list->setObjectName(listName);
    list->setMinimumWidth(150);
    // Its entry box made now, before the buttons: the keyboard order is the list (through its
    // entry box), then its buttons, both ways.
    makeEditable(list);
    auto* add = button(addName, kContext, QT_TRANSLATE_NOOP("zarvel::ui", "Ajouter"), f);
    auto* remove = button(removeName, kContext, QT_TRANSLATE_NOOP("zarvel::ui", "Effacer"), f);
    new ProposalList(list, add, remove, numbersOnly);
    // The frame's design caption (an unmarked one in the program's former catalogue).
    const KeptText title{context ? context : kTranslationContext, caption};
    keepText(list, TextRole::AccessibleName, title.context, title.source);
    // The entry box exists because makeEditable ran above; without that call lineEdit() would be
    // null.
    keepText(list->lineEdit(), TextRole::AccessibleName, title.context, title.source);
    // The title fills %1: a frame titled "Textes" gives "Textes - Ajouter". The buttons' own
    // captions are the same in every such frame.
    keepText(add, TextRole::AccessibleName, kContext, QT_TRANSLATE_NOOP("zarvel::ui", "%1 - Ajouter"), title);
    keepText(remove, TextRole::AccessibleName, kContext, QT_TRANSLATE_NOOP("zarvel::ui", "%1 - Effacer"),
             title);
    auto* grid = new QGridLayout(f);
    grid->addWidget(list, 0, 0, 1, 2);
    grid->addWidget(add, 1, 0);
    grid->addWidget(remove, 1, 1);
    return f;
}

WaitForOtherSave::WaitForOtherSave(QWidget* window) {
    // The handler holds this and window, so both must outlive the wait, and only one such object
    // should exist at a time: a second replaces the first's handler, and the end of either clears
    // it.
    saveLockWaiting() = [this, window](std::chrono::milliseconds waited) {
        // A wait of a moment goes unseen; a longer one is said.
        if (!box_ && waited >= std::chrono::milliseconds(300)) {
            box_ = new QProgressDialog(window);
            keepText(box_, TextRole::Text, kContext,
                     QT_TRANSLATE_NOOP("zarvel::ui", "Un autre enregistrement de ces fichiers est en cours : "
                                                     "celui-ci attend qu'il soit fini."));
            box_->setCancelButtonText(translatedText(kContext, QT_TRANSLATE_NOOP("zarvel::ui", "Annuler")));
            // An equal minimum and maximum give a busy bar, as the length of the wait is unknown.
            box_->setRange(0, 0);
            box_->setObjectName("SaveWait");
            box_->setWindowTitle(window->windowTitle());
            box_->setWindowModality(Qt::WindowModal);
            // The box must not close or reset by itself; it stays until the destructor. With a
            // minimum duration of 0 it does not wait Qt's usual four seconds before showing.
            box_->setAutoClose(false);
            box_->setAutoReset(false);
            box_->setMinimumDuration(0);
            box_->show();
        }
        // Lets the box be drawn and a click on its button arrive, for about 20 ms at most, before
        // the answer: true to go on waiting, false once the user has cancelled.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !(box_ && box_->wasCanceled());
    };
}

WaitForOtherSave::~WaitForOtherSave() {
    // Cleared first, as the handler uses this object and its box. When no wait reached 300 ms the
    // box is null, and deleting it does nothing.
    saveLockWaiting() = nullptr;
    delete box_;
}

} // namespace zarvel::ui
