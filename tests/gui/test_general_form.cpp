// The general editor driven as a user would: load, tabs and their legends, the language
// switch, the program-path choosers, the range pair, OK and Cancel.
#include "gui/gui_support.h"
#include "modules/general/general_form.h"
#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/texts.h"

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;
using ui::FileDialog;
using ui::MessageBox;

QString caption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return w ? w->windowTitle() : QString();
}

class GeneralTest : public GuiTest {
  protected:
    QWidget* open() {
        QWidget* form = start("VGene");
        EXPECT_NE(form, nullptr);
        EXPECT_EQ(form, window("CGeneralForm"));
        return form;
    }
    // Clicks an option on its round mark, as a user does (the button may be wider than
    // its caption).
    static void clickOption(QWidget* form, const char* name) {
        auto* option = child<QRadioButton>(form, name);
        ASSERT_NE(option, nullptr) << name;
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    static bool checked(QWidget* form, const char* name) {
        return child<QAbstractButton>(form, name)->isChecked();
    }
    std::string lisp() const { return readBytes(userFolder() / "VAR_GENE.LSP"); }
    static std::string expected(const char* name) {
        return readBytes(zarvel::test::testDataDir() / "general" / name);
    }
    static std::string storedLanguage() { return ui::context().store.slot("Var_gene", "x_lang").render('.'); }
    // Every caption of every tab, the tab titles, the buttons and the window: what the
    // legend table in use says for each.
    static void expectCaptionsOfEveryTab(QWidget* form, bool switched, const std::string& where) {
        ui::Context& ctx = ui::context();
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        const auto titles = switched ? general::kSwitchTabTitleLegends : general::editor().places().tabTitleLegends;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(tabs->tabText(i), ctx.legend(titles[static_cast<std::size_t>(i)]))
                << where << " tab " << i;
        for (const auto& tab : general::editor().tabLegends)
            for (const LegendBinding& b : tab)
                EXPECT_EQ(caption(child(form, QString::fromUtf8(b.control.data(), b.control.size()))),
                          ctx.legend(b.legend))
                    << where << " " << b.control;
        EXPECT_EQ(form->windowTitle(), ctx.legend(715)) << where;
        EXPECT_EQ(child<QPushButton>(form, "Command7")->text(), ctx.legend(520)) << where;
        EXPECT_EQ(child<QPushButton>(form, "cmdAbout")->text(), ctx.legend(713)) << where;
        EXPECT_EQ(child<QPushButton>(form, "CmdCancel")->text(), ctx.legend(300)) << where;
    }
};

TEST_F(GeneralTest, FreshUserSeesTheDefaultsAndOkWritesTheSixtySixLines) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const char* titles[] = {"Début", "Style", "Texte/Niveau", "Bureau", "Divers", "Programmes"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(titles[i]));
    expectCaptionsOfEveryTab(form, false, "load");
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Général"));
    EXPECT_EQ(child<QLabel>(form, "Label9")->text(), "1:10");
    EXPECT_EQ(child<QLineEdit>(form, "Val6")->text(), "0.7");
    EXPECT_EQ(child<QLineEdit>(form, "Text15")->text(), "");
    EXPECT_TRUE(checked(form, "Option1_1"));
    EXPECT_TRUE(checked(form, "Option2_0"));
    EXPECT_TRUE(checked(form, "Option4_4"));
    EXPECT_TRUE(checked(form, "Option5_0"));
    EXPECT_TRUE(checked(form, "Check1"));
    EXPECT_TRUE(checked(form, "Check2"));
    EXPECT_FALSE(checked(form, "Check3"));
    // Only French is installed here: the other languages are greyed.
    EXPECT_TRUE(child<QRadioButton>(form, "Option5_0")->isEnabled());
    for (const char* name : {"Option5_1", "Option5_2", "Option5_3"})
        EXPECT_FALSE(child<QRadioButton>(form, name)->isEnabled()) << name;
    // The carried boxes lie beyond the window's edge.
    for (const char* name : {"Text4", "Text19", "Text27", "Text28"}) {
        QWidget* w = child(form, name);
        EXPECT_GE(w->mapTo(form, QPoint(0, 0)).x(), form->width()) << name;
        EXPECT_FALSE(w->isHidden()) << name;
    }
    EXPECT_TRUE(MessageBox::shown().empty());

    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
    EXPECT_EQ(lisp(), expected("var_gene_fresh.lsp"));
    EXPECT_EQ(readBytes(varIni()), expected("var_gene_fresh_var.ini"));
}

