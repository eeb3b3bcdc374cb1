#include "dialogs/choix_form.h"

#include "core/platform/platform.h"
#include "ui/context.h"
#include "ui/form_widgets.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace zarvel::dialogs {
namespace {

using ui::twips;

constexpr const char* kContext = "CChoixForm";

// The logo across the top of the chooser, drawn so that it stays sharp at any scale.
class Logo : public QWidget {
  public:
    explicit Logo(QWidget* parent) : QWidget(parent) {
        setObjectName("Image1");
        setAccessibleName("Zarvel");
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(40, 70, 120));
        sky.setColorAt(1, QColor(90, 120, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRoundedRect(r, 4, 4);
        // A reinforcing bar with its stirrups under the name.
        p.setPen(QPen(QColor(230, 160, 60), 2));
        const double y = r.bottom() - r.height() * 0.22;
        p.drawLine(QPointF(r.left() + 12, y), QPointF(r.right() - 12, y));
        for (double x = r.left() + 20; x < r.right() - 12; x += 18)
            p.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(static_cast<int>(r.height() * 0.45));
        font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.3), Qt::AlignCenter, "ZARVEL");
    }
};

// The window's caption legend, then the buttons' legends, in the order the load asks
// for them (with a missing legend file, the order of its questions).
constexpr int kCaptionLegend = 453;
// clang-format off
constexpr LegendBinding kButtonLegends[] = {
    {"CmdChoixGeneral",  715},
    {"CmdChoixArm",      453},
    {"CmdChoixPrefa",   1934},
    {"CmdChoixTreil",    688},
    {"CmdChoixRipa",     714},
    {"CmdChoixMetal",    711},
    {"CmdChoixMaps",     804},
    {"CmdChoixAbout",    713},
    {"CmdChoixQuitter",  712},
};
// clang-format on

struct ButtonPlace {
    const char* name;
    const char* designCaption;    // shown where no legend is applied
    int left, top, width, height; // twips
    FormId form;
};

// The buttons on the window, in reading order (the keyboard's order too). The module
// editors fill the first three rows; the mesh-panel editor ends the first one. The two
// layout dialogs have the row under them, about and quit the last row at the right.
constexpr int kW = 975, kH = 375, kWide = 2055;
// clang-format off
constexpr ButtonPlace kVisible[] = {
    {"CmdChoixGeneral", QT_TRANSLATE_NOOP("CChoixForm", "Général"),                 120, 1200,    kW,  kH, FormId::General},
    {"CmdChoixArm",     QT_TRANSLATE_NOOP("CChoixForm", "Armature"),               1200, 1200,    kW,  kH, FormId::Armature},
    {"CmdChoixMetal",   QT_TRANSLATE_NOOP("CChoixForm", "Métal"),                  2280, 1200,    kW,  kH, FormId::Metal},
    {"CmdChoixMaps",    QT_TRANSLATE_NOOP("CChoixForm", "Maps"),                   3360, 1200,    kW,  kH, FormId::Maps},
    {"CmdChoixPrefa",   QT_TRANSLATE_NOOP("CChoixForm", "Armature préfabriquées"), 1200, 1680, kWide, 495, FormId::Prefa},
    {"CmdChoixRipa",    QT_TRANSLATE_NOOP("CChoixForm", "Fi-Ripa"),                 120, 2280,    kW,  kH, FormId::Ripa},
    {"CmdChoixTreil",   QT_TRANSLATE_NOOP("CChoixForm", "Treillis"),               1200, 2280, kWide,  kH, FormId::Treillis},
    {"Command1",        QT_TRANSLATE_NOOP("CChoixForm", "Liste de fers"),           120, 2760, kWide,  kH, FormId::ListeFers},
    {"CmdChoixArmAuto", QT_TRANSLATE_NOOP("CChoixForm", "Armature automatique"),   2280, 2760, kWide,  kH, FormId::ArmAuto},
    {"CmdChoixAbout",   QT_TRANSLATE_NOOP("CChoixForm", "A propos"),               2280, 3240,    kW,  kH, FormId::About},
    {"CmdChoixQuitter", QT_TRANSLATE_NOOP("CChoixForm", "Quitter"),                3360, 3240,    kW,  kH, FormId::Chooser},
};
// clang-format on
constexpr int kClientWidth = 4425, kClientHeight = 3735;

} // namespace

QString notAvailableText() {
    return ui::translatedText(
        "CChoixForm",
        QT_TRANSLATE_NOOP("CChoixForm",
                          "Ce module n'est pas encore disponible dans cette version du programme."));
}

