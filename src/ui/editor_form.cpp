#include "ui/editor_form.h"

#include "core/check.h"
#include "core/history.h"
#include "core/ini.h"
#include "core/office_standard.h"
#include "ui/accessibility.h"
#include "ui/conflict_dialog.h"
#include "ui/context.h"
#include "ui/focus_order.h"
#include "ui/form_widgets.h"
#include "ui/history_dialog.h"
#include "ui/proposal_list.h"
#include "ui/ruled_line_edit.h"
#include "ui/services.h"
#include "ui/style_picker.h"
#include "ui/texts.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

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
    // The legend's text is the caption now: no language change puts the design one back.
    forgetText(control, control && control->isWindow() && !qobject_cast<QLabel*>(control) &&
                                !qobject_cast<QGroupBox*>(control) && !qobject_cast<QAbstractButton*>(control)
                            ? TextRole::WindowTitle
                            : TextRole::Text);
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
            return boxText(edit).toStdString();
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

namespace {

// What a locked control says: its tooltip ends with it (after the control's own tooltip,
// whoever sets that and whenever), its accessible description is it; both follow the language.
constexpr const char* kOfficeLockNote =
    QT_TRANSLATE_NOOP("zarvel::ui", "Fixé par le bureau : ne peut pas être changé ici");

class OfficeLockNote : public QObject {
  public:
    explicit OfficeLockNote(QWidget* control) : QObject(control), control_(control) {
        control->setProperty("zarvelOfficeLocked", true);
        control->installEventFilter(this);
        keepText(control, TextRole::AccessibleDescription, "zarvel::ui", kOfficeLockNote);
        note();
    }
    static bool on(const QWidget* control) { return control->property("zarvelOfficeLocked").toBool(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && !noting_ &&
            (event->type() == QEvent::ToolTipChange || event->type() == QEvent::LanguageChange))
            note();
        return false;
    }

  private:
    void note() {
        QString tip = control_->toolTip();
        if (!suffix_.isEmpty() && tip.endsWith(suffix_))
            tip.chop(suffix_.size());
        const QString text = translatedText("zarvel::ui", kOfficeLockNote);
        suffix_ = tip.isEmpty() ? text : QStringLiteral("\n") + text;
        noting_ = true;
        control_->setToolTip(tip + suffix_);
        noting_ = false;
    }
    QWidget* control_;
    QString suffix_; // what note() added to the control's own tooltip
    bool noting_ = false;
};

} // namespace

