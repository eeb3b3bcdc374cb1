#include "modules/armature/armature_form.h"

#include "modules/armature/tables.h"
#include "ui/context.h"
#include "ui/form_widgets.h"
#include "ui/previews.h"
#include "ui/proposal_list.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/style_pickers.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zarvel::armature {
namespace {

ui::EditorDefinition makeDefinition() {
    return {"CArmatureForm", "Armature", "Command2",       "Choisir",   {9300, 6900}, &editorTables(),
            kCaptionLegends, kTabTitles, kTabTitleLegends, kTabLegends, true};
}

const ui::EditorDefinition& definition() {
    static const ui::EditorDefinition s = makeDefinition();
    return s;
}

using namespace ui;

// The drawn sample of a field with its texts: a field's limits, its bars, "32 o" and "e=15".
class FieldSample : public QWidget {
  public:
    explicit FieldSample(QWidget* parent) : QWidget(parent) {
        setObjectName("Line4");
        setFixedSize(170, 70);
        auto* diameter = label("Label8_0", "32 o", this);
        auto* spacing = label("Label8_1", "e=15", this);
        diameter->move(60, 4);
        spacing->move(60, 48);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const double top = 24, bottom = 44;
        p.drawLine(QPointF(8, top), QPointF(8, bottom));
        p.drawLine(QPointF(162, top), QPointF(162, bottom));
        p.drawLine(QPointF(8, (top + bottom) / 2), QPointF(162, (top + bottom) / 2));
        for (int i = 0; i < 5; ++i) {
            const double x = 30 + i * 28;
            p.drawLine(QPointF(x, top + 3), QPointF(x, bottom - 3));
        }
    }
};

// Where the bar lies when a skewed field is placed: at its small end, its middle or its
// large end (a trapezoid with the bar drawn at each of the three places).
class SkewSketch : public QWidget {
  public:
    explicit SkewSketch(QWidget* parent) : QWidget(parent) {
        setObjectName("Line3");
        setFixedSize(150, 70);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const QPolygonF field({QPointF(10, 20), QPointF(140, 6), QPointF(140, 64), QPointF(10, 50)});
        p.drawPolygon(field);
        p.setPen(QPen(palette().color(QPalette::WindowText), 2));
        for (double x : {18.0, 75.0, 132.0}) {
            const double t = (x - 10) / 130;
            p.drawLine(QPointF(x, 20 - 14 * t + 2), QPointF(x, 50 + 14 * t - 2));
        }
    }
};

} // namespace

CArmatureForm::CArmatureForm(QWidget* parent) : EditorForm(definition(), parent) {
    buildGeneralTab(addPage());
    buildFieldTab(addPage());
    buildArrowTab(addPage());
    buildMarkTab(addPage());
    buildAttachTab(addPage());
    buildConnectorTab(addPage());
    buildBarMarkTab(addPage());
    buildLayerTab(addPage());
    buildBarListTab(addPage());
    load();
}

void CArmatureForm::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* steel = frame("Cadre5", "Acier", page);
    auto* steelGrid = new QGridLayout(steel);
    steelGrid->addWidget(check("Check7", "Lissage des angles", steel), 0, 0, 1, 2);
    steelGrid->addWidget(check("Check1", "Fausser le dessin", steel), 1, 0, 1, 2);
    labelled(steelGrid, "Label12", "Valeur de triche [mm papier]", "Text23", steel);
    labelled(steelGrid, "Label17", "Diamètre par défaut", "Text27", steel);
    labelled(steelGrid, "Label29", "Facteur de la barre en coupe", "Text40", steel);
    steelGrid->setRowStretch(steelGrid->rowCount(), 1);

    auto* formwork = frame("Cadre4", "Coffrage", page);
    auto* formworkGrid = new QGridLayout(formwork);
    formworkGrid->addWidget(unitNote(4, 4, "Unités du dessin", formwork), 0, 0, 1, 2);
    formworkGrid->addWidget(check("Check6", "Déduction des enrobages", formwork), 1, 0, 1, 2);
    labelled(formworkGrid, "Etiquette4", "Epaisseur du béton", "Text2", formwork);
    labelled(formworkGrid, "Etiquette6", "Enrobage des fers", "Text3", formwork);
    formworkGrid->setRowStretch(formworkGrid->rowCount(), 1);

    auto* folder = frame("Frame12", "Dossier des barres personnalisées", page);
    auto* folderRow = new QHBoxLayout(folder);
    auto* path = label("Label14", "C:\\...", folder);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setWordWrap(true);
    auto* browse = button("Command1", "Parcourir...", folder);
    folderRow->addWidget(path, 1);
    folderRow->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, &CArmatureForm::browseBarFolder);

    layout->addWidget(steel, 0, 0);
    layout->addWidget(formwork, 0, 1);
    layout->addWidget(folder, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
}

