/*
 * Holds the state the program's windows share and the helpers that open, place and end them.
 * Context hands out legends while recording the numbers asked for, and passes its questions object
 * along so that a faulty legend file can be reported from within a lookup. The order of reading
 * matters: readZarvelIni fills store.env, readOfficeStandard uses it to fill store.office or keep
 * a fault, and sayOfficeStandardFault then shows that fault. Windows passed to trackWindow carry a
 * property by which the last one closing is recognised, and the application's event loop is then
 * ended.
 */
#include "ui/context.h"

#include "core/office_standard.h"
#include "core/platform/platform.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace zarvel::ui {

bool MessageBoxQuestions::askYesNo(const std::string& title, const std::string& text) {
    if (ProgramEnd::requested())
        return false; // the user already chose to stop
    // The core's legend questions come as causes (legendFault), said in the user's language
    // there; a question asked as text (the add-on's own) is shown as asked, never taken as a
    // source to translate.
    return MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::YesNo,
                            QString::fromStdString(title),
                            QString::fromStdString(text)) == MessageBox::Answer::Yes;
}

// Returns true only when the user answers Yes to stopping the program; a fault already said for
// this window counts as No.
bool MessageBoxQuestions::legendFault(LegendFault fault, const std::string& path, int, int size) {
    if (ProgramEnd::requested())
        return false;
    // At start-up the file is loaded before the first window opens: that is the first
    // window's fault. Later (another language) and for a missing line, the fault is the
    // window's that asks. Once each.
    const int window = window_ == 0 ? 1 : window_;
    // Example: a fault at start-up has window_ 0 and is said for window 1. Opening the first
    // window makes window_ 1, so it stays silent; the next opening makes it 2, and the fault is
    // said again.
    if (saidFor_ == window)
        return false;
    // Noted before the box is shown, so another fault of the same window stays silent, whatever
    // the answer.
    saidFor_ = window;
    const QString file = QString::fromStdString(path);
    QString what;
    switch (fault) {
    case LegendFault::Missing:
        what = translatedText("zarvel::ui",
                              QT_TRANSLATE_NOOP("zarvel::ui", "%1 est introuvable : cette fenêtre "
                                                              "montre ses libellés de conception.\n\n"
                                                              "Arrêter le programme ?"))
                   .arg(file);
        break;
    case LegendFault::Unreadable:
        what = translatedText("zarvel::ui",
                              QT_TRANSLATE_NOOP("zarvel::ui", "%1 ne peut pas être lu : cette "
                                                              "fenêtre montre ses libellés de conception.\n\n"
                                                              "Arrêter le programme ?"))
                   .arg(file);
        break;
    case LegendFault::Short:
        // One line is said as one (the sentence agrees with its number in every language).
        what = size == 1 ? translatedText("zarvel::ui",
                                          QT_TRANSLATE_NOOP("zarvel::ui",
                                                            "%1 n'a qu'une ligne : les libellés de cette "
                                                            "fenêtre sont ceux de sa conception.\n\n"
                                                            "Arrêter le programme ?"))
                               .arg(file)
                         : translatedText("zarvel::ui",
                                          QT_TRANSLATE_NOOP("zarvel::ui",
                                                            "%1 n'a que %2 lignes : les libellés de cette "
                                                            "fenêtre qui viennent après sont ceux de sa "
                                                            "conception.\n\nArrêter le programme ?"))
                               .arg(file)
                               .arg(size);
        break;
    }
    return MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::YesNo, QStringLiteral("Zarvel"),
                            what) == MessageBox::Answer::Yes;
}

void MessageBoxQuestions::endProgram() {
    ProgramEnd::request(1);
}

// Created at first use and kept for the whole run. reset() assigns fresh values to its members
// instead of replacing the object, so references to it stay valid.
Context& Context::instance() {
    static Context context;
    return context;
}

// Asking for 790 twice leaves one entry in legendsUsed_ but two in legendRequests_. Both are noted
// even when the file cannot give the legend.
QString Context::legend(int n) {
    legendsUsed_.insert(n);
    legendRequests_.push_back(n);
    return QString::fromStdString(legends.GetLegends(n, questions));
}

