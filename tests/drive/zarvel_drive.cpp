// Drives the program as a user would, with no test framework, so that the same steps run
// on every system the program is built for (the Windows build under Wine included):
// starts it as main does with a keyword, then clicks the named buttons of the named
// windows one after the other. After the start and after each click it prints the
// windows that are open and the message boxes that were shown; message boxes take their
// first button, a program that would be started is only named.
//
//   zarvel-drive KEYWORD [WINDOW/BUTTON]...      e.g. zarvel-drive VTreil CTreillisForm/CmdOK
//
// Exit status: that of the program when a click ended it, 0 when all steps ran and the
// program still runs, 3 when a window or button of a step is missing.
#include "app/startup.h"
#include "ui/platform.h"
#include "ui/program_style.h"
#include "ui/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using zarvel::ui::MessageBox;
using zarvel::ui::ProgramEnd;

// Lets what a click started finish: on a real window system (the Windows program under
// Wine) a window's showing and hiding come back as events a moment later, so events are
// handled until the set of visible windows has stayed the same for a while (long enough
// for a Wine slowed down by a busy machine: a chooser once still counted as shown beside
// the window it had opened).
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && !w->isHidden() && !w->objectName().isEmpty())
            names << w->objectName();
    names.sort();
    return names;
}

void settle(int stableMs = 0) {
    // Offscreen, a window shows and hides at once; the 150 ms are for its painting.
    if (stableMs == 0)
        stableMs = QGuiApplication::platformName() == QLatin1String("windows") ? 400 : 150;
    QElapsedTimer clock;
    clock.start();
    QStringList seen;
    qint64 sameSince = 0;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList now = visibleWindows();
        if (now != seen) {
            seen = now;
            sameSince = clock.elapsed();
        }
    } while (clock.elapsed() - sameSince < stableMs && clock.elapsed() < 5000);
}

QWidget* openWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && !w->isHidden())
            return w;
    }
    return nullptr;
}

void report(const QString& step) {
    const QStringList names = visibleWindows();
    std::printf("%s: windows [%s]\n", qPrintable(step), qPrintable(names.join(' ')));
    for (const MessageBox::Shown& box : MessageBox::shown())
        std::printf("%s: message \"%s\": %s\n", qPrintable(step), box.title.toUtf8().constData(),
                    box.text.toUtf8().constData());
    MessageBox::clearShown();
    for (const auto& started : zarvel::ui::Shell::started())
        std::printf("%s: would start %s\n", qPrintable(step), started.program.toUtf8().constData());
    std::fflush(stdout);
}

// The controls a user reads or operates (not the line pieces of a preview drawing).
bool operableOrCaption(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
}

// The active window checked on every page as it shows at this screen's DPI: each caption's
// text fits its label, no two controls overlap, the window fits the screen; a picture of each
// page is saved as PREFIX-<page>.png. Prints "geometry" lines, "geometry fault" for each fault.
void checkGeometry(const QString& prefix) {
    QWidget* form = QApplication::activeWindow();
    if (!form)
        form = QApplication::topLevelWidgets().value(0);
    if (!form) {
        std::printf("geometry fault: no window\n");
        return;
    }
    const QScreen* screen = form->screen();
    const qreal ratio = form->devicePixelRatioF();
    const QSize device = form->frameGeometry().size() * ratio;
    const QSize screenSize = screen->geometry().size() * screen->devicePixelRatio();
    std::printf("geometry %s: %d dpi, ratio %.2f, window %dx%d on a %dx%d screen\n",
                qPrintable(form->objectName()),
                qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()), ratio, device.width(),
                device.height(), screenSize.width(), screenSize.height());
    if (device.width() > screenSize.width() || device.height() > screenSize.height())
        std::printf("geometry fault: the window is larger than the screen\n");
    auto* tabs = form->findChild<QTabWidget*>("SSTab1");
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        settle(150); // a page shown: no window comes or goes
        std::vector<QWidget*> shown;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible() && operableOrCaption(w))
                shown.push_back(w);
        for (QWidget* w : shown) {
            if (auto* label = qobject_cast<QLabel*>(w);
                label && !label->wordWrap() && label->textFormat() != Qt::RichText) {
                const int needed = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
                const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
                if (needed > room)
                    std::printf("geometry fault: page %d: %s \"%s\" needs %d px, has %d\n", page,
                                qPrintable(label->objectName()), label->text().toUtf8().constData(), needed,
                                room);
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QRect a(shown[i]->mapTo(form, QPoint(0, 0)), shown[i]->size());
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                    continue; // a combo box's own entry box
                const QRect b(shown[j]->mapTo(form, QPoint(0, 0)), shown[j]->size());
                if (a.intersects(b))
                    std::printf("geometry fault: page %d: %s and %s overlap\n", page,
                                qPrintable(shown[i]->objectName()), qPrintable(shown[j]->objectName()));
            }
        }
        // The picture is what the screen shows: a widget's own grab() at a device pixel ratio
        // such as 1.5 (144 dpi) draws its text and frame lines broken, where the window on the
        // screen has them whole.
        QCoreApplication::processEvents();
        QPixmap shot = form->screen()->grabWindow(form->winId());
        if (shot.isNull())
            shot = form->grab();
        shot.save(QStringLiteral("%1-%2.png").arg(prefix).arg(page));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("zarvel-vars");
    QApplication::setQuitOnLastWindowClosed(false);
    zarvel::ui::applyPlatformStyle();
    zarvel::ui::installProgramStyle();
    MessageBox::installTestHook(true);
    zarvel::ui::Shell::installTestHook(true);
    // Where it runs, for the scripts that check it: the platform plug-in and the style.
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    const QStyle* style = QApplication::style();
    std::printf("style %s\n",
                style->name().isEmpty() ? style->metaObject()->className() : qPrintable(style->name()));

    QStringList steps = QApplication::arguments();
    steps.removeFirst();
    const QString keyword = steps.isEmpty() ? QString() : steps.takeFirst();
    zarvel::app::registerWindows();
    zarvel::app::Main(keyword);
    settle();
    report("start " + keyword);
    for (const QString& step : std::as_const(steps)) {
        if (ProgramEnd::requested())
            break;
        if (step == QLatin1String("focus")) { // each page's controls in the Tab key's order
            QWidget* form = QApplication::activeWindow();
            auto* tabs = form ? form->findChild<QTabWidget*>("SSTab1") : nullptr;
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                QWidget* w = page;
                for (int n = 0; n < 400 && (w = w->nextInFocusChain()) != page; ++n)
                    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->isHidden() &&
                        w->isEnabled())
                        std::printf("focus %d %s %s\n", i, w->metaObject()->className(),
                                    qPrintable(w->objectName()));
            }
            continue;
        }
        if (step.startsWith(QLatin1String("geometry="))) {
            checkGeometry(step.section('=', 1));
            continue;
        }
        const QString windowName = step.section('/', 0, 0);
        const QString buttonName = step.section('/', 1);
        QWidget* window = openWindow(windowName);
        auto* button = window ? window->findChild<QAbstractButton*>(buttonName) : nullptr;
        if (!button) {
            std::printf("%s: no %s\n", qPrintable(step), window ? "such button" : "such window");
            return 3;
        }
        button->click();
        settle();
        report(step);
    }
    if (ProgramEnd::requested()) {
        std::printf("ended with status %d\n", ProgramEnd::status());
        return ProgramEnd::status();
    }
    return 0;
}
