#include "modules/general/general_form.h"

#include "modules/general/catalog.h"
#include "ui/context.h"
#include "ui/form_widgets.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/translations.h"

#include <QPalette>

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zarvel::general {
namespace {

ui::EditorDefinition makeDefinition() {
    return {"CGeneralForm",  "Général",  "Command7",       "Choisir",   {7200, 5100}, &editorTables(),
            kCaptionLegends, kTabTitles, kTabTitleLegends, kTabLegends, true};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* label(const char* name, const char* caption, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setObjectName(name);
    return l;
}

ui::RuledLineEdit* box(const char* name, QWidget* parent, int minimumChars = 6) {
    auto* b = new ui::RuledLineEdit(name, parent);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(minimumChars, QChar('0'))) + 12);
    // Number boxes stay narrow; name boxes take the room they are given.
    if (minimumChars <= 6)
        b->setMaximumWidth(b->minimumWidth() * 2);
    return b;
}

QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
    auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
    f->setObjectName(name);
    return f;
}

QRadioButton* option(const char* name, const char* caption, QWidget* parent) {
    auto* o = new QRadioButton(QString::fromUtf8(caption), parent);
    o->setObjectName(name);
    return o;
}

// The user frame: a rectangle with its double frame inside, as it is drawn on paper.
class FrameSketch : public QWidget {
  public:
    explicit FrameSketch(QWidget* parent) : QWidget(parent) {
        setObjectName("Shape1");
        setMinimumSize(150, 90);
        setAccessibleName("Cadre utilisateur");
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF outer = QRectF(rect()).adjusted(4, 4, -4, -4);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        p.drawRect(outer);
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawRect(outer.adjusted(6, 6, -6, -6));
    }
};

// The static pictures of the level symbols above their colour boxes.
class LevelIcon : public QWidget {
  public:
    enum class Kind { CircleCross, FilledTriangle, EmptyTriangle, Cross, EmptyMark, FilledMark };
    LevelIcon(const char* name, Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
        setObjectName(name);
        const bool wide = kind == Kind::EmptyMark || kind == Kind::FilledMark;
        setFixedSize(wide ? 42 : 21, 21);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.2));
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        const QPointF c = r.center();
        switch (kind_) {
        case Kind::CircleCross:
            p.drawEllipse(r.adjusted(2, 2, -2, -2));
            [[fallthrough]];
        case Kind::Cross:
            p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
            p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
            break;
        case Kind::FilledTriangle:
        case Kind::EmptyTriangle: {
            // A triangle standing on its point on the level line.
            const QPolygonF t{QPointF(r.left() + 2, r.top() + 3), QPointF(r.right() - 2, r.top() + 3),
                              QPointF(c.x(), r.bottom() - 3)};
            p.setBrush(kind_ == Kind::FilledTriangle ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            p.drawPolygon(t);
            p.drawLine(QPointF(r.left(), r.bottom() - 3), QPointF(r.right(), r.bottom() - 3));
            break;
        }
        case Kind::EmptyMark:
        case Kind::FilledMark: {
            // The elevation mark: a flag of two triangles on the level line, one filled.
            const double y = r.bottom() - 2;
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            const QPointF tip(c.x(), y);
            const QPolygonF left{tip, QPointF(c.x() - 8, r.top() + 2), QPointF(c.x(), r.top() + 2)};
            const QPolygonF right{tip, QPointF(c.x(), r.top() + 2), QPointF(c.x() + 8, r.top() + 2)};
            p.setBrush(kind_ == Kind::FilledMark ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            p.drawPolygon(left);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(right);
            break;
        }
        }
    }

  private:
    Kind kind_;
};

} // namespace

CGeneralForm::CGeneralForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildStartTab(addPage());
    buildStyleTab(addPage());
    buildTextLevelTab(addPage());
    buildOfficeTab(addPage());
    buildMiscTab(addPage());
    buildProgramsTab(addPage());
    buildOffArea();
    load();
    showOfficePlaceholders();
}

void CGeneralForm::showOfficePlaceholders() {
    // The office boxes show what they hold and save just that: their built-in defaults
    // ("Nom du bureau", ...) are the add-on's data, shown as text like any value. Legends
    // 749, 750 and 800 to 803 say in the user's language what each box is for: as its
    // tooltip, and as its placeholder while the user has emptied it and is still in it
    // (leaving it empty puts its default back).
    struct Office {
        const char* box;
        int legend;
    };
    static constexpr Office kOffice[] = {
        {"Val15", 749}, {"Val16", 750}, {"Val17", 800}, {"Val18", 801}, {"Val19", 802}, {"Val20", 803},
    };
    for (const Office& office : kOffice) {
        auto* edit = findChild<ui::RuledLineEdit*>(office.box);
        if (!edit)
            continue;
        const QString purpose = ui::context().legendText(office.legend);
        edit->setPlaceholderText(purpose);
        edit->setToolTip(purpose);
    }
}

