#include "ui/proposal_list.h"

#include "core/number_text.h"
#include "ui/context.h"
#include "ui/form_widgets.h"
#include "ui/services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zarvel::ui {

ProposalList::ProposalList(QComboBox* list, QPushButton* addButton, QPushButton* removeButton,
                           bool numbersOnly)
    : QObject(list), list_(list), add_(addButton), remove_(removeButton), numbersOnly_(numbersOnly) {
    // New entries come from the add button, and from Enter in the entry box (the window's
    // keys, form_widgets.cpp); the entry box holds what was typed: nothing completes it.
    makeEditable(list);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setDuplicatesEnabled(true);
    connect(list, &QComboBox::currentIndexChanged, this, [this](int index) { hasCurrent_ = index >= 0; });
    connect(list, &QComboBox::activated, this, [this](int index) { hasCurrent_ = index >= 0; });
    connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { hasCurrent_ = false; });
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { remove(); });
}

bool ProposalList::hasTypedEntry() const {
    // A text that is an entry already (just added, or typed again) loses nothing.
    const QString text = list_->currentText();
    return !hasCurrent_ && !text.isEmpty() &&
           list_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
}

std::array<QWidget*, 2> ProposalList::lock() {
    list_->setEnabled(false);
    add_->setEnabled(false);
    remove_->setEnabled(false);
    return {add_, remove_};
}

ProposalList* ProposalList::of(const QObject* combo) {
    return combo ? combo->findChild<ProposalList*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool ProposalList::add() {
    const QString text = list_->currentText();
    if (numbersOnly_ &&
        readSingle(text.toStdString(), Context::decimalSeparator()).status == NumberStatus::TypeMismatch) {
        MessageBox::show(MessageBox::Icon::Information, MessageBox::Buttons::Ok, context().numberMessageTitle(),
                         context().numberMessage());
        list_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The entry box keeps what was typed, and adding does not change which entry is
    // current (the first entry added to an empty list is not current either).
    const bool hadCurrent = hasCurrent_;
    list_->addItem(text);
    list_->setEditText(text);
    hasCurrent_ = hadCurrent;
    remove_->setEnabled(true);
    return true;
}

void ProposalList::remove() {
    if (hasCurrent_ && list_->currentIndex() >= 0)
        list_->removeItem(list_->currentIndex());
    if (list_->count() > 0) {
        list_->setCurrentIndex(0);
        list_->setEditText(list_->itemText(0));
        hasCurrent_ = true;
    } else {
        list_->setEditText(QString());
        hasCurrent_ = false;
    }
    remove_->setEnabled(hasCurrent_);
}

} // namespace zarvel::ui
