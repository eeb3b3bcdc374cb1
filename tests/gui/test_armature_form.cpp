// The reinforcement editor driven as a user would: its load, the style pickers and their
// previews, the proposal lists, the file choosers, the field rules, OK; and what a screen
// reader says of its controls in each language.
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/style_picker.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace zarvel::test {
namespace {

using ui::MessageBox;
using ui::StylePicker;

// Fixture shared by the tests of this editor. Each test opens the form, acts on its widgets by
// object name, then presses OK and reads back the two results: the LISP file through lisp() and
// the ini through varIni().
class ArmatureTest : public GuiTest {
  protected:
    QWidget* open() { return openEditor("VArm", "CArmatureForm"); }
    // Reads the file anew at each call, so call it after ok(form); a copy taken earlier does not
    // follow a later save. The comparison is on raw bytes, line ends and accented letters
    // included.
    std::string lisp() const { return readBytes(userFolder() / "VAR_ARM.LSP"); }
    // This one-argument form hides the base's two-argument one, so the base call has to be
    // qualified.
    static std::string expected(const char* name) { return GuiTest::expected("lisp", name); }
};

TEST_F(ArmatureTest, FreshUserSeesTheDefaultsAndOkWritesTheDefaultFile) {
    QWidget* form = open();
    EXPECT_EQ(form->windowTitle(), "Armature");
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(8), "Liste de fers");
    EXPECT_EQ(child<QPushButton>(form, "Command2")->text(), "Choisir");
    // path::string() uses the platform's own separators, so the label must show the folder in that
    // form too.
    EXPECT_EQ(child<QLabel>(form, "Label14")->text().toStdString(),
              (dir_.path() / "install" / "Barres").string());
    EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), "20");
    EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), "2.5");
    EXPECT_EQ(child<QComboBox>(form, "Combo1")->currentText(), "Gc2");
    EXPECT_EQ(child<QComboBox>(form, "Combo1")->count(), 8);
    EXPECT_EQ(look(form, "Image3"), StylePicker::Look::Chosen);
    EXPECT_EQ(look(form, "Image1"), StylePicker::Look::NotChosen);
    EXPECT_EQ(entries(form, "LstModif1").size(), 17);
    EXPECT_EQ(child<QComboBox>(form, "LstModif1")->currentText(), "Attentes");
    EXPECT_EQ(entries(form, "LstModif2"), QStringList({"5", "10", "15", "20", "25", "30", "40", "50"}));
    EXPECT_TRUE(child<QRadioButton>(form, "Option5")->isChecked()); // Roman numbering
    EXPECT_EQ(child<QLabel>(form, "Label20")->text(), "Nappe I - couleur");
    EXPECT_TRUE(child<QPushButton>(form, "Commande1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(form, "Commande3")->isEnabled());
    EXPECT_TRUE(MessageBox::shown().empty());

    ok(form);
    // Both files are compared whole: a changed default, comment, order or line end in either one
    // fails here, and the expected file must then change with it.
    EXPECT_EQ(lisp(), expected("armature_defaults.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("armature_fresh.ini"));
}

TEST_F(ArmatureTest, RealDefaultsShowWithTheUsersSeparator) {
    // A default-constructed QLocale takes the default of the moment, so this keeps the locale to
    // put back. It must stand before setDefault.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QWidget* form = open();
    EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), "2,5");
    // OK has to run while the comma locale is still in force, since the file is expected to carry
    // the numbers as the boxes show them. The locale is restored before the first ASSERT, which
    // could leave the test early.
    ok(form);
    QLocale::setDefault(previous);
    // The expected file is the point version with six reals rewritten, so there is no second
    // reference file to maintain. Everything else must stay identical to the defaults.
    std::string expectedFile = expected("armature_defaults.lsp");
    for (const auto& [point, comma] : std::initializer_list<std::pair<std::string, std::string>>{
             {"(setq enrob_arm 2.5)", "(setq enrob_arm 2,5)"},
             {"(setq x_la_fl 1.5)", "(setq x_la_fl 1,5)"},
             {"(setq x_la_ma 2.8)", "(setq x_la_ma 2,8)"},
             {"(setq x_ep_ma 0.2)", "(setq x_ep_ma 0,2)"},
             {"(setq x_la_ac 2.5)", "(setq x_la_ac 2,5)"},
             {"(setq x_la_ra 1.8)", "(setq x_la_ra 1,8)"}}) {
        // Without the check that the text was found, a renamed variable would leave its point in
        // place and show up only as a mismatch of the whole file.
        const auto at = expectedFile.find(point);
        ASSERT_NE(at, std::string::npos) << point;
        expectedFile.replace(at, point.size(), comma);
    }
    EXPECT_EQ(lisp(), expectedFile);
}

TEST_F(ArmatureTest, ClickingAStyleShowsItsPreview) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    tabs->setCurrentIndex(2);
    // The two groups are opposites: Image1 shows the mark parts, with the size boxes Text9 and
    // Text11, and hides Line6_0 and the fill parts; Image6 does the reverse. Both directions are
    // checked, so that a part which never changes is caught.
    const char* markParts[] = {"Line6_1",  "Line7_2",  "Line7_7", "Line7_8", "Line7_9",
                               "Line7_19", "Line7_20", "Text9",   "Text11"};
    const char* fillParts[] = {"Line1_0", "Line1_1", "Line1_2", "Line1_3", "Line1_4", "Line1_5"};
    click(child(form, "Image1"));
    EXPECT_TRUE(hidden(form, "Line6_0"));
    for (const char* part : fillParts)
        EXPECT_TRUE(hidden(form, part)) << part;
    for (const char* part : markParts)
        EXPECT_FALSE(hidden(form, part)) << part;
    click(child(form, "Image6"));
    EXPECT_FALSE(hidden(form, "Line6_0"));
    for (const char* part : fillParts)
        EXPECT_FALSE(hidden(form, part)) << part;
    for (const char* part : markParts)
        EXPECT_TRUE(hidden(form, part)) << part;
    // Image1 was clicked before and Image3 is chosen at load, so this also proves that a click
    // clears the earlier choice.
    for (const char* image : {"Image1", "Image2", "Image3", "Image4", "Image5"})
        EXPECT_EQ(look(form, image), StylePicker::Look::NotChosen) << image;
    EXPECT_EQ(look(form, "Image6"), StylePicker::Look::Chosen);

    // The stick, the attachment, the connector.
    tabs->setCurrentIndex(3);
    click(child(form, "Image9")); // filled circle
    EXPECT_FALSE(hidden(form, "Shape6"));
    EXPECT_TRUE(hidden(form, "Shape3"));
    EXPECT_TRUE(hidden(form, "Line2_7"));
    EXPECT_TRUE(hidden(form, "Text14"));
    tabs->setCurrentIndex(4);
    click(child(form, "Image11")); // hollow circle
    EXPECT_FALSE(hidden(form, "Shape1"));
    EXPECT_TRUE(hidden(form, "Shape4"));
    EXPECT_TRUE(hidden(form, "Line5_0"));
    EXPECT_TRUE(hidden(form, "Line5_1"));
    tabs->setCurrentIndex(0); // the choices hold on a tab not shown

    typeInto(child<QLineEdit>(form, "Text22"), "2");
    ok(form);
    const std::string file = lisp();
    // The byte \xe9 is é in the file's one-byte encoding. The literal is cut right after it
    // because the next letter, c, is a hexadecimal digit and would be read as part of the escape.
    EXPECT_NE(file.find("\r\n(setq x_typ_fl 6) ;Style de la fl\xe9"
                        "che des champ - < pleine sans marque\r\n"),
              std::string::npos);
    // Style 3 is the default, Image3. Its line must be gone, not merely followed by the line for
    // style 6.
    EXPECT_EQ(file.find("(setq x_typ_fl 3)"), std::string::npos);
    // The hidden mark boxes are still written.
    EXPECT_NE(file.find("(setq x_ep_bfl 0) ;"), std::string::npos);
    EXPECT_NE(file.find("(setq x_la_bfl 6) ;"), std::string::npos);
    EXPECT_NE(file.find("(setq x_typ_ma 1) ;"), std::string::npos);
    EXPECT_NE(file.find("(setq x_typ_ac 2) ;"), std::string::npos);
    EXPECT_NE(file.find("(setq fact_ins_past 2) ;"), std::string::npos);
}

