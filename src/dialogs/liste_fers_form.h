#pragma once
// CListeFersForm: the template files and printing options of the bar lists. It shows its
// design texts each time it opens, and reads and writes nothing.
#include <QWidget>

namespace zarvel::dialogs {

class CListeFersForm : public QWidget {
    Q_OBJECT
  public:
    explicit CListeFersForm(QWidget* parent = nullptr);

  private:
    void buildTemplatesTab(QWidget* page);
    void buildDimensionsTab(QWidget* page);
    void buildMiscTab(QWidget* page);
    // Command5: the recapitulation page template, chosen in the file dialog and only
    // shown back to the user.
    void chooseRecapTemplate();
};

} // namespace zarvel::dialogs
