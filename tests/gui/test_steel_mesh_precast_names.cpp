// What a screen reader says of the controls of the steel, mesh-panel and precast editors,
// in each language: every control has a name of its own in its window, a box's name holds
// the caption the user reads beside it, and a translated window names nothing in French.
#include "core/fields.h"
#include "gui/gui_support.h"
#include "modules/maps/tables.h"
#include "modules/metal/tables.h"
#include "modules/prefa/tables.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <map>

namespace zarvel::test {
namespace {

struct Editor {
    const char* keyword;
    const char* formName;
    std::span<const FieldRow> fields;
};

const Editor kEditors[] = {
    {"VMetal", "CMetalForm", metal::editor().fields},
    {"VMaps", "CMapsForm", maps::editor().fields},
    {"VPrefa", "CPrefaForm", prefa::editor().fields},
};

// French words of these windows that no English, German or Italian name may hold (a word
// the language shares, as "Axes" in English, is left to the others).
struct FrenchWord {
    const char* word;
    const char* alsoIn = "";
};
const FrenchWord kFrenchWords[] = {
    {"couche"},    {"couleur"},        {"Profilé"},     {"Axes", "ENG"}, {"type de ligne"}, {"type ligne"},
    {"trait"},     {"caché"},          {"flèche"},      {"Aperçu"},      {"Largeur"},       {"Longueur"},
    {"Epaisseur"}, {"raccord", "ITA"}, {"Commentaire"}, {"pastille"},    {"Ajouter"},       {"Effacer"},
};

class SteelMeshPrecastNames : public GuiTest {
  protected:
    // Opens the editor with every tab shown once (so that every legend is put).
    QWidget* open(const Editor& editor) {
        QWidget* form = start(QString::fromUtf8(editor.keyword));
        EXPECT_NE(form, nullptr) << editor.keyword;
        if (form)
            if (auto* tabs = form->findChild<QTabWidget*>("SSTab1")) {
                for (int i = 0; i < tabs->count(); ++i)
                    tabs->setCurrentIndex(i);
                tabs->setCurrentIndex(0);
            }
        return form;
    }

    static QString nameOf(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name).trimmed() : QString();
    }

    // Every named control of the window; labels and frames are read as part of the
    // controls they caption, a list's entry box as part of its list (Windows names both).
    static std::vector<QWidget*> namedControls(QWidget* form) {
        std::vector<QWidget*> out;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) &&
                !qobject_cast<QComboBox*>(w->parentWidget()) && !nameOf(w).isEmpty())
                out.push_back(w);
        return out;
    }

    // No two controls of the window share a name.
    static void expectNamesUnique(QWidget* form, const std::string& where) {
        std::map<QString, QString> seen; // name -> control
        for (QWidget* w : namedControls(form)) {
            const auto [it, fresh] = seen.emplace(nameOf(w), w->objectName());
            EXPECT_TRUE(fresh) << where << ": " << w->objectName().toStdString() << " and "
                               << it->second.toStdString() << " are both \"" << it->first.toStdString()
                               << "\"";
        }
    }

    // The caption the user reads for a field: its legend in his language, or its design
    // caption translated; without the "&" of a shortcut.
    static QString captionOf(const Editor& editor, const FieldRow& field) {
        QString caption = field.legend > 0 ? ui::context().legend(field.legend)
                                           : QCoreApplication::translate(editor.formName, field.caption);
        return caption.remove(QLatin1Char('&')).trimmed();
    }

    // Each box shown for a field with a caption is named with that caption.
    static std::size_t expectBoxesNameTheirCaption(QWidget* form, const Editor& editor,
                                                   const std::string& where) {
        std::size_t boxes = 0;
        for (const FieldRow& field : editor.fields) {
            if (field.kind != FieldKind::Field || field.tab == kNotShown || !*field.caption)
                continue;
            auto* box =
                form->findChild<QLineEdit*>(QString::fromUtf8(field.control.data(), field.control.size()));
            if (!box)
                continue; // a frame of options, a list
            ++boxes;
            const QString caption = captionOf(editor, field);
            EXPECT_FALSE(caption.isEmpty()) << where << " " << field.key;
            EXPECT_TRUE(nameOf(box).contains(caption))
                << where << " " << field.key << ": \"" << nameOf(box).toStdString() << "\" lacks \""
                << caption.toStdString() << "\"";
        }
        return boxes;
    }
};

