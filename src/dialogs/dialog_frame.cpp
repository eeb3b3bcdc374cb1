#include "dialogs/dialog_frame.h"

#include "ui/context.h"
#include "ui/focus_order.h"
#include "ui/form_widgets.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace zarvel::dialogs {

QHBoxLayout* frameButtons(QWidget* dialog, const FrameButtonNames& names, std::function<void()> okAction) {
    auto* row = new QHBoxLayout;
    auto button = [dialog](const char* name, const char* caption) {
        auto* b = new QPushButton(dialog);
        b->setObjectName(name);
        ui::keepText(b, ui::TextRole::Text, "zarvel::ui", caption);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    // The frame's own texts: the dialogs' buttons read alike.
    QPushButton* chooser = button(names.chooser, QT_TRANSLATE_NOOP("zarvel::ui", "Choisir"));
    QPushButton* about = button(names.about, QT_TRANSLATE_NOOP("zarvel::ui", "A propos"));
    QPushButton* ok = button(names.ok, QT_TRANSLATE_NOOP("zarvel::ui", "OK"));
    QPushButton* cancel = button(names.cancel, QT_TRANSLATE_NOOP("zarvel::ui", "Annuler"));
    QObject::connect(chooser, &QPushButton::clicked, dialog, [dialog] {
        dialog->close();
        ui::context().open(FormId::Chooser);
    });
    QObject::connect(about, &QPushButton::clicked, dialog, [] { ui::context().open(FormId::About); });
    if (okAction)
        QObject::connect(ok, &QPushButton::clicked, dialog, std::move(okAction));
    QObject::connect(cancel, &QPushButton::clicked, dialog, [] { ui::ProgramEnd::request(0); });
    row->addWidget(chooser);
    row->addWidget(about);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    ui::takeEnterAndEscape(dialog, ok, cancel);
    ui::arrangeKeyboardWhenShown(dialog);
    return row;
}

Sketch::Sketch(const QString& objectName, QSize minimum, Painter painter, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)) {
    setObjectName(objectName);
    setMinimumSize(minimum);
}

void Sketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(inkPen(this));
    // Half a pixel in on each side: a widget of 160 by 120 gives an area from 0.5 to 159.5 across,
    // so a pen of width 1 centred on its edge is not cut off.
    painter_(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

ui::StylePicker* imagePair(const QString& objectName, QSize size, ui::StylePicker::Painter draw,
                           QWidget* parent) {
    auto* pair = new ui::StylePicker(objectName, size, std::move(draw), parent);
    pair->setCursor(Qt::ArrowCursor);
    pair->setFocusPolicy(Qt::NoFocus);
    return pair;
}

void fixClientArea(QWidget* dialog, QSize clientTwips, QWidget* offArea) {
    // Sized for the texts of the user's language, which it follows when the language changes.
    ui::followLanguage(dialog);
    const QSize client(ui::twips(clientTwips.width()), ui::twips(clientTwips.height()));
    // Each dimension takes the larger value: a client of 600 by 300 with a layout minimum of 640
    // by 280 gives 640 by 300. The dialog must already have a layout.
    dialog->setFixedSize(client.expandedTo(dialog->layout()->minimumSize()));
    ui::showFocusFromTheStart(dialog);
    if (offArea) {
        offArea->adjustSize();
        offArea->move(dialog->width() + 40, 0);
    }
}

QPen inkPen(const QWidget* w, double width) {
    return QPen(w->palette().color(QPalette::WindowText), width);
}

} // namespace zarvel::dialogs
