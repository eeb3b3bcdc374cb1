/*
 * Lets the user settle settings that were changed both in a window and in the saved file. ask()
 * builds the dialog on the stack, has answerDialog run it, and turns the outcome into one flag a
 * field, or nothing when the dialog was not accepted. The constructor puts a pair of radio buttons
 * a field in a grid and keeps them in mine_ and saved_, in the order of fields; takeSaved()
 * answers in that same order, which callers rely on to match flags to fields. A driver given to
 * setTestDriver waits outside the dialog and is used up by the next ask().
 */
#include "ui/conflict_dialog.h"

#include "ui/services.h"
#include "ui/texts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zarvel::ui {

namespace {

std::function<void(ConflictDialog&)>& testDriver() {
    static std::function<void(ConflictDialog&)> driver;
    return driver;
}

QString text(const char* french) {
    return translatedText("zarvel::ui::ConflictDialog", french);
}

// A value as a radio button's text: no mnemonic taken from an "&" it holds.
QString plain(QString value) {
    // "A & B" becomes "A && B", which Qt draws as "A & B". The argument is a copy, so the
    // unescaped value stays available for the accessible names.
    return value.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

ConflictDialog::ConflictDialog(QWidget* parent, const QString& title,
                               const std::vector<ConflictField>& fields)
    : QDialog(parent) {
    setObjectName("ConflictDialog");
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog",
                               "Depuis l'ouverture de cette fenêtre, ces réglages que vous avez changés ont "
                               "été enregistrés ailleurs avec une autre valeur (une autre fenêtre, un script "
                               "ou l'administrateur). Choisissez pour chacun la valeur à garder.")),
        this);
    intro->setObjectName("conflictIntro");
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // Made without a parent: the scroll area takes ownership in setWidget below.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    const QString headers[] = {text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Onglet")),
                               text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Réglage")),
                               text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Votre valeur")),
                               text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Valeur enregistrée"))};
    for (int c = 0; c < 4; ++c) {
        auto* header = new QLabel(QStringLiteral("<b>%1</b>").arg(headers[c].toHtmlEscaped()));
        grid->addWidget(header, 0, c);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Row 0 holds the headers, so field 0 stands in row 1, while its object names count from
        // zero (keepMine_0, takeSaved_0).
        const int row = static_cast<int>(i) + 1;
        const QString n = QString::number(i);
        auto* tab = new QLabel(fields[i].tab);
        tab->setTextFormat(Qt::PlainText);
        auto* caption = new QLabel(fields[i].caption);
        caption->setTextFormat(Qt::PlainText);
        caption->setObjectName("conflictField_" + n);
        auto* mine = new QRadioButton(plain(fields[i].mine));
        mine->setObjectName("keepMine_" + n);
        auto* saved = new QRadioButton(plain(fields[i].saved));
        saved->setObjectName("takeSaved_" + n);
        // A screen reader names each choice with its field.
        mine->setAccessibleName(caption->text() + ", " + headers[2] + ", " + fields[i].mine);
        saved->setAccessibleName(caption->text() + ", " + headers[3] + ", " + fields[i].saved);
        // The radio buttons share one parent, where Qt would let only one of them be checked in
        // the whole grid. A group for each row keeps the choices of different fields independent.
        auto* group = new QButtonGroup(this);
        group->addButton(mine);
        group->addButton(saved);
        // Saving without touching a row keeps the user's value there: its flag is false.
        mine->setChecked(true);
        grid->addWidget(tab, row, 0);
        grid->addWidget(caption, row, 1);
        grid->addWidget(mine, row, 2, Qt::AlignLeft);
        grid->addWidget(saved, row, 3, Qt::AlignLeft);
        mine_.push_back(mine);
        saved_.push_back(saved);
    }
    grid->setColumnStretch(1, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* allMine = new QPushButton(
        text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Garder toutes les miennes")), this);
    allMine->setObjectName("allMine");
    auto* allSaved = new QPushButton(
        text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Prendre toutes les enregistrées")), this);
    allSaved->setObjectName("allSaved");
    auto* save = new QPushButton(text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Enregistrer")), this);
    save->setObjectName("saveChoices");
    auto* back =
        new QPushButton(text(QT_TRANSLATE_NOOP("zarvel::ui::ConflictDialog", "Revenir à l'éditeur")), this);
    back->setObjectName("backToEditor");
    // In a dialog, a focused auto-default button takes Enter. With that off for these three, Enter
    // on them presses the default button, which saves the choices.
    for (QPushButton* b : {allMine, allSaved, back})
        b->setAutoDefault(false);
    save->setDefault(true);
    buttons->addWidget(allMine);
    buttons->addWidget(allSaved);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    // Checking one button of a row unchecks the other through the row's group, so this also undoes
    // earlier single choices.
    connect(allMine, &QPushButton::clicked, this, [this] {
        for (QRadioButton* r : mine_)
            r->setChecked(true);
    });
    connect(allSaved, &QPushButton::clicked, this, [this] {
        for (QRadioButton* r : saved_)
            r->setChecked(true);
    });
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    // As many rows as fit a usual screen without scrolling.
    rows->adjustSize();
    // The minimum height follows the rows up to a cap: rows 200 high give 208, rows 600 high give
    // 400 and can scroll. The layout's stretch still lets the area grow beyond it.
    const int wanted = rows->sizeHint().height() + 8;
    scroll->setMinimumHeight(std::min(wanted, 400));
    scroll->setMinimumWidth(std::min(rows->sizeHint().width() + 24, 900));
    if (!mine_.empty())
        mine_.front()->setFocus();
}

// Reading saved_ alone is enough, since exactly one button of each row is checked.
std::vector<bool> ConflictDialog::takeSaved() const {
    std::vector<bool> chosen;
    for (const QRadioButton* r : saved_)
        chosen.push_back(r->isChecked());
    return chosen;
}

std::optional<std::vector<bool>> ConflictDialog::ask(QWidget* parent, const QString& title,
                                                     const std::vector<ConflictField>& fields) {
    ConflictDialog dialog(parent, title, fields);
    // The slot is emptied before the dialog runs, so a driver serves one dialog and may itself set
    // the driver of the next.
    const std::function<void(ConflictDialog&)> driver = std::exchange(testDriver(), nullptr);
    const int result =
        answerDialog(dialog, driver ? std::function<void()>([&] { driver(dialog); }) : nullptr);
    // Nothing is not the same as a list of false flags: that list means saving with the user's own
    // values, nothing means not saving.
    if (result != QDialog::Accepted)
        return std::nullopt;
    return dialog.takeSaved();
}

void ConflictDialog::setTestDriver(std::function<void(ConflictDialog&)> driver) {
    testDriver() = std::move(driver);
}

} // namespace zarvel::ui
