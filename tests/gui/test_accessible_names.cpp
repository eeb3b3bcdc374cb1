// What a screen reader says of an editor's controls, in each language: no two controls of
// the window go by the same name, and each box is named with the caption the user reads
// for it (its label's legend, or its design caption where it has no legend).
#include "gui/gui_support.h"
#include "modules/ripa/tables.h"
#include "modules/treillis/tables.h"
#include "ui/context.h"
#include "ui/editor_form.h"
#include "ui/services.h"
#include "ui/style_picker.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include <map>

namespace zarvel::test {
namespace {

namespace fs = std::filesystem;

// One row an editor: the others add theirs as their texts are marked.
struct Editor {
    const char* keyword;
    const char* formName;
    const EditorPlaces& (*places)();
};
// clang-format off
const Editor kEditors[] = {
    {"VRipa",  "CRipaForm",     &ripa::editorPlaces},
    {"VTreil", "CTreillisForm", &treillis::editorPlaces},
};
// clang-format on

QString nameOf(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// A text as a screen reader says it: without its mnemonic marks.
QString spoken(QString text) {
    return text.remove(QLatin1Char('&'));
}

QString utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// What the user meets: buttons, boxes, lists, pictures, and whatever else is named (the
// previews). Controls kept off the window's area are not among them.
bool isControl(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<ui::StylePicker*>(w) || !w->accessibleName().isEmpty();
}

class AccessibleNames : public GuiTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        GuiTest::TearDown();
        ui::useLanguage("FRA");
    }
    void chooseLanguage(const char* code) {
        const std::string file = std::string("ZarvelMsg_") + code + ".txt";
        fs::copy_file(fs::path(ZARVEL_SOURCE_DIR) / "data" / "Lang" / file,
                      dir_.path() / "install" / "Lang" / file, fs::copy_options::overwrite_existing);
        writeBytes(varIni(), std::string("[Var_gene]\r\nx_lang=") + code + "\r\n");
        ui::context().reset();
    }

    // The caption the user reads for a place: its legend, or its design caption in his
    // language. A box named on its own (its caption is not its alone in the window) has
    // its name from the same catalogue as the caption's design text.
    static QString captionOf(const Editor& editor, int legend, std::string_view caption, bool ownName) {
        if (legend && !ownName)
            return spoken(ui::context().legendText(legend));
        const std::string source(caption);
        return ui::translatedText(editor.formName, source.c_str());
    }
};

TEST_P(AccessibleNames, NoTwoControlsShareANameAndEachBoxNamesItsCaption) {
    chooseLanguage(GetParam());
    for (const Editor& editor : kEditors) {
        const std::string where = std::string(GetParam()) + " " + editor.keyword;
        SCOPED_TRACE(where);
        auto* form = qobject_cast<ui::EditorForm*>(openEditor(editor.keyword, editor.formName));
        ASSERT_NE(form, nullptr);
        // The window speaks the language: its first tab's title is no longer the design one.
        if (std::string_view(GetParam()) != "FRA") {
            EXPECT_NE(form->findChild<QTabWidget*>("SSTab1")->tabText(0),
                      QString::fromUtf8(editor.places().tabTitles[0]));
        }

        QWidget* offArea = form->findChild<QWidget*>("offArea");
        ASSERT_NE(offArea, nullptr);
        std::map<QString, QString> seen; // name -> the control that has it
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!isControl(w) || offArea->isAncestorOf(w))
                continue;
            const QString name = nameOf(w).trimmed();
            const QString control =
                w->objectName().isEmpty() ? w->parentWidget()->objectName() + "/" : w->objectName();
            EXPECT_FALSE(name.isEmpty()) << control.toStdString();
            if (name.isEmpty())
                continue;
            const auto [it, added] = seen.emplace(name, control);
            EXPECT_TRUE(added) << control.toStdString() << " and " << it->second.toStdString()
                               << " are both \"" << name.toStdString() << "\"";
        }

        for (const ControlPlace& place : editor.places().places) {
            auto* box = form->findChild<QLineEdit*>(utf8(place.control));
            if (!box || place.tab == kNotShown || (!place.legend && place.caption.empty()))
                continue;
            SCOPED_TRACE(std::string(place.key));
            const bool ownName = !box->accessibleName().isEmpty();
            const QString name = nameOf(box);
            const QString caption = captionOf(editor, place.legend, place.caption, ownName);
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_TRUE(name.contains(caption, Qt::CaseInsensitive))
                << "\"" << name.toStdString() << "\" lacks \"" << caption.toStdString() << "\"";
            if (place.columnLegend || !place.columnCaption.empty()) {
                const QString column = captionOf(editor, place.columnLegend, place.columnCaption, ownName);
                EXPECT_TRUE(name.contains(column, Qt::CaseInsensitive))
                    << "\"" << name.toStdString() << "\" lacks \"" << column.toStdString() << "\"";
            }
        }
        EXPECT_TRUE(ui::MessageBox::shown().empty());
        delete form;
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNames, ::testing::Values("FRA", "ENG", "DEU", "ITA"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace zarvel::test
