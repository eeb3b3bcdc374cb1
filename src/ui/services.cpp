/*
 * Puts up message boxes and the file-open dialog, starts other programs and ends this one, all
 * through static functions. Boxes, file dialogs and program starts each keep one program-wide
 * state with a hooked flag: while it is set, a call records itself and returns a queued or fixed
 * answer before any window or process is made. Otherwise the call goes on to Qt or the platform
 * layer. Ending the program has no hook, only a remembered status and a flag that others can ask
 * for. These states outlive a single test, so queues and records last until they are cleared.
 */
#include "ui/services.h"

#include "core/platform/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace zarvel::ui {
namespace {

// Boxes are recorded in shown whether or not the hook is on, while answers is read only under the
// hook. Switching the hook either way empties answers but leaves shown, which has its own
// clearShown.
struct MessageState {
    bool hooked = false;
    std::deque<MessageBox::Answer> answers;
    std::vector<MessageBox::Shown> shown;
};
MessageState& messages() {
    static MessageState state;
    return state;
}

// Under the hook an empty names queue reads as a cancelled dialog, unlike the message boxes, which
// then take their first button.
struct FileState {
    bool hooked = false;
    std::deque<QString> names;
    std::vector<FileDialog::Request> requests;
};
FileState& files() {
    static FileState state;
    return state;
}

struct ShellState {
    bool hooked = false;
    std::vector<Shell::Started> started;
    // Unset means that the platform is asked. A set but empty string lets a test play a machine
    // without the program.
    std::optional<QString> systemInfo;
};
ShellState& shell() {
    static ShellState state;
    return state;
}

struct EndState {
    bool requested = false;
    int status = 0;
};
EndState& ending() {
    static EndState state;
    return state;
}

// Moves a box so that it stands beside control (to its right, else to its left, else
// below or above it), inside the screen, covering none of it where the screen allows.
void placeBeside(QWidget* box, QWidget* control) {
    box->adjustSize();
    // The box is not on screen yet, so its size is settled here; the larger of size and hint keeps
    // the overlap test below from working with too small a box.
    const QSize size = box->size().expandedTo(box->sizeHint());
    const QRect target(control->mapToGlobal(QPoint(0, 0)), control->size());
    QScreen* screen = control->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size * 4);
    constexpr int gap = 12;
    const int middle = target.center().y() - size.height() / 2;
    // In order of preference. With a screen 1920 wide starting at 0, a box 300 wide and a control
    // spanning x 1700 to 1799, the right-hand place 1811 is pulled back to 1619 and covers the
    // control, so the left-hand place 1388 is taken.
    const QPoint candidates[] = {
        {target.right() + gap, middle},
        {target.left() - gap - size.width(), middle},
        {target.center().x() - size.width() / 2, target.bottom() + gap},
        {target.center().x() - size.width() / 2, target.top() - gap - size.height()},
    };
    // Pulls a place back into the screen area. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow; a box larger than the screen thus
    // starts at its left or top edge.
    auto inside = [&](QPoint p) {
        const int x = std::clamp(p.x(), area.left(), std::max(area.left(), area.right() - size.width()));
        const int y = std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() - size.height()));
        return QPoint(x, y);
    };
    // Stays in force when every candidate, once pulled inside, still overlaps the control: the box
    // is then fully reachable but covers part of it.
    QPoint chosen = inside(candidates[0]);
    for (const QPoint& p : candidates) {
        const QPoint moved = inside(p);
        if (!QRect(moved, size).intersects(target)) {
            chosen = moved;
            break;
        }
    }
    box->move(chosen);
}

} // namespace

std::unique_ptr<QMessageBox> MessageBox::makeBox(Icon icon, Buttons buttons, const QString& title,
                                                 const QString& text, QWidget* parent) {
    const QMessageBox::Icon shownIcon = icon == Icon::Error      ? QMessageBox::Critical
                                        : icon == Icon::Question ? QMessageBox::Question
                                                                 : QMessageBox::Information;
    auto box = std::make_unique<QMessageBox>(
        shownIcon, title, text,
        buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No), parent);
    box->setWindowModality(Qt::ApplicationModal);
    // A question's Yes drops or replaces something: Enter and Escape both answer No.
    if (buttons == Buttons::YesNo) {
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    }
    return box;
}