void CArmatureForm::buildFieldTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* bars = frame("Frame2", "Armature", page);
    auto* barsGrid = new QGridLayout(bars);
    labelled(barsGrid, "Label5", "Couleur des barres en plan (no)", "Text4", bars);
    labelled(barsGrid, "Label18", "Couleur des barres en coupe (no)", "Text28", bars);
    labelled(barsGrid, "Label15", "Couleur pour miniature de la barre (no)", "Text26", bars);
    labelled(barsGrid, "Label3", "Nom du plan inf.", "Text5", bars, 100);
    labelled(barsGrid, "Label6", "Nom du plan sup.", "Text6", bars, 100);
    labelled(barsGrid, "Label2", "Type de trait en sup.", "Text7", bars, 100);
    barsGrid->setRowStretch(barsGrid->rowCount(), 1);

    auto* fieldText = frame("Frame1", "Texte champ", page);
    auto* textGrid = new QGridLayout(fieldText);
    labelled(textGrid, "Label1_0", "Couleur (no)", "Text8", fieldText);
    auto* styleLabel = label("Label7", "Style de texte", fieldText);
    auto* style = new QComboBox(fieldText);
    style->setObjectName("Combo1");
    style->setEditable(true);
    style->setInsertPolicy(QComboBox::NoInsert);
    style->lineEdit()->setAccessibleName(styleLabel->text());
    styleLabel->setBuddy(style);
    textGrid->addWidget(styleLabel, 2, 0);
    textGrid->addWidget(style, 2, 1, Qt::AlignLeft);
    textGrid->addWidget(new FieldSample(fieldText), 3, 0, 1, 2, Qt::AlignCenter);
    textGrid->setRowStretch(4, 1);

    auto* skew = frame("Frame21", "Emplacement barre lors de la", page);
    auto* skewGrid = new QGridLayout(skew);
    skewGrid->addWidget(label("Label28", "pose des champs en biais", skew), 0, 0, 1, 3);
    skewGrid->addWidget(new SkewSketch(skew), 1, 0, 1, 3, Qt::AlignCenter);
    const char* names[] = {"Option12", "Option13", "Option14"};
    const char* meanings[] = {"Petit côté", "Milieu", "Grand côté"};
    for (int i = 0; i < 3; ++i) {
        auto* o = option(names[i], "", skew);
        o->setAccessibleName(utf8(meanings[i]));
        skewGrid->addWidget(o, 2, i, Qt::AlignCenter);
    }
    skewGrid->addWidget(check("Check9", "Supprimer les limites", skew), 3, 0, 1, 3);

    layout->addWidget(bars, 0, 0, 2, 1);
    layout->addWidget(fieldText, 0, 1);
    layout->addWidget(skew, 1, 1);
    layout->setRowStretch(2, 1);
}

void CArmatureForm::buildArrowTab(QWidget* page) {
    auto* colours = frame("Frame10", "Couleurs", page);
    auto* colourGrid = new QGridLayout(colours);
    labelled(colourGrid, "Label4_0", "de la flèche", "Text13", colours);
    labelled(colourGrid, "Label4_4", "ligne de rappel", "Text24", colours);
    // clang-format off
    buildArrowPage(this, page,
                   {"Frame4", kArrowOptions, kArrowPreview,
                    {"Line6_1", "Line7_2", "Line7_7", "Line7_8", "Line7_9", "Line7_19", "Line7_20"},
                    "Text12", "Text10", "Text11", "Text9", 0, 0},
                   colours);
    // clang-format on
}