TEST_F(GeneralTest, TheEditorShowsTheStoreOfStartUpWithoutReadingVarIniAgain) {
    writeBytes(varIni(), "[Var_gene]\r\nx_nom_bureau=Bureau Alpha\r\n");
    QWidget* form = start("VMetal");
    ASSERT_NE(form, nullptr);
    // var.ini changes after start-up: the general editor still shows what start-up read.
    writeBytes(varIni(), "[Var_gene]\r\nx_nom_bureau=Autre\r\n");
    click(child<QPushButton>(form, "Command1"));
    settle();
    QWidget* chooser = window("CChoixForm");
    ASSERT_NE(chooser, nullptr);
    click(child<QPushButton>(chooser, "CmdChoixGeneral"));
    settle();
    QWidget* general = window("CGeneralForm");
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(child<QLineEdit>(general, "Val15")->text(), "Bureau Alpha");
}

TEST_F(GeneralTest, GreyedLanguagesDoNothing) {
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    tabs->setCurrentIndex(4);
    const std::size_t asked = ui::context().legendRequests().size();
    for (const char* name : {"Option5_1", "Option5_2", "Option5_3"}) {
        clickOption(form, name);
        EXPECT_FALSE(checked(form, name)) << name;
    }
    EXPECT_TRUE(checked(form, "Option5_0"));
    EXPECT_EQ(storedLanguage(), "FRA");
    EXPECT_EQ(ui::context().legendRequests().size(), asked);
}

