#pragma once
// The question an editor's OK asks when fields the user changed were saved meanwhile with
// other values (by another window, a script, the office's standard): one row a field, with
// its tab and caption and both values, the user's chosen; the user keeps his, takes the
// saved one (field by field or all at once), or goes back to the editor without saving.
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QRadioButton;

namespace zarvel::ui {

struct ConflictField {
    QString tab;
    QString caption;
    QString mine;  // as shown
    QString saved; // as shown
};

class ConflictDialog : public QDialog {
    Q_OBJECT
  public:
    ConflictDialog(QWidget* parent, const QString& title, const std::vector<ConflictField>& fields);

    // Asks; for each field true where the saved value is to be taken, or nothing when the
    // user goes back to the editor.
    static std::optional<std::vector<bool>> ask(QWidget* parent, const QString& title,
                                                const std::vector<ConflictField>& fields);

    // Tests: the next dialog is shown without a loop of its own and handed to driver, who
    // uses it as a person would; a dialog the driver leaves open counts as going back.
    static void setTestDriver(std::function<void(ConflictDialog&)> driver);

    std::vector<bool> takeSaved() const;

  private:
    std::vector<QRadioButton*> mine_;
    std::vector<QRadioButton*> saved_;
};

} // namespace zarvel::ui
