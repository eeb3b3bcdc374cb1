#include "dialogs/arm_auto_form.h"

#include "dialogs/dialog_frame.h"
#include "ui/context.h"
#include "ui/focus_order.h"
#include "ui/form_widgets.h"
#include "ui/services.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace zarvel::dialogs {
namespace {

// The translation context passed to keepText. The QT_TRANSLATE_NOOP calls repeat it as a literal
// because the extraction tool reads the source text, so a new name has to go into both places or
// the lookups miss.
constexpr const char* kContext = "CArmAutoForm";

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A control's caption, in the user's language.
template <typename Control> Control* kept(Control* control, const char* source) {
    // Returning the control lets creation and caption stand in one expression, with the concrete
    // type kept for the caller.
    ui::keepText(control, ui::TextRole::Text, kContext, source);
    return control;
}

// A scheme button and the code it puts into the scheme box.
struct Scheme {
    // Both button and picture are object names. The button's is also the key by which the
    // constructor finds it again, so it must be unique within the window.
    const char* button;
    const char* picture;
    const char* code;
};

// One option of a group, the first of its row when column is 0.
struct Choice {
    // The name is the object name and is compared with the chosen option. The caption is shown as
    // it stands, without translation, since the tables hold only numbers and Roman numerals.
    const char* name;
    const char* caption;
};

// clang-format off
constexpr Scheme kSchemes[] = {
    {"Command1", "Picture1", "01_01"},
    {"Command2", "Picture2", "02_01"},
    {"Command3", "Picture3", "03_01"},
    {"Command4", "Picture4", "04_01"},
    {"Command5", "Picture5", "01_07"},
};
constexpr Choice kLayers[] = {
    {"OptionN1", "I"}, {"OptionN2", "II"}, {"OptionN3", "III"}, {"OptionN4", "IV"},
};
// The digits in a name are ten times the caption, which avoids a decimal point in the name:
// OptionE75 stands for 7.5 and OptionE200 for 20. In the diameter table they equal the caption.
constexpr Choice kSpacings[] = {
    {"OptionE50",  "5"},    {"OptionE75",  "7.5"}, {"OptionE100", "10"}, {"OptionE125", "12.5"},
    {"OptionE150", "15"},   {"OptionE175", "17.5"}, {"OptionE200", "20"}, {"OptionE225", "22.5"},
    {"OptionE250", "25"},   {"OptionE300", "30"},  {"OptionE350", "35"}, {"OptionE400", "40"},
    {"OptionE500", "50"},   {"OptionE750", "75"},  {"OptionE1000", "100"},
};
constexpr Choice kDiameters[] = {
    {"OptionD6",  "6"},  {"OptionD8",  "8"},  {"OptionD10", "10"}, {"OptionD12", "12"},
    {"OptionD14", "14"}, {"OptionD16", "16"}, {"OptionD18", "18"}, {"OptionD20", "20"},
    {"OptionD22", "22"}, {"OptionD26", "26"}, {"OptionD30", "30"}, {"OptionD34", "34"},
    {"OptionD40", "40"},
};
// clang-format on

QLineEdit* box(const char* name, const char* initial, int characters, QWidget* parent) {
    auto* edit = new QLineEdit(text(initial), parent);
    edit->setObjectName(name);
    // Room for the given number of zeros plus 14 pixels for frame and margins: with digits 7
    // pixels wide, 5 characters give 35 + 14 = 49. This sets what is visible, not how much can be
    // typed.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters, '0')) + 14);
    return edit;
}

// A frame of options in rows of `columns`, the chosen one checked, then "Autre" and its box.
// For a screen reader, optionNames names each option (its caption as %1) and otherName the
// box: the frame's title with the option's caption, with "Autre".
QGroupBox* choiceFrame(const char* name, const char* title, std::span<const Choice> choices,
                       const char* chosen, int columns, const char* otherLabel, const char* otherBox,
                       const char* optionNames, const char* otherName, QWidget* parent) {
    auto* frame = kept(new QGroupBox(parent), title);
    frame->setObjectName(name);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    // A running index gives the cell by division and remainder: with 5 columns, option 7 goes to
    // row 1, column 2.
    int i = 0;
    for (const Choice& choice : choices) {
        auto* option = new QRadioButton(text(choice.caption), frame);
        option->setObjectName(choice.name);
        ui::keepText(option, ui::TextRole::AccessibleName, kContext, optionNames, {nullptr, choice.caption});
        // The QString makes this a comparison of text, not of pointers. Radio buttons with the
        // same parent exclude one another, so one match is enough; a chosen name that is not in
        // the table would leave the whole group unchecked.
        option->setChecked(QString(choice.name) == chosen);
        grid->addWidget(option, i / columns, i % columns, Qt::AlignLeft);
        ++i;
    }
    // Rounds up to the first row below the options. With 5 columns, 15 spacings give 19 / 5 = 3
    // and 13 diameters give 17 / 5 = 3, so "Autre" stands in row 3 of both frames.
    const int lastRow = (i + columns - 1) / columns;
    auto* other = new QHBoxLayout;
    other->setSpacing(8);
    auto* label = kept(new QLabel(frame), QT_TRANSLATE_NOOP("CArmAutoForm", "Autre"));
    label->setObjectName(otherLabel);
    QLineEdit* edit = box(otherBox, "", 5, frame);
    label->setBuddy(edit);
    ui::keepText(edit, ui::TextRole::AccessibleName, kContext, otherName);
    other->addWidget(label);
    other->addWidget(edit);
    other->addStretch(1);
    // Spans all columns, so that the label and box do not widen the first column of options.
    grid->addLayout(other, lastRow, 0, 1, columns);
    return frame;
}

// A slab in section with its upper and lower bars, and the three covers: above the upper
// bars, under the lower bars, and from the slab's edge to the bars' ends.
void drawCovers(QPainter& p, const QRectF& area) {
    // The margins leave space around the slab for the marks. An area of 120 by 50 at the origin
    // gives a slab of 98 by 26 from (14, 12), bars at heights 18.5 and 32.28, and bar ends at x =
    // 29.68.
    const QRectF slab = area.adjusted(14, 12, -8, -12);
    p.drawRect(slab);
    const double top = slab.top() + slab.height() * 0.25, bottom = slab.bottom() - slab.height() * 0.22;
    const double end = slab.left() + slab.width() * 0.16;
    const QColor steel(200, 0, 0);
    p.save();
    p.setPen(QPen(steel, 1.6));
    // The bars start at end, short of the left edge, and run past the right edge, so only the left
    // side shows a cover to the bars' ends.
    p.drawLine(QPointF(end, top), QPointF(slab.right() + 1, top));
    p.drawLine(QPointF(end, bottom), QPointF(slab.right() + 1, bottom));
    p.setBrush(steel);
    // Cross bars as dots, 3 units inside the two long bars so that they stay out of the covers
    // being measured. In the 120 by 50 area they fall at x = 43.68, 61.68, 79.68 and 97.68.
    for (double x = end + 14; x < slab.right() - 4; x += 18) {
        p.drawEllipse(QPointF(x, top + 3), 1.8, 1.8);
        p.drawEllipse(QPointF(x, bottom - 3), 1.8, 1.8);
    }
    p.restore();
    // Dimension marks with their ticks.
    QPen dimension = p.pen();
    // The pen was copied after the restore, so it has the outline's width again and not the
    // steel's; only the colour changes.
    dimension.setColor(QColor(0, 90, 170));
    p.setPen(dimension);
    // Draws a line with a tick of 3 units to each side of both ends. The ticks must cross the
    // line, so the caller says whether it is vertical; the direction is not worked out from the
    // points.
    auto mark = [&p](QPointF a, QPointF b, bool vertical) {
        p.drawLine(a, b);
        const QPointF tick = vertical ? QPointF(3, 0) : QPointF(0, 3);
        p.drawLine(a - tick, a + tick);
        p.drawLine(b - tick, b + tick);
    };
    const double x = slab.left() + slab.width() * 0.62;
    mark(QPointF(x, slab.top()), QPointF(x, top), true);
    mark(QPointF(x, bottom), QPointF(x, slab.bottom()), true);
    const double y = slab.top() + slab.height() / 2;
    mark(QPointF(slab.left(), y), QPointF(end, y), false);
}

} // namespace