TEST_F(ArmatureTest, StoredStylesAndTheDesignState) {
    // The ini is written before the form opens, because the stored values are read at load. No
    // picker answers to the 7 stored for x_typ_ma, which leaves Image7 to Image9 in their design
    // state; the 4 for x_typ_fl is a style without mark boxes.
    writeBytes(varIni(), "[Var_arm]\r\nx_typ_fl=4\r\nx_typ_ma=7\r\nchoi_mod_num=5\r\nx_typ_ra=2\r\n");
    QWidget* form = open();
    EXPECT_TRUE(hidden(form, "Text9"));
    EXPECT_TRUE(hidden(form, "Text11"));
    EXPECT_TRUE(hidden(form, "Line6_0"));
    for (const char* image : {"Image7", "Image8", "Image9"})
        EXPECT_EQ(look(form, image), StylePicker::Look::Design) << image;
    EXPECT_EQ(look(form, "Image17"), StylePicker::Look::Chosen); // any value but 0 is vertical
    EXPECT_EQ(look(form, "Image14"), StylePicker::Look::Chosen);
    ok(form);
    const std::string file = lisp();
    // A picker in its design state counts every option as chosen.
    const auto three = file.find("(setq x_typ_ma 3)"), two = file.find("(setq x_typ_ma 2)"),
               one = file.find("(setq x_typ_ma 1)");
    // The three lines come in the order 3, 2, 1. LISP runs them in turn, so the last setq wins and
    // x_typ_ma ends as 1, the same value the ini keeps.
    ASSERT_NE(three, std::string::npos);
    EXPECT_LT(three, two);
    EXPECT_LT(two, one);
    EXPECT_NE(file.find("(setq x_ep_bfl 0) ;"), std::string::npos);
    EXPECT_NE(readBytes(varIni()).find("x_typ_ma=1\r\n"), std::string::npos);
}

