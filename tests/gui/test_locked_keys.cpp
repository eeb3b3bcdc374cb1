// Keys the office standard locks, in every editor: the control shows the standard's value,
// takes neither the mouse nor the keyboard, says to its user and to a screen reader that the
// office sets it; the window says so once; OK writes the standard's value. A default of the
// standard reaches a new user; without a standard, nothing of this shows.
#include "app/command_line.h"
#include "core/office_standard.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/history_dialog.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <sstream>

namespace zarvel::test {
namespace {

// One locked key of each editor, of each kind of control between them: the standard's
// value, the user's own value in var.ini, the tab it is on, the controls that show it and
// the golden files OK writes (tests/data/standard/<golden>.lsp and <golden>_var.ini).
struct LockedCase {
    const char* keyword;
    const char* form;
    const char* section;
    const char* key;
    const char* standard;
    const char* users;
    int tab;
    std::vector<const char*> controls;
    const char* lispFile;
    const char* golden;
};

const std::vector<LockedCase>& lockedCases() {
    // clang-format off
    static const std::vector<LockedCase> cases = {
        {"VArm", "CArmatureForm", "Var_Arm", "arond_arm", "0", "1", 0, {"Check7"}, "VAR_ARM.LSP", "arm_locked"},
        {"VGene", "CGeneralForm", "Var_Gene", "x_nom_bureau", "Bureau Zarvel", "Mon bureau", 3, {"Val15"},
         "VAR_GENE.LSP", "gene_locked"},
        {"VMetal", "CMetalForm", "Var_Metal", "xm_lay_metal", "Metal_std", "Mine", 0, {"Text1"}, "VAR_MET.LSP",
         "metal_locked"},
        {"VRipa", "CRipaForm", "Var_Ripa", "xr_typ_fl", "2", "5", 1,
         {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"}, "VAR_RIPA.LSP", "ripa_locked"},
        {"VPrefa", "CPrefaForm", "Var_Prefa", "lst_comm_f", "Coupe;Vue", "A;B", 3,
         {"LstModif1", "Commande1", "Commande2"}, "Var_prefa.lsp", "prefa_locked"},
        {"VTreil", "CTreillisForm", "Var_Treil", "layere", "Sup", "Inf", 3, {"Option3", "Option4"}, "VAR_TREI.LSP",
         "treil_locked"},
        {"VMaps", "CMapsForm", "Var_Maps", "ep_poly_maps", "2.5", "1", 0, {"Text1"}, "VAR_MAPS.LSP", "maps_locked"},
    };
    // clang-format on
    return cases;
}

void PrintTo(const LockedCase& c, std::ostream* out) {
    *out << c.keyword << " " << c.key;
}

// What a user can see of a control's value.
QString stateOf(QWidget* w) {
    if (auto* picker = qobject_cast<ui::StylePicker*>(w))
        return QString::number(static_cast<int>(picker->look()));
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(';') + '|' + combo->currentText();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked() ? "1" : "0";
    return {};
}

QString describedToAScreenReader(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Description) : QString();
}

class LockedKeys : public GuiTest {
  protected:
    void writeStandard(const std::string& text) {
        writeBytes(dir_.path() / "vars" / kOfficeStandardFileName, text);
    }
    void lock(const LockedCase& c) {
        writeStandard(std::string("[") + c.section + "]\r\n" + c.key + "=" + c.standard + "\r\n[Locked]\r\n" +
                      c.section + "=" + c.key + "\r\n");
    }
};

class LockedKeyOfEachEditor : public LockedKeys, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedKeyOfEachEditor, IsShownCannotBeChangedIsNamedAndIsWrittenAsTheStandardSays) {
    const LockedCase& c = GetParam();
    lock(c);
    writeBytes(varIni(), std::string("[") + c.section + "]\r\n" + c.key + "=" + c.users + "\r\n");
    QWidget* form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ui::MessageBox::shown().empty());
    // The window says it once.
    const QList<QLabel*> notices = form->findChildren<QLabel*>("officeNotice");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_FALSE(notices[0]->isHidden());
    EXPECT_EQ(notices[0]->text(), QString::fromUtf8("Certains réglages sont fixés par le bureau."));
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(c.tab);
    QTest::qWait(1);
    for (const char* name : c.controls) {
        QWidget* w = child(form, name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->isEnabled()) << name;
        EXPECT_TRUE(w->toolTip().contains(QString::fromUtf8("fixé par le bureau"), Qt::CaseInsensitive))
            << name << ": " << w->toolTip().toStdString();
        EXPECT_TRUE(describedToAScreenReader(w).startsWith(QString::fromUtf8("Fixé par le bureau")))
            << name << ": " << describedToAScreenReader(w).toStdString();
        // Neither the mouse nor the keyboard changes it.
        const QString before = stateOf(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w, "9 x");
        QTest::keyClick(w, Qt::Key_Space);
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Delete);
        EXPECT_EQ(stateOf(w), before) << name;
        EXPECT_FALSE(w->hasFocus()) << name;
    }
    ok(form);
    EXPECT_EQ(readBytes(userFolder() / c.lispFile), expected("standard", std::string(c.golden) + ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("standard", std::string(c.golden) + "_var.ini"));
}

INSTANTIATE_TEST_SUITE_P(Editors, LockedKeyOfEachEditor, ::testing::ValuesIn(lockedCases()),
                         [](const ::testing::TestParamInfo<LockedCase>& info) {
                             return std::string(info.param.keyword);
                         });

TEST_F(LockedKeys, TheWindowSaysItInTheUsersLanguage) {
    const LockedCase& c = lockedCases()[5]; // the welded mesh's layer
    std::filesystem::copy_file(sourceDir() / "data" / "Lang" / "ZarvelMsg_ENG.txt",
                               dir_.path() / "install" / "Lang" / "ZarvelMsg_ENG.txt");
    lock(c);
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=ENG\r\n");
    QWidget* form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(child<QLabel>(form, "officeNotice")->text(), "Some settings are set by the office.");
    EXPECT_TRUE(child(form, "Option4")->toolTip().startsWith("Set by the office"))
        << child(form, "Option4")->toolTip().toStdString();
    EXPECT_TRUE(describedToAScreenReader(child(form, "Option4")).startsWith("Set by the office"));
}

// A locked picker looks locked, as a disabled box does: drawn faded, not as the user's.
TEST_F(LockedKeys, ALockedPickerIsDrawnFaded) {
    const LockedCase& c = lockedCases()[3]; // the Fi-ripa editor's arrow pickers, one chosen
    // The ink of the group's pictures: how far from white they are drawn.
    const auto ink = [&c](QWidget* form) {
        child<QTabWidget>(form, "SSTab1")->setCurrentIndex(c.tab);
        double total = 0;
        for (const char* name : c.controls) {
            const QImage image = child(form, name)->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    total += 255 - qGray(image.pixel(x, y));
        }
        return total;
    };
    QWidget* form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    const double free = ink(form);
    delete form;
    settle();
    lock(c);
    ui::context().reset();
    form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(child(form, c.controls[0])->isEnabled());
    const double locked = ink(form);
    EXPECT_GT(free, 0);
    EXPECT_LT(locked, 0.7 * free) << "free " << free << ", locked " << locked;
}

TEST_F(LockedKeys, ADefaultReachesANewUserWhoMayChangeIt) {
    writeStandard("[Var_Treil]\r\nrec_min_trans=40\r\n[Var_Gene]\r\nx_nom_bureau=Bureau Zarvel\r\n");
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    ASSERT_NE(form, nullptr);
    auto* box = child<QLineEdit>(form, "Text1");
    EXPECT_EQ(box->text(), "40");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(child<QLabel>(form, "officeNotice")->isHidden()) << "nothing is locked";
    ok(form);
    EXPECT_EQ(readBytes(userFolder() / "VAR_TREI.LSP"), expected("standard", "treil_default.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("standard", "treil_default_var.ini"));
}

TEST_F(LockedKeys, ASaveMeanwhileChangesNoLockedKeyAndTheRestIsMerged) {
    const LockedCase& c = lockedCases()[5]; // the welded mesh's layer
    lock(c);
    QWidget* form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    // Another save, while the window is open, writes another layer and another overlap.
    writeBytes(varIni(), "[Var_Treil]\r\nlayere=Inf\r\nrec_min_long=70\r\n");
    ok(form);
    EXPECT_TRUE(ui::MessageBox::shown().empty()) << "nothing to ask: the layer is the office's";
    const std::string written = readBytes(varIni());
    EXPECT_NE(written.find("layere=Sup\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("rec_min_long=70\r\n"), std::string::npos) << written;
    const std::string lisp = readBytes(userFolder() / c.lispFile);
    EXPECT_NE(lisp.find("(setq layere \"Sup\")"), std::string::npos) << lisp;
    EXPECT_NE(lisp.find("(setq rec_min_long 70)"), std::string::npos) << lisp;
}

// An administrator changes the standard while a window is open: OK writes the standard as
// it is then, a lock changed or added meanwhile included (over what the user typed there),
// with no question about it; what the user changed elsewhere is his.
TEST_F(LockedKeys, AStandardChangedWhileTheWindowIsOpenIsTheOneOkWrites) {
    writeStandard("[Var_Treil]\r\nlayere=Sup\r\n[Locked]\r\nVar_Treil=layere\r\n");
    QWidget* form = openEditor("VTreil", "CTreillisForm");
    ASSERT_NE(form, nullptr);
    typeInto(child<QLineEdit>(form, "Text1"), "50"); // rec_min_trans, not locked yet
    typeInto(child<QLineEdit>(form, "Text2"), "75"); // rec_min_long, the user's
    writeStandard("[Var_Treil]\r\nlayere=Inf\r\nrec_min_trans=40\r\n[Locked]\r\nVar_Treil=layere;rec_min_trans\r\n");
    ok(form);
    EXPECT_TRUE(ui::MessageBox::shown().empty());
    const std::string written = readBytes(varIni());
    EXPECT_NE(written.find("layere=Inf\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("rec_min_trans=40\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("rec_min_long=75\r\n"), std::string::npos) << written;
    const std::string lisp = readBytes(userFolder() / "VAR_TREI.LSP");
    EXPECT_NE(lisp.find("(setq layere \"Inf\")"), std::string::npos) << lisp;
    EXPECT_NE(lisp.find("(setq rec_min_trans 40)"), std::string::npos) << lisp;
    EXPECT_NE(lisp.find("(setq rec_min_long 75)"), std::string::npos) << lisp;
}

TEST_F(LockedKeys, ValuesTakenFromTheHistoryLeaveALockedKeyAsTheStandardSays) {
    // A save by the command line keeps the values of before it: layer "Inf", factor 3.
    writeBytes(varIni(), "[Var_Treil]\r\nlayere=Inf\r\nfact_ins_tpast=3\r\n");
    const std::filesystem::path values = dir_.path() / "values.ini";
    writeBytes(values, "[Var_Treil]\r\nfact_ins_tpast=5\r\n");
    std::ostringstream out, err;
    ASSERT_EQ(app::runCommandLine({"--apply", values.string()}, (dir_.path() / "windows").string(),
                                  ui::Context::decimalSeparator(), out, err),
              0)
        << err.str();
    // Then the office locks the layer.
    const LockedCase& c = lockedCases()[5];
    lock(c);
    QWidget* form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    ui::HistoryDialog::setTestDriver([](ui::HistoryDialog& dialog) {
        auto* list = child<QListWidget>(&dialog, "snapshotList");
        ASSERT_GE(list->count(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        click(child<QPushButton>(&dialog, "takeValues"));
    });
    click(child<QPushButton>(form, "cmdHistory"));
    ui::HistoryDialog::setTestDriver(nullptr);
    EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), "3") << "the factor of before the save";
    EXPECT_TRUE(child<QAbstractButton>(form, "Option4")->isChecked()) << "the office's layer";
    EXPECT_FALSE(child<QAbstractButton>(form, "Option3")->isChecked());
    EXPECT_FALSE(child(form, "Option3")->isEnabled());
    ok(form);
    const std::string written = readBytes(varIni());
    EXPECT_NE(written.find("layere=Sup\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("fact_ins_tpast=3\r\n"), std::string::npos) << written;
}

class WithoutAUsableStandard : public LockedKeys, public ::testing::WithParamInterface<bool> {};

TEST_P(WithoutAUsableStandard, EveryControlIsTheUsersAndABrokenOneIsSaidOnce) {
    const LockedCase& c = lockedCases()[5];
    const bool broken = GetParam();
    if (broken)
        writeStandard("[Var_Treil]\r\nlayere=Middle\r\n[Locked]\r\nVar_Treil=layere\r\n");
    QWidget* form = openEditor(c.keyword, c.form);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(child<QLabel>(form, "officeNotice")->isHidden());
    for (const char* name : c.controls) {
        EXPECT_TRUE(child(form, name)->isEnabled()) << name;
        EXPECT_TRUE(describedToAScreenReader(child(form, name)).isEmpty()) << name;
    }
    // A broken standard is said once, as the installation's fault.
    const auto& shown = ui::MessageBox::shown();
    ASSERT_EQ(shown.size(), broken ? 1u : 0u);
    if (broken) {
        EXPECT_TRUE(shown[0].text.contains(
            QString::fromStdString((dir_.path() / "vars" / kOfficeStandardFileName).string())))
            << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.startsWith("Installation")) << shown[0].text.toStdString();
    }
    ok(form);
    EXPECT_EQ(readBytes(userFolder() / "VAR_TREI.LSP"), expected("gui", "treillis_fresh.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("gui", "treillis_fresh_var.ini"));
}

INSTANTIATE_TEST_SUITE_P(NoneOrBroken, WithoutAUsableStandard, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Broken" : "None");
                         });

} // namespace
} // namespace zarvel::test
