/*
 * Shows a single About window, built on first demand and brought to the front on later ones. The
 * constructor gathers the legends and the marked texts, builds the labels and the two buttons from
 * them, and only then fixes the size and the position, which depend on the contents. Marked texts
 * go through keepText, and changeEvent has them translated again when the language changes.
 */
#include "dialogs/about_form.h"

#include "core/platform/platform.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zarvel::dialogs {
namespace {

// A QPointer becomes null by itself when the window is destroyed, so showAbout then builds a new
// one instead of using a dead pointer.
QPointer<CAboutForm> gInstance;

// The program's emblem: a section of a reinforced beam.
class Emblem : public QWidget {
  public:
    explicit Emblem(QWidget* parent) : QWidget(parent) {
        // The drawing below counts in these 64 pixels, with fixed insets: another size would need
        // other insets.
        setFixedSize(64, 64);
        setAccessibleName("Zarvel");
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Leaves a concrete outline 52 wide and 56 high, starting at (6, 4).
        const QRectF r = QRectF(rect()).adjusted(6, 4, -6, -4);
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(QColor(205, 205, 200));
        p.drawRect(r);
        p.setPen(QPen(QColor(40, 70, 120), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 3, 3);
        p.setBrush(QColor(40, 70, 120));
        p.setPen(Qt::NoPen);
        // Each bar sits 9 in from its corner, the first at (15, 13). With a radius of 3 its left
        // edge is at 12, just where the stirrup's line, 2 wide and centred on 11, ends.
        for (const QPointF& c : {r.topLeft() + QPointF(9, 9), r.topRight() + QPointF(-9, 9),
                                 r.bottomLeft() + QPointF(9, -9), r.bottomRight() + QPointF(-9, -9)})
            p.drawEllipse(c, 3, 3);
    }
};

} // namespace

// Null while no window exists; unlike showAbout, it creates none.
CAboutForm* CAboutForm::current() {
    return gInstance;
}

CAboutForm* CAboutForm::showAbout() {
    if (!gInstance) {
        // Made without a parent, so no other widget owns it or deletes it with itself.
        gInstance = new CAboutForm;
        gInstance->show();
    }
    gInstance->raise();
    gInstance->activateWindow();
    return gInstance;
}

void CAboutForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui::retranslateKept(this);
}

// The Qt::Window flag makes it a window of its own even when a parent is given.
CAboutForm::CAboutForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("CAboutForm");
    ui::keepText(this, ui::TextRole::WindowTitle, "CAboutForm", QT_TRANSLATE_NOOP("CAboutForm", "About"));
    ui::trackWindow(this);
    ui::Context& ctx = ui::context();

    // The load asks for the system-information button's legend first, then the labels'.
    // (Where the legend file cannot give a legend, the design text stands in its place.)
    const QString infoCaption =
        ctx.legendOr(698, ui::translatedText("CAboutForm", QT_TRANSLATE_NOOP("CAboutForm", "Info système")));
    // Label texts by index: the title, the credits and the version lines (a braced list
    // is evaluated in order, so the legends are asked for from top to bottom).
    const QString acad = QString::fromStdString(ctx.store.env.acadVersion);
    // A label's own text (marked, kept) or a legend's.
    struct Text {
        // The index names the label and picks its styling below; it is not a position, so gaps
        // such as 2 to 4 do no harm. A null source means that legend holds the text.
        int index;
        const char* source;
        QString legend;
    };
    const Text texts[] = {
        {0, QT_TRANSLATE_NOOP("CAboutForm", "Variables"), {}},
        {1, QT_TRANSLATE_NOOP("CAboutForm", "Éditeur des variables utilisateur de Zarvel"), {}},
        {2, QT_TRANSLATE_NOOP("CAboutForm", "Dessin du béton armé pour AutoCAD"), {}},
        {4, nullptr,
         ctx.legendOr(700, ui::translatedText("CAboutForm",
                                              QT_TRANSLATE_NOOP("CAboutForm", "Ce produit a été développé par")))},
        {5, QT_TRANSLATE_NOOP("CAboutForm", "l'équipe de développement de Zarvel"), {}},
        {8, nullptr, ctx.legendOr(702, QStringLiteral("Zarvel  version")) + " " + "202x"},
        {9, nullptr,
         ctx.legendOr(703, QStringLiteral("Autocad version")) + " " + (acad.isEmpty() ? QStringLiteral("202x") : acad)},
    };
    auto* layout = new QHBoxLayout(this);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(new Emblem(this));
    pictures->addStretch(1);
    layout->addLayout(pictures);
    auto* column = new QVBoxLayout;
    for (const auto& [index, source, legend] : texts) {
        auto* label = new QLabel(this);
        // Index 4 gives "txt_about_4", though it is the fourth label in the column.
        label->setObjectName(QStringLiteral("txt_about_%1").arg(index));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (source) {
            // Only the source text is handed over, not a translation, so that the label can follow
            // a change of language.
            ui::keepText(label, ui::TextRole::Text, "CAboutForm", source);
        } else {
            label->setText(legend);
            ui::markLegendCaption(label);
        }
        if (index == 0) {
            QFont font = label->font();
            font.setBold(true);
            // Relative to the label's own font: 10 points become 14. It has to precede the
            // sizeHint at the end, which counts the larger title.
            font.setPointSizeF(font.pointSizeF() * 1.4);
            label->setFont(font);
        }
        column->addWidget(label);
        if (index == 2 || index == 5)
            column->addSpacing(8);
    }
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* info = new QPushButton(infoCaption, this);
    info->setObjectName("Command1");
    ui::markLegendCaption(info);
    const QString program = ui::Shell::systemInfoProgram();
    // With no program found the button is disabled, so a click cannot start an empty name. The
    // lambda holds its own copy of the name, as it outlives the constructor.
    info->setEnabled(!program.isEmpty());
    connect(info, &QPushButton::clicked, this, [program] { ui::Shell::startProgram(program, {}); });
    auto* ok = new QPushButton(this);
    ui::keepText(ok, ui::TextRole::Text, "CAboutForm", QT_TRANSLATE_NOOP("CAboutForm", "OK"));
    ok->setObjectName("CmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // Enter and Escape close the dialog, as in any message of the system.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, this), &QShortcut::activated, ok, &QPushButton::click);
    buttons->addStretch(1);
    buttons->addWidget(info);
    buttons->addWidget(ok);
    column->addLayout(buttons);
    layout->addLayout(column, 1);
    // Taken once every widget is in the layout. The larger of each dimension wins: a hint of 400
    // by 150 against a minimum of 382 by 200 gives 400 by 200, so long translations are not cut.
    setFixedSize(sizeHint().expandedTo(QSize(ui::twips(5730), ui::twips(3000))));
    // Centring needs the final size, so it follows setFixedSize.
    ui::centreOnScreen(this);
    ui::showFocusFromTheStart(this);
}

} // namespace zarvel::dialogs
