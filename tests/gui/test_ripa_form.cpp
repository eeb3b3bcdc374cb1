// The Fi-ripa editor driven as a user would: its load, the block, arrow and connector
// pickers, the comment list, the field rules, OK in both decimal settings.
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zarvel::test {
namespace {

using ui::MessageBox;
using Look = ui::StylePicker::Look;

// The first two members, the closing line and the fill lines, are also read on their own for the
// design state. The third list holds the mark's lines together with the boxes Text1 and Text3, so
// a preview check that gets the whole struct covers those two boxes as well.
const ArrowParts kArrow{
    "Line6_0",
    {"Line1_0", "Line1_1", "Line1_2", "Line1_3", "Line1_4", "Line1_5"},
    {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20", "Text1", "Text3"}};
const CircleParts kConnector{{"Line5_2", "Line5_3"}, "Shape2", "Shape1"};
// The order carries meaning: an image's position plus one is the code it stands for, so Image3 is
// arrow 1 and Image8 is arrow 6. The connectors below follow the same rule, with Image9 as 1 and
// Image11 as 3. Reordering either list breaks the loops that click through the codes.
const auto kArrowImages = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
const auto kConnectorImages = {"Image9", "Image10", "Image11"};

class RipaTest : public GuiTest {
  protected:
    // Stored values have to be in var.ini before this is called, as the tests that need them do.
    QWidget* open() { return openEditor("VRipa", "CRipaForm"); }
    // Reads the file anew at each call, so it shows a save only when called after ok(form).
    std::string lisp() const { return readBytes(userFolder() / "VAR_RIPA.LSP"); }
    static QString text(QWidget* form, const char* box) { return child<QLineEdit>(form, box)->text(); }
};

TEST_F(RipaTest, FreshUserSeesTheDefaults) {
    QWidget* form = open();
    EXPECT_EQ(form->windowTitle(), "Fi-Ripa");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const char* titles[] = {"Général", "Flèche", "Raccord", "Pastille"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(titles[i]));
    // Entry i belongs to the box Text(i+1): "3.5" at index 3 is what Text4 shows. The same values
    // come back in the box rules test, as what an emptied box is refilled with.
    const char* shown[] = {"0", "1.2", "6", "3.5", "2", "2", "7", "1", "2"};
    for (int i = 0; i < 9; ++i) {
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        EXPECT_EQ(text(form, box.constData()), shown[i]) << box.constData();
    }
    expectOnlyChosen(form, {"Image1", "Image2"}, "Image2"); // the starter block
    expectOnlyChosen(form, kArrowImages, "Image8");
    expectOnlyChosen(form, kConnectorImages, "Image10");
    EXPECT_EQ(entries(form, "LstModif1"),
              QStringList({"Attentes", "B. dalle", "B. radier", "Voir A-A", QString::fromUtf8("Extérieur")}));
    EXPECT_EQ(child<QComboBox>(form, "LstModif1")->currentText(), "Attentes");
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), "Choix du type de dessin");
    EXPECT_TRUE(MessageBox::shown().empty());
}

// Each case stores only the keys it is about, so the other pickers are expected at their defaults:
// Image2, Image8 and Image10.
TEST_F(RipaTest, StoredValuesAndTheDesignState) {
    struct Case {
        const char* stored;
        const char* block;                 // the chosen block image
        const char* arrow;                 // nullptr: design state
        const char* connector;             // nullptr: design state
        std::vector<const char*> comments; // empty: not checked
    };
    // The block name must match exactly: "RIPAD" picks Image1, while "ripad" and "RIPAA" both end
    // at Image2. The picker codes count as numbers, so "01" is arrow 1, Image3. A code out of
    // range (arrows 1 to 6, connectors 1 to 3) picks nothing, as with 0 and 7 or with connector 4.
    // In the comments each separator splits, so "Mur;" gives two entries, the last one empty.
    const Case cases[] = {
        {"bloc_ty_ri=RIPAD\r\n", "Image1", "Image8", "Image10", {}},
        {"bloc_ty_ri=ripad\r\n", "Image2", "Image8", "Image10", {}},
        {"bloc_ty_ri=RIPAA\r\n", "Image2", "Image8", "Image10", {}},
        {"xr_typ_fl=0\r\nxr_typ_ra=4\r\n", "Image2", nullptr, nullptr, {}},
        {"xr_typ_fl=7\r\nxr_typ_ra=3\r\n", "Image2", nullptr, "Image11", {}},
        {"xr_typ_fl=01\r\nxr_typ_ra=1\r\n", "Image2", "Image3", "Image9", {}},
        {"lst_comm_r=Mur;\r\n", "Image2", "Image8", "Image10", {"Mur", ""}},
        {"lst_comm_r=a b;;c\r\n", "Image2", "Image8", "Image10", {"a b", "", "c"}},
    };
    for (const Case& c : cases) {
        writeBytes(varIni(), std::string("[Var_ripa]\r\n") + c.stored);
        // The reset stands between the write and the open, so that the form starts from this
        // case's file and not from what the case before it left.
        ui::context().reset();
        QWidget* form = open();
        expectOnlyChosen(form, {"Image1", "Image2"}, c.block);
        if (c.arrow) {
            expectOnlyChosen(form, kArrowImages, c.arrow);
        } else {
            for (const char* image : kArrowImages)
                EXPECT_EQ(look(form, image), Look::Design) << c.stored << image;
            // Every part of the drawing shows, the mark boxes too.
            expectArrowPreview(form, {kArrow.closing, kArrow.fill, {}}, 3);
            // The empty third list above keeps the mark boxes out of the preview check, so Text1
            // is asked about separately.
            EXPECT_FALSE(hidden(form, "Text1"));
        }
        if (c.connector) {
            expectOnlyChosen(form, kConnectorImages, c.connector);
        } else {
            for (const char* image : kConnectorImages)
                EXPECT_EQ(look(form, image), Look::Design) << c.stored << image;
        }
        // An empty vector means "not checked", so a case cannot use it to expect an empty list.
        if (!c.comments.empty()) {
            QStringList expectedEntries;
            for (const char* e : c.comments)
                expectedEntries << e;
            EXPECT_EQ(entries(form, "LstModif1"), expectedEntries) << c.stored;
        }
        // The form goes before the next case opens another of the same name.
        delete form;
        settle();
    }
}

TEST_F(RipaTest, ClickingEachCodeShowsItsPreview) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    // A fresh user starts with Image2 chosen, so this click is a real change, and so is the one
    // back.
    click(child(form, "Image1"));
    expectOnlyChosen(form, {"Image1", "Image2"}, "Image1");
    click(child(form, "Image2"));
    expectOnlyChosen(form, {"Image1", "Image2"}, "Image2");
    click(child(form, "Image2")); // the chosen one again: nothing changes
    expectOnlyChosen(form, {"Image1", "Image2"}, "Image2");

    tabs->setCurrentIndex(1);
    // The copy is there for indexing: the image lists are initializer lists, which have no
    // operator[].
    const std::vector<const char*> arrows(kArrowImages);
    for (int code = 1; code <= 6; ++code) {
        click(child(form, arrows[code - 1]));
        expectOnlyChosen(form, kArrowImages, arrows[code - 1]);
        expectArrowPreview(form, kArrow, code);
    }
    tabs->setCurrentIndex(2);
    const std::vector<const char*> connectors(kConnectorImages);
    for (int code = 1; code <= 3; ++code) {
        click(child(form, connectors[code - 1]));
        expectOnlyChosen(form, kConnectorImages, connectors[code - 1]);
        expectCirclePreview(form, kConnector, code);
    }
    // The choices hold on a tab not shown; the hidden mark boxes are still written.
    click(child(form, "Image6"));
    // Image6 stands for arrow 4 and Image9 for connector 1, the codes looked for in the file
    // below.
    click(child(form, "Image9"));
    tabs->setCurrentIndex(0);
    click(child(form, "Image1"));
    ok(form);
    const std::string file = lisp();
    // The 61 characters are the whole first line, its line end and the start of the next "(setq".
    // This pins the block as the first thing in the file, with no blank line after it.
    EXPECT_EQ(file.substr(0, 61), "(setq bloc_ty_ri \"RIPAD\") ;Style de Fi-ripa - bloc dalle\r\n(se");
    // The file is Latin-1, where é is the single byte E9. The literal is split after it because
    // the "c" that follows is a hex digit and would be taken into the escape.
    EXPECT_NE(file.find("\r\n(setq xr_typ_fl 4) ;Style de la fl\xe9"
                        "che des champ - < ouverte sans marque\r\n"),
              std::string::npos);
    // Nobody typed in these boxes: 6 and 0 are the defaults of Text3 and Text1, which arrow 4,
    // without a mark, does not show.
    EXPECT_NE(file.find("\r\n(setq xr_la_bfl 6) ;"), std::string::npos);
    EXPECT_NE(file.find("\r\n(setq xr_ep_bfl 0) ;"), std::string::npos);
    EXPECT_NE(file.find("\r\n(setq xr_typ_ra 1) ;Style de raccord de la sortie des pastilles - croix\r\n"),
              std::string::npos);
}

// With no image chosen, OK writes one line for each code instead of a single one.
TEST_F(RipaTest, PickersLeftInTheirDesignStateWriteEveryOption) {
    writeBytes(varIni(), "[Var_ripa]\r\nxr_typ_fl=7\r\nxr_typ_ra=0\r\n");
    QWidget* form = open();
    ok(form);
    const std::string file = lisp();
    std::size_t at = 0;
    for (const char* line : {"(setq xr_typ_fl 1)", "(setq xr_typ_fl 2)", "(setq xr_typ_fl 3)",
                             "(setq xr_typ_fl 4)", "(setq xr_typ_fl 5)", "(setq xr_typ_fl 6)",
                             "(setq xr_typ_ra 1)", "(setq xr_typ_ra 2)", "(setq xr_typ_ra 3)"}) {
        // Each search starts at the line found before, so the lines must also come in this order.
        // Once one is missing, the later ones are reported too, since a search from npos finds
        // nothing.
        const std::size_t next = file.find(line, at);
        EXPECT_NE(next, std::string::npos) << line;
        at = next;
    }
    const std::string ini = readBytes(varIni());
    // The Lisp file keeps all the lines, but var.ini holds one value per key, the last code: the
    // stored 7 becomes 6 and the stored 0 becomes 3.
    EXPECT_NE(ini.find("xr_typ_fl=6\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("xr_typ_ra=3\r\n"), std::string::npos) << ini;
}

TEST_F(RipaTest, CommentList) {
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(3);
    // A typed text that is no entry: nothing removed, the first entry becomes current.
    typeEntry(form, "LstModif1", "Autre");
    press(form, "Commande1");
    EXPECT_EQ(entries(form, "LstModif1").size(), 5);
    EXPECT_EQ(child<QComboBox>(form, "LstModif1")->currentText(), "Attentes");
    // Added as typed, the empty text too.
    typeEntry(form, "LstModif1", "");
    press(form, "Commande2");
    EXPECT_EQ(entries(form, "LstModif1").size(), 6);
    EXPECT_EQ(entries(form, "LstModif1").last(), "");
    // Typing ended the current entry: the first press makes the first entry current, the
    // six others remove one entry each.
    for (int i = 0; i < 7; ++i)
        press(form, "Commande1");
    EXPECT_TRUE(entries(form, "LstModif1").isEmpty());
    // Nothing is left to remove, so the button is off until the next addition turns it on again.
    EXPECT_FALSE(child<QPushButton>(form, "Commande1")->isEnabled());
    typeEntry(form, "LstModif1", "Mur");
    press(form, "Commande2");
    EXPECT_TRUE(child<QPushButton>(form, "Commande1")->isEnabled());
    press(form, "Commande1");
    press(form, "Commande1"); // "Mur" was not current: the first press made it so
    EXPECT_TRUE(entries(form, "LstModif1").isEmpty());
    ok(form);
    // An emptied list is not saved as empty: "Aucun" stands in for it, in the Lisp file and in
    // var.ini alike.
    EXPECT_NE(
        lisp().find("\r\n;Liste des commantaires propos\xe9s\r\n(setq lst_comm_r (list \"Aucun\" ))\r\n"),
        std::string::npos);
    EXPECT_NE(readBytes(varIni()).find("lst_comm_r=Aucun\r\n"), std::string::npos);
}

TEST_F(RipaTest, BoxesRepairOrRefuseWhenLeft) {
    QWidget* form = open();
    click(child(form, "Image3")); // an arrow with a mark shows the mark's boxes
    // Each row gives the tab, the box, the text typed and the text the box has once left; nullptr
    // means the entry is refused instead of repaired. An emptied box gets its default back, and
    // "-2" loses its sign. Boxes differ in detail: ".5" becomes "0.5" in Text4 but stays ".5" in
    // Text5.
    expectBoxRules(form, {
                             {1, "Text4", "", "3.5"},
                             {1, "Text4", ".5", "0.5"},
                             {1, "Text4", "-2", "2"},
                             {1, "Text4", "abc", nullptr},
                             {1, "Text2", "", "1.2"},
                             {1, "Text1", "", "0"},
                             {1, "Text3", "", "6"},
                             {1, "Text5", "", "2"},
                             {1, "Text5", "300", "300"},
                             {1, "Text5", "-4", "4"},
                             {1, "Text5", ".5", ".5"},
                             {2, "Text6", "", "2"},
                             {2, "Text7", "", "7"},
                             {2, "Text7", "x", nullptr},
                             {3, "Text8", "", "1"},
                             {0, "Text9", "", "2"},
                             {0, "Text9", "999", "999"},
                         });
}

// Each test runs once per decimal setting. Decimals go through number(), so that one test body and
// one set of values serve both.
class RipaSaveTest : public LocaleGuiTest {};

TEST_P(RipaSaveTest, FreshUserOkWritesTheDefaultFile) {
    QWidget* form = openEditor("VRipa", "CRipaForm");
    EXPECT_EQ(child<QLineEdit>(form, "Text4")->text(), number("3.5"));
    ok(form);
    EXPECT_EQ(readBytes(userFolder() / "VAR_RIPA.LSP"), expectedFor("ripa_fresh", ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expectedFor("ripa_fresh", "_var.ini"));
}

TEST_P(RipaSaveTest, EditedFormOkWritesWhatTheUserChose) {
    QWidget* form = openEditor("VRipa", "CRipaForm");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    click(child(form, "Image1"));
    typeInto(child<QLineEdit>(form, "Text9"), "-5");
    tabs->setCurrentIndex(1);
    click(child(form, "Image5"));
    typeInto(child<QLineEdit>(form, "Text4"), number("4.5"));
    typeInto(child<QLineEdit>(form, "Text3"), number("0.5"));
    tabs->setCurrentIndex(2);
    click(child(form, "Image11"));
    tabs->setCurrentIndex(3);
    typeInto(child<QLineEdit>(form, "Text8"), number("1.5"));
    // The text holds the list's own separator. It is added as one entry here, and the reopening
    // below shows what becomes of it.
    typeEntry(form, "LstModif1", "Mur;Voile");
    press(form, "Commande2");
    ok(form);
    EXPECT_TRUE(MessageBox::shown().empty());
    EXPECT_EQ(readBytes(userFolder() / "VAR_RIPA.LSP"), expectedFor("ripa_edited", ".lsp"));
    EXPECT_EQ(readBytes(varIni()), expectedFor("ripa_edited", "_var.ini"));

    // The comment holding the separator comes back as two.
    delete form;
    settle();
    // Both resets are needed to stand for a new start of the program, so that the second form
    // loads from the var.ini just saved.
    ui::context().reset();
    ui::ProgramEnd::reset();
    form = openEditor("VRipa", "CRipaForm");
    // The five default comments fill positions 0 to 4, so the added ones start at 5. "Mur;Voile"
    // was one entry when saved and is split at the separator on loading.
    EXPECT_EQ(entries(form, "LstModif1").mid(5), QStringList({"Mur", "Voile"}));
    expectOnlyChosen(form, {"Image1", "Image2"}, "Image1");
    EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), number("0.5"));
}

// The parameter is true for the comma, and the suffix makes a failing run's name tell which
// setting it had.
INSTANTIATE_TEST_SUITE_P(Separators, RipaSaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "comma" : "point"; });

TEST_F(RipaTest, TheChooserOpensIt) {
    QWidget* chooser = start("");
    click(child<QPushButton>(chooser, "CmdChoixRipa"));
    settle();
    // The windows are looked up by name because the chooser is expected to be gone by now, so its
    // pointer must not be used after the click.
    EXPECT_NE(window("CRipaForm"), nullptr);
    EXPECT_EQ(window("CChoixForm"), nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
}

} // namespace
} // namespace zarvel::test
