// The arrow, connector and bar-mark pages of the Fi-ripa and precast editors are one set of
// pages: the same controls in the same order, with the same shared texts; each editor puts
// only its own captions and names on them (and the precast editor its orientation).
#include "gui/gui_support.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zarvel::test {
namespace {

using ui::TextRole;

// What one control of a page is: its place, class, hidden state, its shown accessible name
// and the texts kept on it. A control without a name is known by its parent and its class.
struct Control {
    std::string id;
    std::string description;
};

std::string idOf(const QWidget* w, const QWidget* page) {
    if (!w->objectName().isEmpty())
        return w->objectName().toStdString();
    const QWidget* parent = w->parentWidget();
    return (parent && parent != page ? idOf(parent, page) + "/" : std::string()) +
           w->metaObject()->className();
}

constexpr TextRole kRoles[] = {TextRole::Text, TextRole::ToolTip, TextRole::Placeholder,
                               TextRole::AccessibleName, TextRole::AccessibleDescription};

std::string kept(const QWidget* w, TextRole role) {
    const ui::KeptText k = ui::keptText(w, role);
    return k.source ? std::string(k.context) + ":" + k.source : std::string("-");
}

bool under(const QWidget* w, const char* name) {
    for (; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String(name))
            return true;
    return false;
}

// Every control of the page in the order it was made, but those under `skip`.
std::vector<Control> controls(QWidget* page, const char* skip) {
    std::vector<Control> all;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (skip && under(w, skip))
            continue;
        std::string d = std::string(w->metaObject()->className()) + (w->isHidden() ? " hidden" : "") +
                        " name=\"" + w->accessibleName().toStdString() + "\"";
        for (TextRole role : kRoles)
            d += " " + kept(w, role);
        all.push_back({idOf(w, page), d});
    }
    return all;
}

// The texts each editor puts on the shared pages, in its own context (nullptr: none kept,
// nothing said).
struct Own {
    const char* control;
    TextRole role;
    const char* ripa;
    const char* prefa;
};
// clang-format off
const Own kOwn[] = {
    {"Frame1",                TextRole::Text,           "Type de flèche",             "Type de flèche"},
    {"Label4_0",              TextRole::Text,           "No de couleur",              "No de couleur"},
    {"Text5",                 TextRole::AccessibleName, "No de couleur de la flèche", "Flèche - No de couleur"},
    {"Frame2",                TextRole::Text,           "Type de raccord",            "Type de raccord"},
    {"Label4_3",              TextRole::Text,           "No de couleur",              "No de couleur"},
    {"Text7",                 TextRole::AccessibleName, "No de couleur du raccord",   "Raccord - No de couleur"},
    {"Etiquette5",            TextRole::Text,           "Facteur d'insertion",        "Facteur d'insertion"},
    {"Frame3",                TextRole::Text,           "Commentaire",                "Commentaire"},
    {"LstModif1/QLineEdit",   TextRole::AccessibleName, "Commentaire",                "Commentaire"},
    // The Fi-ripa window has one list: its buttons read their own captions.
    {"Commande2",             TextRole::AccessibleName, nullptr,                      "Commentaire - Ajouter"},
    {"Commande1",             TextRole::AccessibleName, nullptr,                      "Commentaire - Effacer"},
};
// clang-format on

class ArrowPages : public GuiTest {
  protected:
    // The shared pages of an editor (tabs 1 to 3), each control by its id.
    struct Pages {
        QWidget* form;
        std::vector<std::vector<Control>> pages;
        std::map<std::string, QWidget*> byId;
    };
    Pages open(const char* keyword, const char* formName, const char* skip) {
        Pages p{openEditor(keyword, formName), {}, {}};
        auto* tabs = child<QTabWidget>(p.form, "SSTab1");
        EXPECT_EQ(tabs->count(), 4);
        for (int i = 1; i < 4; ++i) {
            p.pages.push_back(controls(tabs->widget(i), skip));
            for (QWidget* w : tabs->widget(i)->findChildren<QWidget*>())
                p.byId.emplace(idOf(w, tabs->widget(i)), w);
        }
        return p;
    }
    void expectSamePages(const std::string& where, bool legends);
};

// Once with the legend file, whose legends replace the captions, and once with one too short
// to give them, where the captions are the editors' own.
TEST_F(ArrowPages, BothEditorsShowTheSamePagesWithTheirOwnWords) {
    for (const bool legends : {true, false}) {
        if (!legends)
            writeNumberedLegends(dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt", 100);
        expectSamePages(legends ? "with legends" : "without legends", legends);
    }
}

void ArrowPages::expectSamePages(const std::string& where, bool legends) {
    ui::context().reset();
    ui::MessageBox::setNextAnswer(ui::MessageBox::Answer::No);
    const Pages ripa = open("VRipa", "CRipaForm", nullptr);
    ui::context().reset();
    ui::MessageBox::setNextAnswer(ui::MessageBox::Answer::No);
    // The precast editor's orientation is its own, on the bar-mark page.
    const Pages prefa = open("VPrefa", "CPrefaForm", "Cadre3");
    ASSERT_TRUE(prefa.byId.count("Cadre3")) << where;

    struct Editor {
        const Pages& pages;
        const char* context;
        const char* Own::*source;
    };
    const Editor editors[] = {{ripa, "CRipaForm", &Own::ripa}, {prefa, "CPrefaForm", &Own::prefa}};
    for (const Editor& e : editors) {
        for (const Own& own : kOwn) {
            const auto found = e.pages.byId.find(own.control);
            ASSERT_NE(found, e.pages.byId.end()) << where << " " << e.context << " " << own.control;
            // A legend shown as a caption keeps no text of the editor's.
            const char* source = legends && own.role == TextRole::Text ? nullptr : own.*e.source;
            EXPECT_EQ(kept(found->second, own.role), source ? std::string(e.context) + ":" + source : "-")
                << where << " " << e.context << " " << own.control;
            if (!source && own.role == TextRole::AccessibleName) {
                EXPECT_TRUE(found->second->accessibleName().isEmpty())
                    << where << " " << e.context << " " << own.control;
            }
        }
    }

    // Everything else is the same in both, control by control, and none of it is in either
    // editor's words; the editor's own texts (checked above) on the same controls.
    const auto isOwn = [](const Control& c) {
        return std::any_of(std::begin(kOwn), std::end(kOwn), [&](const Own& o) { return c.id == o.control; });
    };
    ASSERT_EQ(ripa.pages.size(), prefa.pages.size());
    for (std::size_t i = 0; i < ripa.pages.size(); ++i) {
        const std::vector<Control>& a = ripa.pages[i];
        const std::vector<Control>& b = prefa.pages[i];
        EXPECT_GE(a.size(), 7u) << where << " page " << i + 1;
        ASSERT_EQ(a.size(), b.size()) << where << " page " << i + 1;
        for (std::size_t j = 0; j < a.size(); ++j) {
            EXPECT_EQ(a[j].id, b[j].id) << where << " page " << i + 1 << " control " << j;
            if (isOwn(a[j]))
                continue;
            EXPECT_EQ(a[j].description, b[j].description) << where << " " << a[j].id;
            EXPECT_EQ(a[j].description.find("CRipaForm:"), std::string::npos)
                << a[j].id << " " << a[j].description;
            EXPECT_EQ(b[j].description.find("CPrefaForm:"), std::string::npos)
                << b[j].id << " " << b[j].description;
        }
    }
    delete ripa.form;
    delete prefa.form;
    settle();
}

} // namespace
} // namespace zarvel::test