TEST_F(GeneralTest, SwitchingLanguageRecaptionsEveryTabAndKeepsTypedData) {
    chooseLanguage("ENG", LanguageUse::Installed);
    chooseLanguage("DEU", LanguageUse::Installed);
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=ENG\r\n");
    QWidget* form = open();
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    EXPECT_TRUE(checked(form, "Option5_1"));
    EXPECT_EQ(form->windowTitle(), "General");
    EXPECT_EQ(tabs->tabText(2), "Text/Level");                         // 2001 at load
    EXPECT_FALSE(child<QRadioButton>(form, "Option5_3")->isEnabled()); // no Italian file
    EXPECT_TRUE(child<QRadioButton>(form, "Option5_2")->isEnabled());
    expectCaptionsOfEveryTab(form, false, "ENG load");

    tabs->setCurrentIndex(3);
    enter(child<QLineEdit>(form, "Val15"));
    typeInto(child<QLineEdit>(form, "Val15"), "Ingenieurbuero Muster");
    tabs->setCurrentIndex(4);
    clickOption(form, "Option5_2");
    EXPECT_EQ(storedLanguage(), "DEU");
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_EQ(tabs->tabText(2), "Text");                    // 738 after a switch
    EXPECT_EQ(tabs->tabText(3), QString::fromUtf8("Büro")); // 739
    EXPECT_EQ(form->windowTitle(), "Allgemein");
    expectCaptionsOfEveryTab(form, true, "DEU switch");
    expectEveryTabFits(form, "DEU switch");
    EXPECT_EQ(child<QLineEdit>(form, "Val15")->text(), QString::fromUtf8("Ingenieurbuero Muster"));
    // The unit options and zoom labels keep their text.
    EXPECT_EQ(child<QRadioButton>(form, "Option1_0")->text(), "mm");
    EXPECT_EQ(child<QLabel>(form, "Label14")->text(), "1:500");

    clickOption(form, "Option5_0");
    EXPECT_EQ(storedLanguage(), "FRA");
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Général"));
    EXPECT_EQ(tabs->tabText(2), "Texte");
    expectCaptionsOfEveryTab(form, true, "FRA switch");

    // Cancel: var.ini keeps the old language.
    const std::string before = readBytes(varIni());
    click(child<QPushButton>(form, "CmdCancel"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(readBytes(varIni()), before);
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_GENE.LSP"));
}

TEST_F(GeneralTest, OkAfterASwitchWritesTheNewLanguage) {
    chooseLanguage("ENG", LanguageUse::Installed);
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=ENG\r\n");
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(4);
    clickOption(form, "Option5_0");
    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_NE(lisp().find("(setq x_lang \"FRA\");Langue fran\xe7"
                          "ais \r\n"),
              std::string::npos);
    EXPECT_NE(readBytes(varIni()).find("x_lang=FRA\r\n"), std::string::npos);
}

TEST_F(GeneralTest, TheChooserAndTheAboutDialogSpeakTheLanguageSwitchedTo) {
    chooseLanguage("ITA", LanguageUse::Installed);
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(4);
    clickOption(form, "Option5_3");
    ASSERT_EQ(storedLanguage(), "ITA");
    click(child<QPushButton>(form, "cmdAbout"));
    settle();
    QWidget* about = window("CAboutForm");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(child<QLabel>(about, "txt_about_4")->text(),
              QString::fromUtf8("Questo prodotto è stato sviluppato da"));
    click(child<QPushButton>(form, "Command7"));
    settle();
    QWidget* chooser = window("CChoixForm");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "Armatura");
    EXPECT_EQ(child<QPushButton>(chooser, "CmdChoixGeneral")->text(), "Generale");
    // Reopened from the chooser, the editor speaks Italian and marks Italian.
    click(child<QPushButton>(chooser, "CmdChoixGeneral"));
    settle();
    QWidget* again = window("CGeneralForm");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(checked(again, "Option5_3"));
    EXPECT_EQ(again->windowTitle(), "Generale");
}

TEST_F(GeneralTest, ProgramPathsAreChosenThroughTheFileDialogAndNeverStarted) {
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(5);
    struct Case {
        const char* button;
        int title;
        const char* box;
    };
    const Case cases[] = {{"Command1", 792, "Text11"}, {"Command2", 793, "Text12"},
                          {"Command3", 794, "Text13"}, {"Command4", 795, "Text14"},
                          {"Command5", 796, "Text15"}, {"Command6", 798, "Text18"}};
    for (const Case& c : cases) {
        auto* path = child<QLineEdit>(form, c.box);
        const QString before = path->text();
        const std::size_t asked = FileDialog::requests().size();
        FileDialog::setNextFileName(""); // cancelled
        click(child<QPushButton>(form, c.button));
        ASSERT_EQ(FileDialog::requests().size(), asked + 1) << c.button;
        const FileDialog::Request& r = FileDialog::requests().back();
        EXPECT_EQ(r.title, ui::context().legend(c.title)) << c.button;
        EXPECT_EQ(r.filter, "Programmes (*.exe)|*.exe|Tous (*.*)|*.*") << c.button;
        EXPECT_EQ(r.filterIndex, 1);
        EXPECT_EQ(r.initialFileName, before) << c.button;
        EXPECT_EQ(path->text(), before) << c.button;

        FileDialog::setNextFileName("D:\\Outils\\prog.exe");
        click(child<QPushButton>(form, c.button));
        EXPECT_EQ(path->text(), "D:\\Outils\\prog.exe") << c.button;
    }
    EXPECT_TRUE(ui::Shell::started().empty());
    click(child<QPushButton>(form, "CmdOK"));
    const std::string written = lisp();
    EXPECT_NE(written.find(
                  "(setq path_win5 \"D:\\\\Outils\\\\prog.exe\") ;Emplacement d'un programme personnel\r\n"),
              std::string::npos);
    EXPECT_NE(readBytes(varIni()).find("path_win5=D:\\Outils\\prog.exe\r\n"), std::string::npos);
    EXPECT_TRUE(ui::Shell::started().empty());
}

// The file dialog opens where the box's program is, or, when its folder does not exist (a
// path of another machine) or the box is empty, where programs are installed (Windows) or
// in the user's home folder; never in the
// program's working folder. It offers every file beside the programs. (The request the
// button makes, put into a real dialog as the program shows it.)
TEST_F(GeneralTest, TheProgramDialogOpensWhereTheBoxPoints) {
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(5);
    auto* path = child<QLineEdit>(form, "Text11");
    const QString folder = QString::fromStdString((dir_.path() / "Outils").string());
    std::filesystem::create_directories(dir_.path() / "Outils");
    writeBytes(dir_.path() / "Outils" / "prog.exe", "");
    // Where programs are installed (Windows), else the home folder.
    const QString programs = qEnvironmentVariable("ProgramFiles");
    const QString fallback = !programs.isEmpty() && QDir(programs).exists() ? programs : QDir::homePath();
    const struct {
        QString typed;
        QString opensIn;
    } cases[] = {{QDir::toNativeSeparators(folder + "/prog.exe"), folder},
                 {"C:\\Program Files\\Absent\\acad.exe", fallback},
                 {"", fallback}};
    ASSERT_NE(QDir::currentPath(), QDir::homePath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        path->setText(c.typed);
        FileDialog::setNextFileName(""); // cancelled
        click(child<QPushButton>(form, "Command1"));
        ASSERT_FALSE(FileDialog::requests().empty());
        QFileDialog dialog;
        FileDialog::prepare(dialog, FileDialog::requests().back());
        EXPECT_EQ(dialog.directory().canonicalPath(), QDir(c.opensIn).canonicalPath());
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Programmes (*.exe)", "Tous (*.*)"}));
        EXPECT_EQ(path->text(), c.typed); // cancelled: the box keeps its text
    }
}

// The text a caption widget shows (a label, a button, a frame).
QString captionText(QWidget* w) {
    return caption(w).remove(QLatin1Char('&')).trimmed();
}

// What a sighted user reads as a box's caption: the label it is the buddy of; else the
// captions of its grid cell, the nearest label or button before it in its row and the
// label heading its column; else the frame it is in.
std::vector<QWidget*> captionsSeenFor(QWidget* form, QLineEdit* box) {
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == box)
            return {label};
    std::vector<QWidget*> captions;
    const auto captionAt = [](QGridLayout* grid, int row, int column) -> QWidget* {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        QWidget* w = item ? item->widget() : nullptr;
        return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ? w : nullptr;
    };
    for (auto* grid : box->parentWidget()->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(box);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c)
            if (QWidget* before = captionAt(grid, row, c)) {
                captions.push_back(before);
                break;
            }
        // A heading: a label over the column that captions no box of its own.
        if (auto* heading = qobject_cast<QLabel*>(row > 0 ? captionAt(grid, 0, column) : nullptr);
            heading && !heading->buddy())
            captions.push_back(heading);
    }
    if (captions.empty())
        for (QWidget* p = box->parentWidget(); p && p != form; p = p->parentWidget())
            if (auto* frame = qobject_cast<QGroupBox*>(p)) {
                captions.push_back(frame);
                break;
            }
    return captions;
}