// Each list has its own pair of buttons: for LstModif1, the comments, Commande2 adds and Commande1
// removes; for LstModif2, the spacings, Commande4 adds and Commande3 removes.
TEST_F(ArmatureTest, ProposalListsAddAndRemove) {
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(6);
    // Spacings take numbers only.
    typeEntry(form, "LstModif2", "abc");
    press(form, "Commande4");
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(MessageBox::shown()[0].icon, MessageBox::Icon::Information);
    // A refused entry leaves the list at its eight default spacings.
    EXPECT_EQ(entries(form, "LstModif2").size(), 8);
    typeEntry(form, "LstModif2", "12.5");
    press(form, "Commande4");
    EXPECT_EQ(entries(form, "LstModif2").last(), "12.5");
    // shown() accumulates over the test, so a count still at 1 means that adding 12.5 raised no
    // message.
    EXPECT_EQ(MessageBox::shown().size(), 1u);

    // Comments take anything, the empty text too.
    typeEntry(form, "LstModif1", "");
    press(form, "Commande2");
    // The 17 default comments and the empty one make 18.
    EXPECT_EQ(entries(form, "LstModif1").size(), 18);
    EXPECT_EQ(entries(form, "LstModif1").last(), "");

    // Typed text that is no entry: nothing removed, the first entry becomes current.
    typeEntry(form, "LstModif1", "Autre");
    press(form, "Commande1");
    EXPECT_EQ(entries(form, "LstModif1").size(), 18);
    EXPECT_EQ(child<QComboBox>(form, "LstModif1")->currentText(), "Attentes");
    // Now the first entry is current: removing takes it, and so on until none is left.
    for (int i = 0; i < 18; ++i)
        press(form, "Commande1");
    // Eighteen presses for eighteen entries, the empty one included. This works only if each
    // removal makes another entry current, since a press with no current entry removes nothing.
    EXPECT_TRUE(entries(form, "LstModif1").isEmpty());
    EXPECT_FALSE(child<QPushButton>(form, "Commande1")->isEnabled());

    ok(form);
    const std::string file = lisp();
    // An emptied list is not written as an empty LISP list: the single word Aucun takes its place,
    // here and in the ini.
    EXPECT_NE(file.find("\r\n;Liste des commantaires propos\xe9s\r\n(setq lst_comm_a (list \"Aucun\" ))\r\n"),
              std::string::npos);
    // An added spacing goes to the end and the list is not sorted, so 12.5 follows 50.
    EXPECT_NE(
        file.find("(setq lst_eca_a (list \"5\" \"10\" \"15\" \"20\" \"25\" \"30\" \"40\" \"50\" \"12.5\" ))"),
        std::string::npos);
    EXPECT_NE(readBytes(varIni()).find("lst_comm_a=Aucun\r\n"), std::string::npos);
}

