#pragma once
// A list of proposed texts the user edits: an editable combo box (its entry box above a
// drop-down of entries) with an add and a remove button. The load fills it (entries, the
// first one current); OK saves its entries as a list line.
#include <QObject>

#include <array>

class QComboBox;
class QPushButton;
class QWidget;

namespace zarvel::ui {

class ProposalList : public QObject {
    Q_OBJECT
  public:
    // numbersOnly: an entry box that does not hold a number is refused by the add button.
    ProposalList(QComboBox* list, QPushButton* addButton, QPushButton* removeButton, bool numbersOnly);

    // Adds the entry box's text as a new last entry (numbers only: refused with the number
    // message when it is not one). False when refused.
    bool add();
    // Removes the current entry, if there is one; then the first entry, if any, becomes
    // current; the remove button is enabled while there is a current entry.
    void remove();
    // Whether the text in the entry box is the list's current entry (typing ends that).
    bool hasCurrentEntry() const { return hasCurrent_; }
    // Whether the entry box holds a text typed that is not an entry yet.
    bool hasTypedEntry() const;
    // A list whose value the office sets: neither its entries nor its buttons take input.
    // Its two buttons.
    std::array<QWidget*, 2> lock();
    // The proposal list of a combo box, if it is one.
    static ProposalList* of(const QObject* combo);

  private:
    QComboBox* list_;
    QPushButton* add_;
    QPushButton* remove_;
    bool numbersOnly_;
    bool hasCurrent_ = false;
};

} // namespace zarvel::ui
