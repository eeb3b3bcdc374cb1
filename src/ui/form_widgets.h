#pragma once
// Building blocks of the editors' pages: named frames, labels, buttons and ruled boxes,
// the unit note of a tab, and the pages of the field markers (an arrow or a circle symbol
// chosen on a style picker beside its live preview, and the comment list) that the
// reinforcement, Ripa, precast and mesh-panel editors share.
#include "core/form_state.h"

#include <QPointer>
#include <QString>

#include <array>
#include <span>
#include <string_view>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class QProgressDialog;

namespace zarvel::ui {

class RuledLineEdit;

QString utf8(const char* s);
QString utf8(std::string_view s);

// What a box holds for the save: its text, as shown.
QString boxText(const QLineEdit* box);

// The keyboard of a window, as in every window of the program: Enter (without modifiers)
// presses the focused push button, or else enterButton (none: nothing); Escape presses
// escapeButton. A button pressed so acts as a click on it.
void takeEnterAndEscape(QWidget* window, QPushButton* enterButton, QPushButton* escapeButton);

// A control with its caption. With a context, the caption is a marked text of that
// context (QT_TRANSLATE_NOOP), kept so that it follows a language change (ui/texts.h);
// without one, the caption is shown as it is.
QGroupBox* frame(const char* name, const char* caption, QWidget* parent);
QGroupBox* frame(const char* name, const char* context, const char* caption, QWidget* parent);
QLabel* label(const char* name, const char* caption, QWidget* parent);
QLabel* label(const char* name, const char* context, const char* caption, QWidget* parent);
QCheckBox* check(const char* name, const char* caption, QWidget* parent);
QCheckBox* check(const char* name, const char* context, const char* caption, QWidget* parent);
QRadioButton* option(const char* name, const char* caption, QWidget* parent);
QRadioButton* option(const char* name, const char* context, const char* caption, QWidget* parent);
QPushButton* button(const char* name, const char* caption, QWidget* parent);
QPushButton* button(const char* name, const char* context, const char* caption, QWidget* parent);
RuledLineEdit* box(const char* name, QWidget* parent, int width = 64);
// A label with its box on the next row of a two-column grid; the label is the box's buddy
// (a screen reader names the box by the label's text).
RuledLineEdit* labelled(QGridLayout* grid, const char* labelName, const char* caption, const char* boxName,
                        QWidget* parent, int width = 64);
RuledLineEdit* labelled(QGridLayout* grid, const char* labelName, const char* context, const char* caption,
                        const char* boxName, QWidget* parent, int width = 64);
// The frame telling the unit of a tab's values (Frame7_<frameIndex> holding
// Label11_<labelIndex>).
QGroupBox* unitNote(int frameIndex, int labelIndex, const char* unit, QWidget* parent);
QGroupBox* unitNote(int frameIndex, int labelIndex, const char* context, const char* unit, QWidget* parent);
// The unit notes the editors share (context "zarvel::ui").
extern const char* const kPaperMillimetres; // "mm papier"
extern const char* const kDrawingUnits;     // "Unités du dessin"
// The images of a picker, found in form by name, in a row inside their frame.
void imageRow(QWidget* form, QGroupBox* frame, std::span<const OptionCode> options);

// A marker's page: the picker's frame above the preview; at the right the unit note and
// the colours.
void placeMarker(QWidget* page, QGroupBox* type, QWidget* preview, QWidget* unit, QWidget* colours);

// The arrow of a field: its style picker in a frame above the preview that carries the
// four size boxes; at the right the unit note and the colour part the editor gives.
struct ArrowPage {
    const char* frameName; // "Frame1"
    std::span<const OptionCode> options;
    std::span<const PreviewPart> preview;
    std::array<std::string_view, 7> mark;
    const char* lengthBox;
    const char* widthBox;
    const char* markWidthBox;
    const char* markThicknessBox;
    int unitFrame;
    int unitLabel;
    // The head's parts have the same names in every editor.
    std::string_view closing = "Line6_0";
    std::array<std::string_view, 6> fill = {"Line1_0", "Line1_1", "Line1_2", "Line1_3", "Line1_4", "Line1_5"};
};
void buildArrowPage(QWidget* form, QWidget* page, const ArrowPage& arrow, QWidget* colours);

// A cross or circle where a leader meets the bar: the attachment or the connector.
struct CirclePage {
    enum class Kind { Attach, Connector };
    Kind kind;
    const char* frameName;
    const char* frameCaption;
    std::span<const OptionCode> options;
    std::span<const PreviewPart> preview;
    const char* previewName;
    std::array<std::string_view, 2> cross;
    std::string_view hollow;
    std::string_view filled;
    const char* widthBox;
    int unitFrame;
    int unitLabel;
    const char* colourLabel; // "No de couleur" beside the colour box
    const char* colourBox;
    const char* context = nullptr; // of frameCaption (see frame())
};
void buildCirclePage(QWidget* form, QWidget* page, const CirclePage& circle);

// The colour number of a marker: "No de couleur" beside its box. Where a window has more
// than one, each box is named for a screen reader by a whole marked text of context
// (QT_TRANSLATE_NOOP) that holds the caption, e.g. kArrowColourName.
QWidget* colourNumber(const char* labelName, const char* boxName, QWidget* parent);
QWidget* colourNumber(const char* labelName, const char* boxName, const char* context,
                      const char* accessibleName, QWidget* parent);
extern const char* const kArrowColourName;     // "Flèche : No de couleur" (context "zarvel::ui")
extern const char* const kAttachColourName;    // "Attache : No de couleur"
extern const char* const kConnectorColourName; // "Raccord : No de couleur"

// Makes combo editable, its entry box holding what the user types: nothing completes it.
void makeEditable(QComboBox* combo);

// A proposal list in its frame: the list, the add and the remove buttons. The list is named
// by the frame's caption, the buttons by the caption with what they do ("Commentaire -
// Ajouter"), each a whole text in the user's language.
QGroupBox* proposalFrame(const char* frameName, const char* caption, const char* listName,
                         const char* addName, const char* removeName, bool numbersOnly, QWidget* parent);
QGroupBox* proposalFrame(const char* frameName, const char* context, const char* caption,
                         const char* listName, const char* addName, const char* removeName, bool numbersOnly,
                         QWidget* parent);

// While it lives, a save that finds another save of the same files at work waits for it
// with the window alive: after a moment a box ("SaveWait") says so, with a button to give
// up (the save then fails as cancelled, nothing written); the window repaints meanwhile.
class WaitForOtherSave {
  public:
    explicit WaitForOtherSave(QWidget* window);
    ~WaitForOtherSave();
    WaitForOtherSave(const WaitForOtherSave&) = delete;
    WaitForOtherSave& operator=(const WaitForOtherSave&) = delete;

  private:
    QPointer<QProgressDialog> box_;
};

} // namespace zarvel::ui
