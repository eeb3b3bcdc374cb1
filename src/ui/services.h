#pragma once
// The program's windows that a test must be able to answer: message boxes, the file-open
// dialog, starting another program and ending this one. Each has a hook by which a test
// answers in advance instead of a person.
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QFileDialog;
class QWidget;

namespace zarvel::ui {

class MessageBox {
  public:
    enum class Icon { Information, Question, Error };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    struct Shown {
        Icon icon;
        Buttons buttons;
        QString title;
        QString text;
        QWidget* near = nullptr;
    };

    // Modal to the whole application, over the active window (which gets the focus back
    // when the box closes); returns the button the user pressed. With near, the box
    // stands beside that control rather than over it.
    static Answer show(Icon icon, Buttons buttons, const QString& title, const QString& text,
                       QWidget* near = nullptr);
    static void information(const QString& title, const QString& text) {
        show(Icon::Information, Buttons::Ok, title, text);
    }

    // The box show() puts up, not shown yet (a question: No is its default and its Escape).
    static std::unique_ptr<QMessageBox> makeBox(Icon icon, Buttons buttons, const QString& title,
                                                const QString& text, QWidget* parent = nullptr);

    // Tests: answer the next boxes without showing them (queued, oldest first). While a
    // test hook is installed, a box without a queued answer takes its first button.
    static void setNextAnswer(Answer answer);
    static void installTestHook(bool on);
    static const std::vector<Shown>& shown();
    static void clearShown();
};

// Runs a dialog of the program's own as a person answers it: modal, or, given a test's
// driver, shown without a loop of its own (laid out and painted first) and handed to the
// driver, who uses it as a person would; a dialog the driver leaves open counts as
// rejected. Its result.
int answerDialog(QDialog& dialog, const std::function<void()>& driver);

class FileDialog {
  public:
    struct Request {
        QString title;
        QString filter; // "description|pattern|description|pattern"
        int filterIndex = 1;
        QString initialFileName;
        // Where the dialog opens when initialFileName names no existing folder ("": the
        // user's home folder), never the program's working folder.
        QString folder;
    };
    // The chosen full path, or "" when the user cancelled.
    static QString getOpenFileName(QWidget* parent, const Request& request);
    // Puts request into dialog as getOpenFileName shows it: title, filters, folder, file.
    static void prepare(QFileDialog& dialog, const Request& request);
    // A request's filter as the file dialog's name filters, each pattern shown once:
    // "Textes (*.DWG)|*.dwg|Tous (*.*)|*.*" gives "Textes (*.dwg)" and "Tous (*.*)".
    static QStringList nameFilters(const QString& filter);

    static void setNextFileName(const QString& path); // tests
    static void installTestHook(bool on);
    static const std::vector<Request>& requests();
};

class Shell {
  public:
    // Starts a program without a shell and without waiting.
    static bool startProgram(const QString& program, const QStringList& arguments);

    struct Started {
        QString program;
        QStringList arguments;
    };
    static void installTestHook(bool on); // tests: record instead of starting
    static const std::vector<Started>& started();

    // The platform's system-information program, or "" when it is not installed.
    static QString systemInfoProgram();
    static void setSystemInfoProgramForTest(std::optional<QString> program);
};

class ProgramEnd {
  public:
    // Closes every window and ends the program with the given status.
    static void request(int status);
    static bool requested();
    static int status();
    static void reset(); // tests
};

} // namespace zarvel::ui