EditorForm::EditorForm(const EditorDefinition& definition, QWidget* parent)
    : QWidget(parent), definition_(definition) {
    setObjectName(definition.editor->formName);
    // The window's and the chooser button's design captions are the editor's texts (its
    // form's context); the frame's own buttons are the frame's.
    keepText(this, TextRole::WindowTitle, definition.editor->formName, definition.designCaption);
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
    chooserButton_ = new QPushButton(this);
    chooserButton_->setObjectName(
        QString::fromUtf8(definition.editor->chooserButton.data(),
                          static_cast<qsizetype>(definition.editor->chooserButton.size())));
    keepText(chooserButton_, TextRole::Text, definition.editor->formName, definition.chooserDesignCaption);
    aboutButton_ = new QPushButton(this);
    aboutButton_->setObjectName("cmdAbout");
    keepText(aboutButton_, TextRole::Text, "zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "A propos"));
    historyButton_ = new QPushButton(this);
    historyButton_->setObjectName("cmdHistory");
    keepText(historyButton_, TextRole::Text, "zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "Historique…"));
    okButton_ = new QPushButton(this);
    okButton_->setObjectName("CmdOK");
    keepText(okButton_, TextRole::Text, "zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "OK"));
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName("CmdCancel");
    keepText(cancelButton_, TextRole::Text, "zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "Annuler"));
    // Enter and Escape are taken by the window as a whole: Enter presses the focused push
    // button, or else OK, exactly as a click on it (the box being left runs its rule
    // first; a list's entry box never takes it); Escape presses Annuler.
    for (QPushButton* b : {chooserButton_, aboutButton_, historyButton_, okButton_, cancelButton_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    takeEnterAndEscape(this, okButton_, cancelButton_);
    // Annuler drops what the window holds: reaching it runs no box's rule.
    setDiscards(cancelButton_);
    buttonRow->addWidget(chooserButton_);
    buttonRow->addWidget(aboutButton_);
    buttonRow->addWidget(historyButton_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton_);
    buttonRow->addWidget(cancelButton_);
    // One line between the tabs and the buttons, shown only while the office locks a key.
    officeNotice_ = new QLabel(this);
    officeNotice_->setObjectName("officeNotice");
    keepText(officeNotice_, TextRole::Text, "zarvel::ui",
             QT_TRANSLATE_NOOP("zarvel::ui", "Certains réglages sont fixés par le bureau."));
    officeNotice_->hide();
    layout->addWidget(officeNotice_);
    layout->addLayout(buttonRow);

    offArea_ = new QWidget(this);
    offArea_->setObjectName("offArea");
    keepOffScreen(offArea_);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabLegendsLive_)
            applyTabLegends(index);
    });
    connect(okButton_, &QPushButton::clicked, this, [this] { SaveAndExit(); });
    // Annuler always ends the editor, whatever a box holds: nothing is written.
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        setDiscards(this);
        ProgramEnd::request(0);
    });
    connect(historyButton_, &QPushButton::clicked, this, [this] { showHistory(); });
    connect(aboutButton_, &QPushButton::clicked, this, [this] {
        if (!refusalStops())
            context().open(FormId::About);
    });
    // "Choisir" leaves the editor for the chooser; typed changes are dropped only when the
    // user says so.
    connect(chooserButton_, &QPushButton::clicked, this, [this] {
        if (refusalStops())
            return;
        if (changedSinceLoad() &&
            MessageBox::show(
                MessageBox::Icon::Question, MessageBox::Buttons::YesNo, windowTitle(),
                translatedText("zarvel::ui",
                               QT_TRANSLATE_NOOP("zarvel::ui",
                                                 "Les modifications de cette fenêtre ne sont pas "
                                                 "enregistrées.\n\nQuitter sans les enregistrer ?"))) !=
                MessageBox::Answer::Yes)
            return;
        close();
        context().open(FormId::Chooser);
    });
    // Mouse presses and keys on this window's controls are looked at before the controls
    // get them (eventFilter).
    qApp->installEventFilter(this);
}

EditorForm::~EditorForm() = default;

void EditorForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateKept(this);
}

void EditorForm::closeEvent(QCloseEvent* event) {
    // The close box drops what the window holds, as Annuler does.
    setDiscards(this);
    QWidget::closeEvent(event);
}

bool EditorForm::pressLeavesBox(QWidget* w, QPoint pos) const {
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        const int tab = bar->tabAt(pos);
        return tab >= 0 && tab != bar->currentIndex();
    }
    for (QWidget* x = w; x && x != this; x = x->parentWidget()) {
        if (discards(x) || qobject_cast<RuledLineEdit*>(QApplication::focusWidget()) == x)
            return false;
        if (!x->isEnabled())
            return false;
        if ((x->focusPolicy() & Qt::ClickFocus) || qobject_cast<QAbstractButton*>(x))
            return true;
    }
    return false;
}

bool EditorForm::pressTakesFocus(QWidget* w) const {
    // As the application gives the focus on a press: to the first of w and its parents
    // that takes it on a click.
    for (QWidget* x = w; x && x != this; x = x->parentWidget())
        if (x->isEnabled() && (x->focusPolicy() & Qt::ClickFocus))
            return true;
    return false;
}