TEST_F(ArmatureTest, AddingAgainEnablesRemove) {
    // With a single stored spacing, one press empties the list and disables the remove button, the
    // state this test starts from.
    writeBytes(varIni(), "[Var_arm]\r\nlst_eca_a=5\r\n");
    QWidget* form = open();
    press(form, "Commande3");
    EXPECT_FALSE(child<QPushButton>(form, "Commande3")->isEnabled());
    typeEntry(form, "LstModif2", "7");
    press(form, "Commande4");
    EXPECT_TRUE(child<QPushButton>(form, "Commande3")->isEnabled());
    EXPECT_EQ(entries(form, "LstModif2"), QStringList({"7"}));
}

TEST_F(ArmatureTest, SpacingsUnderTheCommaAreAddedAsTyped) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QWidget* form = open();
    // Under the French locale the comma form is the valid number. It is added with the text as
    // typed, not turned into 12.5.
    typeEntry(form, "LstModif2", "12,5");
    press(form, "Commande4");
    typeEntry(form, "LstModif2", "12.5");
    press(form, "Commande4");
    // Put back before the checks; the entries are plain text by now and no longer depend on the
    // locale.
    QLocale::setDefault(previous);
    EXPECT_EQ(entries(form, "LstModif2").last(), "12,5");
    EXPECT_EQ(MessageBox::shown().size(), 1u); // the point is refused
}

TEST_F(ArmatureTest, LayerNumberingRelabelsTheRowsUntilTheTabIsShownAgain) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    tabs->setCurrentIndex(7);
    // Legend 817 is the Roman text, the one the row carries at load, so it serves as reference
    // before and after the change.
    const QString legend817 = ui::context().legend(817);
    EXPECT_EQ(child<QLabel>(form, "Label20")->text(), legend817);
    click(child(form, "Option6"));
    EXPECT_EQ(child<QLabel>(form, "Label20")->text(), "Nappe 1 - couleur");
    EXPECT_EQ(child<QLabel>(form, "Label23")->text(), "Nappe 4");
    // Another tab has to be shown in between: setting the index that is already current changes
    // nothing, and the legends would not be put again.
    tabs->setCurrentIndex(8);
    tabs->setCurrentIndex(7);
    EXPECT_EQ(child<QLabel>(form, "Label20")->text(), legend817);
    ok(form);
    // The first line is exactly 42 bytes with its line end. It holds 0, Arabic, although the row
    // shows the Roman legend again: the relabelling touches the display, not the choice.
    EXPECT_EQ(lisp().substr(0, 42), "(setq alpha_napbar 0) ;0 arabe  1 romain\r\n");
}

