#include "ui/editor_form.h"

#include "ui/context.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/style_picker.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zarvel::ui {

namespace {

// The text setCaption puts on a control.
QString caption(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return control ? control->windowTitle() : QString();
}

} // namespace

void setCaption(QWidget* control, const QString& text) {
    markLegendCaption(control);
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
        if (auto* combo = form_->findChild<QComboBox*>(name(control)))
            return combo->currentText().toStdString();
        if (auto* label = form_->findChild<QLabel*>(name(control)))
            return label->text().toStdString();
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
        else if (auto* combo = form_->findChild<QComboBox*>(name(control)))
            for (int i = 0; i < combo->count(); ++i)
                entries.push_back(combo->itemText(i).toStdString());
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
    markLegendCaption(tabs_); // the tab titles come from legends
    // Every tab title stays in sight: the window grows instead of scrolling the titles.
    tabs_->setUsesScrollButtons(false);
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

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabLegendsLive_)
            applyTabLegends(index);
    });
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
    for (const BoxRule& rule : definition_.tables->rules) {
        auto* box = findChild<RuledLineEdit*>(QString::fromUtf8(rule.box.data(), rule.box.size()));
        if (!box)
            continue;
        box->setRule(rule);
        if (!rule.partner.empty())
            box->setPartner(
                findChild<RuledLineEdit*>(QString::fromUtf8(rule.partner.data(), rule.partner.size())));
    }
}

void EditorForm::indexControls() {
    controls_.clear();
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !controls_.contains(w->objectName()))
            controls_.insert(w->objectName(), w);
}

QWidget* EditorForm::control(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (wanted == objectName())
        return this;
    // The index is made once the widgets are built; a control made later is still found.
    if (const QPointer<QWidget> w = controls_.value(wanted))
        return w;
    return findChild<QWidget*>(wanted);
}

void EditorForm::applyLegend(const LegendBinding& binding) {
    setCaption(control(binding.control), context().legend(binding.legend));
}

void EditorForm::applyTabLegends(int index) {
    if (index < 0 || index >= static_cast<int>(definition_.tabLegends.size()))
        return;
    for (const LegendBinding& binding : definition_.tabLegends[index])
        applyLegend(binding);
}

void EditorForm::load() {
    Context& ctx = context();
    const EditorTables& tables = *definition_.tables;
    // The texts without a legend in the user's language, before the legends go on.
    translateWindow(this);
    // 1. The frame's buttons and the window.
    for (const LegendBinding& binding : definition_.captionLegends)
        applyLegend(binding);
    // 2. Tab titles, each tab made current in turn, then the first tab. The window is not
    // shown yet, so what making a tab current does here is only what its change does: put
    // that tab's legends (where this editor's load does so). The tab widget itself stays
    // on tab 0, which spares laying out every page.
    indexControls();
    int current = definition_.designTab;
    auto makeCurrent = [&](int i) {
        if (i != current && definition_.loadTabChangesApplyLegends)
            applyTabLegends(i);
        current = i;
    };
    for (int i = 0; i < tabs_->count() && i < static_cast<int>(definition_.tabTitleLegends.size()); ++i) {
        makeCurrent(i);
        tabs_->setTabText(i, ctx.legend(definition_.tabTitleLegends[i]));
    }
    makeCurrent(0);
    tabs_->setCurrentIndex(0);
    tabLegendsLive_ = true;
    // 3. The controls of the tab shown.
    applyTabLegends(0);
    // 4. The module's variables.
    if (tables.readsZarvelIni)
        ctx.readZarvelIni();
    if (tables.reloadsModule)
        loadModuleVariables(ctx.store, *tables.module);
    // 5. The controls.
    applyRuleTables();
    applyState(loadState(tables, ctx.store, Context::decimalSeparator()));
    finishLayout();
    // 6. Centred on the screen.
    centreOnScreen(this);
    // A var.ini that is there but could not be read: the boxes show defaults, and OK
    // would put them in place of the user's values. Said once here; OK then saves nothing.
    if (const std::string& problem = ctx.store.loadProblem(tables.module->sectionRead); !problem.empty())
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         QString::fromStdString(problem));
}

