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
#include <QElapsedTimer>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

using zarvel::ui::MessageBox;
using zarvel::ui::ProgramEnd;

// Lets what a click started finish: on a real window system (the Windows program under
// Wine) a window's showing and hiding come back as events a moment later, so events are
// handled until the set of visible windows has stayed the same for a while.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && !w->isHidden() && !w->objectName().isEmpty())
            names << w->objectName();
    names.sort();
    return names;
}

void settle() {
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
    } while (clock.elapsed() - sameSince < 150 && clock.elapsed() < 3000);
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
