// OK of a window left open while another save changed var.ini: what the user did not
// change takes what was saved meanwhile, what he changed stays his, and a field both
// changed is asked about; in every editor, through the window's door and the command
// line's (--apply by an administrator, while the window is open).
#include "app/command_line.h"
#include "app/editors.h"
#include "core/ini.h"
#include "gui/gui_support.h"
#include "ui/accessibility.h"
#include "ui/conflict_dialog.h"
#include "ui/context.h"
#include "ui/history_dialog.h"
#include "ui/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;
using ui::ConflictDialog;
using ui::MessageBox;

// A box of the first tab that the user can type a number into, and its key.
struct Field {
    std::string key;
    QString box;
};

class MergeWindowTest : public GuiTest {
  protected:
    void TearDown() override {
        ConflictDialog::setTestDriver(nullptr);
        ui::HistoryDialog::setTestDriver(nullptr);
        GuiTest::TearDown();
    }

    // Two boxes that a load fills with their key's text and whose rule stands alone (no
    // partner box it is compared with): the first on the first tab, for the user to type
    // a number into; the second anywhere, for another save to change.
    std::vector<Field> fieldsOf(const app::EditorEntry& editor, QWidget* form) {
        std::vector<Field> fields;
        const EditorTables& tables = editor.tables();
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        for (const bool firstTab : {true, false})
            for (const LoadRow& row : tables.load) {
                if (row.step != LoadStep::Text || row.key.empty() || fields.size() == (firstTab ? 1u : 2u) ||
                    (!fields.empty() && fields.front().key == row.key))
                    continue;
                const QString name =
                    QString::fromUtf8(row.control.data(), static_cast<qsizetype>(row.control.size()));
                auto* box = child<QLineEdit>(form, name);
                if (!box || !box->isEnabled() || box->isReadOnly() || ui::isKeptOffScreen(box) ||
                    (firstTab && !tabs->widget(0)->isAncestorOf(box)))
                    continue;
                const bool paired =
                    std::any_of(tables.rules.begin(), tables.rules.end(), [&](const BoxRule& r) {
                        return (r.box == row.control && !r.partner.empty()) || r.partner == row.control;
                    });
                // One LISP line of its own (not a make of the welded-mesh editor's hidden group,
                // whose first OK writes a line of each make).
                const std::string setq = "(setq " + std::string(row.key) + " ";
                const auto lines =
                    std::count_if(tables.save.begin(), tables.save.end(), [&](const SaveRow& r) {
                        return r.iniKey == row.key || std::string_view(r.text).starts_with(setq);
                    });
                if (!paired && lines == 1)
                    fields.push_back({std::string(row.key), name});
            }
        EXPECT_EQ(fields.size(), 2u) << editor.keyword;
        return fields;
    }

    // An administrator's --apply of these values to the user, as his run would make it.
    void applyStandard(const app::EditorEntry& editor,
                       const std::vector<std::pair<std::string, std::string>>& values) {
        std::string text = "[" + std::string(editor.tables().module->sectionWritten) + "]\r\n";
        for (const auto& [key, value] : values)
            text += key + "=" + value + "\r\n";
        const fs::path standard = dir_.path() / "standard.ini";
        writeBytes(standard, text);
        std::ostringstream out, err;
        EXPECT_EQ(app::runCommandLine({"--apply", standard.string(), "--user", user_},
                                      (dir_.path() / "windows").string(), ui::Context::decimalSeparator(),
                                      out, err),
                  0)
            << err.str();
    }

    std::string stored(const app::EditorEntry& editor, const std::string& key) const {
        return ReadIniText(varIni().string(), editor.tables().module->sectionRead, key);
    }
    fs::path lispFile(const app::EditorEntry& editor) const {
        return userFolder() / std::string(editor.tables().module->lispFile);
    }

    // --write on the files as they are leaves them byte for byte: the LISP file agrees
    // with var.ini, as if the window had loaded the values it saved.
    void expectLispAgreesWithVarIni(const app::EditorEntry& editor) {
        const std::string lisp = readBytes(lispFile(editor)), ini = readBytes(varIni());
        std::ostringstream out, err;
        ASSERT_EQ(app::runCommandLine({"--write", std::string(editor.keyword), "--user", user_},
                                      (dir_.path() / "windows").string(), ui::Context::decimalSeparator(),
                                      out, err),
                  0)
            << err.str();
        EXPECT_EQ(readBytes(lispFile(editor)), lisp) << editor.keyword;
        EXPECT_EQ(readBytes(varIni()), ini) << editor.keyword;
    }