// The lookup comes before the test, so that the number is recorded and a fault can be asked about
// even when nothing is returned.
std::optional<QString> Context::givenLegend(int n) {
    QString text = legend(n);
    if (!legends.gives(n))
        return std::nullopt;
    return text;
}

QString Context::numberMessage() {
    return legendOr(790, translatedText("zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui",
                                                                        "Veuillez entrer une valeur numérique.")));
}

QString Context::numberMessageTitle() {
    return legendOr(791, translatedText("zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "Valeur incorrecte")));
}

// The result is a single char, so only a one-character ASCII separator is taken over: "," gives
// ',', while the Arabic separator U+066B falls back to '.'.
char Context::decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return '.';
}

void Context::readZarvelIni() {
    store.env = ReadZarvelIni(platform::WindowsFolder());
}

// Needs store.env, so readZarvelIni must have run where zarvel.ini is to count. It can be called
// again: saving an editor does so to pick up a standard changed meanwhile.
void Context::readOfficeStandard() {
    auto read =
        std::make_shared<OfficeStandard>(zarvel::readOfficeStandard(store.env, editors, decimalSeparator()));
    // Dropped first, so that a file that has gone or become unusable leaves no earlier standard in
    // force.
    store.office.reset();
    if (!read->fault.empty())
        officeFault_ = std::move(read);
    else if (read->present)
        store.office = std::move(read);
}

// The flag is set before the box opens and lasts until reset(), so a later read that fails again
// is not announced a second time.
void Context::sayOfficeStandardFault() {
    if (officeFaultSaid_ || !officeFault_)
        return;
    officeFaultSaid_ = true;
    const std::string text = describe(officeFault_->fault, officeFault_->path, currentTranslator());
    MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, QStringLiteral("Zarvel"),
                     QString::fromStdString(text));
}

// The editors, module files, opener and legendsUsed_ are left as they are; forgetLegendsUsed
// clears the last of these.
void Context::reset() {
    questions.reset();
    officeFault_.reset();
    officeFaultSaid_ = false;
    store = VariableStore{};
    legends = LegendTable{};
    legendRequests_.clear();
}

namespace {

// Only visible windows marked by trackWindow keep the program running; dialogs without the mark do
// not count. The exit status is the one requested, or 0 when the windows were simply closed.
void endWhenNoWindowLeft() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("zarvelWindow").toBool() && !w->isHidden())
            return;
    QCoreApplication::exit(ProgramEnd::requested() ? ProgramEnd::status() : 0);
}

} // namespace

// The window must be made with new, as closing it deletes it; a pointer kept beyond that needs a
// guard such as QPointer.
void trackWindow(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setProperty("zarvelWindow", true);
    // The check waits for the event loop instead of running inside the window's destructor, so a
    // window opened in the same step, as the chooser is after an editor closes, is already there
    // to be counted.
    QObject::connect(w, &QObject::destroyed, qApp, [] { QTimer::singleShot(0, qApp, endWhenNoWindowLeft); });
}

// Call it once the size is final. On a second screen starting at x 1920 and 1920 wide, a window
// 800 wide goes to 1920 + 560 = 2480.
void centreOnScreen(QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = w->frameGeometry().size();
    w->move(area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2);
}

namespace {

// Showing a window clears its keyboard-focus state: it is put back as the window shows.
class FocusShownFilter : public QObject {
  public:
    // Being a child of the window, the filter is deleted with it.
    explicit FocusShownFilter(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        // The event is not consumed: the window still handles its own showing.
        return false;
    }
};

} // namespace

void showFocusFromTheStart(QWidget* window) {
    // The property keeps repeated calls from adding a second filter.
    if (!window->property("zarvelFocusShown").toBool()) {
        window->setProperty("zarvelFocusShown", true);
        new FocusShownFilter(window);
    }
    // Also set at once, for a window already shown, which may get no further show event.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace zarvel::ui