void CArmatureForm::buildMarkTab(QWidget* page) {
    auto* type = frame("Frame3", "Type de marque", page);
    new ui::MarkStylePicker(this, kStickOptions, kStickPreview, type);
    imageRow(this, type, kStickOptions);

    auto* colours = frame("Frame11", "Couleurs", page);
    auto* colourGrid = new QGridLayout(colours);
    labelled(colourGrid, "Label4_1", "de la marque", "Text17", colours);
    labelled(colourGrid, "Label4_5", "ligne de rappel", "Text25", colours);

    auto* preview = new ui::StickPreview("StickPreview",
                                         {{"Line2_7", "Line7_11", "Line7_13", "Line7_14"},
                                          "Shape3",
                                          "Line7_6",
                                          "Shape6",
                                          box("Text16", page),
                                          box("Text15", page),
                                          box("Text14", page)},
                                         page);
    preview->setAccessibleName(utf8("Aperçu du bâton"));
    const std::pair<const char*, const char*> sizes[] = {
        {"Text16", "Longueur du bâton"}, {"Text15", "Largeur du bâton"}, {"Text14", "Epaisseur du bâton"}};
    for (const auto& [name, meaning] : sizes)
        findChild<QLineEdit*>(name)->setAccessibleName(utf8(meaning));
    placeMarker(page, type, preview, unitNote(1, 1, "mm papier", page), colours);
}

void CArmatureForm::buildAttachTab(QWidget* page) {
    // clang-format off
    buildCirclePage(this, page,
                    {CirclePage::Kind::Attach, "Frame5", "Type d'attache", kAttachOptions, kAttachPreview,
                     "AttachPreview", {"Line5_0", "Line5_1"}, "Shape1", "Shape4", "Text18", 2, 2,
                     "Label4_2", "Text19"});
    // clang-format on
}

void CArmatureForm::buildConnectorTab(QWidget* page) {
    // clang-format off
    buildCirclePage(this, page,
                    {CirclePage::Kind::Connector, "Frame6", "Type de raccord", kConnectorOptions,
                     kConnectorPreview, "ConnectorPreview", {"Line5_2", "Line5_3"}, "Shape2", "Shape5",
                     "Text20", 3, 3, "Label4_3", "Text21"});
    // clang-format on
}

void CArmatureForm::buildBarMarkTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    auto* top = new QGridLayout;
    labelled(top, "Etiquette3", "Facteur d'insertion", "Text22", page);

    auto* orientation = frame("Cadre3", "Orientation", page);
    auto* orientationGrid = new QGridLayout(orientation);
    new ui::OrientationPicker(this, kOrientationOptions, orientation);
    orientationGrid->addWidget(findChild<QWidget*>("Image16"), 0, 0, Qt::AlignHCenter);
    orientationGrid->addWidget(findChild<QWidget*>("Image17"), 0, 1, Qt::AlignHCenter);
    orientationGrid->addWidget(label("Label9", "Origine", orientation), 1, 0, Qt::AlignHCenter);
    orientationGrid->addWidget(label("Label10", "Verticale", orientation), 1, 1, Qt::AlignHCenter);

    auto* limits = frame("Cadre2", "Limite de sortie", page);
    auto* limitsLayout = new QVBoxLayout(limits);
    limitsLayout->addWidget(option("Option1", "Active", limits));
    limitsLayout->addWidget(option("Option2", "Inactive", limits));

    auto listGrid = [](QGroupBox* f) { return static_cast<QGridLayout*>(f->layout()); };
    auto* comments =
        proposalFrame("Frame8", "Commentaire", "LstModif1", "Commande2", "Commande1", false, page);
    auto* commentsGrid = listGrid(comments);
    auto* compressLabel = label("Label30", "Compresser si le nombre de caractère supérieur à", comments);
    compressLabel->setWordWrap(true);
    auto* compress = box("Text41", comments);
    compressLabel->setBuddy(compress);
    commentsGrid->addWidget(compressLabel, 2, 0);
    commentsGrid->addWidget(compress, 2, 1);

    auto* spacings = proposalFrame("Frame9", "Ecartement", "LstModif2", "Commande4", "Commande3", true, page);
    auto* spacingsGrid = listGrid(spacings);
    auto* defaultLabel = label("Label16", "Valeur par défaut", spacings);
    auto* defaultSpacing = box("Text1", spacings);
    defaultLabel->setBuddy(defaultSpacing);
    spacingsGrid->addWidget(defaultLabel, 2, 0);
    spacingsGrid->addWidget(defaultSpacing, 2, 1);
    spacingsGrid->addWidget(unitNote(5, 5, "Unités du dessin", spacings), 3, 0, 1, 2);

    layout->addLayout(top, 0, 0);
    layout->addWidget(orientation, 1, 0);
    layout->addWidget(limits, 2, 0);
    layout->addWidget(comments, 0, 1, 3, 1);
    layout->addWidget(spacings, 0, 2, 3, 1);
    auto* repetitions =
        check("Check3", "Afficher le nombre de  répétition de la position à côté de la pastille", page);
    layout->addWidget(repetitions, 3, 0, 1, 3);
    layout->addWidget(check("Check2", "Recherche automatique des positions identiques", page), 4, 0, 1, 3);
    layout->setRowStretch(5, 1);
}

