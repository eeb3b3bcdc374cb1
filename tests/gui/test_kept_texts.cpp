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

#include <memory>
#include <vector>

namespace zarvel::test {
namespace {

class KeptTexts : public GuiTest {};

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

// Windows come and go, and a window's texts are kept again and forgotten: each control
// follows its own latest text, whatever became of the others.
TEST_F(KeptTexts, EachControlFollowsItsLatestTextAmongManyWindows) {
    constexpr int kLabels = 300;
    auto keepAll = [](QWidget* window, std::vector<QLabel*>& labels) {
        ui::followLanguage(window);
        auto* layout = new QVBoxLayout(window);
        for (int i = 0; i < kLabels; ++i) {
            labels.push_back(new QLabel(window));
            layout->addWidget(labels.back());
            ui::keepText(labels.back(), ui::TextRole::Text, "zarvel::ui", "Annuler");
            ui::keepText(labels.back(), ui::TextRole::ToolTip, "zarvel::ui", "Valeurs");
        }
    };
    // Windows opened and closed before, their texts kept and never forgotten.
    for (int round = 0; round < 5; ++round) {
        auto gone = std::make_unique<QWidget>();
        std::vector<QLabel*> labels;
        keepAll(gone.get(), labels);
    }
    QWidget window;
    std::vector<QLabel*> labels;
    keepAll(&window, labels);
    QWidget other;
    std::vector<QLabel*> others;
    keepAll(&other, others);
    for (int i = 0; i < kLabels; ++i) {
        if (i % 3 == 1) // kept again, from another source
            ui::keepText(labels[i], ui::TextRole::Text, "zarvel::ui", "Ajouter");
        else if (i % 3 == 2) // a legend's now
            ui::setCaption(labels[i], QString("L%1").arg(i));
    }
    for (int i = 0; i < kLabels; i += 7) // closed
        delete others[i];

    ASSERT_TRUE(ui::useLanguage("ENG"));
    for (int i = 0; i < kLabels; ++i) {
        SCOPED_TRACE(i);
        const QString text = i % 3 == 0 ? "Cancel" : i % 3 == 1 ? "Add" : QString("L%1").arg(i);
        EXPECT_EQ(labels[i]->text(), text);
        EXPECT_EQ(labels[i]->toolTip(), "Values");
        const char* source = ui::keptText(labels[i], ui::TextRole::Text).source;
        if (i % 3 == 2)
            EXPECT_EQ(source, nullptr);
        else
            EXPECT_STREQ(source, i % 3 == 0 ? "Annuler" : "Ajouter");
        if (i % 7 != 0) {
            EXPECT_EQ(others[i]->text(), "Cancel");
            EXPECT_STREQ(ui::keptText(others[i], ui::TextRole::ToolTip).source, "Valeurs");
        }
    }
    // Forgotten, it stays as shown.
    ui::forgetText(labels[0], ui::TextRole::ToolTip);
    EXPECT_EQ(ui::keptText(labels[0], ui::TextRole::ToolTip).source, nullptr);
    ASSERT_TRUE(ui::useLanguage("FRA"));
    EXPECT_EQ(labels[0]->toolTip(), "Values");
    EXPECT_EQ(labels[0]->text(), "Annuler");
    EXPECT_EQ(labels[1]->text(), "Ajouter");
    EXPECT_EQ(others[1]->toolTip(), "Valeurs");
}

} // namespace
} // namespace zarvel::test
