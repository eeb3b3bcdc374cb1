// Qt's own texts follow the user's language: the buttons of the message boxes and of the
// file dialog, at start-up and after the general editor switches the language; the file
// dialog lists each pattern once.
#include "gui_support.h"

#include "core/legends.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;

struct LanguageCase {
    const char* code;
    const char* yes; // Qt's "&Yes" in that language
    const char* cancel;
};
const LanguageCase kLanguages[] = {
    {"FRA", "&Oui", "Annuler"},
    {"ENG", "&Yes", "Cancel"},
    {"DEU", "&Ja", "Abbrechen"},
    {"ITA", "&Sì", "Annulla"},
};

QString yesButtonText() {
    QMessageBox box(QMessageBox::Question, "Zarvel", "?", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

class Translations : public GuiTest {
  protected:
};

// Each language of the table but French has the program's translations built in, found
// by its code; French and a code the program does not know have none to find.
TEST_F(Translations, EachLanguageOfTheTableHasItsTranslationsBuiltIn) {
    for (const std::string& code : translatedLanguageCodes()) {
        const QString name = ui::qtLanguageOf(code);
        ASSERT_FALSE(name.isEmpty()) << code;
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/zarvel_") + name + QStringLiteral(".qm"))) << code;
        EXPECT_TRUE(ui::useLanguage(code)) << code;
    }
    EXPECT_EQ(ui::qtLanguageOf("FRA"), "fr");
    EXPECT_TRUE(ui::qtLanguageOf("fra").isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/i18n/zarvel_fr.qm")));
    ui::useLanguage("FRA");
}

TEST_F(Translations, MessageBoxAndFileDialogButtonsSpeakEachLanguage) {
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(ui::useLanguage(c.code));
        EXPECT_EQ(yesButtonText(), QString::fromUtf8(c.yes));
        // The file dialog as the program opens it (Qt's own, not the system's).
        QFileDialog dialog(nullptr, "Zarvel");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
    // A language without translations falls back to Qt's English, whatever came before.
    ASSERT_TRUE(ui::useLanguage("DEU"));
    EXPECT_TRUE(ui::useLanguage("XYZ"));
    EXPECT_EQ(yesButtonText(), "&Yes");
}

// The dialogs' frame buttons say what the editors' say from their legends, in every
// language: "Choisir", "A propos" and "Annuler" as legends 520, 713 and 300.
TEST_F(Translations, TheDialogsButtonsSayWhatTheEditorsLegendsSay) {
    const struct {
        const char* source;
        int legend;
    } buttons[] = {{"Choisir", 520}, {"A propos", 713}, {"Annuler", 300}};
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.code);
        LegendTable legends;
        ui::MessageBoxQuestions questions;
        ASSERT_GT(legends.LoadLegends((sourceDir() / "data" / "Lang").string(), c.code, questions), 0);
        ASSERT_TRUE(ui::useLanguage(c.code));
        for (const auto& b : buttons)
            EXPECT_EQ(ui::translatedText("zarvel::ui", b.source).toStdString(), legends.text(b.legend))
                << b.source;
    }
}

TEST_F(Translations, StartUpTakesTheStoredLanguageAndTheGeneralEditorSwitchesIt) {
    chooseLanguage("DEU", LanguageUse::Installed);
    chooseLanguage("ITA", LanguageUse::Installed);
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=DEU\r\n");
    QWidget* form = start("VGene");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(yesButtonText(), "&Ja");

    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(4);
    auto* italian = child<QRadioButton>(form, "Option5_3");
    ASSERT_NE(italian, nullptr);
    QTest::mouseClick(italian, Qt::LeftButton, {}, QPoint(8, italian->height() / 2));
    ASSERT_TRUE(italian->isChecked());
    EXPECT_EQ(yesButtonText(), QString::fromUtf8("&Sì"));
}

TEST_F(Translations, FileDialogFiltersShowEachPatternOnce) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Textes (*.DWG)|*.dwg|Tous (*.*)|*.*", {"Textes (*.dwg)", "Tous (*.*)"}},
        {"Programmes (*.exe)|*.exe", {"Programmes (*.exe)"}},
        {"Programmes|*.exe", {"Programmes (*.exe)"}},
        {"Images (*.bmp, *.png)|*.bmp;*.png", {"Images (*.bmp *.png)"}},
        {"|*.txt", {"*.txt (*.txt)"}},
        {"Sans motif", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::FileDialog::nameFilters(c.filter), c.expected) << c.filter;
}

} // namespace
} // namespace zarvel::test