void CGeneralForm::buildStartTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    auto* zoom = frame("Frame9", "Couleurs des zmults", page);
    auto* zoomGrid = new QGridLayout(zoom);
    const char* zoomLabels[][2] = {{"Label9", "1:10"},   {"Label10", "1:20"},  {"Label11", "1:50"},
                                   {"Label12", "1:100"}, {"Label13", "1:200"}, {"Label14", "1:500"}};
    const char* zoomBoxes[] = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};
    for (int i = 0; i < 6; ++i) {
        auto* l = label(zoomLabels[i][0], zoomLabels[i][1], zoom);
        auto* b = box(zoomBoxes[i], zoom, 4);
        l->setBuddy(b);
        zoomGrid->addWidget(l, i, 0);
        zoomGrid->addWidget(b, i, 1);
    }
    zoomGrid->setRowStretch(6, 1);
    layout->addWidget(zoom, 0, 0, 2, 1);

    auto* userFrame = frame("Frame7", "Cadre", page);
    auto* frameGrid = new QGridLayout(userFrame);
    auto* layerLabel = label("Txt2", "Nom du calque", userFrame);
    auto* layer = box("Val4", userFrame, 10);
    layerLabel->setBuddy(layer);
    frameGrid->addWidget(layerLabel, 0, 0);
    frameGrid->addWidget(layer, 0, 1, 1, 2);
    frameGrid->addWidget(label("Txt1", "Dimension [user] en mm.", userFrame), 1, 0, 1, 3);
    auto* length = box("Val1", userFrame, 6);
    auto* width = box("Val0", userFrame, 6);
    length->setAccessibleName("Longueur du cadre [mm]");
    width->setAccessibleName("Largeur du cadre [mm]");
    frameGrid->addWidget(length, 2, 0, 1, 2, Qt::AlignHCenter);
    frameGrid->addWidget(new FrameSketch(userFrame), 3, 0, 1, 2);
    frameGrid->addWidget(width, 3, 2, Qt::AlignVCenter);

    auto* doubleFrame = frame("Box2", "Double cadre", userFrame);
    auto* doubleGrid = new QGridLayout(doubleFrame);
    auto* colourLabel = label("Txt3", "Couleur (no)", doubleFrame);
    auto* colour = box("Val2", doubleFrame, 4);
    colourLabel->setBuddy(colour);
    auto* offsetLabel = label("Txt4", "Décalage", doubleFrame);
    auto* offset = box("Val3", doubleFrame, 4);
    offsetLabel->setBuddy(offset);
    doubleGrid->addWidget(colourLabel, 0, 0);
    doubleGrid->addWidget(colour, 0, 1);
    doubleGrid->addWidget(offsetLabel, 1, 0);
    doubleGrid->addWidget(offset, 1, 1);
    doubleGrid->addWidget(label("Txt4_1", "[mm papier]", doubleFrame), 1, 2);
    doubleGrid->setColumnStretch(3, 1);
    frameGrid->addWidget(doubleFrame, 4, 0, 1, 3);
    layout->addWidget(userFrame, 0, 1);

    auto* defaults = frame("Frame4", "Valeurs par défaut", page);
    auto* defaultsRow = new QHBoxLayout(defaults);
    auto* paper = frame("Frame6", "Unité dans l'espace papier", defaults);
    auto* object = frame("Frame5", "Unité dans l'espace objet", defaults);
    const char* units[] = {"mm", "cm", "m"};
    for (auto [group, prefix] : {std::pair{paper, "Option2_"}, std::pair{object, "Option1_"}}) {
        auto* row = new QHBoxLayout(group);
        for (int i = 0; i < 3; ++i)
            row->addWidget(option((std::string(prefix) + std::to_string(i)).c_str(), units[i], group));
        row->addStretch(1);
    }
    defaultsRow->addWidget(paper);
    defaultsRow->addWidget(object);
    layout->addWidget(defaults, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);
}