CChoixForm::CChoixForm(QWidget* parent) : QWidget(parent) {
    setObjectName("CChoixForm");
    ui::trackWindow(this);
    ui::Context& ctx = ui::context();

    // The legends first: the buttons are sized to hold them.
    // Where the legend file cannot give a legend, its control keeps its design caption.
    if (const std::optional<QString> title = ctx.givenLegend(kCaptionLegend)) {
        setWindowTitle(*title);
        ui::markLegendCaption(this);
    } else {
        ui::keepText(this, ui::TextRole::WindowTitle, kContext, QT_TRANSLATE_NOOP("CChoixForm", "Zarvel"));
    }
    QHash<QString, QString> captions;
    for (const LegendBinding& binding : kButtonLegends)
        if (const std::optional<QString> caption = ctx.givenLegend(binding.legend))
            captions.insert(QString::fromUtf8(binding.control.data(), binding.control.size()), *caption);

    std::vector<QPushButton*> buttons;
    for (const ButtonPlace& place : kVisible) {
        auto* button = new QPushButton(this);
        button->setObjectName(place.name);
        if (captions.contains(place.name)) { // "Liste de fers" and "Armature automatique" have none
            button->setText(captions.value(place.name));
            ui::markLegendCaption(button);
        } else {
            ui::keepText(button, ui::TextRole::Text, kContext, place.designCaption);
        }
        button->setAutoDefault(false);
        buttons.push_back(button);
    }

    // The window keeps its proportions; it grows as a whole when a caption would not fit.
    double scale = 1.0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int needed = buttons[i]->fontMetrics().horizontalAdvance(buttons[i]->text()) + 16;
        scale = std::max(scale, needed / static_cast<double>(twips(kVisible[i].width)));
    }
    auto px = [scale](int t) { return static_cast<int>(twips(t) * scale + 0.5); };
    setFixedSize(px(kClientWidth), px(kClientHeight));

    auto* logo = new Logo(this);
    logo->setGeometry(px(120), px(120), px(4155), px(915));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonPlace& place = kVisible[i];
        buttons[i]->setGeometry(px(place.left), px(place.top), px(place.width), px(place.height));
        if (place.form == FormId::Chooser) {
            quit_ = buttons[i];
            connect(buttons[i], &QPushButton::clicked, this, [] { ui::ProgramEnd::request(0); });
        } else if (place.form == FormId::About) {
            connect(buttons[i], &QPushButton::clicked, this, [] { ui::context().open(FormId::About); });
        } else {
            connect(buttons[i], &QPushButton::clicked, this, [this, form = place.form] { choose(form); });
        }
    }

    // Beyond the client area: never seen, but in the focus order and working from the
    // keyboard (the mesh-panel editor and the two layout dialogs are on the window).
    int offTop = 0;
    auto offButton = [&](const char* name, const char* caption, QWidget* parent = nullptr) {
        auto* button = new QPushButton(parent ? parent : this);
        button->setObjectName(name);
        ui::keepText(button, ui::TextRole::Text, kContext, caption);
        button->setAutoDefault(false);
        if (!parent) {
            button->setGeometry(width() + 40, offTop, px(kW), px(kH));
            offTop += px(kH);
        }
        return button;
    };
    // The formwork dialog is a layout without a module behind it: its button keeps its
    // action but stays inactive.
    auto* formwork = offButton("CmdChoixCof", QT_TRANSLATE_NOOP("CChoixForm", "Coffrage"));
    connect(formwork, &QPushButton::clicked, this, [this] { choose(FormId::Coffrage); });
    formwork->setEnabled(false);
    auto* mac = offButton("CommandMAC", QT_TRANSLATE_NOOP("CChoixForm", "MAC"));
    connect(mac, &QPushButton::clicked, this,
            [] { ui::MessageBox::information(QStringLiteral("Zarvel"), AdapterAddressText()); });
    auto* formworkTools = new QGroupBox(this);
    formworkTools->setObjectName("Frame1");
    ui::keepText(formworkTools, ui::TextRole::Text, kContext, QT_TRANSLATE_NOOP("CChoixForm", "Coffrage"));
    formworkTools->setGeometry(width() + 40, offTop, px(kW) * 2, px(kH) * 6);
    int placeholderTop = px(kH) / 2;
    for (const auto& [name, caption] :
         {std::pair{"CmdChoixNiveaux", QT_TRANSLATE_NOOP("CChoixForm", "Niveaux")},
          std::pair{"CmdChoixOmbre", QT_TRANSLATE_NOOP("CChoixForm", "Ombrage")},
          std::pair{"CmdChoixAxe", QT_TRANSLATE_NOOP("CChoixForm", "Axe")},
          std::pair{"CmdChoixMarque", QT_TRANSLATE_NOOP("CChoixForm", "Marquage de coupes")},
          std::pair{"CmdChoixCoupeParam", QT_TRANSLATE_NOOP("CChoixForm", "Coupes paramètes")}}) {
        // Placeholders of formwork tools that lead to no window of this program.
        auto* button = offButton(name, caption, formworkTools);
        button->setGeometry(8, placeholderTop, px(kW) * 2 - 16, px(kH));
        button->setEnabled(false);
        placeholderTop += px(kH);
    }
    ui::centreOnScreen(this);
    ui::showFocusFromTheStart(this);
    // Enter presses the focused button; Escape presses "Quitter".
    ui::takeEnterAndEscape(this, nullptr, quit_);
}

void CChoixForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui::retranslateKept(this);
}

void CChoixForm::choose(FormId form) {
    if (!ui::context().canOpen(form)) {
        ui::MessageBox::information(windowTitle(), notAvailableText());
        return;
    }
    close();
    ui::context().open(form);
}

QString CChoixForm::AdapterAddressText() {
    const auto address = platform::adapterAddress();
    QStringList pairs;
    for (std::uint8_t byte : address)
        pairs << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return pairs.join(' ');
}

} // namespace zarvel::dialogs
