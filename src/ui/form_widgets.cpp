#include "ui/form_widgets.h"

#include "core/save.h"

#include "ui/previews.h"
#include "ui/proposal_list.h"
#include "ui/ruled_line_edit.h"
#include "ui/style_pickers.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

namespace zarvel::ui {

QString utf8(const char* s) {
    return QString::fromUtf8(s);
}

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
    EnterAndEscape(QWidget* window, QPushButton* enter, QPushButton* escape)
        : QObject(window), window_(window), enter_(enter), escape_(escape) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != window_ || !window_->isEnabled())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QPushButton* button = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            button = qobject_cast<QPushButton*>(w);
            if (!button)
                button = enter_;
        } else if (key->key() == Qt::Key_Escape) {
            button = escape_;
        } else {
            return false;
        }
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

QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QGroupBox(utf8(caption), parent);
    box->setObjectName(name);
    return box;
}

QLabel* label(const char* name, const char* caption, QWidget* parent) {
    auto* l = new QLabel(utf8(caption), parent);
    l->setObjectName(name);
    return l;
}

QCheckBox* check(const char* name, const char* caption, QWidget* parent) {
    auto* c = new QCheckBox(utf8(caption), parent);
    c->setObjectName(name);
    return c;
}

QRadioButton* option(const char* name, const char* caption, QWidget* parent) {
    auto* o = new QRadioButton(utf8(caption), parent);
    o->setObjectName(name);
    return o;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(utf8(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

RuledLineEdit* box(const char* name, QWidget* parent, int width) {
    auto* b = new RuledLineEdit(utf8(name), parent);
    b->setMinimumWidth(width);
    return b;
}

namespace {

// A size box standing on a preview drawing, without a label of its own.
RuledLineEdit* sizeBox(std::string_view name, const char* meaning, QWidget* parent) {
    auto* b = new RuledLineEdit(utf8(name), parent);
    b->setMinimumWidth(64);
    b->setAccessibleName(utf8(meaning));
    return b;
}

} // namespace

RuledLineEdit* labelled(QGridLayout* grid, const char* labelName, const char* caption, const char* boxName,
                        QWidget* parent, int width) {
    const int row = grid->rowCount();
    auto* l = label(labelName, caption, parent);
    auto* b = box(boxName, parent, width);
    l->setBuddy(b);
    grid->addWidget(l, row, 0);
    grid->addWidget(b, row, 1, Qt::AlignLeft);
    return b;
}

QGroupBox* unitNote(int frameIndex, int labelIndex, const char* unit, QWidget* parent) {
    const QByteArray frameName = "Frame7_" + QByteArray::number(frameIndex);
    const QByteArray labelName = "Label11_" + QByteArray::number(labelIndex);
    auto* f = frame(frameName.constData(), "Valeurs", parent);
    auto* l = new QVBoxLayout(f);
    l->addWidget(label(labelName.constData(), unit, f));
    return f;
}

void imageRow(QWidget* form, QGroupBox* frame, std::span<const OptionCode> options) {
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(10);
    for (const OptionCode& o : options)
        row->addWidget(form->findChild<QWidget*>(utf8(o.control)));
    row->addStretch(1);
}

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

void buildArrowPage(QWidget* form, QWidget* page, const ArrowPage& arrow, QWidget* colours) {
    auto* type = frame(arrow.frameName, "Type de flèche", page);
    new ArrowStylePicker(form, arrow.options, arrow.preview, type);
    imageRow(form, type, arrow.options);
    auto* preview = new ArrowPreview("ArrowPreview",
                                     {arrow.closing, arrow.fill, arrow.mark,
                                      sizeBox(arrow.lengthBox, "Longueur de la flèche", page),
                                      sizeBox(arrow.widthBox, "Largeur de la flèche", page),
                                      sizeBox(arrow.markWidthBox, "Largeur de la marque", page),
                                      sizeBox(arrow.markThicknessBox, "Epaisseur de la marque", page)},
                                     page);
    preview->setAccessibleName(utf8("Aperçu de la flèche"));
    placeMarker(page, type, preview, unitNote(arrow.unitFrame, arrow.unitLabel, "mm papier", page), colours);
}

void buildCirclePage(QWidget* form, QWidget* page, const CirclePage& circle) {
    auto* type = frame(circle.frameName, circle.frameCaption, page);
    const bool attach = circle.kind == CirclePage::Kind::Attach;
    if (attach)
        new AttachStylePicker(form, circle.options, circle.preview, type);
    else
        new ConnectorStylePicker(form, circle.options, circle.preview, type);
    imageRow(form, type, circle.options);
    auto* preview = new ConnectorPreview(
        circle.previewName,
        {circle.cross, circle.hollow, circle.filled,
         sizeBox(circle.widthBox, attach ? "Largeur de l'attache" : "Largeur du raccord", page)},
        page);
    preview->setAccessibleName(utf8(attach ? "Aperçu de l'attache" : "Aperçu du raccord"));
    placeMarker(page, type, preview, unitNote(circle.unitFrame, circle.unitLabel, "mm papier", page),
                colourNumber(circle.colourLabel, circle.colourBox, page));
}

QWidget* colourNumber(const char* labelName, const char* boxName, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    labelled(grid, labelName, "No de couleur", boxName, holder);
    return holder;
}

QGroupBox* proposalFrame(const char* frameName, const char* caption, const char* listName,
                         const char* addName, const char* removeName, bool numbersOnly, QWidget* parent) {
    auto* f = frame(frameName, caption, parent);
    auto* list = new QComboBox(f);
    list->setObjectName(listName);
    list->setMinimumWidth(150);
    auto* add = button(addName, "Ajouter", f);
    auto* remove = button(removeName, "Effacer", f);
    new ProposalList(list, add, remove, numbersOnly);
    list->lineEdit()->setAccessibleName(f->title());
    add->setAccessibleName(f->title() + " - " + add->text());
    remove->setAccessibleName(f->title() + " - " + remove->text());
    auto* grid = new QGridLayout(f);
    grid->addWidget(list, 0, 0, 1, 2);
    grid->addWidget(add, 1, 0);
    grid->addWidget(remove, 1, 1);
    return f;
}

WaitForOtherSave::WaitForOtherSave(QWidget* window) {
    saveLockWaiting() = [this, window](std::chrono::milliseconds waited) {
        // A wait of a moment goes unseen; a longer one is said.
        if (!box_ && waited >= std::chrono::milliseconds(300)) {
            box_ = new QProgressDialog(translated("Un autre enregistrement de ces fichiers est en cours : "
                                                  "celui-ci attend qu'il soit fini."),
                                       translated("Annuler"), 0, 0, window);
            box_->setObjectName("SaveWait");
            box_->setWindowTitle(window->windowTitle());
            box_->setWindowModality(Qt::WindowModal);
            box_->setAutoClose(false);
            box_->setAutoReset(false);
            box_->setMinimumDuration(0);
            box_->show();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !(box_ && box_->wasCanceled());
    };
}

WaitForOtherSave::~WaitForOtherSave() {
    saveLockWaiting() = nullptr;
    delete box_;
}

} // namespace zarvel::ui
