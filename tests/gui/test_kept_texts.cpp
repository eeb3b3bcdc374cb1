// A kept text follows every language change by itself, from its context and French
// source (never from what the control shows): captions, tab titles, accessible names with
// a marked %1; a legend put since, or a text forgotten, stays as the program put it.
#include "gui/gui_support.h"
#include "ui/editor_form.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zarvel::test {
namespace {

class KeptTexts : public GuiTest {
  protected:
    void TearDown() override {
        ui::useLanguage("FRA");
        GuiTest::TearDown();
    }
};

TEST_F(KeptTexts, FollowEveryLanguageChangeFromTheirSource) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(&window);
    auto* legend = new QLabel(&window);
    auto* edit = new QLineEdit(&window);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, QString());
    tabs->addTab(new QWidget, QString());
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(legend),
                       static_cast<QWidget*>(edit), static_cast<QWidget*>(tabs)})
        layout->addWidget(w);
    int followed = 0;
    ui::followLanguage(&window, [&] { ++followed; });

    ui::keepText(label, ui::TextRole::Text, "zarvel::ui", "Annuler");
    ui::keepText(legend, ui::TextRole::Text, "zarvel::ui", "Effacer");
    ui::keepText(edit, ui::TextRole::AccessibleName, "zarvel::ui", "%1 - Ajouter", {"zarvel::ui", "Valeurs"});
    ui::keepText(edit, ui::TextRole::ToolTip, "zarvel::ui", "Valeurs");
    ui::keepTabTitle(tabs, 0, "zarvel::ui", "Valeurs");
    ui::keepTabTitle(tabs, 1, "zarvel::ui", "Ajouter");
    EXPECT_EQ(label->text(), "Annuler");
    EXPECT_EQ(edit->accessibleName(), "Valeurs - Ajouter");

    struct Case {
        const char* code;
        const char* cancel;
        const char* name;
        const char* values;
    };
    const Case cases[] = {
        {"ENG", "Cancel", "Values - Add", "Values"},
        {"DEU", "Abbrechen", "Werte - Hinzufügen", "Werte"},
        {"ITA", "Annulla", "Valori - Aggiungi", "Valori"},
        {"FRA", "Annuler", "Valeurs - Ajouter", "Valeurs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int before = followed;
        ASSERT_TRUE(ui::useLanguage(c.code));
        EXPECT_GT(followed, before); // the window was told, at once
        EXPECT_EQ(label->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(edit->accessibleName(), QString::fromUtf8(c.name));
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(c.values));
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(c.values));
        EXPECT_EQ(ui::keptText(label, ui::TextRole::Text).source, std::string("Annuler"));
    }

    // A legend now, and a tab titled by one: they stay as put.
    ui::setCaption(legend, "L12");
    ui::forgetTabTitle(tabs, 1);
    tabs->setTabText(1, "L13");
    // An empty source keeps nothing; the text put after it stays.
    ui::keepText(label, ui::TextRole::Text, "zarvel::ui", nullptr);
    label->setText("Lyon");
    ASSERT_TRUE(ui::useLanguage("DEU"));
    EXPECT_EQ(legend->text(), "L12");
    EXPECT_EQ(tabs->tabText(1), "L13");
    EXPECT_EQ(label->text(), "Lyon");
    EXPECT_EQ(ui::keptText(legend, ui::TextRole::Text).source, nullptr);
    EXPECT_EQ(ui::keptTabTitle(tabs, 1).source, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Werte");
}

} // namespace
} // namespace zarvel::test
