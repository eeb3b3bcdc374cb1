// An editable list made by makeEditable is the list QComboBox::setEditable makes, less its
// completer: the same size before and after it is shown, the same keys, the same pop-up,
// and its entry box holds what the user typed.
#include "gui/gui_support.h"
#include "ui/form_widgets.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

namespace zarvel::test {
namespace {

class EditableLists : public GuiTest {};

const char* const kEntries[] = {"Attentes", "Aucun", "Autre chose", "5", "10"};

void fill(QComboBox* list) {
    for (const char* entry : kEntries)
        list->addItem(QString::fromUtf8(entry));
    list->setCurrentIndex(1);
}

// What a user and a layout see of a list.
struct Seen {
    bool editable;
    bool hasCompleter;
    Qt::FocusPolicy focus;
    QSize sizeHint;
    QSize minimumSizeHint;
    QString text;
    int current;
    bool operator==(const Seen&) const = default;
};

Seen seen(const QComboBox* list) {
    return {list->isEditable(),      list->lineEdit() && list->lineEdit()->completer() != nullptr,
            list->focusPolicy(),     list->sizeHint(),
            list->minimumSizeHint(), list->currentText(),
            list->currentIndex()};
}

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "editable " << s.editable << " completer " << s.hasCompleter << " focus " << s.focus << " hint "
        << s.sizeHint.width() << "x" << s.sizeHint.height() << " minimum " << s.minimumSizeHint.width() << "x"
        << s.minimumSizeHint.height() << " text \"" << s.text.toStdString() << "\" current " << s.current;
}

TEST_F(EditableLists, AreTheListsQtMakesEditableWithoutTheirCompleter) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* made = new QComboBox(&window);
    auto* qt = new QComboBox(&window);
    ui::makeEditable(made);
    qt->setEditable(true);
    qt->setCompleter(nullptr);
    // Both took their size when they became editable, before their entries came.
    fill(made);
    fill(qt);
    EXPECT_EQ(seen(made), seen(qt));
    EXPECT_TRUE(seen(made).editable);
    EXPECT_FALSE(seen(made).hasCompleter);
    EXPECT_EQ(made->lineEdit()->focusProxy(), made);
    row->addWidget(made);
    row->addWidget(qt);

    activate(&window);
    EXPECT_EQ(seen(made), seen(qt));
    EXPECT_EQ(made->size(), qt->size());

    // The keys move through the entries alike, and a typed text stays as typed: nothing
    // completes "Au" into an entry.
    for (QComboBox* list : {made, qt}) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_EQ(made->currentText(), "Autre chose");
    EXPECT_EQ(seen(made), seen(qt));
    for (QComboBox* list : {made, qt}) {
        list->setFocus(Qt::TabFocusReason);
        list->lineEdit()->selectAll();
        QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(list->lineEdit(), "Au");
    }
    EXPECT_EQ(made->currentText(), "Au");
    EXPECT_EQ(seen(made), seen(qt));

    // The pop-up, built when the list first opens, shows the entries as Qt's does.
    for (QComboBox* list : {made, qt}) {
        list->showPopup();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(made->view()->isVisible());
    EXPECT_EQ(made->view()->model()->rowCount(), static_cast<int>(std::size(kEntries)));
    EXPECT_STREQ(made->view()->itemDelegate()->metaObject()->className(),
                 qt->view()->itemDelegate()->metaObject()->className());
    EXPECT_EQ(made->view()->parentWidget()->contentsMargins(), qt->view()->parentWidget()->contentsMargins());
    for (QComboBox* list : {made, qt})
        list->hidePopup();
}

TEST_F(EditableLists, NoEntryBoxOfAWindowKeepsACompleter) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    QComboBox* lists[3] = {};
    for (QComboBox*& list : lists) {
        list = new QComboBox(&window);
        ui::makeEditable(list);
        fill(list);
        row->addWidget(list);
    }
    // Made editable twice: still one entry box, still no completer.
    QLineEdit* entry = lists[0]->lineEdit();
    ui::makeEditable(lists[0]);
    EXPECT_EQ(lists[0]->lineEdit(), entry);
    for (QComboBox* list : lists) {
        ASSERT_NE(list->lineEdit(), nullptr);
        EXPECT_EQ(list->lineEdit()->completer(), nullptr);
    }
    // Whatever completer the window holds completes no box.
    for (const QCompleter* completer : window.findChildren<QCompleter*>())
        EXPECT_EQ(completer->widget(), nullptr);
    activate(&window);
    lists[2]->setFocus(Qt::TabFocusReason);
    lists[2]->lineEdit()->selectAll();
    QTest::keyClicks(lists[2]->lineEdit(), "Att");
    EXPECT_EQ(lists[2]->currentText(), "Att");
}

} // namespace
} // namespace zarvel::test
