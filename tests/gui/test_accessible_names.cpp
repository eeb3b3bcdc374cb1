// What a screen reader says of each window's controls, as Qt's accessibility interfaces
// report it (what the accessibility bus carries): in English, German and Italian no name
// holds a French word; in every language no two controls of a window share a name, every
// control that takes input or shows a picture has one, and a box with a caption is named
// by it; controls kept outside the window are not announced as shown; a walk through the
// tree finds no control named by its value, no frame named by another, no entry of a
// closed list told as shown.
#include "app/editors.h"
#include "gui/gui_support.h"
#include "ui/accessibility.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/style_picker.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <new>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;

// Every window of the program. A window whose texts are not marked where written yet may
// have its faults printed instead of failing (converted false); every window is held to
// every rule.
struct WindowCase {
    const char* form;    // objectName
    const char* keyword; // how it is opened: the add-on's keyword, or nullptr for a dialog
    FormId dialog;
    bool converted;
};
// Every editor of the registry, then the windows that are not editors.
std::vector<WindowCase> everyWindow() {
    std::vector<WindowCase> windows;
    for (const app::EditorEntry& editor : app::builtEditors())
        windows.push_back({editor.formName, editor.keyword.data(), editor.form, true});
    for (const WindowCase& dialog : {WindowCase{"CChoixForm", "", FormId::Chooser, true},
                                     WindowCase{"CAboutForm", "VAbout", FormId::About, true},
                                     WindowCase{"CListeFersForm", nullptr, FormId::ListeFers, true},
                                     WindowCase{"CCoffrageForm", nullptr, FormId::Coffrage, true},
                                     WindowCase{"CArmAutoForm", nullptr, FormId::ArmAuto, true}})
        windows.push_back(dialog);
    return windows;
}
const std::vector<WindowCase> kWindows = everyWindow();

const WindowCase& windowCase(std::string_view form) {
    for (const WindowCase& c : kWindows)
        if (form == c.form)
            return c;
    throw std::logic_error("no such window");
}

// French words that a name in another language must not hold (whole words, any case).
const char* const kFrenchWords[] = {
    "couche",     "couleur",    "profilé",   "nappe",     "flèche", "aperçu",   "bâton",       "tête",
    "largeur",    "longueur",   "épaisseur", "epaisseur", "schéma", "numéro",   "ajouter",     "effacer",
    "raccord",    "attache",    "pastille",  "valeurs",   "trait",  "enrobage", "diamètre",    "commentaire",
    "écartement", "ecartement", "rond",      "croix",     "barre",  "modèle",   "recouvrement"};
// "Axes" is English too; in German and Italian it is French.
const char* const kFrenchWordsNotEnglish[] = {"axes"};

struct Language {
    const char* code;
    bool french;
};
const Language kLanguages[] = {{"ENG", false}, {"DEU", false}, {"ITA", false}, {"FRA", true}};

QString nameOf(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Qt's own parts of a control (a list's entry box and popup, the tab bar's buttons).
bool partOfAQtControl(const QWidget* w, const QWidget* window) {
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

// The controls a user meets by name: those that take input, and the pictures (pickers,
// drawings with a name of their own).
std::vector<QWidget*> namedControls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (partOfAQtControl(w, window) || w->isHidden() || ui::isKeptOffScreen(w))
            continue;
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w);
        const bool picture = qobject_cast<ui::StylePicker*>(w) || !w->accessibleName().isEmpty();
        if ((input || picture) && !qobject_cast<QTabBar*>(w))
            controls.push_back(w);
    }
    return controls;
}

// The caption the user reads for a box: the label that is its buddy.
QString captionOf(QWidget* box, QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label->text().remove(QLatin1Char('&'));
    return {};
}

// What is wrong with the names of one window, one line a fault.
std::vector<std::string> faultsOf(QWidget* window, const Language& language) {
    std::vector<std::string> faults;
    std::map<QString, std::vector<QString>> byName;
    auto say = [&](QWidget* w, const QString& name, const std::string& what) {
        faults.push_back(w->objectName().toStdString() + " \"" + name.toStdString() + "\": " + what);
    };
    for (QWidget* w : namedControls(window)) {
        const QString name = nameOf(w);
        if (name.trimmed().isEmpty()) {
            say(w, name, "no name");
            continue;
        }
        byName[name].push_back(w->objectName());
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            const QString caption = captionOf(w, window);
            if (!caption.isEmpty() && !name.contains(caption))
                say(w, name, "does not hold its caption \"" + caption.toStdString() + "\"");
        }
        if (language.french)
            continue;
        auto holds = [&](const char* word) {
            const QRegularExpression whole(
                QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(QString::fromUtf8(word))),
                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
            return whole.match(name).hasMatch();
        };
        for (const char* word : kFrenchWords)
            if (holds(word))
                say(w, name, std::string("holds the French word \"") + word + "\"");
        if (std::string(language.code) != "ENG")
            for (const char* word : kFrenchWordsNotEnglish)
                if (holds(word))
                    say(w, name, std::string("holds the French word \"") + word + "\"");
    }
    for (const auto& [name, controls] : byName)
        if (controls.size() > 1)
            faults.push_back("\"" + name.toStdString() + "\" names " +
                             QStringList(controls.begin(), controls.end()).join(", ").toStdString());
    return faults;
}

