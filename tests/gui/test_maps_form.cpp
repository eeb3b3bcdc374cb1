// The mesh-panel editor driven as a user would: its load, the arrow and attachment
// pickers, the colour and line-type boxes, OK in both decimal settings.
#include "app/command_line.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zarvel::test {
namespace {

using ui::MessageBox;
using Look = ui::StylePicker::Look;

// Position gives the code: the picker at index code - 1 stands for that code, so Image3 is arrow
// 3. Reordering a list would make the tests below expect the wrong code.
const auto kArrowImages = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
const auto kAttachImages = {"Image7", "Image8", "Image9"};

class MapsTest : public GuiTest {
  protected:
    QWidget* open() { return openEditor("VMaps", "CMapsForm"); }
    // Reads the file afresh at each call, so it shows a save only when called after ok(form).
    std::string lisp() const { return readBytes(userFolder() / "VAR_MAPS.LSP"); }
    static QString text(QWidget* form, const char* box) { return child<QLineEdit>(form, box)->text(); }
};

TEST_F(MapsTest, FreshUserSeesTheDefaults) {
    QWidget* form = open();
    EXPECT_EQ(form->windowTitle(), ui::context().legend(804));
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0); // although the last tab is current in the design
    const int titles[] = {1283, 1284, 387, 448};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), ui::context().legend(titles[i])) << i;
    // shown[i] belongs to the box named Text followed by i + 1: index 2, "CACHE", is Text3 and
    // index 11, the last "6", is Text12.
    const char* shown[] = {"1.5", "3", "CACHE", "7", "1", "0", "4", "6", "6", "3", "6", "6"};
    for (int i = 0; i < 12; ++i) {
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        EXPECT_EQ(text(form, box.constData()), shown[i]) << box.constData();
    }
    expectOnlyChosen(form, kArrowImages, "Image1");
    expectOnlyChosen(form, kAttachImages, "Image7");
    EXPECT_EQ(child<QLabel>(form, "Label3")->text(), ui::context().legend(1288));
    EXPECT_EQ(child(form, "LstModif1"), nullptr); // no comment list
}

TEST_F(MapsTest, ClickingEachCodeShowsItsPreview) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    const ArrowParts arrow{"Line6_0",
                           {"Line1_0", "Line1_1", "Line1_2", "Line1_3", "Line1_4", "Line1_5"},
                           {"Line6_10", "Line7_12", "Line7_13", "Line7_14", "Line7_15", "Line7_16",
                            "Line7_23", "Text6", "Text8"}};
    const CircleParts attach{{"Line5_2", "Line5_3"}, "Shape1", "Shape2"};
    // A tab widget hides every page but the current one, so the page holding the pickers comes up
    // before they are clicked.
    tabs->setCurrentIndex(2);
    // An initializer list has no index operator; the copy into a vector lets a code pick its
    // image.
    const std::vector<const char*> arrows(kArrowImages);
    // Code 1 is clicked while Image1 is already chosen from the load, so a click on a chosen
    // picker must leave it chosen.
    for (int code = 1; code <= 6; ++code) {
        click(child(form, arrows[code - 1]));
        expectOnlyChosen(form, kArrowImages, arrows[code - 1]);
        expectArrowPreview(form, arrow, code);
    }
    tabs->setCurrentIndex(3);
    const std::vector<const char*> attaches(kAttachImages);
    for (int code = 1; code <= 3; ++code) {
        click(child(form, attaches[code - 1]));
        expectOnlyChosen(form, kAttachImages, attaches[code - 1]);
        expectCirclePreview(form, attach, code);
    }
}