void CArmatureForm::buildLayerTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    layout->addWidget(check("Check4", "Afficher la nappe à côté de la pastille", page), 0, 0, 1, 2);

    auto* drawOn = frame("Frame15", "Dessiner sur la nappe", page);
    auto* drawOnLayout = new QVBoxLayout(drawOn);
    drawOnLayout->addWidget(option("Option22", "Supérieure", drawOn));
    drawOnLayout->addWidget(option("Option21", "Inférieure", drawOn));

    auto* numbering = frame("Frame14", "Alphabète", page);
    auto* numberingGrid = new QGridLayout(numbering);
    auto* roman = option("Option5", "Romain", numbering);
    auto* arabic = option("Option6", "Arabe", numbering);
    numberingGrid->addWidget(roman, 0, 0);
    numberingGrid->addWidget(label("Label13_0", "(I,II,III,IV)", numbering), 0, 1);
    numberingGrid->addWidget(arabic, 1, 0);
    numberingGrid->addWidget(label("Label13_1", "(1,2,3,4)", numbering), 1, 1);
    for (QRadioButton* o : {roman, arabic})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OnLayerNumberingChanged();
        });

    auto* zones = frame("Frame13", "Zones armées", page);
    auto* zonesLayout = new QVBoxLayout(zones);
    auto* nameGrid = new QGridLayout;
    labelled(nameGrid, "Label19", "Nom générale du layer zone", "Text29", zones, 110);
    zonesLayout->addLayout(nameGrid);
    auto* colours = frame("Frame16", "No de couleurs et indices des nappes", zones);
    auto* colourGrid = new QGridLayout(colours);
    colourGrid->addWidget(label("Label24", "indice", colours), 0, 2);
    const char* rows[] = {"Label20", "Label21", "Label22", "Label23"};
    const char* captions[] = {"Nappe I - couleur", "Nappe II", "Nappe III", "Nappe IV"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray colourBox = "Text" + QByteArray::number(30 + i);
        const QByteArray indexBox = "Text" + QByteArray::number(34 + i);
        auto* rowLabel = label(rows[i], captions[i], colours);
        auto* colour = box(colourBox.constData(), colours, 50);
        auto* index = box(indexBox.constData(), colours, 50);
        rowLabel->setBuddy(colour);
        index->setAccessibleName(utf8(captions[i]) + utf8(" - indice"));
        colourGrid->addWidget(rowLabel, i + 1, 0);
        colourGrid->addWidget(colour, i + 1, 1);
        colourGrid->addWidget(index, i + 1, 2);
    }
    zonesLayout->addWidget(colours);
    zonesLayout->addStretch(1);

    layout->addWidget(drawOn, 1, 0);
    layout->addWidget(numbering, 2, 0);
    layout->addWidget(zones, 1, 1, 3, 1);
    layout->setRowStretch(3, 1);
}