    QWidget* openFresh(const app::EditorEntry& editor) {
        ui::context().reset();
        ui::ProgramEnd::reset();
        MessageBox::clearShown();
        return openEditor(
            QString::fromUtf8(editor.keyword.data(), static_cast<qsizetype>(editor.keyword.size())),
            formOf(editor));
    }

    static QString formOf(const app::EditorEntry& editor) { return editor.formName; }

    void close(QWidget* form) {
        delete form;
        settle();
    }
};

TEST_F(MergeWindowTest, WhatTheUserDidNotChangeTakesWhatWasSavedMeanwhile) {
    for (const app::EditorEntry& editor : app::builtEditors()) {
        SCOPED_TRACE(std::string(editor.keyword));
        fs::remove(varIni());
        QWidget* form = openFresh(editor);
        ASSERT_NE(form, nullptr);
        const std::vector<Field> fields = fieldsOf(editor, form);
        ASSERT_EQ(fields.size(), 2u);
        // The user changes the first box; the administrator applies the second, then both.
        typeInto(child<QLineEdit>(form, fields[0].box), "7");
        applyStandard(editor, {{fields[1].key, "8"}});
        ok(form);
        EXPECT_EQ(stored(editor, fields[0].key), "7");
        EXPECT_EQ(stored(editor, fields[1].key), "8");
        EXPECT_TRUE(MessageBox::shown().empty());
        expectLispAgreesWithVarIni(editor);
        close(form);

        // A window nobody touched writes what the file holds now, byte for byte.
        form = openFresh(editor);
        ASSERT_NE(form, nullptr);
        applyStandard(editor, {{fields[0].key, "9"}, {fields[1].key, "9"}});
        const std::string lisp = readBytes(lispFile(editor)), ini = readBytes(varIni());
        ok(form);
        EXPECT_EQ(readBytes(lispFile(editor)), lisp);
        EXPECT_EQ(readBytes(varIni()), ini);
        close(form);
    }
}

TEST_F(MergeWindowTest, AFieldBothChangedIsAskedAboutAndAnsweredEachWay) {
    enum class Answer { Mine, Saved, AllSaved, Back };
    struct Case {
        const char* name;
        Answer answer;
        const char* stored; // nullptr: nothing written, the editor stays open
    } cases[] = {
        {"keep mine", Answer::Mine, "7"},
        {"take the saved one", Answer::Saved, "8"},
        {"take all saved", Answer::AllSaved, "8"},
        {"back to the editor", Answer::Back, nullptr},
    };
    for (const app::EditorEntry& editor : app::builtEditors()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editor.keyword) + ", " + c.name);
            fs::remove(varIni());
            QWidget* form = openFresh(editor);
            ASSERT_NE(form, nullptr);
            const std::vector<Field> fields = fieldsOf(editor, form);
            ASSERT_EQ(fields.size(), 2u);
            auto* box = child<QLineEdit>(form, fields[0].box);
            typeInto(box, "7");
            applyStandard(editor, {{fields[0].key, "8"}, {fields[1].key, "6"}});
            const std::string lisp = readBytes(lispFile(editor)), ini = readBytes(varIni());

            int asked = 0;
            ConflictDialog::setTestDriver([&](ConflictDialog& dialog) {
                ++asked;
                // One row: the field by its tab and caption, with both values.
                EXPECT_NE(child<QRadioButton>(&dialog, "keepMine_0"), nullptr);
                EXPECT_EQ(child<QRadioButton>(&dialog, "keepMine_1"), nullptr);
                EXPECT_TRUE(child<QRadioButton>(&dialog, "keepMine_0")->isChecked());
                EXPECT_TRUE(child<QRadioButton>(&dialog, "keepMine_0")->text().contains("7"));
                EXPECT_TRUE(child<QRadioButton>(&dialog, "takeSaved_0")->text().contains("8"));
                EXPECT_FALSE(child<QLabel>(&dialog, "conflictField_0")->text().isEmpty());
                switch (c.answer) {
                case Answer::Mine:
                    click(child<QPushButton>(&dialog, "saveChoices"));
                    break;
                case Answer::Saved:
                    click(child<QRadioButton>(&dialog, "takeSaved_0"));
                    EXPECT_TRUE(child<QRadioButton>(&dialog, "takeSaved_0")->isChecked());
                    click(child<QPushButton>(&dialog, "saveChoices"));
                    break;
                case Answer::AllSaved:
                    click(child<QPushButton>(&dialog, "allSaved"));
                    click(child<QPushButton>(&dialog, "saveChoices"));
                    break;
                case Answer::Back:
                    click(child<QPushButton>(&dialog, "backToEditor"));
                    break;
                }
            });
            click(child<QPushButton>(form, "CmdOK"));
            EXPECT_EQ(asked, 1);
            if (!c.stored) {
                EXPECT_FALSE(ui::ProgramEnd::requested());
                EXPECT_EQ(readBytes(lispFile(editor)), lisp);
                EXPECT_EQ(readBytes(varIni()), ini);
                EXPECT_EQ(box->text(), "7"); // the user's work is still there
                close(form);
                continue;
            }
            EXPECT_TRUE(ui::ProgramEnd::requested());
            EXPECT_EQ(ui::ProgramEnd::status(), 0);
            EXPECT_EQ(stored(editor, fields[0].key), c.stored);
            EXPECT_EQ(stored(editor, fields[1].key), "6"); // changed by the other save alone
            expectLispAgreesWithVarIni(editor);
            close(form);
        }
    }
}

