/*
 * Builds a throwaway installation for each GUI test and drives the program's windows in it through
 * simulated clicks and keystrokes. SetUp writes zarvel.ini and the French legends into the test's
 * own folder, switches message boxes, file dialogs and started programs to their test hooks, and
 * resets the shared context. A test then opens a window through app::Main, works on it with the
 * focus, typing and clicking helpers, and reads the recorded messages and the end status. Since
 * context, language, locale and end status belong to the whole process, TearDown and the
 * listener's OnTestEnd put them back. The free expect functions check previews, pickers and tabs
 * by object name.
 */
#include "gui/gui_support.h"

#include "app/startup.h"
#include "ui/context.h"
#include "ui/services.h"
#include "ui/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace zarvel::test {

void expectOneLegendFileMessage(const std::filesystem::path& file, const char* fault) {
    const auto& shown = ui::MessageBox::shown();
    // Must stay an ASSERT: the lines below index shown[0], which does not exist when no message
    // was recorded.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_EQ(shown[0].buttons, ui::MessageBox::Buttons::YesNo);
    EXPECT_TRUE(
        shown[0].text.startsWith(QString::fromStdString(file.string()) + " " + QString::fromUtf8(fault)))
        << shown[0].text.toStdString();
}

void writeNumberedLegends(const std::filesystem::path& file, int lines) {
    std::string bytes;
    // The number is padded to four digits at the head of the line and repeated unpadded in the
    // caption: n = 12 gives "0012 L12" and CR LF.
    for (int n = 1; n <= lines; ++n)
        bytes += QStringLiteral("%1 L%2\r\n").arg(n, 4, 10, QLatin1Char('0')).arg(n).toStdString();
    writeBytes(file, bytes);
}

void GuiTest::SetUp() {
    // Set before anything of the program runs, so that it looks for zarvel.ini in this test's
    // folder. The folder itself has to exist before writeZarvelIni puts the file there.
    setEnvironment("ZARVEL_WINDIR", (dir_.path() / "windows").string().c_str());
    std::filesystem::create_directories(dir_.path() / "windows");
    std::filesystem::create_directories(dir_.path() / "install" / "Lang");
    std::filesystem::copy_file(zarvel::test::sourceDir() / "data" / "Lang" /
                                   "ZarvelMsg_FRA.txt",
                               dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt");
    writeZarvelIni(user_);
    std::filesystem::create_directories(userFolder());
    // The ini file and the user's folder are in place by now, so the fresh context carries nothing
    // over from the test before.
    ui::context().reset();
    // Every test starts in French, as the program does, whatever language the last left.
    ui::useLanguage("FRA");
    ui::ProgramEnd::reset();
    ui::MessageBox::installTestHook(true);
    ui::MessageBox::clearShown();
    ui::FileDialog::installTestHook(true);
    ui::Shell::installTestHook(true);
    ui::Shell::setSystemInfoProgramForTest(std::nullopt);
    app::registerWindows();
}

void GuiTest::TearDown() {
    closeProgramWindows();
    ui::ProgramEnd::reset();
}

void closeProgramWindows() {
    // Deleting a window deletes its own top-level children (a combo box's pop-up) too.
    std::vector<QPointer<QWidget>> windows;
    // Deleting one window can destroy others in this list, so it is copied first and held in
    // QPointers, which turn null when their widget goes. A plain pointer would dangle in the loop
    // below.
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && w->property("zarvelWindow").toBool())
            delete w.data();
    // processEvents does not carry out deleteLater requests, so these are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

ProgramStateRestorer::ProgramStateRestorer() : locale_(QLocale()) {}

// Runs after the fixture's own TearDown, so a LocaleGuiTest has already put its locale back and is
// not named here. The comparison has to come before setDefault, which would hide the difference.
void ProgramStateRestorer::OnTestEnd(const ::testing::TestInfo& test) {
    if (QLocale() != locale_) {
        std::printf("[ RESTORED ] %s.%s left the default locale %s: put back to %s\n", test.test_suite_name(),
                    test.name(), qPrintable(QLocale().name()), qPrintable(locale_.name()));
        std::fflush(stdout);
    }
    // Windows go first, so that none is still open when the language and the context change under
    // it.
    closeProgramWindows();
    QLocale::setDefault(locale_);
    ui::useLanguage("FRA");
    ui::context().reset();
    ui::ProgramEnd::reset();
}

// Overwriting is needed because SetUp has already installed the French file: choosing "FRA" would
// otherwise throw. With Chosen, var.ini is replaced as a whole, so settings a test wrote there
// earlier are lost, and the user's folder must exist.
void GuiTest::chooseLanguage(std::string_view code, LanguageUse use) {
    const std::string file = "ZarvelMsg_" + std::string(code) + ".txt";
    std::filesystem::copy_file(sourceDir() / "data" / "Lang" / file, dir_.path() / "install" / "Lang" / file,
                               std::filesystem::copy_options::overwrite_existing);
    if (use == LanguageUse::Installed)
        return;
    writeBytes(varIni(), "[Var_gene]\r\nx_lang=" + std::string(code) + "\r\n");
    ui::context().reset();
}

void GuiTest::writeZarvelIni(const std::string& user, const std::string& acadVersion) {
    std::string text = "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                       "\r\nVariables=" + (dir_.path() / "vars").string() +
                       "\r\n[Users]\r\nactuel=" + (user.empty() ? "Default" : user) +
                       "\r\n[VZarvel]\r\nNo_version_zarvel=2024\r\n";
    // Belongs to [VZarvel], the last section opened above, so this must stay at the end of the
    // text. An empty version leaves the key out altogether.
    if (!acadVersion.empty())
        text += "No_version_acad=" + acadVersion + "\r\n";
    writeBytes(dir_.path() / "windows" / "zarvel.ini", text);
    // userFolder() and varIni() follow this name from here on. No folder is made for a new user;
    // SetUp creates the one for the first.
    user_ = user;
}

std::filesystem::path GuiTest::userFolder() const {
    return dir_.path() / "vars" / user_;
}

QWidget* GuiTest::start(const QString& argument) {
    return app::Main(argument);
}

// Goes through all top-level widgets instead of stopping at the first match, so that a second
// visible window of the same name fails the test. The last match is then returned.
QWidget* GuiTest::window(const QString& objectName) {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->property("zarvelWindow").toBool() && !w->isHidden()) {
            EXPECT_EQ(found, nullptr) << "two windows named " << objectName.toStdString();
            found = w;
        }
    }
    return found;
}

