// The texts the program shows without a legend (design captions, window titles, its
// messages) follow the user's language as the legends do: every window, tab and dialog
// in English, German and Italian keeps no French text, a failed save says what went
// wrong in the user's language, and the general editor's office boxes show their
// placeholders. French stays the French source, word for word.
#include "app/editors.h"
#include "core/platform/platform.h"
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <map>
#include <set>
#include <tuple>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;

// Texts that read the same in every language: units, numbers, names, codes.
bool sameInEveryLanguage(const QString& text) {
    static const std::set<QString> kNames = {
        "OK",    "mm",      "cm",    "m", "MAC", "Zarvel", "ZARVEL", "B.M.", "Egcotec", "Ebea",
        "Comax", "(a+b) /", "Style", "a", "b",   "A",      "I",      "II",   "III",     "IV"};
    static const QRegularExpression kCode(
        QStringLiteral("^([^A-Za-z]*|GC[0-9]+|[0-9.,:]+ ?[a-z]*|Metal_[A-Za-z_]+|Artec.*|Forwa|Static|Topa-M|"
                       "Bimatte / Armatte|RIPA.*|\\(I,II,III,IV\\))$"));
    return kNames.count(text) != 0 || kCode.match(text).hasMatch();
}

// A text a window shows outside data values: a caption, a frame title, a tab title, the
// window's title, a tooltip, a placeholder or what a screen reader calls a control, with
// the control it is on and its context and French source where the translations put it.
struct Shown {
    QString where;
    QString text;
    QString source; // empty: a legend's text (or a value), not the translations' business
    QByteArray context;
    bool legend = false; // a legend's text (or a value) that the program put
};
std::vector<Shown> textsOf(QWidget* window) {
    std::vector<Shown> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const bool legend = w->property("zarvelLegendCaption").toBool();
        const QString where = window->objectName() + "/" + w->objectName();
        // A kept text has its context and source; a legend's (or a value) is the program's;
        // any other is a text that no translation reaches.
        auto add = [&](const QString& place, const QString& text, ui::KeptText kept) {
            if (!text.isEmpty())
                texts.push_back({place, text, kept.source ? QString::fromUtf8(kept.source) : QString(),
                                 kept.source ? QByteArray(kept.context) : QByteArray(),
                                 !kept.source && legend});
        };
        if (auto* label = qobject_cast<QLabel*>(w))
            add(where, label->text(), ui::keptText(w, ui::TextRole::Text));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(where, button->text(), ui::keptText(w, ui::TextRole::Text));
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            add(where, box->title(), ui::keptText(w, ui::TextRole::Text));
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(where + QStringLiteral("[%1]").arg(i), tabs->tabText(i), ui::keptTabTitle(tabs, i));
        if (w->isWindow())
            add(where + "(title)", w->windowTitle(), ui::keptText(w, ui::TextRole::WindowTitle));
        // What the mouse and a screen reader are told: kept texts only (a name with a %1
        // is checked by the accessible names' tests).
        for (auto [role, text, suffix] :
             {std::tuple{ui::TextRole::ToolTip, w->toolTip(), "(tooltip)"},
              std::tuple{ui::TextRole::AccessibleName, w->accessibleName(), "(name)"}}) {
            const ui::KeptText kept = ui::keptText(w, role);
            if (kept.source && !QString::fromUtf8(kept.source).contains("%1"))
                add(where + suffix, text, kept);
        }
    }
    return texts;
}

