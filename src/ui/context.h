#pragma once
// What every window of the program shares: the variable store, the legend table, the
// questions the core asks, the user's decimal separator, and the opening of windows.
#include "core/editor.h"
#include "core/environment.h"
#include "core/legends.h"
#include "core/questions.h"
#include "core/store.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QWidget;

namespace zarvel::ui {

// The core's legend questions, asked in error boxes with Yes and No.
class MessageBoxQuestions : public UserQuestions {
  public:
    bool askYesNo(const std::string& title, const std::string& text) override;
    void endProgram() override;
    // Said once per window: the file, what is wrong with it, and that the window's
    // captions stay empty; Yes ends the program.
    bool legendFault(LegendFault fault, const std::string& path, int n, int size) override;

    // A window is being opened: its first legend fault is said again.
    void windowOpened() { ++window_; }
    // The window about to open (or open) needs no word on its legend file: a message
    // that says why has been shown.
    void faultSaid() { saidFor_ = window_ == 0 ? 1 : window_; }
    // Every window counts anew (tests).
    void reset() { window_ = 0, saidFor_ = -1; }

  private:
    int window_ = 0;
    int saidFor_ = -1; // the window whose legend fault was said
};

class Context {
  public:
    static Context& instance();

    VariableStore store;
    LegendTable legends;
    MessageBoxQuestions questions;
    // The LISP file of every editor: a save's snapshot keeps them all with var.ini, so that
    // a restore puts back files that agree with each other.
    std::vector<std::string> moduleFiles;

    // GetLegends(n) as a QString.
    QString legend(int n);
    // Legend n as legend() gives it (its question asked as there), or nothing where the
    // file cannot give it (missing, unreadable, too short): a window then keeps its design
    // caption, in the user's language, rather than a blank.
    std::optional<QString> givenLegend(int n);
    QString legendOr(int n, const QString& design) { return givenLegend(n).value_or(design); }
    // The message of a text that is not a number, and its title (legends 790 and 791).
    QString numberMessage();
    QString numberMessageTitle();
    // The text legend(n) would give, neither asked nor recorded: to measure a caption
    // before the program puts it.
    QString legendText(int n) const { return QString::fromStdString(legends.text(n)); }
    // Every legend number asked for since the start (to check the legend files).
    const std::set<int>& legendsUsed() const { return legendsUsed_; }
    void forgetLegendsUsed() { legendsUsed_.clear(); } // tests: count from here
    // The legend numbers asked for since the last reset, in the order asked (tests).
    const std::vector<int>& legendRequests() const { return legendRequests_; }

    // The decimal separator of the user's regional settings.
    static char decimalSeparator();

    // ReadZarvelIni from the folder that holds zarvel.ini.
    void readZarvelIni();

    // The program's editors, which an office standard is checked against (the registry's).
    std::vector<const EditorDescriptor*> editors;
    // Reads the office standard of the installation that store.env names into store.office:
    // none when there is no file, nor when it cannot be used (its fault then kept to be said).
    void readOfficeStandard();
    // Says the office standard's fault, if there is one, once a run.
    void sayOfficeStandardFault();

    // Opens one of the program's windows, modeless; returns it (or nullptr when that
    // window does not exist in this program).
    using Opener = std::function<QWidget*(FormId)>;
    using Availability = std::function<bool(FormId)>;
    void setOpener(Opener opener, Availability available) {
        opener_ = std::move(opener);
        available_ = std::move(available);
    }
    QWidget* open(FormId form) {
        questions.windowOpened();
        return opener_ ? opener_(form) : nullptr;
    }
    bool canOpen(FormId form) const { return available_ && available_(form); }

    // A fresh store and legend table (tests start each case from scratch).
    void reset();

  private:
    std::shared_ptr<const OfficeStandard> officeFault_; // a standard that could not be used
    bool officeFaultSaid_ = false;
    std::set<int> legendsUsed_;
    std::vector<int> legendRequests_;
    Opener opener_;
    Availability available_;
};

inline Context& context() {
    return Context::instance();
}

// Marks w as one of the program's windows: deleted when closed, and the program ends
// when the last of them is gone.
void trackWindow(QWidget* w);

// Centres w on the screen it is on.
void centreOnScreen(QWidget* w);
// A window opens ready for the keyboard: the focus of its first control is drawn from the
// start (styles draw it only once the keyboard has moved it, otherwise).
void showFocusFromTheStart(QWidget* window);

// Twips (1/1440 inch) to device-independent pixels at 96 dpi.
constexpr int twips(int t) {
    return (t + 7) / 15;
}

} // namespace zarvel::ui