// In each language a screen reader names every control of the window apart from every
// other, and names each box with the captions the user reads for it: the postcode and the
// town of the office, the eight font boxes, the six program paths, the two rows of unit
// options (the same symbols) each have a name of their own.
TEST_F(GeneralTest, EveryControlHasANameOfItsOwnThatSaysItsCaption) {
    std::size_t awaiting = 0;
    for (const std::string& language : languageCodes()) {
        chooseLanguage(language);
        QWidget* form = open();
        ASSERT_NE(form, nullptr) << language;
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i); // every tab's legends put
        ASSERT_EQ(form->windowTitle(), ui::context().legend(715)) << language;

        std::map<QString, QString> named; // name -> the control that has it
        struct Named {
            QString name;
            std::string where;
        };
        std::map<QWidget*, std::vector<Named>> boxesOf; // a caption -> the boxes it captions
        int boxes = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const bool operable =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
            if (!operable || control->focusPolicy() == Qt::NoFocus)
                continue; // boxes kept off the window take no focus
            const std::string where = std::string(language) + " " + control->objectName().toStdString();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr) << where;
            const QString name = accessible->text(QAccessible::Name).trimmed();
            EXPECT_FALSE(name.isEmpty()) << where;
            const auto [other, unique] = named.emplace(name, control->objectName());
            EXPECT_TRUE(unique) << where << " has the name of " << other->second.toStdString() << ": "
                                << name.toStdString();

            auto* box = qobject_cast<QLineEdit*>(control);
            if (!box)
                continue;
            ++boxes;
            // A name of the program's own not yet in the language's translations is
            // French there: what it says is checked in French.
            const ui::KeptText kept = ui::keptText(box, ui::TextRole::AccessibleName);
            if (std::string_view(language) != "FRA" && kept.source &&
                ui::translatedText(kept.context, kept.source) == QString::fromUtf8(kept.source)) {
                ++awaiting;
                continue;
            }
            const std::vector<QWidget*> captions = captionsSeenFor(form, box);
            EXPECT_FALSE(captions.empty()) << where;
            for (QWidget* caption : captions)
                EXPECT_TRUE(name.contains(captionText(caption), Qt::CaseInsensitive))
                    << where << ": \"" << name.toStdString() << "\" says nothing of \""
                    << captionText(caption).toStdString() << "\"";
            if (!captions.empty())
                boxesOf[captions.front()].push_back({name, where});
            // The two boxes beside "Localité" say which part of it each holds, in the words
            // of their tooltips.
            for (const auto& [part, legend] : {std::pair{"Val17", 800}, std::pair{"Val18", 801}})
                if (box->objectName() == QLatin1String(part)) {
                    EXPECT_TRUE(name.contains(ui::context().legend(legend), Qt::CaseInsensitive))
                        << where << ": \"" << name.toStdString() << "\"";
                }
        }
        EXPECT_GE(boxes, 50) << language;
        // Under one caption, at most one box is named by the caption alone.
        for (const auto& [caption, shared] : boxesOf) {
            const auto alone =
                std::count_if(shared.begin(), shared.end(), [&, c = caption](const Named& box) {
                    return box.name.compare(captionText(c), Qt::CaseInsensitive) == 0;
                });
            EXPECT_LE(alone, 1) << language << " " << captionText(caption).toStdString() << " names " << alone
                                << " boxes";
        }
        EXPECT_TRUE(MessageBox::shown().empty()) << language;
        delete form;
        settle();
    }
    if (awaiting > 0)
        std::cout << "[   NOTE   ] " << awaiting
                  << " box names wait for their translations: checked in French only\n";
}