TEST_F(ArmatureTest, FileChoosers) {
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(8);
    // The answer is set before the click, because the chooser takes it during the click. Requests
    // accumulate, so the three choosers of this test are found at indexes 0, 1 and 2.
    ui::FileDialog::setNextFileName("D:\\Modeles\\Liste.dwt");
    click(child(form, "Command3"));
    EXPECT_EQ(child<QLineEdit>(form, "Text38")->text(), "D:\\Modeles\\Liste.dwt");
    ASSERT_EQ(ui::FileDialog::requests().size(), 1u);
    EXPECT_EQ(ui::FileDialog::requests()[0].initialFileName, "Liste de fers.dwt");
    EXPECT_EQ(ui::FileDialog::requests()[0].title, ui::context().legend(756));
    EXPECT_EQ(ui::FileDialog::requests()[0].filter, ui::context().legend(1878));
    ui::FileDialog::setNextFileName(""); // cancelled
    click(child(form, "Command4"));
    // An empty answer counts as a cancel and leaves the box with its file name.
    EXPECT_EQ(child<QLineEdit>(form, "Text39")->text(), "Lst_Logo_Zarvel.dwg");
    EXPECT_EQ(ui::FileDialog::requests()[1].title, ui::context().legend(1877));

    // The bar folder is only shown, even when the choice is cancelled.
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(0);
    const QString path = child<QLabel>(form, "Label14")->text();
    ui::FileDialog::setNextFileName("");
    click(child(form, "Command1"));
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    // Nothing follows the colon because the choice was cancelled, yet the message still appears.
    EXPECT_EQ(MessageBox::shown()[0].text, "Vous avez choisi : ");
    EXPECT_EQ(MessageBox::shown()[0].title, QString::fromUtf8("Sélecteur de fichiers"));
    EXPECT_EQ(ui::FileDialog::requests()[2].filter, "Textes (*.TXT)|*.txt|Tous (*.*)|*.*");
    EXPECT_EQ(child<QLabel>(form, "Label14")->text(), path);

    ok(form);
    // In the LISP file each backslash is doubled, as a LISP string needs; the ini keeps it single.
    // The four backslashes in this literal stand for two in the file.
    EXPECT_NE(lisp().find("(setq x_no_plot \"D:\\\\Modeles\\\\Liste.dwt\") ;"), std::string::npos);
    EXPECT_NE(readBytes(varIni()).find("x_no_plot=D:\\Modeles\\Liste.dwt\r\n"), std::string::npos);
    // The bar folder must leave no key in the ini, since choosing it changes nothing that is
    // saved.
    EXPECT_EQ(readBytes(varIni()).find("Path_barre"), std::string::npos);
}

TEST_F(ArmatureTest, BoxesRepairOrRefuseWhenLeft) {
    QWidget* form = open();
    // The rules differ from box to box: ".5" becomes 6 in Text27 and 0.5 in Text1 but stays as
    // typed in Text30; -4 loses its sign in Text24 while -3 stands in Text2; 257 is brought down
    // to 255 in Text8. An emptied Text3 gets its default 2.5 back. The row with nullptr has no
    // repaired text to expect: "abc" is refused.
    expectBoxRules(form, {
                             {0, "Text27", ".5", "6"},
                             {6, "Text1", ".5", "0.5"},
                             {2, "Text24", "300", "300"},
                             {2, "Text24", "-4", "4"},
                             {1, "Text8", "257", "255"},
                             {0, "Text2", "-3", "-3"},
                             {0, "Text3", "", "2.5"},
                             {1, "Text5", "", "ARMINF"},
                             {3, "Text25", "abc", nullptr},
                             {7, "Text30", ".5", ".5"},
                         });
}

TEST_F(ArmatureTest, TheChooserOpensIt) {
    QWidget* chooser = start("");
    // The click replaces the chooser by the editor, so both windows are looked up by name
    // afterwards and the chooser pointer is not used again.
    click(child<QPushButton>(chooser, "CmdChoixArm"));
    settle();
    EXPECT_NE(window("CArmatureForm"), nullptr);
    EXPECT_EQ(window("CChoixForm"), nullptr);
    EXPECT_TRUE(MessageBox::shown().empty());
}

// What a screen reader says a control is, in English, German and Italian: every control
// of the window has a name of its own, a box's name holds the caption the user reads for
// it, and no name keeps a French word.
struct ReaderCase {
    // Given to chooseLanguage and also used as the name of the test instance, so it must be unique
    // and made of letters, digits or underscores.
    const char* language;
    // Matched with their case and inside longer words too: "Nappe" does not find "nappe". A word
    // that is also correct in the language must be left out of its list.
    std::vector<const char*> french; // words no name may hold in that language
};
const ReaderCase kReaderCases[] = {
    {"ENG",
     {"couche", "couleur", "indice", "Aperçu", "Bâton", "Profilé", "Flèche", "Nappe", "Largeur", "côté"}},
    {"DEU",
     {"couche", "couleur", "indice", "Aperçu", "Bâton", "Profilé", "Flèche", "Nappe", "Largeur", "côté"}},
    // "indice" is Italian too.
    {"ITA", {"couche", "couleur", "Aperçu", "Bâton", "Profilé", "Flèche", "Nappe", "Largeur", "côté"}},
};

// GoogleTest finds this through the namespace of ReaderCase, so it must stay beside the type;
// otherwise a failure would print the raw bytes of the parameter.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.language;
}

