#pragma once
// CCoffrageForm: the layout of the formwork drawing settings (levels, concrete stops,
// axes, sections, section marking, shading). No module stands behind it: it reads nothing,
// and OK and Cancel both end the program without writing.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace zarvel::dialogs {

class CCoffrageForm : public QWidget {
    Q_OBJECT
  public:
    explicit CCoffrageForm(QWidget* parent = nullptr);

  private:
    void buildLevelsTab(QWidget* page);
    void buildConcreteStopTab(QWidget* page);
    void buildAxesTab(QWidget* page);
    void buildSectionTab(QWidget* page);
    void buildMarkingTab(QWidget* page);
    void buildShadingTab(QWidget* page);

    // A text box named Text<n>, numbered in the order of the tabs.
    QLineEdit* nextBox(QWidget* parent, int characters = 6);
    // A label named Label<n>, likewise.
    // The next label with its caption: a marked text of the form, or (marked false) a text
    // that reads the same in every language.
    QLabel* nextLabel(const char* caption, QWidget* parent, bool marked = true);
    // A frame of paper sizes: its caption, "mm papier" when asked, and count boxes.
    // boxNames: the boxes' names, a marked text with the box's number as %1.
    QGroupBox* valuesFrame(const char* name, const char* boxNames, int count, bool paperUnits,
                           QWidget* parent);

    int texts_ = 0;
    int labels_ = 0;
};

} // namespace zarvel::dialogs