void CGeneralForm::buildStyleTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* heights = frame("Box5", "Hauteur des styles (mm papier)", page);
    auto* grid = new QGridLayout(heights);
    grid->addWidget(label("Label1", "Type de police", heights), 0, 2);
    grid->addWidget(label("Label19", "Type de police", heights), 0, 6);
    struct Style {
        const char* label;
        const char* caption;
        const char* height;
        const char* font;
    };
    static constexpr Style kStyles[] = {
        {"Txt7", "GC1", "Val7", "Text1"},     {"Txt8", "GC2", "Val8", "Text20"},
        {"Txt9", "GC3", "Val9", "Text21"},    {"Txt10", "GC4", "Val10", "Text22"},
        {"Txt11", "GC5", "Val11", "Text23"},  {"Txt12", "GC7", "Val12", "Text24"},
        {"Txt13", "GC10", "Val13", "Text25"}, {"Txt14", "GC15", "Val14", "Text26"},
    };
    for (int i = 0; i < 8; ++i) {
        const int row = 1 + i % 4, column = i < 4 ? 0 : 4;
        auto* l = label(kStyles[i].label, kStyles[i].caption, heights);
        auto* h = box(kStyles[i].height, heights, 4);
        l->setBuddy(h);
        grid->addWidget(l, row, column);
        grid->addWidget(h, row, column + 1);
        grid->addWidget(box(kStyles[i].font, heights, 9), row, column + 2);
    }
    grid->setColumnMinimumWidth(3, 16);
    auto* currentLayer = new QCheckBox("Ecrire dans le layer courant", heights);
    currentLayer->setObjectName("Check3");
    grid->addWidget(currentLayer, 5, 0, 1, 7);
    layout->addWidget(heights);

    auto* dimensions = frame("Frame2", "Cotations (style GC_Cote)", page);
    auto* row = new QHBoxLayout(dimensions);
    auto* fontLabel = label("Label2", "Type de police", dimensions);
    auto* font = box("Text2", dimensions, 9);
    fontLabel->setBuddy(font);
    row->addWidget(fontLabel);
    row->addWidget(font);
    row->addStretch(1);
    layout->addWidget(dimensions);
    layout->addStretch(1);
}

void CGeneralForm::buildTextLevelTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    auto* text = frame("Box3", "Texte", page);
    auto* textGrid = new QGridLayout(text);
    auto* slantLabel = label("Txt5", "Inclinaison", text);
    auto* slant = box("Val5", text, 4);
    slantLabel->setBuddy(slant);
    auto* compressLabel = label("Txt6", "Compression", text);
    auto* compress = box("Val6", text, 4);
    compressLabel->setBuddy(compress);
    textGrid->addWidget(slantLabel, 0, 0);
    textGrid->addWidget(slant, 0, 1);
    textGrid->addWidget(label("Txt5_1", "degrés", text), 0, 2);
    textGrid->addWidget(compressLabel, 1, 0);
    textGrid->addWidget(compress, 1, 1);
    textGrid->setColumnStretch(3, 1);
    layout->addWidget(text, 0, 0);

    auto* command = frame("Box4", "Texte après l'appel du style", page);
    auto* commandColumn = new QVBoxLayout(command);
    commandColumn->addWidget(option("Option4_5", "Texte sur une ligne", command));
    commandColumn->addWidget(option("Option4_6", "Texte paragraphe", command));
    auto* dynamic = option("Option4_4", "Texte dynamique", command);
    dynamic->setChecked(true);
    commandColumn->addWidget(dynamic);
    commandColumn->addWidget(option("Option4_3", "Aucun", command));
    layout->addWidget(command, 1, 0);

    auto* levels = frame("Frame3", "Paramètres niveaux", page);
    auto* grid = new QGridLayout(levels);
    grid->addWidget(label("Label25", "Couleur", levels), 1, 0);
    struct Symbol {
        const char* image;
        LevelIcon::Kind kind;
        const char* box;
        const char* meaning;
    };
    static constexpr Symbol kSymbols[] = {
        {"Image2_0", LevelIcon::Kind::CircleCross, "Text29", "Couleur du rond, niveau en plan"},
        {"Image8_2", LevelIcon::Kind::FilledTriangle, "Text30", "Couleur du triangle plein, niveau en coupe"},
        {"Image5_1", LevelIcon::Kind::EmptyTriangle, "Text31", "Couleur du triangle vide, niveau en coupe"},
        {"Image13_2", LevelIcon::Kind::Cross, "Text33", "Couleur de la croix, niveau en plan"},
        {"Image25_0", LevelIcon::Kind::EmptyMark, "Text34", "Couleur de la marque vide, niveau en élévation"},
        {"Image25_1", LevelIcon::Kind::FilledMark, "Text35",
         "Couleur de la marque pleine, niveau en élévation"},
    };
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new LevelIcon(kSymbols[i].image, kSymbols[i].kind, levels), 0, i + 1,
                        Qt::AlignHCenter);
        auto* b = box(kSymbols[i].box, levels, 3);
        b->setAccessibleName(QString::fromUtf8(kSymbols[i].meaning));
        grid->addWidget(b, 1, i + 1);
    }
    auto* line = new QFrame(levels);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 7);
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        int chars;
    };
    static constexpr Row kRows[] = {
        {"Label23", "Police style GCNiv", "Text32", 9},
        {"Label27", "Facteur d'insertion symbole", "Text38", 4},
        {"Label24", "Couleur", "Text36", 3},
        {"Label26", "Hauteur", "Text37", 4},
        {"Label28", "Couleur attache", "Text39", 3},
    };
    for (int i = 0; i < 5; ++i) {
        auto* l = label(kRows[i].label, kRows[i].caption, levels);
        auto* b = box(kRows[i].box, levels, kRows[i].chars);
        l->setBuddy(b);
        grid->addWidget(l, 3 + i, 0, 1, 3);
        grid->addWidget(b, 3 + i, 3, 1, 2);
    }
    grid->setRowStretch(8, 1);
    layout->addWidget(levels, 0, 1, 2, 1);
    layout->setRowStretch(2, 1);
}