void EditorForm::applyState(const FormState& state) {
    // Option buttons are set one by one, each to its own state: the state already says
    // which of a group is chosen, and it may be none.
    for (const std::string& name : state.order()) {
        const ControlState* c = state.find(name);
        QWidget* w = control(name);
        if (!c || !w)
            continue;
        switch (c->kind) {
        case ControlKind::Box:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setText(QString::fromStdString(c->text));
            else
                setCaption(w, QString::fromStdString(c->text));
            break;
        case ControlKind::Option:
            if (auto* option = qobject_cast<QAbstractButton*>(w)) {
                const bool exclusive = option->autoExclusive();
                option->setAutoExclusive(false);
                option->setChecked(c->check != 0);
                option->setAutoExclusive(exclusive);
            }
            break;
        case ControlKind::Check:
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                if (c->check == 2)
                    box->setTristate(true);
                box->setCheckState(c->check == 0   ? Qt::Unchecked
                                   : c->check == 2 ? Qt::PartiallyChecked
                                                   : Qt::Checked);
            }
            break;
        case ControlKind::Picker:
            if (auto* picker = qobject_cast<StylePicker*>(w))
                picker->setLook(c->look == PickerLook::Chosen      ? StylePicker::Look::Chosen
                                : c->look == PickerLook::NotChosen ? StylePicker::Look::NotChosen
                                                                   : StylePicker::Look::Design);
            break;
        case ControlKind::Part:
            break;
        case ControlKind::List:
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                combo->clear();
                for (const std::string& entry : c->entries)
                    combo->addItem(QString::fromStdString(entry));
                combo->setCurrentIndex(c->current);
                if (combo->isEditable())
                    combo->setEditText(QString::fromStdString(c->text));
            }
            break;
        }
        if (c->hidden)
            w->setHidden(*c->hidden);
    }
}

void EditorForm::finishLayout() {
    // A tab's legends go on its controls when the tab is shown. The window is sized with
    // them in place, so that no tab is clipped in a language of longer captions and the
    // window keeps its size whichever tab is shown; then the controls get their texts
    // back. (Where the load puts every tab's legends, they are in place already.)
    std::vector<std::pair<QPointer<QWidget>, QString>> shownTexts;
    if (!definition_.loadTabChangesApplyLegends) {
        for (const std::span<const LegendBinding>& tab : definition_.tabLegends)
            for (const LegendBinding& binding : tab)
                if (QWidget* w = control(binding.control)) {
                    shownTexts.emplace_back(w, caption(w));
                    setCaption(w, context().legendText(binding.legend));
                }
    }
    const QSize client(twips(definition_.clientTwips.width()), twips(definition_.clientTwips.height()));
    setFixedSize(client.expandedTo(layout()->minimumSize()));
    for (auto it = shownTexts.rbegin(); it != shownTexts.rend(); ++it)
        if (it->first)
            setCaption(it->first, it->second);
    // Off-area controls stand to the right of the client area.
    offArea_->adjustSize();
    offArea_->move(width() + 40, 0);
}

namespace {

void invalidateLayouts(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout())
            invalidateLayouts(inner);
    layout->invalidate();
}

} // namespace

void EditorForm::growToFit() {
    // The size hints kept for the old captions are dropped first, hidden pages' included.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->updateGeometry();
        if (QLayout* l = w->layout())
            invalidateLayouts(l);
    }
    invalidateLayouts(layout());
    const QSize needed = layout()->minimumSize();
    if (needed.width() <= width() && needed.height() <= height())
        return;
    setFixedSize(size().expandedTo(needed));
    offArea_->move(width() + 40, 0);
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

void EditorForm::showNotANumber(std::string_view name) {
    QWidget* box = control(name);
    for (int i = 0; box && i < tabs_->count(); ++i) {
        if (tabs_->widget(i)->isAncestorOf(box)) {
            tabs_->setCurrentIndex(i);
            break;
        }
    }
    MessageBox::show(MessageBox::Icon::Information, MessageBox::Buttons::Ok, context().legend(791),
                     context().legend(790));
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
}

bool EditorForm::SaveAndExit() {
    if (refusedBoxBlocks())
        return false;
    const EditorTables& tables = *definition_.tables;
    if (const std::string& problem = context().store.loadProblem(tables.module->sectionRead);
        !problem.empty()) {
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         QString::fromStdString(problem));
        return false;
    }
    const SavePlan plan = composeSave(*tables.module, tables.save, reader(), Context::decimalSeparator());
    // A value that its LISP line would carry as code (never typed here: read from var.ini
    // into a box the user did not visit) is refused as the box's rule refuses a text.
    if (!plan.refused.empty()) {
        showNotANumber(plan.refused.front().control);
        return false;
    }
    if (const auto error = commitSave(context().store.env, plan)) {
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         saveFailureText(*error));
        ProgramEnd::request(1);
        return false;
    }
    ProgramEnd::request(0);
    return true;
}

} // namespace zarvel::ui