// The arrow codes run from 1 to 6 and the attachment codes from 1 to 3, so 9 lies above its range
// and 0 below. No picker is then chosen, OK writes one setq line for each code, and var.ini ends
// up with the highest code of each, 6 and 3.
TEST_F(MapsTest, StoredStylesOutsideTheirRangeWriteEveryOption) {
    writeBytes(varIni(), "[Var_maps]\r\nxm_typ_fl=9\r\nxm_typ_ac=0\r\n");
    QWidget* form = open();
    for (const char* image : kArrowImages)
        EXPECT_EQ(look(form, image), Look::Design) << image;
    for (const char* image : kAttachImages)
        EXPECT_EQ(look(form, image), Look::Design) << image;
    ok(form);
    const std::string file = lisp();
    for (int code = 1; code <= 6; ++code)
        EXPECT_NE(file.find("(setq x_typ_fl " + std::to_string(code) + ") ;"), std::string::npos) << code;
    for (int code = 1; code <= 3; ++code)
        EXPECT_NE(file.find("(setq x_typ_ac " + std::to_string(code) + ") ;"), std::string::npos) << code;
    const std::string ini = readBytes(varIni());
    EXPECT_NE(ini.find("xm_typ_fl=6\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("xm_typ_ac=3\r\n"), std::string::npos) << ini;
}

// Both sections hold a key for this width, x_la_fl in Var_arm and xm_la_fl in Var_maps, while the
// LISP variable is plain x_la_fl. The 5 loaded and the 3 saved must be those of Var_maps; the 9 of
// Var_arm stays.
TEST_F(MapsTest, TheReinforcementSectionIsNotTouched) {
    writeBytes(varIni(), "[Var_arm]\r\nx_la_fl=9\r\n[Var_maps]\r\nxm_la_fl=5\r\n");
    QWidget* form = open();
    EXPECT_EQ(text(form, "Text7"), "5");
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(2);
    typeInto(child<QLineEdit>(form, "Text7"), "3");
    ok(form);
    // The accented letter is one byte in the file. The literal is split after it because a hex
    // escape takes in every hex digit that follows, and the c of "che" is one.
    EXPECT_NE(lisp().find("\r\n(setq x_la_fl 3) ;Largeur de la fl\xe9"
                          "che\r\n"),
              std::string::npos);
    const std::string ini = readBytes(varIni());
    // 22 bytes are the two lines of 11 written above, line ends included, so the section must keep
    // its place at the top as well as its value.
    EXPECT_EQ(ini.substr(0, 22), "[Var_arm]\r\nx_la_fl=9\r\n") << ini;
    EXPECT_NE(ini.find("xm_la_fl=3\r\n"), std::string::npos) << ini;
}

TEST_F(MapsTest, BoxesRepairOrRefuseWhenLeft) {
    QWidget* form = open();
    // Each row gives the tab, the box, what is typed and what the box holds once left; a null
    // result marks a refused entry. In Text4, 300 comes back as 255 while 256 stands.
    expectBoxRules(form, {
                             {0, "Text1", "", "1.5"},
                             {1, "Text3", "", "Cache"},
                             {1, "Text4", "300", "255"},
                             {1, "Text4", "256", "256"},
                             {1, "Text2", "-12", "12"},
                             {1, "Text5", "", "1"},
                             {1, "Text5", "rouge", nullptr},
                             {2, "Text9", ".5", "0.5"},
                             {2, "Text10", "999", "255"},
                             {2, "Text6", "", "0"},
                             {3, "Text11", "", "6"},
                             {3, "Text12", "", "6"},
                         });
}

class MapsSaveTest : public LocaleGuiTest {};

TEST_P(MapsSaveTest, FreshUserOkWritesTheDefaultFile) {
    QWidget* form = openEditor("VMaps", "CMapsForm");
    // number() puts the figure in the decimal separator under test, so one body serves both runs.
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), number("1.5"));
    ok(form);
    EXPECT_EQ(readBytes(userFolder() / "VAR_MAPS.LSP"), expectedFor("maps_fresh", ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expectedFor("maps_fresh", "_var.ini"));
}

TEST_P(MapsSaveTest, EditedFormOkWritesWhatTheUserChose) {
    QWidget* form = openEditor("VMaps", "CMapsForm");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    tabs->setCurrentIndex(1);
    // The emptied box and the 300 below are entries that leaving the box repairs, to "Cache" and
    // 255; the save must go through with no message shown.
    typeInto(child<QLineEdit>(form, "Text3"), "");
    typeInto(child<QLineEdit>(form, "Text4"), "300");
    tabs->setCurrentIndex(2);
    click(child(form, "Image2"));
    typeInto(child<QLineEdit>(form, "Text7"), number("2.5"));
    tabs->setCurrentIndex(3);
    click(child(form, "Image9"));
    ok(form);
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(readBytes(userFolder() / "VAR_MAPS.LSP"), expectedFor("maps_edited", ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expectedFor("maps_edited", "_var.ini"));
}

// The workstation's OK notes its decimal separator beside the user's files; a command run
// later elsewhere (a server under the point) writes his numbers in it, as his editor does,
// and his editor then takes them.
TEST_P(MapsSaveTest, TheCommandLineWritesInTheSeparatorTheWorkstationNoted) {
    QWidget* form = openEditor("VMaps", "CMapsForm");
    ok(form);
    settle();
    EXPECT_EQ(readBytes(userFolder() / ".zarvel-poste.ini"),
              std::string("[Poste]\r\nSeparateur=") + (comma() ? "," : ".") + "\r\n");
    // What the editor wrote is the reference for both command runs. The LISP file is then removed,
    // so the first run has to create it again.
    const std::string lisp = readBytes(userFolder() / "VAR_MAPS.LSP");
    const std::string ini = readBytes(varIni());
    std::filesystem::remove(userFolder() / "VAR_MAPS.LSP");
    // One of the two servers shares the workstation's separator and the other does not. Under a
    // comma workstation, the run given '.' must still write commas, and both must report the
    // workstation as the source.
    for (const char server : {'.', ','}) {
        std::ostringstream out, err;
        ASSERT_EQ(app::runCommandLine({"--write", "VMaps", "--json"}, (dir_.path() / "windows").string(), server,
                                      out, err),
                  0)
            << err.str();
        EXPECT_NE(out.str().find("\"separatorFrom\": \"workstation\""), std::string::npos) << out.str();
        EXPECT_EQ(readBytes(userFolder() / "VAR_MAPS.LSP"), lisp) << server;
        EXPECT_EQ(readBytes(varIni()), ini) << server;
    }
    // The second editor opens in the same process, so the state left by the first is cleared to
    // make it load like a new session.
    ui::context().reset();
    ui::ProgramEnd::reset();
    form = openEditor("VMaps", "CMapsForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), number("1.5"));
}

// The parameter is true for the decimal comma; the lambda's words become part of the test names,
// where only letters, digits and underscores may stand.
INSTANTIATE_TEST_SUITE_P(Separators, MapsSaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "comma" : "point"; });

// Started with no keyword, the program shows the chooser; its button must open the editor and
// leave no chooser window behind.
TEST_F(MapsTest, TheChooserOpensIt) {
    QWidget* chooser = start("");
    click(child<QPushButton>(chooser, "CmdChoixMaps"));
    settle();
    EXPECT_NE(window("CMapsForm"), nullptr);
    EXPECT_EQ(window("CChoixForm"), nullptr);
}

} // namespace
} // namespace zarvel::test