class AccessibleNames : public GuiTest {
  protected:
    void restart() {
        GuiTest::TearDown();
        ui::context().reset();
        ui::MessageBox::clearShown();
    }
    QWidget* open(const WindowCase& c) {
        QWidget* w = c.keyword ? start(QString::fromUtf8(c.keyword)) : ui::context().open(c.dialog);
        // Every tab shown once, as a user shows them: each puts its legends.
        if (auto* tabs = w ? w->findChild<QTabWidget*>("SSTab1") : nullptr)
            for (int i = tabs->count() - 1; i >= 0; --i)
                tabs->setCurrentIndex(i);
        return w;
    }
};

TEST_F(AccessibleNames, EveryControlIsNamedOnceInTheUserLanguage) {
    int checked = 0;
    for (const Language& language : kLanguages) {
        for (const WindowCase& c : kWindows) {
            SCOPED_TRACE(std::string(language.code) + " " + c.form);
            chooseLanguage(language.code);
            QWidget* w = open(c);
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->objectName(), c.form);
            ASSERT_FALSE(namedControls(w).empty());
            for (const std::string& fault : faultsOf(w, language)) {
                if (c.converted)
                    ADD_FAILURE() << fault;
                else
                    std::cout << "[ not converted yet ] " << language.code << " " << c.form << ": " << fault
                              << "\n";
            }
            checked += c.converted;
            restart();
        }
    }
    EXPECT_GE(checked, 4 * 6);
}

// What a walk through a window's accessibility tree (as a screen reader makes it) finds
// wrong, one line a fault: a control named by its value, a frame not named by its own
// title, an entry of a closed list told as shown, a control whose name does not hold the
// caption that names it on screen.
std::vector<std::string> treeFaultsOf(QWidget* window) {
    std::vector<std::string> faults;
    const auto objectName = [](QAccessibleInterface* a) {
        return a->object() ? a->object()->objectName().toStdString() : std::string("?");
    };
    const std::function<void(QAccessibleInterface*, const QString&, bool)> walk =
        [&](QAccessibleInterface* a, const QString& outerFrame, bool inClosedList) {
            const QAccessible::State state = a->state();
            if (inClosedList && !state.invisible && a->role() != QAccessible::EditableText)
                faults.push_back(objectName(a) + ": an entry of a closed list told as shown");
            if (state.invisible && !inClosedList)
                return; // another tab, or a control kept off screen
            const QString name = a->text(QAccessible::Name);
            const QString value = a->text(QAccessible::Value);
            switch (a->role()) {
            case QAccessible::ComboBox:
            case QAccessible::EditableText:
            case QAccessible::CheckBox:
            case QAccessible::RadioButton:
            case QAccessible::Button:
                if (!value.isEmpty() && name == value)
                    faults.push_back(objectName(a) + " \"" + name.toStdString() + "\": named by its value");
                break;
            default:
                break;
            }
            auto* w = qobject_cast<QWidget*>(a->object());
            QString frame = outerFrame;
            if (auto* box = qobject_cast<QGroupBox*>(w)) {
                if (!box->title().isEmpty() && !name.contains(box->title().remove(QLatin1Char('&'))))
                    faults.push_back(objectName(a) + " \"" + name.toStdString() + "\": a frame not named by its title \"" +
                                     box->title().toStdString() + "\"");
                if (box->title().isEmpty() && !name.isEmpty() && name == outerFrame)
                    faults.push_back(objectName(a) + " \"" + name.toStdString() + "\": carries its outer frame's name");
                frame = name;
            }
            if (w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                      qobject_cast<ui::StylePicker*>(w))) {
                const QString caption = captionOf(w, window);
                if (!caption.isEmpty() && !name.contains(caption))
                    faults.push_back(objectName(a) + " \"" + name.toStdString() + "\": does not hold its caption \"" +
                                     caption.toStdString() + "\"");
            }
            const bool closedList = a->role() == QAccessible::ComboBox && !state.expanded;
            for (int i = 0; i < a->childCount(); ++i)
                if (QAccessibleInterface* c = a->child(i))
                    walk(c, frame, inClosedList || closedList);
        };
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        walk(root, {}, false);
    return faults;
}