bool EditorForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched->isWindowType()) {
        // The window system gives a press to the window first; the application then moves
        // the focus to the control pressed, and only then hands the press to it.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && windowHandle() &&
            watched == static_cast<QObject*>(windowHandle())) {
            pressPending_ = true;
            refusalsAtPress_ = refusalCount();
        }
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this || !isEnabled())
        return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A press that leaves a box reaches its control only when the box keeps its text.
        // Where the press gave the focus to its control, leaving the box has run the
        // box's rule already (a refused box took the focus back, with the message): that
        // was this press's one refusal, whether or not the window is active again yet.
        const bool refusedOnTheWay = pressPending_ && refusalCount() != refusalsAtPress_;
        pressPending_ = false;
        if (!pressLeavesBox(w, static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        if (refusedOnTheWay)
            return true;
        auto* focused = qobject_cast<RuledLineEdit*>(QApplication::focusWidget());
        if (focused && focused->window() == this && focused->isRefused() && pressTakesFocus(w))
            return true;
        return refusalStops();
    }
    if (type != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Another tab from the keyboard leaves the box as a click on its title does.
    const bool switchesTab =
        (modifiers & Qt::ControlModifier) && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                              key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
    return switchesTab && refusalStops();
}

QWidget* EditorForm::addPage() {
    auto* page = new QWidget;
    const int i = tabs_->count();
    page->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
    tabs_->addTab(page, QString());
    // The modules mark their tab titles with their form's context.
    if (i < static_cast<int>(definition_.editor->places().tabTitles.size()))
        keepTabTitle(tabs_, i, definition_.editor->formName, definition_.editor->places().tabTitles[i]);
    return page;
}

void EditorForm::applyRuleTables() {
    // The boxes are found through the index of the controls (made before the load puts
    // anything in them), not by a search of the whole window for each rule.
    auto ruledBox = [this](std::string_view name) -> RuledLineEdit* {
        if (auto* box = qobject_cast<RuledLineEdit*>(control(name)))
            return box;
        return findChild<RuledLineEdit*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
    for (const BoxRule& rule : definition_.editor->tables().rules) {
        RuledLineEdit* box = ruledBox(rule.box);
        if (!box)
            continue;
        box->setRule(rule);
        if (!rule.partner.empty())
            box->setPartner(ruledBox(rule.partner));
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
    // Where the legend file cannot give it, the control keeps its design caption.
    if (const std::optional<QString> legend = context().givenLegend(binding.legend))
        setCaption(control(binding.control), *legend);
}

void EditorForm::applyTabLegends(int index) {
    if (index < 0 || index >= static_cast<int>(definition_.editor->tabLegends.size()))
        return;
    for (const LegendBinding& binding : definition_.editor->tabLegends[index])
        applyLegend(binding);
}

void EditorForm::load() {
    Context& ctx = context();
    const EditorTables& tables = definition_.editor->tables();
    // 1. The frame's buttons and the window.
    for (const LegendBinding& binding : definition_.editor->captionLegends)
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
    for (int i = 0;
         i < tabs_->count() && i < static_cast<int>(definition_.editor->places().tabTitleLegends.size());
         ++i) {
        makeCurrent(i);
        if (const std::optional<QString> title =
                ctx.givenLegend(definition_.editor->places().tabTitleLegends[i])) {
            forgetTabTitle(tabs_, i);
            tabs_->setTabText(i, *title);
        }
    }
    makeCurrent(0);
    tabs_->setCurrentIndex(0);
    tabLegendsLive_ = true;
    // 3. The controls of the tab shown.
    applyTabLegends(0);
    // 4. The module's variables.
    if (tables.readsZarvelIni)
        ctx.readZarvelIni();
    ctx.readOfficeStandard();
    if (tables.reloadsModule)
        loadModuleVariables(ctx.store, *tables.module);
    // 5. The controls.
    applyRuleTables();
    const FormState state = loadState(tables, ctx.store, Context::decimalSeparator());
    applyState(state);
    lockOfficeKeys();
    finishLayout();
    // 6. Centred on the screen.
    centreOnScreen(this);
    loaded_.file = composeSave(*tables.module, tables.save, state, Context::decimalSeparator());
    loaded_.window = composeSave(*tables.module, tables.save, reader(), Context::decimalSeparator());
    for (const QComboBox* combo : findChildren<QComboBox*>())
        if (combo->isEditable())
            loadedListTexts_.insert(combo->objectName(), combo->currentText());
    // A var.ini that is there but could not be read: the boxes show defaults, and OK
    // would put them in place of the user's values. Said once here; OK then saves nothing.
    if (const Problem& problem = ctx.store.loadProblem(tables.module->sectionRead); !problem.empty())
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         problemText(problem));
    // An office standard that cannot be used: said once a run; the window is as without it.
    ctx.sayOfficeStandardFault();
}

void EditorForm::lockOfficeKeys() {
    const OfficeStandard* office = context().store.office.get();
    const EditorDescriptor& editor = *definition_.editor;
    bool shown = false;
    for (const FieldRow& row : editor.fields) {
        if (row.kind != FieldKind::Field || !office || !office->locked(editor.module.sectionRead, row.key))
            continue;
        // The control of its row, the options that choose its value, and every control the
        // save reads for it.
        std::vector<std::string_view> names = {row.control};
        if (row.load.step == LoadStep::Choose || row.load.step == LoadStep::Select)
            for (const OptionCode& option : row.load.options)
                names.push_back(option.control);
        for (const std::string_view name : controlsOf(editor.save, row.key))
            names.push_back(name);
        for (const std::string_view name : names) {
            QWidget* w = control(name);
            if (!w)
                continue;
            // A frame around options is only named; what takes input is locked.
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)) {
                if (ProposalList* list = ProposalList::of(w))
                    for (QWidget* button : list->lock())
                        if (!OfficeLockNote::on(button))
                            new OfficeLockNote(button);
                w->setEnabled(false);
            }
            if (!OfficeLockNote::on(w))
                new OfficeLockNote(w);
        }
        shown = shown || row.tab != kNotShown;
    }
    officeNotice_->setVisible(shown);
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
        for (const std::span<const LegendBinding>& tab : definition_.editor->tabLegends)
            for (const LegendBinding& binding : tab)
                if (QWidget* w = control(binding.control); w && context().legends.gives(binding.legend)) {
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
    arrangeFocus();
}

void EditorForm::arrangeFocus() {
    // A box takes no more than a later read of its value gives back: what it shows is what
    // the editor shows at its next opening.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            box->setMaxLength(static_cast<int>(kMaxIniValueChars));
    // What cannot be seen cannot be reached: the off-area controls keep their values but
    // take no keyboard focus.
    for (QWidget* w : offArea_->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    // An editable list takes its text as typed: nothing completes it.
    for (QComboBox* combo : findChildren<QComboBox*>())
        if (combo->isEditable())
            combo->setCompleter(nullptr);
    // Tab onto the chosen option of each group; the tabs change with Ctrl+Tab.
    arrangeKeyboard(this);
    // The page's fields first, then OK and Annuler, then the other bottom buttons (their
    // places on screen stay as they are): Tab then Enter after the last field saves.
    const std::vector<QWidget*> buttons = {okButton_, cancelButton_, chooserButton_, aboutButton_,
                                           historyButton_};
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (std::find(buttons.begin(), buttons.end(), w) == buttons.end())
            last = w;
    for (QWidget* button : buttons) {
        if (last)
            QWidget::setTabOrder(last, button);
        last = button;
    }
    // The focus starts in the first field of the tab shown, drawn from the start.
    showFocusFromTheStart(this);
    const auto focusFirstField = [this] {
        QWidget* page = tabs_->currentWidget();
        for (QWidget* w = page ? page->nextInFocusChain() : nullptr; w && w != this;
             w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(page) && !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    };
    focusFirstField();
    // Within a tab the keyboard goes the way the eye reads, top to bottom and left to right;
    // the first field is the first so read once the window is up.
    for (int i = 0; i < tabs_->count(); ++i)
        keepReadingOrder(tabs_->widget(i), [this, focusFirstField, page = tabs_->widget(i)] {
            if (!focusPlaced_ && tabs_->currentWidget() == page) {
                focusPlaced_ = true;
                focusFirstField();
            }
        });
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

std::pair<QString, QString> EditorForm::placeOf(const std::string& key) const {
    const EditorTables& tables = definition_.editor->tables();
    if (tables.places) {
        const KeyPlace place = keyPlace(*tables.places, context().legends, key, currentTranslator());
        // A key without a caption of its own is named by itself.
        if (!place.caption.empty() || !place.tab.empty())
            return {QString::fromStdString(place.tab),
                    QString::fromStdString(place.caption.empty() ? key : place.caption)};
    }
    return {QString(), QString::fromStdString(key)};
}

QString EditorForm::shownValue(const std::string& key, const std::optional<std::string>& value) const {
    if (!value)
        return translatedText("zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "(non enregistré)"));
    const QString text = QString::fromStdString(*value);
    // An option by its caption, as the user sees it on the tab, with its code.
    for (const LoadRow& row : definition_.editor->tables().load) {
        if (row.step != LoadStep::Choose || !sameName(row.key, key))
            continue;
        for (const OptionCode& option : row.options) {
            if (!codeMatches(Slot::text(*value), option.code, row.compare, Context::decimalSeparator()))
                continue;
            const QWidget* w = findChild<QWidget*>(
                QString::fromUtf8(option.control.data(), static_cast<qsizetype>(option.control.size())));
            QString caption;
            if (auto* button = qobject_cast<const QAbstractButton*>(w))
                caption = button->text();
            if (caption.isEmpty() && w)
                caption = w->accessibleName();
            caption.remove(QLatin1Char('&'));
            if (!caption.isEmpty())
                return caption + QStringLiteral(" (") + text + QLatin1Char(')');
        }
    }
    if (text.isEmpty())
        return translatedText("zarvel::ui", QT_TRANSLATE_NOOP("zarvel::ui", "(vide)"));
    return QStringLiteral("« ") + text + QStringLiteral(" »");
}

void EditorForm::showHistory() {
    if (refusalStops())
        return;
    const EditorTables& tables = definition_.editor->tables();
    const Environment& env = context().store.env;
    Problem problem;
    std::vector<Snapshot> snapshots;
    std::vector<HistoryEntry> entries;
    const QLocale locale;
    for (Snapshot& s : listSnapshots(env, problem)) {
        if (s.damaged)
            continue;
        QStringList changes;
        for (const KeyChange& c : s.changes) {
            if (!sameName(c.section, tables.module->sectionRead))
                continue;
            const auto [tab, caption] = placeOf(c.key);
            changes << QStringLiteral("    %1 : %2 → %3")
                           .arg(tab.isEmpty() ? caption : tab + QStringLiteral(" / ") + caption,
                                shownValue(c.key, c.before), shownValue(c.key, c.after));
        }
        if (changes.isEmpty())
            continue;
        const QDateTime when = QDateTime::fromString(QString::fromStdString(s.time), Qt::ISODateWithMs);
        const QString time = when.isValid() ? locale.toString(when.toLocalTime(), QLocale::ShortFormat)
                                            : QString::fromStdString(s.time);
        entries.push_back(
            {translatedText("zarvel::ui",
                            QT_TRANSLATE_NOOP("zarvel::ui", "Avant l'enregistrement du %1 par %2 (%3)"))
                 .arg(time, QString::fromStdString(s.account + "@" + s.machine),
                      QString::fromStdString(s.command)),
             changes.join(QLatin1Char('\n'))});
        snapshots.push_back(std::move(s));
    }
    const std::optional<std::size_t> chosen = HistoryDialog::choose(this, windowTitle(), entries);
    if (!chosen)
        return;
    const Snapshot& snapshot = snapshots[*chosen];
    IniFile file;
    const auto kept = std::find_if(snapshot.files.begin(), snapshot.files.end(),
                                   [](const KeptFile& f) { return f.name == "var.ini"; });
    if (kept != snapshot.files.end() && kept->present) {
        const std::optional<std::string> bytes = snapshotFile(env, snapshot, "var.ini");
        if (!bytes) {
            MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                             problemText(Problem(Cause::SnapshotDamaged, {snapshot.id, historyFolder(env)})));
            return;
        }
        file.doc = IniDocument::fromBytes(*bytes);
    } else
        file.missing = true;
    VariableStore store;
    store.env = env;
    store.office = context().store.office; // a locked key keeps the standard's value
    loadModuleVariables(store, *tables.module, file);
    applyState(loadState(tables, store, Context::decimalSeparator()));
}

bool EditorForm::changedSinceLoad() const {
    const EditorTables& tables = definition_.editor->tables();
    const SavePlan now = composeSave(*tables.module, tables.save, reader(), Context::decimalSeparator());
    const auto sameWrites = [](const std::vector<IniWrite>& a, const std::vector<IniWrite>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const IniWrite& x, const IniWrite& y) {
            return x.section == y.section && x.key == y.key && x.value == y.value;
        });
    };
    if (now.lines != loaded_.window.lines || !sameWrites(now.iniWrites, loaded_.window.iniWrites))
        return true;
    // A text typed into a list's entry box and not added yet is work too.
    for (const QComboBox* combo : findChildren<QComboBox*>())
        if (combo->isEditable() && combo->currentText() != loadedListTexts_.value(combo->objectName()))
            return true;
    return false;
}

const FormReader& EditorForm::reader() const {
    return *reader_;
}

bool EditorForm::refusalStops() {
    // The box being left (the focus is still in it: the action comes from the keyboard or
    // from a press not yet handed on) runs its rule now, as leaving it would.
    if (auto* focused = qobject_cast<RuledLineEdit*>(QApplication::focusWidget());
        focused && focused->window() == this && !discards(this) && !focused->applyRule())
        return true;
    for (RuledLineEdit* box : findChildren<RuledLineEdit*>()) {
        if (box->isRefused()) {
            refuseText(box);
            return true;
        }
    }
    return false;
}

bool EditorForm::offerDefault(const RefusedValue& refused, QWidget* box) {
    auto* edit = qobject_cast<QLineEdit*>(box);
    const ModuleInfo& module = *definition_.editor->tables().module;
    const CatalogEntry* entry = catalogEntry(module, refused.key);
    if (!edit || !entry)
        return false;
    const QString def = QString::fromStdString(renderDefault(entry->def, Context::decimalSeparator()));
    const QString question =
        translatedText(
            "zarvel::ui",
            QT_TRANSLATE_NOOP("zarvel::ui",
                              "La valeur de %1 enregistrée dans var.ini, « %2 », n'est pas un nombre : "
                              "elle ne peut pas être écrite dans %3. Ce réglage n'est pas affiché dans "
                              "cette fenêtre.\n\nEnregistrer sa valeur par défaut, %4, à la place ?"))
            .arg(QString::fromStdString(refused.key), QString::fromStdString(refused.value),
                 QString::fromUtf8(module.lispFile.data(), module.lispFile.size()), def);
    if (MessageBox::show(MessageBox::Icon::Question, MessageBox::Buttons::YesNo, windowTitle(), question) !=
        MessageBox::Answer::Yes)
        return false;
    edit->setText(def);
    return true;
}

bool EditorForm::SaveAndExit() {
    if (refusalStops())
        return false;
    // A text typed into a proposal list and not added yet is the user's work: OK adds it
    // first, as "Ajouter" would (a list of numbers refuses a text that is none, and OK stops).
    for (QComboBox* combo : findChildren<QComboBox*>())
        if (ProposalList* list = ProposalList::of(combo); list && list->hasTypedEntry() && !list->add())
            return false;
    const EditorTables& tables = definition_.editor->tables();
    if (const Problem& problem = context().store.loadProblem(tables.module->sectionRead); !problem.empty()) {
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         problemText(problem));
        return false;
    }
    SavePlan plan = composeSave(*tables.module, tables.save, reader(), Context::decimalSeparator());
    // A value that its LISP line would carry as code (never typed here: read from var.ini
    // into a box the user did not visit) is refused as the box's rule refuses a text. In
    // a control the user cannot see, the user is asked whether to save its default.
    std::vector<std::string> offered;
    while (!plan.refused.empty()) {
        const RefusedValue& refused = plan.refused.front();
        QWidget* box = control(refused.control);
        const bool unseen = box && offArea_->isAncestorOf(box);
        if (!unseen || std::find(offered.begin(), offered.end(), refused.control) != offered.end()) {
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                refuseText(edit);
            else
                MessageBox::show(MessageBox::Icon::Information, MessageBox::Buttons::Ok,
                                 context().numberMessageTitle(), context().numberMessage());
            return false;
        }
        if (!offerDefault(refused, box))
            return false;
        offered.push_back(refused.control);
        plan = composeSave(*tables.module, tables.save, reader(), Context::decimalSeparator());
    }
    // Under the save's lock var.ini is read again: a field the user did not change takes
    // what another save put there meanwhile; a field both changed is asked about, outside
    // the lock, and the save tried again with the answers (asked again only for a field
    // whose saved value changed once more).
    const char separator = Context::decimalSeparator();
    // The office standard as it is now (an administrator may have changed it while the
    // window was open): its locked keys are written as it says, whatever the window shows.
    context().readOfficeStandard();
    context().sayOfficeStandardFault();
    std::vector<std::string> locked;
    if (const OfficeStandard* office = context().store.office.get())
        locked = office->lockedKeys(tables.module->sectionRead);
    const auto isLocked = [&locked](std::string_view key) {
        return std::any_of(locked.begin(), locked.end(),
                           [key](const std::string& k) { return sameName(k, key); });
    };
    struct Settled {
        std::optional<std::string> saved; // the saved value the user answered about
        bool takeSaved = false;
    };
    std::map<std::string, Settled> settled;
    std::optional<SaveError> error = saveRefusal(context().store.env, plan);
    SaveRecord record{std::string("OK ") + definition_.editor->formName, context().moduleFiles, separator};
    while (!error) {
        std::vector<Conflict> open;
        UserSave saved;
        {
            // Another save of these files (a script's, another window's) is waited for with
            // the window alive: a box says so and lets the user give up, keeping his changes.
            const WaitForOtherSave waiting(this);
            saved = commitUserSave(
                context().store.env,
                [&](const IniFile& varIni) -> std::vector<SavePlan> {
                    const SavePlan mine = composeSave(*tables.module, tables.save, reader(), separator);
                    VariableStore store;
                    store.env = context().store.env;
                    store.office = context().store.office;
                    loadModuleVariables(store, *tables.module, varIni);
                    const FormState fileState = loadState(tables, store, separator);
                    const Merge merge = mergeKeys(
                        loaded_, mine, composeSave(*tables.module, tables.save, fileState, separator));
                    if (!merge.fileChanged && locked.empty())
                        return {mine};
                    std::vector<std::string> theirs = merge.theirs;
                    theirs.insert(theirs.end(), locked.begin(), locked.end());
                    for (const Conflict& c : merge.conflicts) {
                        if (isLocked(c.key))
                            continue; // the standard's, not a question
                        const auto answer = settled.find(c.key);
                        if (answer == settled.end() || answer->second.saved != c.theirs)
                            open.push_back(c);
                        else if (answer->second.takeSaved)
                            theirs.push_back(c.key);
                    }
                    if (!open.empty())
                        return {};
                    return {composeMerged(tables, reader(), fileState, theirs, separator)};
                },
                record);
        }
        if (saved.error) {
            error = saved.error;
            break;
        }
        if (open.empty()) {
            if (!saved.modules.empty())
                error = saved.modules.front();
            break;
        }
        std::vector<ConflictField> fields;
        for (const Conflict& c : open) {
            const auto [tab, caption] = placeOf(c.key);
            fields.push_back({tab, caption, shownValue(c.key, c.mine), shownValue(c.key, c.theirs)});
        }
        const std::optional<std::vector<bool>> answers = ConflictDialog::ask(this, windowTitle(), fields);
        if (!answers)
            return false; // back to the editor, nothing written
        for (std::size_t i = 0; i < open.size(); ++i)
            settled[open[i].key] = {open[i].theirs, (*answers)[i]};
    }
    if (error && error->kind == SaveError::Kind::Refused && !error->reason.empty() &&
        error->reason.cause == Cause::NotANumber) {
        // A value saved meanwhile by another save, in a field the user left as it was,
        // that its LISP line would carry as code: nothing is written, the editor stays.
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         saveFailureText(*error));
        return false;
    }
    if (error && error->kind == SaveError::Kind::Cancelled)
        return false;
    if (error) {
        MessageBox::show(MessageBox::Icon::Error, MessageBox::Buttons::Ok, windowTitle(),
                         saveFailureText(*error));
        ProgramEnd::request(1);
        return false;
    }
    ProgramEnd::request(0);
    return true;
}

} // namespace zarvel::ui