void GuiTest::activate(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // A failed ASSERT leaves this helper alone, not the calling test, which is why enter checks
    // the focus again for itself.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 30'000)); // a hang guard, not a time limit
}

void GuiTest::enter(QLineEdit* box) {
    ASSERT_NE(box, nullptr);
    activate(box->window());
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
}

void GuiTest::moveFocusTo(QWidget* w) {
    ASSERT_NE(w, nullptr);
    activate(w->window());
    w->setFocus(Qt::MouseFocusReason);
}

// Works through key events rather than setText, so that the box's own key handling takes part.
// With an empty text the box just receives the Delete key.
void GuiTest::typeInto(QLineEdit* box, const QString& text) {
    enter(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void GuiTest::click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void GuiTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Also checks that the window returned by the start-up is the one visible under formName. A null
// form is reported and returned, so the caller has to allow for it.
QWidget* GuiTest::openEditor(const QString& keyword, const QString& formName) {
    QWidget* form = start(keyword);
    EXPECT_NE(form, nullptr) << keyword.toStdString();
    EXPECT_EQ(form, window(formName)) << formName.toStdString();
    if (form)
        activate(form);
    return form;
}

bool GuiTest::hidden(QWidget* form, const char* name) {
    QWidget* w = child(form, name);
    EXPECT_NE(w, nullptr) << name;
    // A missing control yields false, the same as a visible one, but the expectation above has
    // then already failed the test.
    return w && w->isHidden();
}

ui::StylePicker::Look GuiTest::look(QWidget* form, const char* name) {
    auto* picker = child<ui::StylePicker>(form, name);
    EXPECT_NE(picker, nullptr) << name;
    // Design merely fills the return value when the picker is missing; the failure is already
    // recorded.
    return picker ? picker->look() : ui::StylePicker::Look::Design;
}

void GuiTest::ok(QWidget* form) {
    click(child<QPushButton>(form, "CmdOK"));
    EXPECT_TRUE(ui::ProgramEnd::requested());
    EXPECT_EQ(ui::ProgramEnd::status(), 0);
}

void GuiTest::press(QWidget* form, const char* button) {
    click(child<QPushButton>(form, button));
}

// Needs an editable list, whose lineEdit() is not null. Unlike typeInto it does not activate the
// window, so the form should be active already, as openEditor leaves it.
void GuiTest::typeEntry(QWidget* form, const char* list, const QString& text) {
    auto* combo = child<QComboBox>(form, list);
    ASSERT_NE(combo, nullptr) << list;
    combo->lineEdit()->setFocus(Qt::MouseFocusReason);
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(combo->lineEdit(), text);
}

QStringList GuiTest::entries(QWidget* form, const char* list) {
    QStringList out;
    auto* combo = child<QComboBox>(form, list);
    // A missing list gives an empty result without a failure of its own.
    for (int i = 0; combo && i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

void LocaleGuiTest::SetUp() {
    // Comes before GuiTest::SetUp so that everything created there already sees the test's
    // separator: the comma of French, or the point of the C locale.
    QLocale::setDefault(comma() ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
    GuiTest::SetUp();
}

void LocaleGuiTest::TearDown() {
    // Closes the windows while the test's locale still holds. previous_ is the default locale from
    // when the fixture was constructed, before SetUp changed it.
    GuiTest::TearDown();
    QLocale::setDefault(previous_);
}

QString LocaleGuiTest::number(const char* withPoint) const {
    QString text = QString::fromUtf8(withPoint);
    return comma() ? text.replace('.', ',') : text;
}

// For example, base "a" with ending ".ini" reads "a.ini" under the point and "a_comma.ini" under
// the comma.
std::string LocaleGuiTest::expectedFor(const std::string& base, const std::string& ending) const {
    return expected("gui", base + (comma() ? "_comma" : "") + ending);
}

void expectArrowPreview(QWidget* form, const ArrowParts& parts, int code) {
    // Codes 1 to 3 and 4 to 6 run through the same heads (open, closed, full), the first three
    // with the mark. Code 5 thus shows the closing line but hides fill and mark; code 4 or 0 hides
    // all three. A full head also counts as closed.
    const bool closed = code == 2 || code == 3 || code == 5 || code == 6;
    const bool full = code == 3 || code == 6;
    const bool mark = code >= 1 && code <= 3;
    EXPECT_EQ(GuiTest::hidden(form, parts.closing), !closed) << code;
    for (const char* line : parts.fill)
        EXPECT_EQ(GuiTest::hidden(form, line), !full) << code << " " << line;
    for (const char* part : parts.mark)
        EXPECT_EQ(GuiTest::hidden(form, part), !mark) << code << " " << part;
}

// Each part belongs to one code, so any other code, such as 0, expects everything hidden.
void expectCirclePreview(QWidget* form, const CircleParts& parts, int code) {
    for (const char* line : parts.cross)
        EXPECT_EQ(GuiTest::hidden(form, line), code != 1) << code << " " << line;
    EXPECT_EQ(GuiTest::hidden(form, parts.hollow), code != 2) << code;
    EXPECT_EQ(GuiTest::hidden(form, parts.filled), code != 3) << code;
}

void expectOnlyChosen(QWidget* form, std::initializer_list<const char*> options, const char* chosen) {
    // Compared as string_view, by content: two const char* would compare addresses. If chosen is
    // not among the options, all of them must show the unchosen look.
    for (const char* option : options)
        EXPECT_EQ(GuiTest::look(form, option), std::string_view(option) == chosen
                                                   ? ui::StylePicker::Look::Chosen
                                                   : ui::StylePicker::Look::NotChosen)
            << option << " (chosen: " << chosen << ")";
}

void GuiTest::expectBoxRules(QWidget* form, std::initializer_list<BoxCase> cases) {
    auto* tabs = child<QTabWidget>(form, "SSTab1");
    for (const BoxCase& c : cases) {
        ui::MessageBox::clearShown();
        // A box on a page that is not shown cannot take the focus, so its tab comes to the front
        // before typing.
        tabs->setCurrentIndex(c.tab);
        auto* box = child<QLineEdit>(form, c.box);
        ASSERT_NE(box, nullptr) << c.box;
        typeInto(box, c.typed);
        // Leaving the box is what triggers its check; cmdAbout merely serves as somewhere else to
        // go.
        moveFocusTo(child(form, "cmdAbout"));
        if (c.after) {
            EXPECT_EQ(box->text(), c.after) << c.box << " " << c.typed;
            EXPECT_TRUE(ui::MessageBox::shown().empty()) << c.box;
            continue;
        }
        // A refused entry gives one message, keeps the focus and leaves the typed text as it was.
        ASSERT_EQ(ui::MessageBox::shown().size(), 1u) << c.box;
        EXPECT_TRUE(ui::MessageBox::shown()[0].text.endsWith(ui::context().legend(790))) << c.box;
        EXPECT_EQ(ui::MessageBox::shown()[0].title, ui::context().legend(791)) << c.box;
        EXPECT_TRUE(box->hasFocus()) << c.box;
        EXPECT_EQ(box->text(), c.typed) << c.box;
        // Leaves an acceptable number behind, so that the refused box does not hold the focus or
        // raise its message again during the next case. Messages are cleared when that case
        // starts.
        typeInto(box, "7");
        moveFocusTo(child(form, "cmdAbout"));
    }
}

std::string GuiTest::expected(const char* folder, const std::string& name) {
    return readBytes(zarvel::test::testDataDir() / folder / name);
}

void expectEveryTabFits(QWidget* form, const std::string& where) {
    auto* tabs = form ? form->findChild<QTabWidget*>("SSTab1") : nullptr;
    ASSERT_NE(tabs, nullptr) << where;
    QTabBar* bar = tabs->tabBar();
    const QSize opened = form->size();
    const int before = tabs->currentIndex();
    // Tabs are laid out from left to right, so the right edge of the last one decides for all
    // titles.
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width()) << where << ": tab titles";
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        // Lets the new page be shown and laid out before its size is measured.
        QCoreApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), i) << where;
        QWidget* page = tabs->currentWidget();
        const QSize needed = page->minimumSizeHint();
        EXPECT_LE(needed.width(), page->width()) << where << ": tab " << i;
        EXPECT_LE(needed.height(), page->height()) << where << ": tab " << i;
        // A page needing more room could pass the two checks above by making the window grow, so
        // the size at opening is compared too.
        EXPECT_EQ(form->size(), opened) << where << ": tab " << i;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(before).center());
    QCoreApplication::processEvents();
}

} // namespace zarvel::test
