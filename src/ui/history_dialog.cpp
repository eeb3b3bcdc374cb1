/*
 * Shows a modal list of earlier saves and turns the row the user picks into an index into the
 * caller's entries. The constructor builds the widgets and wires activating a row or pressing the
 * take button to accept, and the close button to reject. choose() runs the dialog and reads the
 * row back through chosen(); it changes no settings itself, so applying the entry is left to the
 * caller. A driver stored beforehand by setTestDriver is handed to the next choose() only.
 */
#include "ui/history_dialog.h"

#include "ui/services.h"
#include "ui/texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zarvel::ui {

namespace {

// Returned by reference so that setTestDriver can fill the one shared slot and choose() can empty
// it.
std::function<void(HistoryDialog&)>& testDriver() {
    static std::function<void(HistoryDialog&)> driver;
    return driver;
}

// The context here must stay the same as in the QT_TRANSLATE_NOOP marks below, or the lookup
// misses their translations.
QString text(const char* french) {
    return translatedText("zarvel::ui::HistoryDialog", french);
}

} // namespace

HistoryDialog::HistoryDialog(QWidget* parent, const QString& title, const std::vector<HistoryEntry>& entries)
    : QDialog(parent) {
    setObjectName("HistoryDialog");
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(this);
    intro->setObjectName("historyIntro");
    intro->setWordWrap(true);
    intro->setText(
        entries.empty()
            ? text(QT_TRANSLATE_NOOP("zarvel::ui::HistoryDialog",
                                     "Aucun enregistrement antérieur de ces réglages n'est gardé."))
            : text(QT_TRANSLATE_NOOP("zarvel::ui::HistoryDialog",
                                     "Les réglages de cette fenêtre avant chacun des enregistrements "
                                     "gardés, du plus récent au plus ancien. Choisissez-en un pour "
                                     "remettre ses valeurs dans la fenêtre : rien n'est enregistré "
                                     "avant OK.")));
    layout->addWidget(intro);
    list_ = new QListWidget(this);
    list_->setObjectName("snapshotList");
    list_->setWordWrap(true);
    list_->setAccessibleName(text(QT_TRANSLATE_NOOP("zarvel::ui::HistoryDialog", "Enregistrements gardés")));
    // Rows are added in the order of entries and never sorted, so a row number is also the entry's
    // index.
    for (const HistoryEntry& entry : entries) {
        auto* item =
            new QListWidgetItem(entry.title + (entry.changes.isEmpty() ? QString() : "\n" + entry.changes));
        list_->addItem(item);
    }
    list_->setMinimumSize(560, 260);
    list_->setHidden(entries.empty());
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    auto* take =
        new QPushButton(text(QT_TRANSLATE_NOOP("zarvel::ui::HistoryDialog", "Reprendre ces valeurs")), this);
    take->setObjectName("takeValues");
    take->setEnabled(false);
    take->setHidden(entries.empty());
    auto* close = new QPushButton(text(QT_TRANSLATE_NOOP("zarvel::ui::HistoryDialog", "Fermer")), this);
    close->setObjectName("closeHistory");
    // A dialog's push buttons are auto-default unless told otherwise; with that off, Enter in the
    // list activates the row without also pressing a button.
    take->setAutoDefault(false);
    close->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(take);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, take, [take](int row) { take->setEnabled(row >= 0); });
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(take, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    if (!entries.empty())
        list_->setFocus();
    else
        close->setFocus();
}

// -1 while no row is current, as in an empty list.
int HistoryDialog::chosen() const {
    return list_->currentRow();
}

std::optional<std::size_t> HistoryDialog::choose(QWidget* parent, const QString& title,
                                                 const std::vector<HistoryEntry>& entries) {
    HistoryDialog dialog(parent, title, entries);
    // The slot is emptied before the dialog runs, so a driver serves one list and a later one does
    // not find it again.
    const std::function<void(HistoryDialog&)> driver = std::exchange(testDriver(), nullptr);
    const int result =
        answerDialog(dialog, driver ? std::function<void()>([&] { driver(dialog); }) : nullptr);
    // Accepting without a current row also counts as no choice: -1 cast to std::size_t would
    // become a huge index. With the third row current, the result is 2.
    if (result != QDialog::Accepted || dialog.chosen() < 0)
        return std::nullopt;
    return static_cast<std::size_t>(dialog.chosen());
}

void HistoryDialog::setTestDriver(std::function<void(HistoryDialog&)> driver) {
    testDriver() = std::move(driver);
}

} // namespace zarvel::ui