CArmAutoForm::CArmAutoForm(QWidget* parent) : QWidget(parent) {
    setObjectName("CArmAutoForm");
    ui::keepText(this, ui::TextRole::WindowTitle, kContext,
                 QT_TRANSLATE_NOOP("CArmAutoForm", "    'Sauve dans le fichier Lisp"));
    ui::trackWindow(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(buildSchemes(), 0, 0);
    layout->addWidget(buildCovers(), 0, 1);
    layout->addWidget(choiceFrame("Frame2", QT_TRANSLATE_NOOP("CArmAutoForm", "Ecartement [cm]"), kSpacings,
                                  "OptionE200", 5, "Label6", "Text7",
                                  QT_TRANSLATE_NOOP("CArmAutoForm", "Ecartement %1 cm"),
                                  QT_TRANSLATE_NOOP("CArmAutoForm", "Ecartement [cm] - Autre"), this),
                      1, 0);
    layout->addWidget(choiceFrame("Frame1", QT_TRANSLATE_NOOP("CArmAutoForm", "Diamètre"), kDiameters,
                                  "OptionD10", 5, "Label3", "Text6",
                                  QT_TRANSLATE_NOOP("CArmAutoForm", "Diamètre %1"),
                                  QT_TRANSLATE_NOOP("CArmAutoForm", "Diamètre - Autre"), this),
                      1, 1);

    auto* bottom = new QHBoxLayout;
    auto* thickness = kept(new QLabel(this), QT_TRANSLATE_NOOP("CArmAutoForm", "Ep dalle [cm]"));
    thickness->setObjectName("Label2");
    QLineEdit* slab = box("Text5", "20", 5, this);
    thickness->setBuddy(slab);
    QLineEdit* scheme = box("Text1", "01_01", 7, this);
    ui::keepText(scheme, ui::TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CArmAutoForm", "Schéma de pose"));
    auto* apply =
        kept(new QPushButton(this), QT_TRANSLATE_NOOP("CArmAutoForm", "Appliquer")); // no action of its own
    apply->setObjectName("Command7");
    auto* leave = kept(new QPushButton(this), QT_TRANSLATE_NOOP("CArmAutoForm", "Sortir"));
    leave->setObjectName("Command6");
    for (QPushButton* b : {apply, leave})
        b->setAutoDefault(false);
    connect(leave, &QPushButton::clicked, this, [] { ui::ProgramEnd::request(0); });
    // Enter presses the focused button or else "Appliquer"; Escape, "Sortir".
    ui::takeEnterAndEscape(this, apply, leave);
    ui::arrangeKeyboardWhenShown(this);
    bottom->addWidget(thickness);
    bottom->addWidget(slab);
    bottom->addStretch(1);
    bottom->addWidget(scheme);
    bottom->addWidget(apply);
    bottom->addWidget(leave);
    layout->addLayout(bottom, 2, 0, 1, 2);

    // The scheme buttons put their code into the scheme box, the one that shows the code
    // when the dialog opens.
    for (const Scheme& s : kSchemes)
        connect(findChild<QPushButton*>(s.button), &QPushButton::clicked, scheme,
                [scheme, code = QString(s.code)] { scheme->setText(code); });
    fixClientArea(this, QSize(8295, 4335));
}

// Stacks a row of picture-and-button columns over a row with the mirror box and the layers. The
// buttons get no action here; the constructor connects them once the scheme box exists.
QWidget* CArmAutoForm::buildSchemes() {
    auto* frame = kept(new QGroupBox(this), QT_TRANSLATE_NOOP("CArmAutoForm", "Schéma de pose"));
    frame->setObjectName("Frame4");
    auto* layout = new QVBoxLayout(frame);
    auto* schemes = new QHBoxLayout;
    for (const Scheme& s : kSchemes) {
        auto* column = new QVBoxLayout;
        auto* picture = new QFrame(frame);
        picture->setObjectName(s.picture);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setFixedSize(40, 40);
        // Without the automatic fill the Base role set next would not show, because a child widget
        // otherwise lets its parent's background through.
        picture->setAutoFillBackground(true);
        picture->setBackgroundRole(QPalette::Base);
        auto* button = new QPushButton(s.code, frame);
        button->setObjectName(s.button);
        button->setAutoDefault(false);
        // As narrow as the code allows, so that the five stand in a row.
        button->setFixedWidth(
            std::max(picture->width(), button->fontMetrics().horizontalAdvance(s.code) + 20));
        ui::keepText(button, ui::TextRole::AccessibleName, kContext,
                     QT_TRANSLATE_NOOP("CArmAutoForm", "Schéma de pose %1"), {nullptr, s.code});
        column->addWidget(picture, 0, Qt::AlignHCenter);
        column->addWidget(button);
        schemes->addLayout(column);
    }
    layout->addLayout(schemes);

    auto* row = new QHBoxLayout;
    auto* mirror = kept(new QCheckBox(frame), QT_TRANSLATE_NOOP("CArmAutoForm", "Miroir"));
    mirror->setObjectName("Check1");
    auto* label = kept(new QLabel(frame), QT_TRANSLATE_NOOP("CArmAutoForm", "Nappe"));
    label->setObjectName("Label4");
    row->addWidget(mirror);
    row->addSpacing(16);
    row->addWidget(label);
    for (const Choice& layer : kLayers) {
        // All four have the frame as parent, so they form one exclusive group, apart from the
        // spacings and diameters in their own frames.
        auto* option = new QRadioButton(layer.caption, frame);
        option->setObjectName(layer.name);
        option->setChecked(QString(layer.name) == "OptionN1");
        row->addWidget(option);
    }
    row->addStretch(1);
    layout->addLayout(row);
    return frame;
}

QWidget* CArmAutoForm::buildCovers() {
    auto* frame = kept(new QGroupBox(this), QT_TRANSLATE_NOOP("CArmAutoForm", "Enrobage [cm]"));
    frame->setObjectName("Frame5");
    auto* grid = new QGridLayout(frame);
    struct Cover {
        const char* label;
        const char* caption;
        const char* box;
        const char* initial;
    };
    // clang-format off
    static constexpr Cover kCovers[] = {
        {"Label8",  QT_TRANSLATE_NOOP("CArmAutoForm", "Enrobage sup"),              "Text2", "3.0"},
        {"Label9",  QT_TRANSLATE_NOOP("CArmAutoForm", "Enrobage inf"),              "Text3", "2.5"},
        {"Label10", QT_TRANSLATE_NOOP("CArmAutoForm", "Enrobage tranche de dalle"), "Text4", "2.5"},
    };
    // clang-format on
    int row = 0;
    // After the three covers row is 3, which the sketch and the row stretch below rely on.
    for (const Cover& c : kCovers) {
        auto* label = kept(new QLabel(frame), c.caption);
        label->setObjectName(c.label);
        QLineEdit* edit = box(c.box, c.initial, 5, frame);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    auto* sketch = new Sketch("Picture6", QSize(120, 50), drawCovers, frame);
    ui::keepText(sketch, ui::TextRole::AccessibleName, kContext,
                 QT_TRANSLATE_NOOP("CArmAutoForm", "Enrobages de la dalle"));
    grid->addWidget(sketch, row, 0, 1, 2);
    // Spare height goes to the sketch's row, so the three boxes stay close together.
    grid->setRowStretch(row, 1);
    return frame;
}

} // namespace zarvel::dialogs