// Every tab of every window, walked as a screen reader walks it, in French and English.
TEST_F(AccessibleNames, TheTreeNamesWhatTheEyeReads) {
    for (const char* language : {"FRA", "ENG"}) {
        for (const WindowCase& c : kWindows) {
            SCOPED_TRACE(std::string(language) + " " + c.form);
            chooseLanguage(language);
            QWidget* w = open(c);
            ASSERT_NE(w, nullptr);
            activate(w);
            auto* tabs = w->findChild<QTabWidget*>("SSTab1");
            for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
                if (tabs)
                    tabs->setCurrentIndex(i);
                for (const std::string& fault : treeFaultsOf(w))
                    ADD_FAILURE() << "tab " << i << ": " << fault;
            }
            restart();
        }
    }
}

// The checks themselves see what they are for: a French word, a shared name, a box named
// otherwise than its caption.
TEST_F(AccessibleNames, TheChecksCatchWhatTheyAreFor) {
    chooseLanguage("ENG");
    QWidget* w = open(windowCase("CTreillisForm"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(faultsOf(w, kLanguages[0]).empty());
    auto* text1 = child<QLineEdit>(w, "Text1");
    auto* text2 = child<QLineEdit>(w, "Text2");
    auto* image1 = child<QWidget>(w, "Image1");
    ASSERT_TRUE(text1 && text2 && image1);
    image1->setAccessibleName(QString::fromUtf8("Numéro de la pastille couché"));
    text2->setAccessibleName(nameOf(text1));
    const std::vector<std::string> faults = faultsOf(w, kLanguages[0]);
    auto said = [&](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(said("Image1 \"Numéro de la pastille couché\": holds the French word \"numéro\""));
    EXPECT_TRUE(said("names Text1, Text2") || said("names Text2, Text1"));
    EXPECT_TRUE(said("Text2 \"" + nameOf(text1).toStdString() + "\": does not hold its caption"));
}

// A control kept outside the window keeps its value and is read at save, but nobody
// hears of it: Qt's interface says it is neither visible nor on screen; a control of
// the page shown is both.
TEST_F(AccessibleNames, ControlsOutsideTheWindowAreNotAnnouncedAsShown) {
    struct Case {
        const WindowCase* window;
        const char* outside;
        const char* inside;
    };
    const Case cases[] = {{&windowCase("CTreillisForm"), "Option2", "Option11"}, {&windowCase("CCoffrageForm"), "CmdSauver", "CmdOK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->form);
        QWidget* w = open(*c.window);
        ASSERT_NE(w, nullptr);
        activate(w);
        auto* inside = child<QWidget>(w, c.inside);
        ASSERT_NE(inside, nullptr);
        for (QWidget* outside : child<QWidget>(w, c.outside)->parentWidget()->findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(outside);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->state().invisible) << outside->objectName().toStdString();
            EXPECT_TRUE(a->state().offscreen) << outside->objectName().toStdString();
            EXPECT_FALSE(a->state().focusable) << outside->objectName().toStdString();
            EXPECT_FALSE(outside->isHidden()) << outside->objectName().toStdString(); // still a shown widget
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(inside);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->state().offscreen);
        // The name of an outside control is still its caption (what --check names it by).
        EXPECT_FALSE(nameOf(child<QWidget>(w, c.outside)).isEmpty());
        restart();
    }
}

// What stands in an area kept outside the window, however deep, is kept off screen; what
// stands beside the area is not, nor a widget made in the area's place once it is gone.
TEST_F(AccessibleNames, AnAreaKeepsOffScreenWhatItHoldsAndNothingOnceGone) {
    QWidget window;
    auto* beside = new QWidget(&window);
    // The area lives in storage of the test's, so that a widget can be made where it was.
    alignas(QWidget) unsigned char place[sizeof(QWidget)];
    QWidget* area = new (place) QWidget(&window);
    ui::keepOffScreen(area);
    ui::keepOffScreen(area); // marked twice: one area
    auto* box = new QLineEdit(area);
    auto* holder = new QWidget(area);
    auto* deep = new QLabel(holder);
    QWidget otherWindow;
    auto* elsewhere = new QLineEdit(&otherWindow);
    EXPECT_TRUE(ui::isKeptOffScreen(area));
    EXPECT_TRUE(ui::isKeptOffScreen(box));
    EXPECT_TRUE(ui::isKeptOffScreen(deep));
    EXPECT_FALSE(ui::isKeptOffScreen(beside));
    EXPECT_FALSE(ui::isKeptOffScreen(&window));
    EXPECT_FALSE(ui::isKeptOffScreen(elsewhere));
    EXPECT_FALSE(ui::isKeptOffScreen(nullptr));
    deep->setText("Texte"); // Qt asks for its interface now
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(deep);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().offscreen);
    EXPECT_EQ(a->text(QAccessible::Name), "Texte");

    area->~QWidget();
    QWidget* again = new (place) QWidget(&window);
    auto* inside = new QLineEdit(again);
    EXPECT_FALSE(ui::isKeptOffScreen(again));
    EXPECT_FALSE(ui::isKeptOffScreen(inside));
    again->~QWidget();
}

} // namespace
} // namespace zarvel::test
