#pragma once
// The frame every module editor stands on: the tabs, the four buttons along the bottom,
// the load sequence (legends, variables, controls), the field rules of the text boxes,
// and OK, which writes the module's LISP file and var.ini and ends the program.
#include "core/editor.h"
#include "core/form_state.h"
#include "core/legends.h"
#include "core/merge.h"

#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace zarvel::ui {

class RuledLineEdit;

// What a window adds to its editor's description: its captions and its size.
struct EditorDefinition {
    // The editor: its window's name, tables, tabs and legends.
    const EditorDescriptor* editor;
    const char* designCaption;        // shown when no legend is applied
    const char* chooserDesignCaption; // of the button back to the chooser
    QSize clientTwips; // the window's client area
    // Whether the tab changes the load makes while it titles the tabs put the legends of
    // each tab made current, as a change by the user does.
    bool loadTabChangesApplyLegends;
    // The tab current when the window is built, before its load titles the tabs (making
    // tab 0 current is then a change).
    int designTab = 0;
};

class EditorForm : public QWidget {
    Q_OBJECT
  public:
    explicit EditorForm(const EditorDefinition& definition, QWidget* parent = nullptr);
    ~EditorForm() override;

    QTabWidget* tabs() const { return tabs_; }
    // Puts the legends of the controls of tab index (also done on every tab change).
    void applyTabLegends(int index);

    // The controls' values as the save reads them.
    const FormReader& reader() const;

    // Sets the controls from a computed state, by object name.
    void applyState(const FormState& state);

    // OK: composes and writes the files, then ends the program. False when a text box
    // refused its text, a box's text may not go into its LISP line (nothing is written
    // then and the editor stays open), or the files could not be written.
    bool SaveAndExit();

    // Whether a box holding a refused text stops what the user is doing: the box being
    // left (the focused one) runs its rule first; a refused box is shown as its rule
    // shows it (tab to the front, the message once, the focus in it, its text selected).
    bool refusalStops();

  protected:
    // The load sequence; an editor calls it at the end of its constructor.
    void load();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A language change shows the window's kept texts in the new language (the legends are
    // the load's and the language switch's).
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Adds a tab with its design title and returns its page.
    QWidget* addPage();
    // Gives a ruled box its rule from its table (by objectName).
    void applyRuleTables();
    // After captions changed while the window is open (another language): grows the
    // window where a page or the tab titles no longer fit in it.
    void growToFit();
    // A control placed beyond the client area: kept, filled and saved, never seen.
    QWidget* offArea() const { return offArea_; }

  private:
    void applyLegend(const LegendBinding& binding);
    // Whether a mouse press on w (at pos, in w) leaves the focused box: a press on a
    // control that takes the focus or acts, or on another tab's title.
    bool pressLeavesBox(QWidget* w, QPoint pos) const;
    bool pressTakesFocus(QWidget* w) const;
    // A stored value that its LISP line would carry as code, in a control the user cannot
    // see: asks whether to save its default instead; true (and the default in the control)
    // on Yes.
    bool offerDefault(const RefusedValue& refused, QWidget* box);
    void finishLayout();
    // The controls of the keys the office standard locks: shown with their values, not to be
    // changed, each saying so in its tooltip and to a screen reader; the window's notice
    // shown when one of them is on a tab.
    void lockOfficeKeys();
    // Whether the user changed anything that OK would write differently since the load, or
    // typed into a list's entry box (visiting tabs, focusing boxes and rules that leave a
    // text as it was change nothing).
    bool changedSinceLoad() const;
    // The keyboard order: the page's fields, then the bottom buttons; the off-area
    // controls out of it.
    void arrangeFocus();
    QWidget* control(std::string_view name);
    void indexControls();

    const EditorDefinition& definition_;
    QTabWidget* tabs_ = nullptr;
    QWidget* offArea_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* chooserButton_ = nullptr;
    QPushButton* historyButton_ = nullptr;
    // "Certains réglages sont fixés par le bureau.": shown while the office standard locks a
    // key this window shows.
    QLabel* officeNotice_ = nullptr;
    // "Historique…": the values before an earlier save, chosen from the user's history, put
    // into the fields (nothing written before OK).
    void showHistory();
    // Tab changes put their tab's legends (off while the widgets are being built).
    bool tabLegendsLive_ = false;
    // A mouse press given to this window and not yet handed to a control, with the count
    // of refusals when it arrived: the focus moves on a press before the control gets it,
    // and leaving a refused box then shows the refusal; the control must not show it again.
    bool pressPending_ = false;
    bool focusPlaced_ = false; // the focus put on the first field once the window is up
    // The entry boxes' texts of the editable lists when the load ended.
    QHash<QString, QString> loadedListTexts_;
    // What OK would have saved when the load ended, from the controls and from the file:
    // what the user and another save changed since are told apart against it.
    MergeBase loaded_;
    // The saved value of a key as the conflict question shows it (an option by its caption).
    QString shownValue(const std::string& key, const std::optional<std::string>& value) const;
    // Where the user meets key: its tab's title and its caption.
    std::pair<QString, QString> placeOf(const std::string& key) const;
    unsigned refusalsAtPress_ = 0;
    // The controls by object name (the first of a name, as findChild finds it).
    QHash<QString, QPointer<QWidget>> controls_;
    class WidgetReader;
    std::unique_ptr<WidgetReader> reader_;
};

// Puts a legend text on a control: a label's text, a frame's title, a button's caption.
void setCaption(QWidget* control, const QString& text);

} // namespace zarvel::ui