// A widget without an accessibility interface gives an empty name, which the test then reports as
// a missing one.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The caption a user reads for a box: its label's, else the heading of its column in a
// grid of boxes, else (a list) its frame's title; empty when it has none (a size box on a
// drawing).
QString captionOfBox(QWidget* form, QWidget* box) {
    // A buddy label comes first because it is an explicit link; the grid and the frame are read
    // from the layout alone.
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label->text();
    for (QGridLayout* grid : form->findChildren<QGridLayout*>()) {
        // indexOf gives -1 for a box this grid does not hold directly, and the search moves on to
        // the next grid.
        const int at = grid->indexOf(box);
        if (at < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        // Row 0 holds the headings: a box at row 2, column 3 takes the label at row 0, column 3. A
        // box in row 0 has no heading above it, hence row > 0.
        if (QLayoutItem* head = grid->itemAtPosition(0, column); head && row > 0)
            if (auto* label = qobject_cast<QLabel*>(head->widget()))
                return label->text();
    }
    if (qobject_cast<QComboBox*>(box))
        if (auto* frame = qobject_cast<QGroupBox*>(box->parentWidget()))
            return frame->title();
    // An empty caption passes the caption check of the test, as every string contains the empty
    // one; the test therefore counts the boxes that do have one.
    return {};
}

// WithParamInterface adds the parameter alone. TestWithParam would bring a second Test base beside
// the one inherited through ArmatureTest.
class ArmatureReaderTest : public ArmatureTest, public ::testing::WithParamInterface<ReaderCase> {
  protected:
};

TEST_P(ArmatureReaderTest, EveryControlHasANameOfItsOwnInTheUsersLanguage) {
    const ReaderCase& c = GetParam();
    // The language is chosen before the form opens, so that its texts are put in that language
    // from the start.
    chooseLanguage(c.language);
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    // The editor's texts are translated from the program's catalogue, which its .ts files
    // give: without them the names would be the French sources, a fault of the build.
    ASSERT_NE(QCoreApplication::translate("CArmatureForm", "Aperçu du bâton"), QString::fromUtf8("Aperçu du bâton"))
        << "the program's translations have no text of CArmatureForm in " << c.language;
    // The tabs are then walked from the last to the first. The form opens on tab 0, so each step
    // is a real change of tab, and the walk ends on tab 0 again.
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    for (int i = tabs->count() - 1; i >= 0; --i)
        tabs->setCurrentIndex(i); // every tab's legends put

    std::map<QString, QString> named; // name -> control
    int boxes = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // An editable list is read as its entry box, which stands for it.
        if (qobject_cast<QComboBox*>(w))
            continue;
        // The entry box inside an editable list is reported under the list's name, and its caption
        // is looked up for the list, which is what the labels and grids refer to.
        auto* owner = qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             !w->accessibleName().isEmpty();
        if (!control)
            continue;
        const QString where = owner->objectName();
        const QString name = accessibleName(w);
        EXPECT_FALSE(name.trimmed().isEmpty()) << where.toStdString();
        // emplace keeps the first control that had the name and returns its entry, so a duplicate
        // is reported with both controls.
        const auto [seen, fresh] = named.emplace(name, where);
        EXPECT_TRUE(fresh) << where.toStdString() << " and " << seen->second.toStdString() << " are both \""
                           << name.toStdString() << "\"";
        for (const char* word : c.french)
            EXPECT_FALSE(name.contains(QString::fromUtf8(word)))
                << where.toStdString() << ": \"" << name.toStdString() << "\"";
        if (qobject_cast<QLineEdit*>(w)) {
            const QString caption = captionOfBox(form, owner);
            boxes += !caption.isEmpty();
            EXPECT_TRUE(name.contains(caption, Qt::CaseInsensitive))
                << where.toStdString() << ": \"" << name.toStdString() << "\" without its caption \""
                << caption.toStdString() << "\"";
        }
    }
    // These two minimums keep the test from passing on a form where the loop met few controls, or
    // found captions for hardly any box.
    EXPECT_GT(named.size(), 100u);
    EXPECT_GT(boxes, 30);
}

// The generator names each instance after its language, so a failure reads as /DEU rather than /1
// and one language can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Languages, ArmatureReaderTest, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
} // namespace zarvel::test
