#include "ui/editor_form.h"

#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/style_picker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zarvel::ui {

void setCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (control)
        control->setWindowTitle(text);
}

class EditorForm::WidgetReader : public FormReader {
  public:
    explicit WidgetReader(const QWidget* form) : form_(form) {}

    std::string text(std::string_view control) const override {
        if (auto* edit = form_->findChild<QLineEdit*>(name(control)))
            return edit->text().toStdString();
        return {};
    }
    bool chosen(std::string_view control) const override {
        if (auto* picker = form_->findChild<StylePicker*>(name(control)))
            return picker->showsChosenLook();
        if (auto* button = form_->findChild<QAbstractButton*>(name(control)))
            return button->isChecked();
        return false;
    }
    std::vector<std::string> listEntries(std::string_view control) const override {
        std::vector<std::string> entries;
        if (auto* list = form_->findChild<QListWidget*>(name(control)))
            for (int i = 0; i < list->count(); ++i)
                entries.push_back(list->item(i)->text().toStdString());
        return entries;
    }

  private:
    static QString name(std::string_view control) {
        return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    }
    const QWidget* form_;
};

EditorForm::EditorForm(const EditorDefinition& definition, QWidget* parent)
    : QWidget(parent), definition_(definition) {
    setObjectName(definition.formName);
    setWindowTitle(QString::fromUtf8(definition.designCaption));
    trackWindow(this);
    reader_ = std::make_unique<WidgetReader>(this);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    layout->addWidget(tabs_, 1);

    auto* buttonRow = new QHBoxLayout;
    chooserButton_ = new QPushButton(QString::fromUtf8(definition.chooserDesignCaption), this);
    chooserButton_->setObjectName(definition.chooserButtonName);
    aboutButton_ = new QPushButton("A propos", this);
    aboutButton_->setObjectName("cmdAbout");
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("CmdOK");
    cancelButton_ = new QPushButton("Annuler", this);
    cancelButton_->setObjectName("CmdCancel");
    // Neither Enter nor Escape closes an editor: a stray key must not save or drop the
    // user's work.
    for (QPushButton* b : {chooserButton_, aboutButton_, okButton_, cancelButton_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    buttonRow->addWidget(chooserButton_);
    buttonRow->addWidget(aboutButton_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton_);
    buttonRow->addWidget(cancelButton_);
    layout->addLayout(buttonRow);

    offArea_ = new QWidget(this);
    offArea_->setObjectName("offArea");

    connect(tabs_, &QTabWidget::currentChanged, this, &EditorForm::applyTabLegends);
    connect(okButton_, &QPushButton::clicked, this, [this] { SaveAndExit(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (!refusedBoxBlocks())
            ProgramEnd::request(0);
    });
    connect(aboutButton_, &QPushButton::clicked, this, [this] {
        if (!refusedBoxBlocks())
            context().open(FormId::About);
    });
    connect(chooserButton_, &QPushButton::clicked, this, [this] {
        if (refusedBoxBlocks())
            return;
        close();
        context().open(FormId::Chooser);
    });
}

EditorForm::~EditorForm() = default;

QWidget* EditorForm::addPage() {
    auto* page = new QWidget;
    const int i = tabs_->count();
    page->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
    const QString title = i < static_cast<int>(definition_.tabDesignTitles.size())
                              ? QString::fromUtf8(definition_.tabDesignTitles[i])
                              : QString();
    tabs_->addTab(page, title);
    return page;
}

void EditorForm::applyRuleTables() {
    for (const BoxRule& rule : definition_.rules) {
        auto* box = findChild<RuledLineEdit*>(QString::fromUtf8(rule.box.data(), rule.box.size()));
        if (!box)
            continue;
        box->setRule(rule);
        if (!rule.partner.empty())
            box->setPartner(
                findChild<RuledLineEdit*>(QString::fromUtf8(rule.partner.data(), rule.partner.size())));
    }
}

void EditorForm::applyLegend(const LegendBinding& binding) {
    auto* control = findChild<QWidget*>(QString::fromUtf8(binding.control.data(), binding.control.size()));
    setCaption(control, context().legend(binding.legend));
}

void EditorForm::applyTabLegends(int index) {
    if (index < 0 || index >= static_cast<int>(definition_.tabLegends.size()))
        return;
    for (const LegendBinding& binding : definition_.tabLegends[index])
        applyLegend(binding);
}

void EditorForm::load() {
    Context& ctx = context();
    // 1. The frame's buttons and the window.
    chooserButton_->setText(ctx.legend(520));
    aboutButton_->setText(ctx.legend(713));
    cancelButton_->setText(ctx.legend(300));
    if (definition_.captionLegend)
        setWindowTitle(ctx.legend(definition_.captionLegend));
    // 2. Tab titles, then the first tab.
    {
        const QSignalBlocker block(tabs_);
        for (int i = 0; i < tabs_->count() && i < static_cast<int>(definition_.tabTitleLegends.size()); ++i) {
            tabs_->setCurrentIndex(i);
            tabs_->setTabText(i, ctx.legend(definition_.tabTitleLegends[i]));
        }
        tabs_->setCurrentIndex(0);
    }
    // 3. The controls of the tab shown.
    applyTabLegends(0);
    // 4. The module's variables.
    if (definition_.readsZarvelIni)
        ctx.readZarvelIni();
    loadModuleVariables(ctx.store, *definition_.module);
    // 5. The controls.
    applyRuleTables();
    fillFromStore();
    finishLayout();
    // 6. Centred on the screen.
    centreOnScreen(this);
}

void EditorForm::finishLayout() {
    const QSize client(twips(definition_.clientTwips.width()), twips(definition_.clientTwips.height()));
    setFixedSize(client.expandedTo(layout()->minimumSize()));
    // Off-area controls stand to the right of the client area.
    offArea_->adjustSize();
    offArea_->move(width() + 40, 0);
}

QString EditorForm::slotText(std::string_view key) const {
    return QString::fromStdString(
        context().store.slot(definition_.module->sectionRead, key).render(Context::decimalSeparator()));
}

bool EditorForm::slotEquals(std::string_view key, double n) const {
    return context()
        .store.slot(definition_.module->sectionRead, key)
        .equalsNumber(n, Context::decimalSeparator());
}

const FormReader& EditorForm::reader() const {
    return *reader_;
}

bool EditorForm::refusedBoxBlocks() {
    // A box still holding the focus (the button was worked from the keyboard or an
    // assistive tool) is left now, as a click would have left it.
    if (auto* focused = qobject_cast<RuledLineEdit*>(QApplication::focusWidget());
        focused && focused->window() == this && (focused->isRefused() || !focused->applyRule()))
        return true;
    for (RuledLineEdit* box : findChildren<RuledLineEdit*>())
        if (box->isRefused())
            return true;
    return false;
}

bool EditorForm::SaveAndExit() {
    if (refusedBoxBlocks())
        return false;
    const SavePlan plan = composeSave(*definition_.module, definition_.saveRows, reader());
    if (const auto error = commitSave(context().store.env, plan)) {
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         QString::fromStdString(saveErrorMessage(*error)));
        ProgramEnd::request(1);
        return false;
    }
    ProgramEnd::request(0);
    return true;
}

} // namespace zarvel::ui