class ProgramTexts : public GuiTest {
  protected:
    void TearDown() override {
        platform::faultHookForTest() = nullptr;
        GuiTest::TearDown();
    }
    // The windows closed and the program's state fresh, for the next language.
    void restart() {
        GuiTest::TearDown();
        platform::faultHookForTest() = nullptr;
        ui::context().reset();
        ui::MessageBox::clearShown();
    }
    static void clickOption(QWidget* form, const char* name) {
        auto* option = child<QRadioButton>(form, name);
        ASSERT_NE(option, nullptr) << name;
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    // Every window of the program, each tab shown once as a user shows it.
    std::vector<QWidget*> openAll() {
        std::vector<QWidget*> windows;
        QStringList keywords = {"", "VAbout"};
        for (const app::EditorEntry& editor : app::builtEditors())
            keywords << QString::fromUtf8(editor.keyword.data(), editor.keyword.size());
        for (const QString& keyword : keywords)
            if (QWidget* w = start(keyword))
                windows.push_back(w);
        for (FormId dialog : {FormId::ListeFers, FormId::Coffrage, FormId::ArmAuto})
            if (QWidget* w = ui::context().open(dialog))
                windows.push_back(w);
        for (QWidget* w : windows)
            if (auto* tabs = w->findChild<QTabWidget*>("SSTab1"))
                for (int i = tabs->count() - 1; i >= 0; --i)
                    tabs->setCurrentIndex(i);
        return windows;
    }
};

TEST_F(ProgramTexts, EveryTextWithoutALegendHasItsTranslationInEachLanguage) {
    for (const std::string& code : translatedLanguageCodes()) {
        SCOPED_TRACE(code);
        chooseLanguage(code.c_str());
        QTranslator translations; // the program's own, as built into it
        ASSERT_TRUE(translations.load(QStringLiteral(":/i18n/zarvel_") + ui::qtLanguageOf(code) + ".qm"));
        std::map<QString, QString> untranslated; // French source -> where
        int translated = 0;
        for (QWidget* w : openAll())
            for (const Shown& s : textsOf(w)) {
                if (s.source.isEmpty() && !s.legend && !sameInEveryLanguage(s.text)) {
                    ADD_FAILURE() << "\"" << s.text.toStdString() << "\" (" << s.where.toStdString()
                                  << ") is neither a legend nor marked for translation";
                    continue;
                }
                if (s.source.isEmpty() || sameInEveryLanguage(s.source))
                    continue;
                const QString expected =
                    translations.translate(s.context.constData(), s.source.toUtf8().constData());
                if (expected.isEmpty()) {
                    untranslated.emplace(s.source, s.where);
                } else {
                    ++translated;
                    EXPECT_EQ(s.text, expected) << s.where.toStdString();
                }
            }
        EXPECT_GT(translated, 60);
        for (const auto& [text, where] : untranslated)
            ADD_FAILURE() << "no translation of \"" << text.toStdString() << "\" (" << where.toStdString()
                          << ")";
        restart();
    }
}

// Words of the French design captions (and of the other languages) that a window in a
// language must not show, window by window.
struct Forbidden {
    const char* language;
    const char* window;
    std::vector<const char*> words;
};
const Forbidden kForbidden[] = {
    {"ENG", "CArmatureForm", {"Dossier des barres", "Parcourir", "Inverser", "Acier", "Annuler"}},
    {"ENG", "CMetalForm", {"Métal", "Couche", "Forcer"}},
    {"ENG", "CPrefaForm", {"préfabriquée", "Marques"}},
    {"ENG", "CMapsForm", {"Epaisseur", "Couleur"}},
    {"ENG", "CAboutForm", {"Éditeur", "béton", "équipe"}},
    {"ENG", "CListeFersForm", {"Gabarits", "Divers", "Choisir", "A propos", "Annuler", "Liste de fers"}},
    {"ENG", "CCoffrageForm", {"Niveaux", "Coupe", "Valeurs", "Annuler", "Coffrage"}},
    {"ENG", "CArmAutoForm", {"Diamètre", "Enrobage", "Sortir", "Sauve"}},
    {"DEU", "CArmatureForm", {"Dossier des barres", "Parcourir", "Inverser", "Acier", "Annuler"}},
    {"DEU", "CMetalForm", {"Métal", "Couche", "Forcer", "Steel"}},
    {"DEU", "CPrefaForm", {"préfabriquée", "Marques", "Precast"}},
    {"DEU", "CMapsForm", {"Epaisseur", "Couleur"}},
    {"DEU", "CAboutForm", {"About", "Éditeur", "béton", "équipe"}},
    {"DEU", "CListeFersForm", {"Gabarits", "Divers", "Choisir", "A propos", "Annuler", "Liste de fers"}},
    {"DEU", "CCoffrageForm", {"Niveaux", "Coupe", "Valeurs", "Annuler", "Coffrage"}},
    {"DEU", "CArmAutoForm", {"Diamètre", "Enrobage", "Sortir", "Sauve"}},
    {"DEU", "CGeneralForm", {"Cadre", "Langues", "Emplacement", "Calculatrice"}},
    {"ITA", "CArmatureForm", {"Dossier des barres", "Parcourir", "Inverser", "Acier", "Annuler"}},
    {"ITA", "CMetalForm", {"Métal", "Couche", "Forcer", "Steel"}},
    {"ITA", "CPrefaForm", {"préfabriquée", "Marques", "Precast"}},
    {"ITA", "CMapsForm", {"Epaisseur", "Couleur"}},
    {"ITA", "CAboutForm", {"About", "Éditeur", "béton", "équipe"}},
    {"ITA", "CListeFersForm", {"Gabarits", "Divers", "Choisir", "A propos", "Annuler", "Liste de fers"}},
    {"ITA", "CCoffrageForm", {"Niveaux", "Coupe", "Valeurs", "Annuler", "Coffrage"}},
    {"ITA", "CArmAutoForm", {"Diamètre", "Enrobage", "Sortir", "Sauve"}},
    {"ITA", "CGeneralForm", {"Cadre", "Langues", "Emplacement", "Calculatrice"}},
};

TEST_F(ProgramTexts, NoWindowKeepsTheWordsOfAnotherLanguage) {
    for (const std::string& code : translatedLanguageCodes()) {
        SCOPED_TRACE(code);
        chooseLanguage(code.c_str());
        std::map<QString, std::vector<Shown>> byWindow;
        for (QWidget* w : openAll())
            byWindow[w->objectName()] = textsOf(w);
        for (const Forbidden& f : kForbidden) {
            if (std::string(f.language) != code)
                continue;
            SCOPED_TRACE(f.window);
            ASSERT_TRUE(byWindow.count(f.window));
            for (const Shown& s : byWindow[f.window])
                for (const char* word : f.words)
                    EXPECT_FALSE(s.text.contains(QString::fromUtf8(word)))
                        << s.where.toStdString() << ": \"" << s.text.toStdString() << "\"";
        }
        restart();
    }
}

TEST_F(ProgramTexts, TheLanguageSwitchTranslatesTheOpenWindowsOnTheSpot) {
    chooseLanguage("ENG");
    QWidget* form = openEditor("VGene", "CGeneralForm");
    ASSERT_NE(form, nullptr);
    QWidget* about = ui::context().open(FormId::About);
    QWidget* list = ui::context().open(FormId::ListeFers);
    ASSERT_TRUE(about && list);
    auto* printing = child<QGroupBox>(list, "Frame5");
    ASSERT_NE(printing, nullptr);
    EXPECT_EQ(child<QLabel>(about, "txt_about_2")->text(), "Reinforced-concrete drawing for AutoCAD");
    EXPECT_EQ(printing->title(), "Printing of the bar lists");
    EXPECT_EQ(list->windowTitle(), "Bar list");
    // "Français": the French sources come back, in every open window.
    child<QTabWidget>(form, "SSTab1")->setCurrentIndex(4);
    clickOption(form, "Option5_0");
    EXPECT_EQ(child<QLabel>(about, "txt_about_2")->text(),
              QString::fromUtf8("Dessin du béton armé pour AutoCAD"));
    EXPECT_EQ(printing->title(), "Impression des listes des fers");
    EXPECT_EQ(list->windowTitle(), "Liste de fers");
    EXPECT_EQ(about->windowTitle(), "About");
    // And to German (the switch's other languages are not offered in the window).
    ui::useLanguage("DEU");
    EXPECT_EQ(printing->title(), "Druck der Stahllisten");
    EXPECT_EQ(about->windowTitle(), "Info");
}

int gError = 0;
int failLispRename(const char* operation, const std::string& path) {
    return std::string(operation) == "rename" && path.find("VAR_TREI.LSP") != std::string::npos ? gError : 0;
}

TEST_F(ProgramTexts, AFailedSaveSaysItsOwnReasonInTheUserLanguage) {
    // Each cause in its own phrase, French included; another cause in the system's words.
    struct Case {
        int error;
        const char* phrases[4]; // French, English, German, Italian; null: "Write error (...)"
    } cases[] = {
        {EISDIR,
         {"Un dossier porte le nom de ce fichier.", "A folder stands where this file should be.",
          "An der Stelle dieser Datei steht ein Ordner.", "Al posto di questo file c'è una cartella."}},
        {EACCES, {"Permission refusée.", "Permission denied.", "Zugriff verweigert.", "Permesso negato."}},
        {ENOSPC,
         {"Le disque est plein.", "The disk is full.", "Der Datenträger ist voll.", "Il disco è pieno."}},
        {ENOENT,
         {"Chemin d'accès introuvable.", "Path not found.", "Der Pfad wurde nicht gefunden.",
          "Percorso non trovato."}},
        {EBUSY,
         {"Le fichier est utilisé par un autre programme.", "The file is in use by another program.",
          "Die Datei wird von einem anderen Programm verwendet.", "Il file è in uso da un altro programma."}},
        {EIO, {nullptr, nullptr, nullptr, nullptr}},
    };
    struct Language {
        const char* code;
        const char* start;      // the message's first words, before the file
        const char* writeError; // a cause without its phrase
    } languages[] = {
        {"FRA", "Impossible d'écrire le fichier ", "Erreur d'écriture"},
        {"ENG", "Cannot write the file ", "Write error"},
        {"DEU", "Die Datei ", "Schreibfehler"},
        {"ITA", "Impossibile scrivere il file ", "Errore di scrittura"},
    };
    for (std::size_t l = 0; l < std::size(languages); ++l) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(languages[l].code) + " " + std::to_string(c.error));
            chooseLanguage(languages[l].code);
            QWidget* form = openEditor("VTreil", "CTreillisForm");
            ASSERT_NE(form, nullptr);
            ui::MessageBox::clearShown();
            gError = c.error;
            platform::faultHookForTest() = failLispRename;
            click(child<QPushButton>(form, "CmdOK"));
            platform::faultHookForTest() = nullptr;
            ASSERT_EQ(ui::MessageBox::shown().size(), 1u);
            const QString said = ui::MessageBox::shown().front().text;
            const QString lisp = QString::fromStdString((userFolder() / "VAR_TREI.LSP").string());
            const QString reason = c.phrases[l] ? QString::fromUtf8(c.phrases[l])
                                                : QString::fromUtf8(languages[l].writeError) + " (" +
                                                      QString::fromStdString(std::strerror(c.error)) + ")";
            EXPECT_TRUE(said.startsWith(QString::fromUtf8(languages[l].start) + lisp)) << said.toStdString();
            EXPECT_TRUE(said.endsWith("\r\n" + reason)) << said.toStdString();
            EXPECT_FALSE(said.contains(QString::fromUtf8("Disque plein"))) << said.toStdString();
            restart();
        }
    }
}