// "Historique…" lists the saves that changed the editor's values; choosing one puts the
// values from before it into the fields, and only OK writes them.
TEST_F(MergeWindowTest, HistoryPutsTheValuesOfBeforeASaveIntoTheFields) {
    const app::EditorEntry& editor = *app::builtEditor("VTreil");
    writeBytes(varIni(), "[Var_treil]\r\nfact_ins_tpast=3\r\n");
    applyStandard(editor, {{"fact_ins_tpast", "5"}});
    for (const bool take : {false, true}) {
        SCOPED_TRACE(take ? "taken" : "closed");
        const std::string ini = readBytes(varIni());
        QWidget* form = openFresh(editor);
        ASSERT_NE(form, nullptr);
        auto* box = child<QLineEdit>(form, "Text3");
        ASSERT_EQ(box->text(), "5");
        int shown = 0;
        ui::HistoryDialog::setTestDriver([&](ui::HistoryDialog& dialog) {
            ++shown;
            auto* list = child<QListWidget>(&dialog, "snapshotList");
            ASSERT_EQ(list->count(), 1);
            const QString entry = list->item(0)->text();
            EXPECT_TRUE(entry.contains("--apply")) << entry.toStdString();
            EXPECT_TRUE(entry.contains(QString::fromUtf8("Facteur d'insertion : « 3 » → « 5 »")))
                << entry.toStdString();
            if (!take) {
                click(child<QPushButton>(&dialog, "closeHistory"));
                return;
            }
            const QRect row = list->visualItemRect(list->item(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            click(child<QPushButton>(&dialog, "takeValues"));
        });
        click(child<QPushButton>(form, "cmdHistory"));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(box->text(), take ? "3" : "5");
        EXPECT_EQ(readBytes(varIni()), ini); // nothing written yet
        ok(form);
        EXPECT_EQ(stored(editor, "fact_ins_tpast"), take ? "3" : "5");
        close(form);
    }
}

// A window and an administrator's --apply (another process, as on an office's server) at
// the same moment, round after round: the lock orders them, and whichever comes second
// keeps what the first saved.
TEST_F(MergeWindowTest, AWindowAndApplyAtOnceLoseNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "the administrator's run is a second process made by fork(), which Windows lacks; the "
                    "Linux build runs this test";
#else
    const app::EditorEntry& editor = *app::builtEditor("VTreil");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int rounds = 0;
    for (; rounds < 200 && std::chrono::steady_clock::now() < until; ++rounds) {
        SCOPED_TRACE(rounds);
        QWidget* form = openFresh(editor);
        ASSERT_NE(form, nullptr);
        const std::vector<Field> fields = fieldsOf(editor, form);
        ASSERT_EQ(fields.size(), 2u);
        const std::string mine = std::to_string(10 + rounds % 50), theirs = std::to_string(100 + rounds);
        typeInto(child<QLineEdit>(form, fields[0].box), QString::fromStdString(mine));
        const fs::path standard = dir_.path() / "round.ini";
        writeBytes(standard, "[Var_Treil]\r\n" + fields[1].key + "=" + theirs + "\r\n");
        const std::string windows = (dir_.path() / "windows").string();
        const pid_t administrator = ::fork();
        ASSERT_GE(administrator, 0);
        if (administrator == 0) {
            std::ostringstream out, err;
            ::_exit(
                app::runCommandLine({"--apply", standard.string(), "--user", user_}, windows, '.', out, err));
        }
        ok(form);
        int status = -1;
        ASSERT_EQ(::waitpid(administrator, &status, 0), administrator);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(stored(editor, fields[0].key), mine);
        EXPECT_EQ(stored(editor, fields[1].key), theirs);
        close(form);
        if (HasFailure())
            break;
    }
    EXPECT_GE(rounds, 20);
#endif
}

} // namespace
} // namespace zarvel::test