void CGeneralForm::buildOfficeTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* office = frame("Frame1", "Nom du bureau", page);
    auto* grid = new QGridLayout(office);
    auto addRow = [&](int row, const char* name, const char* caption, const char* boxName) {
        auto* l = label(name, caption, office);
        auto* b = box(boxName, office, 24);
        l->setBuddy(b);
        grid->addWidget(l, row, 0);
        grid->addWidget(b, row, 1, 1, 2);
    };
    addRow(0, "Etiquette1", "Nom", "Val15");
    addRow(1, "Label3", "Adresse", "Val16");
    auto* placeLabel = label("Label4", "Localité", office);
    auto* code = box("Val17", office, 6);
    auto* town = box("Val18", office, 16);
    placeLabel->setBuddy(code);
    grid->addWidget(placeLabel, 2, 0);
    grid->addWidget(code, 2, 1);
    grid->addWidget(town, 2, 2);
    addRow(3, "Label5", "Téléphone", "Val19");
    addRow(4, "Label8", "Fax", "Val20");
    grid->setColumnStretch(2, 1);
    layout->addWidget(office);
    layout->addStretch(1);
}

void CGeneralForm::buildMiscTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* slides = new QCheckBox("Affichage des slides lors du chargement des modules ZARVEL", page);
    slides->setObjectName("Check1");
    layout->addWidget(slides);

    auto* languages = frame("Frame8", "Langues", page);
    auto* grid = new QGridLayout(languages);
    const char* captions[] = {"Français", "Anglais", "Allemand", "Italien"};
    const int cells[][2] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
    const std::string folder = LegendFolder(ui::context().store.env);
    for (int i = 0; i < 4; ++i) {
        const LanguageOption& language = kLanguages[static_cast<std::size_t>(i)];
        auto* o = option(std::string(language.control).c_str(), captions[i], languages);
        o->setChecked(i == 0);
        // French is always offered; another language when its legend file is installed.
        if (i > 0)
            o->setEnabled(QFileInfo::exists(
                QString::fromStdString(folder + "ZarvelMsg_" + std::string(language.code) + ".txt")));
        connect(o, &QRadioButton::clicked, this, [this, i] { SwitchLanguage(i); });
        grid->addWidget(o, cells[i][0], cells[i][1]);
    }
    layout->addWidget(languages);

    auto* profile = new QCheckBox("Affichage du profil utilisateur du dessin", page);
    profile->setObjectName("Check2");
    layout->addWidget(profile);

    auto* numbers = frame("Frame11", "Stockage des positions personnalisées", page);
    auto* column = new QVBoxLayout(numbers);
    auto* row = new QHBoxLayout;
    auto* first = box("Text16", numbers, 3);
    auto* last = box("Text17", numbers, 3);
    auto* firstLabel = label("Label15", "Recherche du premier numéro de position libre entre", numbers);
    firstLabel->setBuddy(first);
    row->addWidget(firstLabel);
    row->addWidget(first);
    row->addWidget(label("Label18", "et", numbers));
    row->addWidget(last);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(label("Label16", "(entre 0 et 99)", numbers));
    layout->addWidget(numbers);
    layout->addStretch(1);
}