TEST_F(ProgramTexts, TheOfferOfADefaultForAnUnseenValueSpeaksTheUserLanguage) {
    chooseLanguage("DEU");
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=DEU\r\nx_ht_gcc=3,5\r\n");
    QWidget* form = openEditor("VGene", "CGeneralForm");
    ASSERT_NE(form, nullptr);
    ui::MessageBox::clearShown();
    ui::MessageBox::setNextAnswer(ui::MessageBox::Answer::No);
    click(child<QPushButton>(form, "CmdOK"));
    settle();
    ASSERT_EQ(ui::MessageBox::shown().size(), 1u);
    EXPECT_TRUE(ui::MessageBox::shown()[0].text.startsWith(
        QString::fromUtf8("Der in var.ini gespeicherte Wert von x_ht_gcc, „3,5“, ist keine Zahl")))
        << ui::MessageBox::shown()[0].text.toStdString();
    delete form;
}

// The office boxes show what they save: a new user's boxes show their built-in defaults as
// text (the add-on's data, the same in every language) and OK writes exactly what they
// show; the legends say what each box is for, as its tooltip and as its placeholder while
// it is emptied and still being typed into; a language switch changes no box's text.
TEST_F(ProgramTexts, OfficeBoxesShowWhatTheySave) {
    struct Box {
        const char* name;
        const char* key;
    };
    const Box boxes[] = {{"Val15", "x_nom_bureau"},  {"Val16", "x_adresse_bureau"},
                         {"Val17", "x_code_bureau"}, {"Val18", "x_lieu_bureau"},
                         {"Val19", "x_tel_bureau"},  {"Val20", "x_fax_bureau"}};
    std::vector<std::string> frenchLast = translatedLanguageCodes();
    frenchLast.push_back(languageCodes().front());
    for (const std::string& language : frenchLast) { // French last: its switch goes to English
        ui::context().reset();
        ui::ProgramEnd::reset();
        chooseLanguage(language.c_str());
        writeBytes(varIni(), std::string("[Var_gene]\r\nx_lang=") + language + "\r\nx_lieu_bureau=Lyon\r\n");
        std::filesystem::remove(userFolder() / "VAR_GENE.LSP");
        QWidget* form = openEditor("VGene", "CGeneralForm");
        ASSERT_NE(form, nullptr) << language;
        auto* tabs = child<QTabWidget>(form, "SSTab1");
        auto* name = child<QLineEdit>(form, "Val15");
        auto* address = child<QLineEdit>(form, "Val16");
        ASSERT_TRUE(tabs && name && address) << language;
        EXPECT_EQ(name->text(), "Nom du bureau") << language;
        EXPECT_EQ(child<QLineEdit>(form, "Val18")->text(), "Lyon") << language;
        for (const Box& b : boxes) {
            auto* box = child<QLineEdit>(form, b.name);
            EXPECT_FALSE(box->placeholderText().isEmpty()) << language << " " << b.name;
            EXPECT_EQ(box->toolTip(), box->placeholderText()) << language << " " << b.name;
        }
        // Emptied and still in it: the placeholder shows; left empty: the default is back.
        tabs->setCurrentIndex(3);
        typeInto(address, "");
        EXPECT_EQ(address->text(), "") << language;
        typeInto(name, "Bureau Martin");
        EXPECT_EQ(address->text(), "Adresse du bureau") << language;

        // A language switch (to French, or from French to English) changes no text.
        std::map<std::string, QString> before;
        for (const Box& b : boxes)
            before[b.name] = child<QLineEdit>(form, b.name)->text();
        tabs->setCurrentIndex(4);
        clickOption(form, std::string(language) == "FRA" ? "Option5_1" : "Option5_0");
        for (const Box& b : boxes)
            EXPECT_EQ(child<QLineEdit>(form, b.name)->text(), before[b.name]) << language << " " << b.name;

        // OK writes what the boxes show.
        ok(form);
        const std::string lisp = readBytes(userFolder() / "VAR_GENE.LSP");
        for (const Box& b : boxes) {
            const std::string line =
                std::string("(setq ") + b.key + " \"" + before[b.name].toLatin1().toStdString() + "\")";
            EXPECT_NE(lisp.find(line), std::string::npos) << language << " " << line;
        }
        settle();
    }
}

} // namespace
} // namespace zarvel::test
