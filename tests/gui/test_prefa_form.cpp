// The precast editor driven as a user would: the makes, the orientation, the arrow and
// connector pickers, the layer name, the field rules, OK in both decimal settings.
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zarvel::test {
namespace {

using ui::MessageBox;

const auto kMakes = {"Option2", "Option3", "Option4"};
// In code order, but the numbering starts at Image3: code 1 is Image3 and code 6 is Image8. The
// connectors follow the same scheme, from Image9 for code 1 to Image11 for code 3.
const auto kArrowImages = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
const auto kConnectorImages = {"Image9", "Image10", "Image11"};

// Compares the state of the three buttons with the chosen name, so a second checked button fails
// as surely as a missing one. The string_view makes == compare characters; two plain char pointers
// would compare addresses. The where text tells which case failed.
void expectMake(QWidget* form, const char* chosen, const std::string& where) {
    for (const char* make : kMakes)
        EXPECT_EQ(form->findChild<QRadioButton*>(make)->isChecked(), std::string_view(make) == chosen)
            << where << " " << make;
}

class PrefaTest : public GuiTest {
  protected:
    QWidget* open() { return openEditor("VPrefa", "CPrefaForm"); }
    // Spelled in mixed case, unlike the upper-case names the other editors use. On a file system
    // that tells cases apart, another spelling would not find the file.
    std::string lisp() const { return readBytes(userFolder() / "Var_prefa.lsp"); }
    static QString text(QWidget* form, const char* box) { return child<QLineEdit>(form, box)->text(); }
};

TEST_F(PrefaTest, FreshUserSeesTheDefaults) {
    QWidget* form = open();
    // The window keeps its own caption; the chooser button's legend is put.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Armature préfabriquée"));
    EXPECT_EQ(child<QPushButton>(form, "Command1")->text(), ui::context().legend(520));
    expectMake(form, "Option2", "fresh"); // "FIRIPA" is none of the makes
    expectOnlyChosen(form, {"Image16", "Image17"}, "Image16");
    // Entry i belongs to the box Text(i + 1), so "3.5" is expected in Text4 and "Prefa_" in
    // Text10.
    const char* shown[] = {"0", "1.2", "6", "3.5", "2", "2", "7", "1", "2", "Prefa_"};
    for (int i = 0; i < 10; ++i) {
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        EXPECT_EQ(text(form, box.constData()), shown[i]) << box.constData();
    }
    // Image8 is the sixth arrow and Image10 the second connector, so the defaults are codes 6 and
    // 2. Neither is the first picture of its row.
    expectOnlyChosen(form, kArrowImages, "Image8");
    expectOnlyChosen(form, kConnectorImages, "Image10");
    EXPECT_EQ(entries(form, "LstModif1").size(), 5);
    EXPECT_EQ(child<QComboBox>(form, "LstModif1")->currentText(), "Attentes");
}

// Runs the load once per row, each time with a settings file that holds nothing but that row's
// keys. What a row leaves out has to come up with its default.
TEST_F(PrefaTest, StoredValues) {
    struct Case {
        const char* stored;
        const char* make;
        const char* orientation;
        const char* layer;
        const char* blockColour;
    };
    // The make is matched with its letter case: "EBEA" selects Option3, but "Ebea" is unknown and
    // falls back to Option2. For the orientation, 0.0 counts as zero and gives Image16, while 1, 5
    // and even the non-numeric "abc" give Image17. An empty layer name is treated like a missing
    // one and becomes "Prefa_".
    const Case cases[] = {
        {"ch_prefa=Ebea\r\n", "Option2", "Image16", "Prefa_", "2"},
        {"ch_prefa=EBEA\r\n", "Option3", "Image16", "Prefa_", "2"},
        {"ch_prefa=COMAX\r\nchoi_mod_num_f=1\r\n", "Option4", "Image17", "Prefa_", "2"},
        {"ch_prefa=FIRIPA\r\nchoi_mod_num_f=5\r\n", "Option2", "Image17", "Prefa_", "2"},
        {"choi_mod_num_f=0.0\r\nxf_lay_prefa=\r\n", "Option2", "Image16", "Prefa_", "2"},
        {"xf_lay_prefa=Mon plan\r\nxf_color_bl=4\r\n", "Option2", "Image16", "Mon plan", "4"},
        {"choi_mod_num_f=abc\r\n", "Option2", "Image17", "Prefa_", "2"},
    };
    for (const Case& c : cases) {
        writeBytes(varIni(), std::string("[Var_prefa]\r\n") + c.stored);
        // The order matters: the file is rewritten, the context reset, and then the form opened,
        // so that a case starts from its own stored text and not from the previous one.
        ui::context().reset();
        QWidget* form = open();
        expectMake(form, c.make, c.stored);
        expectOnlyChosen(form, {"Image16", "Image17"}, c.orientation);
        EXPECT_EQ(text(form, "Text10"), c.layer) << c.stored;
        EXPECT_EQ(text(form, "Text9"), c.blockColour) << c.stored;
        // The old form has to be gone before the next round opens another under the same name.
        delete form;
        settle();
    }
}

TEST_F(PrefaTest, ClickingEachCodeShowsItsPreview) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    const ArrowParts arrow{
        "Line6_0",
        {"Line1_0", "Line1_1", "Line1_2", "Line1_3", "Line1_4", "Line1_5"},
        {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20", "Text1", "Text3"}};
    // Shape2 comes before Shape1 here, the reverse of the mesh-panel form. The position in the
    // list decides what is checked, so the two names can't be swapped to match.
    const CircleParts connector{{"Line5_2", "Line5_3"}, "Shape2", "Shape1"};
    tabs->setCurrentIndex(1);
    const std::vector<const char*> arrows(kArrowImages);
    // A fresh form has code 6 chosen, so the first click, on Image3, already has to clear Image8.
    for (int code = 1; code <= 6; ++code) {
        click(child(form, arrows[code - 1]));
        expectOnlyChosen(form, kArrowImages, arrows[code - 1]);
        expectArrowPreview(form, arrow, code);
    }
    tabs->setCurrentIndex(2);
    const std::vector<const char*> connectors(kConnectorImages);
    for (int code = 1; code <= 3; ++code) {
        click(child(form, connectors[code - 1]));
        expectOnlyChosen(form, kConnectorImages, connectors[code - 1]);
        expectCirclePreview(form, connector, code);
    }
    tabs->setCurrentIndex(3);
    // Image16 is the fresh choice, so Image17 is clicked first and Image16 after it. Both clicks
    // then change something.
    click(child(form, "Image17"));
    expectOnlyChosen(form, {"Image16", "Image17"}, "Image17");
    click(child(form, "Image16"));
    expectOnlyChosen(form, {"Image16", "Image17"}, "Image16");
}

// One stored value is a number above the range and the other is no number at all. Both leave their
// picker without a choice.
TEST_F(PrefaTest, PickersLeftInTheirDesignStateWriteEveryOption) {
    writeBytes(varIni(), "[Var_prefa]\r\nxf_typ_fl=9\r\nxf_typ_ra=x\r\n");
    QWidget* form = open();
    ok(form);
    const std::string file = lisp();
    // Without a choice OK writes a line for each code, from (setq xf_typ_fl 1) to (setq xf_typ_fl
    // 6), and the settings file below ends up with the last code, 6 and 3.
    for (int code = 1; code <= 6; ++code)
        EXPECT_NE(file.find("(setq xf_typ_fl " + std::to_string(code) + ") ;"), std::string::npos) << code;
    for (int code = 1; code <= 3; ++code)
        EXPECT_NE(file.find("(setq xf_typ_ra " + std::to_string(code) + ") ;"), std::string::npos) << code;
    const std::string ini = readBytes(varIni());
    EXPECT_NE(ini.find("xf_typ_fl=6\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("xf_typ_ra=3\r\n"), std::string::npos) << ini;
}

TEST_F(PrefaTest, BoxesRepairOrRefuseWhenLeft) {
    QWidget* form = open();
    // Rows give the tab index, the box, the text typed and the result, with nullptr for a refusal.
    // An emptied Text9 becomes 1 although a fresh form shows 2, so the repair value and the load
    // default are separate. Text9 also turns .5 into 0.5, which the steel editor's colour box does
    // not.
    expectBoxRules(form, {
                             {0, "Text9", "", "1"},
                             {0, "Text9", ".5", "0.5"},
                             {0, "Text10", "", "Prefa_"},
                             {1, "Text4", "", "3.5"},
                             {1, "Text2", "", "1.2"},
                             {1, "Text5", "-3", "3"},
                             {2, "Text6", "x", nullptr},
                             {3, "Text8", "", "1"},
                         });
}

// Separate from PrefaTest because it takes the decimal separator as its parameter; its tests
// therefore call openEditor directly.
class PrefaSaveTest : public LocaleGuiTest {};

TEST_P(PrefaSaveTest, FreshUserOkWritesTheDefaultFile) {
    QWidget* form = openEditor("VPrefa", "CPrefaForm");
    EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), number("1.2"));
    ok(form);
    // The file name keeps its own letter case.
    EXPECT_EQ(readBytes(userFolder() / "Var_prefa.lsp"), expectedFor("prefa_fresh", ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expectedFor("prefa_fresh", "_var.ini"));
}

// Changes something on each of the four tabs, compares both written files byte for byte, then
// opens the editor again to prove that the stored values load back.
TEST_P(PrefaSaveTest, EditedFormOkWritesWhatTheUserChoseAndTheNextLoadShowsIt) {
    QWidget* form = openEditor("VPrefa", "CPrefaForm");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    click(child(form, "Option4"));
    typeInto(child<QLineEdit>(form, "Text10"), "Plan \"B\"");
    // Left empty on purpose: the box rule turns it into 1, which the reopened form must show.
    typeInto(child<QLineEdit>(form, "Text9"), "");
    tabs->setCurrentIndex(1);
    click(child(form, "Image6"));
    typeInto(child<QLineEdit>(form, "Text2"), number("0.8"));
    tabs->setCurrentIndex(2);
    click(child(form, "Image9"));
    tabs->setCurrentIndex(3);
    click(child(form, "Image17"));
    // Takes one comment out of the list, which holds five on a fresh form and four after the
    // reload.
    press(form, "Commande1"); // the first comment, current since the load
    ok(form);
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(readBytes(userFolder() / "Var_prefa.lsp"), expectedFor("prefa_edited", ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expectedFor("prefa_edited", "_var.ini"));

    // Clears what the first session left behind: the form itself, the context and the recorded
    // program end. Without this the second load would not stand for a new start of the program.
    delete form;
    settle();
    ui::context().reset();
    ui::ProgramEnd::reset();
    form = openEditor("VPrefa", "CPrefaForm");
    expectMake(form, "Option4", "reopened");
    expectOnlyChosen(form, {"Image16", "Image17"}, "Image17");
    // The quotes in the layer name must survive being written to the settings file and read back.
    EXPECT_EQ(child<QLineEdit>(form, "Text10")->text(), "Plan \"B\"");
    EXPECT_EQ(child<QLineEdit>(form, "Text9")->text(), "1");
    EXPECT_EQ(entries(form, "LstModif1").size(), 4);
}

// Runs both save tests with false and true, reported as "point" and "comma".
INSTANTIATE_TEST_SUITE_P(Separators, PrefaSaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "comma" : "point"; });

TEST_F(PrefaTest, TheChooserOpensIt) {
    QWidget* chooser = start("");
    click(child<QPushButton>(chooser, "CmdChoixPrefa"));
    // The lookups wait for settle(), after which the editor must exist and the chooser must be
    // gone.
    settle();
    EXPECT_NE(window("CPrefaForm"), nullptr);
    EXPECT_EQ(window("CChoixForm"), nullptr);
}

} // namespace
} // namespace zarvel::test
