// The save's guarantees through the window's door: a var.ini that is there but cannot be
// read is said in one message and OK writes nothing (Annuler still ends the program); a
// stored number too large for a double keeps OK from writing, as a text does.
#include "core/platform/platform.h"
#include "gui/gui_support.h"
#include "ui/services.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cerrno>
#include <string>

namespace zarvel::test {
namespace {

using ui::MessageBox;

const std::string kUserIni = "[Var_treil]\r\nrec_min_trans=44\r\nlayere=Sup\r\n";
const std::string kOldLisp = "(setq rec_min_trans 44) ;ancien\r\n";

int gReadError = 0;
int failVarIniReads(const char* operation, const std::string& path) {
    return std::string(operation) == "read" && path.ends_with("var.ini") ? gReadError : 0;
}

class SaveGuaranteesWindow : public GuiTest {
  protected:
    void TearDown() override {
        platform::faultHookForTest() = nullptr;
        GuiTest::TearDown();
    }
    std::string lispPath() const { return (userFolder() / "VAR_TREI.LSP").string(); }
};

TEST_F(SaveGuaranteesWindow, UnreadableVarIniIsSaidOnceAndOkWritesNothing) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& ini);
        int readError; // injected into every read of var.ini
        const char* reason;
    } cases[] = {
        {"read error", [](const std::filesystem::path& ini) { writeBytes(ini, kUserIni); }, EIO,
         "Lecture du fichier impossible"},
        {"folder", [](const std::filesystem::path& ini) { std::filesystem::create_directory(ini); }, 0,
         "pas un fichier ordinaire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(varIni());
        c.make(varIni());
        writeBytes(lispPath(), kOldLisp);
        gReadError = c.readError;
        platform::faultHookForTest() = failVarIniReads;
        MessageBox::clearShown();

        QWidget* form = openEditor("VTreil", "CTreillisForm");
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        const QString said = MessageBox::shown().front().text;
        EXPECT_TRUE(said.contains(QString::fromStdString(varIni().string()))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.reason))) << said.toStdString();
        EXPECT_EQ(MessageBox::shown().front().icon, MessageBox::Icon::Error);

        // The file reads well again by now: OK still writes nothing, since the window
        // shows defaults in place of the user's values.
        platform::faultHookForTest() = nullptr;
        click(child<QPushButton>(form, "CmdOK"));
        EXPECT_FALSE(ui::ProgramEnd::requested());
        EXPECT_EQ(MessageBox::shown().size(), 2u);
        EXPECT_EQ(readBytes(lispPath()), kOldLisp);
        if (c.readError != 0) {
            EXPECT_EQ(readBytes(varIni()), kUserIni);
        }

        click(child<QPushButton>(form, "CmdCancel"));
        EXPECT_TRUE(ui::ProgramEnd::requested());
        EXPECT_EQ(ui::ProgramEnd::status(), 0);
        EXPECT_EQ(readBytes(lispPath()), kOldLisp);
        settle();
        ui::ProgramEnd::reset();
    }
}

TEST_F(SaveGuaranteesWindow, ANumberBeyondADoubleKeepsOkFromWriting) {
    writeBytes(varIni(), "[Var_treil]\r\nrec_min_trans=1e999\r\n");
    writeBytes(lispPath(), kOldLisp);
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(3);

    click(child<QPushButton>(form, "CmdOK"));

    EXPECT_FALSE(ui::ProgramEnd::requested());
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(MessageBox::shown().front().icon, MessageBox::Icon::Information);
    auto* box = child<QLineEdit>(form, "Text1");
    EXPECT_EQ(box->text(), "1e999");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(readBytes(lispPath()), kOldLisp);
}

} // namespace
} // namespace zarvel::test
