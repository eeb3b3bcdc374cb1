#include "ui/context.h"

#include "core/platform/platform.h"
#include "ui/services.h"
#include "ui/translations.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace zarvel::ui {

bool MessageBoxQuestions::askYesNo(const std::string& title, const std::string& text) {
    if (ProgramEnd::requested())
        return false; // the user already chose to stop
    // The core asks in French: each line is put in the user's language here (a line that
    // names the legend file keeps the path and translates what follows it).
    const QString suffix = QString::fromUtf8(" non trouvé,");
    QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        if (line.endsWith(suffix))
            line = line.chopped(suffix.size()) + translated(" non trouvé,");
        else
            line = translated(line.toStdString());
    }
    return MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::YesNo,
                            QString::fromStdString(title),
                            lines.join(QStringLiteral("\r\n"))) == MessageBox::Answer::Yes;
}

void MessageBoxQuestions::endProgram() {
    ProgramEnd::request(1);
}

Context& Context::instance() {
    static Context context;
    return context;
}

QString Context::legend(int n) {
    legendsUsed_.insert(n);
    legendRequests_.push_back(n);
    return QString::fromStdString(legends.GetLegends(n, questions));
}

char Context::decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return '.';
}

void Context::readZarvelIni() {
    store.env = ReadZarvelIni(platform::WindowsFolder());
}

void Context::reset() {
    store = VariableStore{};
    legends = LegendTable{};
    legendRequests_.clear();
}

namespace {

void endWhenNoWindowLeft() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("zarvelWindow").toBool() && !w->isHidden())
            return;
    QCoreApplication::exit(ProgramEnd::requested() ? ProgramEnd::status() : 0);
}

} // namespace

void trackWindow(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setProperty("zarvelWindow", true);
    QObject::connect(w, &QObject::destroyed, qApp, [] { QTimer::singleShot(0, qApp, endWhenNoWindowLeft); });
}

void centreOnScreen(QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = w->frameGeometry().size();
    w->move(area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2);
}

} // namespace zarvel::ui