// In every language each control has a name of its own, a picture choice shows it as its
// tooltip; in French each box's name holds its caption.
TEST_F(SteelMeshPrecastNames, EveryControlHasANameOfItsOwnAndEachBoxNamesItsCaption) {
    for (const std::string& language : languageCodes()) {
        chooseLanguage(language);
        for (const Editor& editor : kEditors) {
            const std::string where = std::string(language) + " " + editor.keyword;
            QWidget* form = open(editor);
            ASSERT_NE(form, nullptr) << where;
            EXPECT_GT(namedControls(form).size(), 10u) << where;
            expectNamesUnique(form, where);
            // A picture choice says its name as its tooltip too.
            for (auto* picture : form->findChildren<ui::StylePicker*>())
                EXPECT_EQ(picture->toolTip(), nameOf(picture))
                    << where << " " << picture->objectName().toStdString();
            if (std::string_view(language) == "FRA") {
                EXPECT_GT(expectBoxesNameTheirCaption(form, editor, where), 0u) << where;
            }
            EXPECT_TRUE(ui::MessageBox::shown().empty()) << where;
            delete form;
            settle();
        }
    }
}

// The grid of the steel editor as a French user hears it: row and column as one name.
TEST_F(SteelMeshPrecastNames, SteelGridBoxesAreNamedByRowAndColumn) {
    QWidget* form = open(kEditors[0]);
    ASSERT_NE(form, nullptr);
    const std::pair<const char*, const char*> names[] = {
        {"Text1", "Profilé - Couche"},
        {"Text6", "Axes - Couleur"},
        {"Text11", "Trait vu - Type ligne"},
        {"Text8", "Trait caché - Couleur"},
    };
    for (const auto& [box, name] : names)
        EXPECT_EQ(nameOf(child<QLineEdit>(form, box)), QString::fromUtf8(name)) << box;
}

// In English, German and Italian, every name is in that language, whole: it holds the
// caption as the user reads it and no French word. The names are translated by the
// program's catalogue: one that lacks them fails (run the lupdate target and translate them).
TEST_F(SteelMeshPrecastNames, TranslatedWindowsNameEveryControlInTheirLanguage) {
    for (const std::string& language : translatedLanguageCodes()) {
        chooseLanguage(language);
        QWidget* probe = open(kEditors[0]);
        ASSERT_NE(probe, nullptr);
        const bool catalogued = QCoreApplication::translate("CMetalForm", "Profilé - Couche") !=
                                QString::fromUtf8("Profilé - Couche");
        delete probe;
        settle();
        ASSERT_TRUE(catalogued) << "the translation catalogue lacks the editors' accessible names (CMetalForm "
                                   "\"Profilé - Couche\" in "
                                << language << "): run the lupdate target and translate them";
        for (const Editor& editor : kEditors) {
            const std::string where = std::string(language) + " " + editor.keyword;
            QWidget* form = open(editor);
            ASSERT_NE(form, nullptr) << where;
            expectBoxesNameTheirCaption(form, editor, where);
            for (QWidget* w : namedControls(form)) {
                const QString name = nameOf(w);
                for (const FrenchWord& french : kFrenchWords) {
                    if (std::string_view(french.alsoIn).find(language) != std::string_view::npos)
                        continue;
                    EXPECT_FALSE(name.contains(QString::fromUtf8(french.word), Qt::CaseInsensitive))
                        << where << " " << w->objectName().toStdString() << ": \"" << name.toStdString()
                        << "\"";
                }
            }
            delete form;
            settle();
        }
    }
}

} // namespace
} // namespace zarvel::test