TEST_F(GeneralTest, TheRangePairComparesOnlyWithANumber) {
    QWidget* form = open();
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(4);
    auto* first = child<QLineEdit>(form, "Text16");
    auto* last = child<QLineEdit>(form, "Text17");
    struct Case {
        const char* lastText;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"abc", "5", "5"}, {"", "5", "5"}, {"10", "10", "9"}, {"99", "120", "98"}, {"0", "0", "0"}};
    for (const Case& c : cases) {
        last->setText(c.lastText);
        enter(first);
        typeInto(first, c.typed);
        moveFocusTo(child(form, "Check1")); // leaves the first box only
        EXPECT_EQ(first->text(), c.result) << c.lastText << " " << c.typed;
        EXPECT_EQ(last->text(), c.lastText) << "the other box is never changed";
    }
}

// Each box is as wide as some number of digits in its own font, plus its frame; a number
// box (six digits at most) at most twice that, a wider one as wide as it is given; a path
// box as wide as 36 letters. Measured again here, box by box, in each box's own font.
TEST_F(GeneralTest, EveryBoxIsAsWideAsTheCharactersItIsMeantFor) {
    QWidget* form = open();
    ASSERT_NE(form, nullptr);
    const auto ruled = form->findChildren<ui::RuledLineEdit*>();
    int sized = 0;
    for (const ui::RuledLineEdit* box : ruled) {
        if (box->minimumWidth() == 0)
            continue; // a box the layout alone sizes
        ++sized;
        int digits = 0;
        for (int n = 1; n <= 40 && !digits; ++n)
            if (box->minimumWidth() == box->fontMetrics().horizontalAdvance(QString(n, QChar('0'))) + 12)
                digits = n;
        ASSERT_NE(digits, 0) << box->objectName().toStdString() << " is " << box->minimumWidth()
                             << " px wide: no number of digits in its font";
        EXPECT_EQ(box->maximumWidth(), digits <= 6 ? 2 * box->minimumWidth() : QWIDGETSIZE_MAX)
            << box->objectName().toStdString();
    }
    EXPECT_GT(sized, 0);
    int paths = 0;
    for (const QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (qobject_cast<const ui::RuledLineEdit*>(box) || box->minimumWidth() == 0 ||
            qobject_cast<const QComboBox*>(box->parentWidget()))
            continue;
        ++paths;
        EXPECT_EQ(box->minimumWidth(), box->fontMetrics().horizontalAdvance(QString(36, QChar('x'))))
            << box->objectName().toStdString();
    }
    EXPECT_GT(paths, 0);
}

} // namespace
} // namespace zarvel::test
