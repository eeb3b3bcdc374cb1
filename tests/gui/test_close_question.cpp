// "Choisir" asks about unsaved changes only when OK would write something else, and the
// question never drops the work by default: Enter and Escape answer No.
#include "app/editors.h"
#include "core/ini.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace zarvel::test {
namespace {

using ui::MessageBox;

class CloseQuestion : public GuiTest {};

// The first box of the first tab whose load gives it its key's text.
QLineEdit* firstBox(QWidget* form, const app::EditorEntry& editor) {
    auto* tabs = form->findChild<QTabWidget*>("SSTab1");
    for (const LoadRow& row : editor.tables().load) {
        if (row.step != LoadStep::Text)
            continue;
        auto* box = form->findChild<QLineEdit*>(QString::fromUtf8(row.control.data(), row.control.size()));
        if (box && box->isEnabled() && !box->isReadOnly() && tabs->widget(0)->isAncestorOf(box))
            return box;
    }
    return nullptr;
}

TEST_F(CloseQuestion, VisitingEveryTabIsNoChangeATypedValueIsAndNoKeepsTheEditor) {
    for (const app::EditorEntry& e : app::builtEditors()) {
        SCOPED_TRACE(std::string(e.keyword));
        ui::context().reset();
        ui::ProgramEnd::reset();
        MessageBox::clearShown();
        QWidget* form = openEditor(QString::fromUtf8(e.keyword), e.formName);
        ASSERT_NE(form, nullptr);
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        // Every tab shown from the keyboard, then the first again.
        for (int i = 0; i < tabs->count(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 0);
        click(child<QPushButton>(form, QString::fromUtf8(e.chooserButton)));
        EXPECT_TRUE(MessageBox::shown().empty()) << MessageBox::shown().front().text.toStdString();
        settle();
        ASSERT_NE(window("CChoixForm"), nullptr);
        delete window("CChoixForm");
        settle();

        // A value typed: asked, and No keeps the editor with its work.
        form = openEditor(QString::fromUtf8(e.keyword), e.formName);
        ASSERT_NE(form, nullptr);
        QLineEdit* box = firstBox(form, e);
        ASSERT_NE(box, nullptr);
        const QString typed = box->text() == "7" ? "8" : "7";
        typeInto(box, typed);
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        click(child<QPushButton>(form, QString::fromUtf8(e.chooserButton)));
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_EQ(MessageBox::shown()[0].buttons, MessageBox::Buttons::YesNo);
        EXPECT_EQ(window(e.formName), form);
        EXPECT_EQ(box->text(), typed);
        delete form;
        settle();
    }
}

// The question as the user meets it, a real box driven by its keys: Enter answers No, and so
// does Escape.
TEST_F(CloseQuestion, EnterAndEscapeAnswerNo) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        const auto box = MessageBox::makeBox(MessageBox::Icon::Question, MessageBox::Buttons::YesNo, "Zarvel",
                                             "Quitter ?");
        box->show();
        activate(box.get());
        QTest::keyClick(box.get(), key);
        EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::No));
        EXPECT_FALSE(box->isVisible());
    }
}

// A text typed into a proposal list is never dropped: Enter in its entry box adds it, and OK
// adds one still typed before it saves. Every proposal list of every editor.
TEST_F(CloseQuestion, ATypedListEntryIsAddedByEnterAndByOk) {
    int lists = 0;
    for (const app::EditorEntry& editor : app::builtEditors()) {
        for (const SaveRow& row : editor.tables().save) {
            if (row.kind != LineKind::List)
                continue;
            ++lists;
            const QString name =
                QString::fromUtf8(row.control.data(), static_cast<qsizetype>(row.control.size()));
            SCOPED_TRACE(std::string(editor.keyword) + " " + name.toStdString());
            std::filesystem::remove(varIni());
            ui::context().reset();
            ui::ProgramEnd::reset();
            MessageBox::clearShown();
            QWidget* form = openEditor(QString::fromUtf8(editor.keyword), editor.formName);
            ASSERT_NE(form, nullptr);
            auto* combo = child<QComboBox>(form, name);
            ASSERT_NE(combo, nullptr);
            // Its tab shown by a click on its title, as a user does.
            auto* tabs = child<QTabWidget>(form, "SSTab1");
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(combo))
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                      tabs->tabBar()->tabRect(i).center());
            typeEntry(form, name.toUtf8().constData(), "12");
            // The key goes where the keyboard sends it: to the focused control (the list).
            ASSERT_TRUE(combo->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == combo);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(ui::ProgramEnd::requested()) << "Enter in the entry box saved";
            EXPECT_TRUE(entries(form, name.toUtf8().constData()).contains("12"));
            typeEntry(form, name.toUtf8().constData(), "13");
            click(child<QPushButton>(form, "CmdOK"));
            EXPECT_TRUE(ui::ProgramEnd::requested());
            const std::string saved =
                ReadIniText(varIni().string(), editor.tables().module->sectionRead, row.iniKey);
            EXPECT_NE(saved.find("12"), std::string::npos) << saved;
            EXPECT_NE(saved.find("13"), std::string::npos) << saved;
            delete form;
            settle();
        }
    }
    EXPECT_GE(lists, 3);
}

} // namespace
} // namespace zarvel::test
