#pragma once
// The settings an editor had before each earlier save of its user's files: one entry a
// snapshot of his history that changed the editor's values (when, who, with which command,
// and each field with its old and new value). Choosing one puts those values into the
// editor's fields; nothing is written until OK.
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;

namespace zarvel::ui {

struct HistoryEntry {
    QString title;   // when, who, which command
    QString changes; // one line a field: caption, old value -> new value
};

class HistoryDialog : public QDialog {
    Q_OBJECT
  public:
    HistoryDialog(QWidget* parent, const QString& title, const std::vector<HistoryEntry>& entries);

    // The entry chosen, or nothing when the user closed the list.
    static std::optional<std::size_t> choose(QWidget* parent, const QString& title,
                                             const std::vector<HistoryEntry>& entries);

    // Tests: the next list is shown without a loop of its own and handed to driver, who uses
    // it as a person would; a list the driver leaves open counts as closed.
    static void setTestDriver(std::function<void(HistoryDialog&)> driver);

    int chosen() const;

  private:
    QListWidget* list_ = nullptr;
};

} // namespace zarvel::ui