MessageBox::Answer MessageBox::show(Icon icon, Buttons buttons, const QString& title, const QString& text,
                                    QWidget* near) {
    auto& state = messages();
    state.shown.push_back({icon, buttons, title, text, near});
    if (state.hooked) {
        if (!state.answers.empty()) {
            const Answer a = state.answers.front();
            state.answers.pop_front();
            return a;
        }
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    QWidget* parent = near ? near->window() : QApplication::activeWindow();
    const std::unique_ptr<QMessageBox> made = makeBox(icon, buttons, title, text, parent);
    QMessageBox& box = *made;
    if (near)
        placeBeside(&box, near);
    const int result = box.exec();
    // The window the box stood over is the one the user goes on with (window managers
    // mostly do this themselves; not every platform does).
    if (parent)
        parent->activateWindow();
    // An Ok box gives Ok however it was closed. A question gives Yes only for its Yes button, so
    // every other way of closing it counts as No.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void MessageBox::setNextAnswer(Answer answer) {
    messages().answers.push_back(answer);
}
void MessageBox::installTestHook(bool on) {
    messages().hooked = on;
    messages().answers.clear();
}
const std::vector<MessageBox::Shown>& MessageBox::shown() {
    return messages().shown;
}
void MessageBox::clearShown() {
    messages().shown.clear();
}

int answerDialog(QDialog& dialog, const std::function<void()>& driver) {
    if (!driver)
        return dialog.exec();
    dialog.setModal(false);
    dialog.show();
    QCoreApplication::processEvents();
    // exec() clears the result by itself but show() does not, so a result left from an earlier run
    // would otherwise pass for this one's. It must come before the driver, whose accept or reject
    // sets the real result.
    dialog.setResult(QDialog::Rejected);
    driver();
    return dialog.isVisible() ? QDialog::Rejected : dialog.result();
}

QString FileDialog::getOpenFileName(QWidget* parent, const Request& request) {
    auto& state = files();
    state.requests.push_back(request);
    if (state.hooked) {
        if (state.names.empty())
            return {};
        QString name = state.names.front();
        state.names.pop_front();
        return name;
    }
    QFileDialog dialog(parent);
    prepare(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Qt hands out paths with forward slashes. Names queued by a test are returned above exactly
    // as they were given.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

void FileDialog::prepare(QFileDialog& dialog, const Request& request) {
    const QStringList filters = nameFilters(request.filter);
    dialog.setWindowTitle(request.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 2 selects filters[1]. An index outside the list leaves the
    // dialog's own selection.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    const QFileInfo initial(QDir::fromNativeSeparators(request.initialFileName));
    // Only the folder has to exist, not the file. A relative name is turned down because it would
    // be resolved against the working folder. The folder is set first, since selectFile gets the
    // bare file name.
    if (!request.initialFileName.isEmpty() && initial.absoluteDir().exists() && initial.isAbsolute()) {
        dialog.setDirectory(initial.absoluteDir());
        dialog.selectFile(initial.fileName());
    } else {
        dialog.setDirectory(!request.folder.isEmpty() && QDir(request.folder).exists() ? request.folder
                                                                                      : QDir::homePath());
    }
}

QStringList FileDialog::nameFilters(const QString& filter) {
    // Each pair is a description and its patterns. The description often shows the
    // patterns already, in brackets at its end: those brackets are replaced by the
    // patterns the dialog really applies, so that they are shown once and match what is
    // listed.
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Steps over whole pairs, so a last description without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (description.endsWith(')')) {
            const qsizetype open = description.lastIndexOf('(');
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        // Qt separates patterns by spaces, not semicolons: "Images (*.x)|*.png;*.jpg" becomes
        // "Images (*.png *.jpg)". A description that was nothing but brackets is empty by now, and
        // the patterns stand in for it.
        const QString patterns = QString(parts[i + 1]).replace(';', ' ').simplified();
        filters << (description.isEmpty() ? patterns : description) + " (" + patterns + ")";
    }
    return filters;
}

void FileDialog::setNextFileName(const QString& path) {
    files().names.push_back(path);
}
void FileDialog::installTestHook(bool on) {
    files().hooked = on;
    files().names.clear();
    files().requests.clear();
}
const std::vector<FileDialog::Request>& FileDialog::requests() {
    return files().requests;
}

// Under the hook each start is recorded and reported as successful, so a test cannot see a failed
// start this way.
bool Shell::startProgram(const QString& program, const QStringList& arguments) {
    auto& state = shell();
    if (state.hooked) {
        state.started.push_back({program, arguments});
        return true;
    }
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    return platform::startProgram(program.toStdString(), args);
}

// Clears the recorded starts but not the system-information override, which stays until
// setSystemInfoProgramForTest is called with an empty optional.
void Shell::installTestHook(bool on) {
    shell().hooked = on;
    shell().started.clear();
}
const std::vector<Shell::Started>& Shell::started() {
    return shell().started;
}

QString Shell::systemInfoProgram() {
    if (shell().systemInfo)
        return *shell().systemInfo;
    return QString::fromStdString(platform::systemInfoProgram());
}

void Shell::setSystemInfoProgramForTest(std::optional<QString> program) {
    shell().systemInfo = std::move(program);
}

// The first status wins: request(3) followed by request(0) still ends with 3. Status and flag are
// stored before any window closes, so code run by a closing window already finds requested() true,
// and a request made from there cannot change the status.
void ProgramEnd::request(int status) {
    auto& state = ending();
    if (!state.requested)
        state.status = status;
    state.requested = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A minimized window is not hidden and is closed too. The result of close() is not looked
        // at, so a window that refuses to close does not stop the exit below.
        if (w->isWindow() && !w->isHidden())
            w->close();
    }
    QCoreApplication::exit(state.status);
}

bool ProgramEnd::requested() {
    return ending().requested;
}
int ProgramEnd::status() {
    return ending().status;
}
void ProgramEnd::reset() {
    ending() = {};
}

} // namespace zarvel::ui