void CArmatureForm::buildBarListTab(QWidget* page) {
    auto* layout = new QGridLayout(page);
    auto* schemes = frame("Frame19", "Représentation des shémas", page);
    auto* schemesLayout = new QVBoxLayout(schemes);
    schemesLayout->addWidget(label("Label25", "lors de la sortie de la liste d'armature", schemes));
    auto* arc = frame("Frame20", "Valeurs pour l'arc", schemes);
    auto* arcLayout = new QVBoxLayout(arc);
    arcLayout->addWidget(option("Option9", "Rayon + angle (degrés)", arc));
    arcLayout->addWidget(option("Option10", "Rayon + angle (grades)", arc));
    arcLayout->addWidget(option("Option11", "Rayon + lg de l'arc", arc));
    schemesLayout->addWidget(arc);

    auto* margin = frame("Frame18", "Marge de gauche", page);
    auto* marginLayout = new QVBoxLayout(margin);
    marginLayout->addWidget(option("Option3", "15mm", margin));
    marginLayout->addWidget(option("Option4", "20mm", margin));
    marginLayout->addStretch(1);

    auto* printing = frame("Frame17", "Impression des listes des fers", page);
    auto* printGrid = new QGridLayout(printing);
    struct FileRow {
        const char* label;
        const char* caption;
        const char* box;
        const char* button;
        int titleLegend;
        int filterLegend;
    };
    const FileRow files[] = {
        {"Label26", "Nom du fichier gabarit à utiliser", "Text38", "Command3", 756, 1878},
        {"Label27", "Nom du fichier logo à utiliser", "Text39", "Command4", 1877, 1879},
    };
    int row = 0;
    for (const FileRow& f : files) {
        auto* l = label(f.label, f.caption, printing);
        auto* b = box(f.box, printing, 220);
        auto* choose = button(f.button, "...", printing);
        choose->setAccessibleName(utf8(f.caption));
        choose->setFixedWidth(choose->fontMetrics().horizontalAdvance("...") + 24);
        l->setBuddy(b);
        printGrid->addWidget(l, row, 0, 1, 2);
        printGrid->addWidget(b, row + 1, 0);
        printGrid->addWidget(choose, row + 1, 1);
        row += 2;
        connect(choose, &QPushButton::clicked, this,
                [this, f] { chooseFile(f.box, f.titleLegend, f.filterLegend); });
    }

    layout->addWidget(schemes, 0, 0);
    layout->addWidget(margin, 0, 1);
    layout->addWidget(
        check("Check5", "Afficher les remarques d'armature lors de la sortie de la liste de fers", page), 1,
        0, 1, 2);
    layout->addWidget(check("Check8", "Inverser l'ordre d'impression de la liste de fers", page), 2, 0, 1, 2);
    layout->addWidget(printing, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
}

void CArmatureForm::OnLayerNumberingChanged() {
    const bool roman = findChild<QRadioButton*>("Option5")->isChecked();
    const char* const romanTexts[] = {"Nappe I - couleur", "Nappe II", "Nappe III", "Nappe IV"};
    const char* const arabicTexts[] = {"Nappe 1 - couleur", "Nappe 2", "Nappe 3", "Nappe 4"};
    const char* const rows[] = {"Label20", "Label21", "Label22", "Label23"};
    for (int i = 0; i < 4; ++i)
        findChild<QLabel*>(rows[i])->setText(ui::translated(roman ? romanTexts[i] : arabicTexts[i]));
}

void CArmatureForm::browseBarFolder() {
    // The choice is shown, not kept: the folder of the user's bars is only read here.
    ui::FileDialog::Request request;
    request.title = ui::translated("Choix du répertoire des modèles de barre");
    request.filter = ui::translated("Textes (*.TXT)|*.txt|Tous (*.*)|*.*");
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    ui::MessageBox::show(ui::MessageBox::Icon::Information, ui::MessageBox::Buttons::Ok,
                         ui::translated("Sélecteur de fichiers"),
                         ui::translated("Vous avez choisi : ") + chosen);
}

void CArmatureForm::chooseFile(const char* boxName, int titleLegend, int filterLegend) {
    auto* target = findChild<QLineEdit*>(boxName);
    ui::FileDialog::Request request;
    request.initialFileName = target->text();
    request.title = ui::context().legend(titleLegend);
    request.filter = ui::context().legend(filterLegend);
    const QString chosen = ui::FileDialog::getOpenFileName(this, request);
    if (!chosen.isEmpty())
        target->setText(chosen);
}

} // namespace zarvel::armature