void CGeneralForm::buildProgramsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* programs = frame("Frame10", "Emplacement des programmes", page);
    auto* grid = new QGridLayout(programs);
    struct Row {
        const char* button;
        const char* caption;
    };
    // In the order shown: the personal program comes last.
    static constexpr Row kRows[] = {{"Command1", "Explorer"},        {"Command2", "Calculatrice"},
                                    {"Command3", "Editeur WordPad"}, {"Command4", "Bloc-Notes"},
                                    {"Command6", "Acrobat Reader"},  {"Command5", "Personnel"}};
    for (int i = 0; i < 6; ++i) {
        const PathChooser* chooser = nullptr;
        for (const PathChooser& c : kPathChoosers)
            if (c.button == kRows[i].button)
                chooser = &c;
        auto* button = new QPushButton(QString::fromUtf8(kRows[i].caption), programs);
        button->setObjectName(kRows[i].button);
        button->setAutoDefault(false);
        auto* path = new QLineEdit(programs);
        path->setObjectName(utf8(chooser->box));
        path->setMinimumWidth(path->fontMetrics().horizontalAdvance(QString(36, QChar('x'))));
        grid->addWidget(button, i, 0);
        grid->addWidget(path, i, 1);
        connect(button, &QPushButton::clicked, this, [this, chooser] { ProgramPathChooser(*chooser); });
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(programs);
    layout->addStretch(1);
}

void CGeneralForm::buildOffArea() {
    // Kept, loaded and saved, never offered.
    auto* grid = new QGridLayout(offArea());
    grid->addWidget(label("Label7", "Texte cotations", offArea()), 0, 0);
    struct Row {
        const char* label;
        const char* caption;
        QLineEdit* box;
    };
    const Row rows[] = {
        {"Label22", "Hauteur", box("Text4", offArea(), 4)},
        {"Label17", "Couleur", box("Text19", offArea(), 4)},
        {"Label20", "Variable pour config SavAccroOBJ1", new ui::RuledLineEdit("Text27", offArea())},
        {"Label21", "Variable pour config SavAccroOBJ2", new ui::RuledLineEdit("Text28", offArea())},
    };
    int line = 1;
    for (const Row& r : rows) {
        auto* l = label(r.label, r.caption, offArea());
        l->setBuddy(r.box);
        grid->addWidget(l, line, 0);
        grid->addWidget(r.box, line, 1);
        ++line;
    }
}

void CGeneralForm::putCaption(std::string_view control, int legend) {
    const QString name = utf8(control);
    QWidget* w = name == objectName() ? this : findChild<QWidget*>(name);
    ui::setCaption(w, ui::context().legend(legend));
}

void CGeneralForm::SwitchLanguage(int index) {
    ui::Context& ctx = ui::context();
    const std::string code(languageCode(index));
    ctx.store.set(module().sectionRead, "x_lang", Slot::text(code));
    ctx.legends.LoadLegends(LegendFolder(ctx.store.env), code, ctx.questions);
    if (ui::ProgramEnd::requested())
        return;
    ui::useLanguage(code);
    for (const LegendBinding& binding : kCaptionLegends)
        putCaption(binding.control, binding.legend);
    for (const int tab : kSwitchTabOrder) {
        if (tabs()->currentIndex() == tab)
            applyTabLegends(tab); // no change of tab, but the tab's legends all the same
        else
            tabs()->setCurrentIndex(tab);
        tabs()->setTabText(tab, ctx.legend(kSwitchTabTitleLegends[static_cast<std::size_t>(tab)]));
    }
    showOfficePlaceholders();
    growToFit(); // the new language's captions may be longer
}

void CGeneralForm::ProgramPathChooser(const PathChooser& chooser) {
    auto* target = findChild<QLineEdit*>(utf8(chooser.box));
    if (!target)
        return;
    ui::FileDialog::Request request;
    request.initialFileName = target->text();
    request.title = ui::context().legend(chooser.titleLegend);
    request.filter = ui::context().legend(kProgramFilterLegend);
    request.filterIndex = 1;
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    // Cancelled: the box keeps its text. The program is only recorded, never started.
    if (!chosen.isEmpty())
        target->setText(chosen);
}

} // namespace zarvel::general
