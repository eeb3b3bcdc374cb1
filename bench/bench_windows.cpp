// Time to open each editor (build its widgets, put its legends, load var.ini, show and
// paint it), against three plain Qt windows of the editor's size, in the same run:
//  - a bare window with the same number of empty tabs and the four buttons;
//  - the same window holding copies of the controls the editor shows when it opens
//    (labels, boxes, buttons, frames with their texts and places), built with no layout
//    and no program code: what Qt alone takes to build and paint that much;
//  - the same window with copies of every page's controls, each in its tab: what Qt alone
//    takes for every control the editor builds at open.
// Prints the times, where the editor's time goes, and the ratios; exits non-zero when an
// editor takes more than 6 times its bare window (the aim is 2.5: see kAim).
//
// ZARVEL_BENCH_ONLY=VArm measures one editor, ZARVEL_BENCH_ROUNDS=n sets the rounds (for
// a profiler).
#include "app/editors.h"
#include "app/startup.h"
#include "ui/context.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zarvel;

// The aim: each editor opens within 2.5 times a bare window of its size. The ratio moves
// with the machine as much as with the program: the bare window is mostly painting, and
// Qt's raster engine fills large areas on its thread pool, whose wake-ups cost from
// nothing to several milliseconds on a busy virtual machine; on a virtual machine a whole
// run can also be fast or slow (the same build, on the same core, opened the reinforcement
// editor in 8.8 ms in one run and 13.5 ms in the next), which the ratio mostly cancels.
// Five runs on a 16-core virtual machine held to six cores, the machine otherwise idle: the
// reinforcement editor 3.9 to 4.2 times its bare window, the general editor 3.8 to 4.0, the
// steel editor 2.6 to 2.7, the four others 2.0 to 2.4. The program and this benchmark as
// they were before any window was translated (neither walked nor keeping its texts), built
// and run the same way, gave the same figures (4.0 to 4.1, 3.8 to 3.9, 2.1 to 2.5).
// What keeps the three over the aim is Qt's own cost of the controls they build at open,
// which the last line of each editor shows: a copy of every page's controls, made by Qt
// alone (no layout, no program code), takes 2.8 to 3.1 times the bare window for the
// reinforcement editor, 2.5 to 2.8 for the general editor and 2.0 to 2.3 for the steel
// editor (its one page of many controls), while the editors take 1.2 to 1.6 times that copy,
// layouts, legends, var.ini and rules included. The reinforcement and general editors build
// all their nine and six tabs at open: every control exists, holds its loaded value and has
// been measured before the window takes its size, which must fit every page. Built with every
// page but the first left empty (a trial, not kept), the same runs gave the reinforcement
// editor 2.2 to 2.4 and the general editor 2.5 to 2.9. Measuring is the smaller part (2.7 ms
// of the reinforcement editor's 13 ms build, though half its instructions); making the
// hidden pages' widgets is the rest.
// Those over the aim are said; the run fails beyond a bound that only a window grown much
// slower passes.
constexpr double kAim = 2.5;
constexpr double kBound = 6.0;
constexpr int kRounds = 25;
constexpr int kWarmUp = 3;

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// An installation in a temporary folder: zarvel.ini, the French legends, an empty user.
fs::path makeInstallation() {
    const fs::path root = fs::temp_directory_path() / ("zarvel-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "windows");
    fs::create_directories(root / "install" / "Lang");
    fs::create_directories(root / "vars" / "Bench");
    fs::copy_file(fs::path(ZARVEL_SOURCE_DIR) / "data" / "Lang" / "ZarvelMsg_FRA.txt",
                  root / "install" / "Lang" / "ZarvelMsg_FRA.txt", fs::copy_options::overwrite_existing);
    writeFile(root / "windows" / "zarvel.ini", "[Chemins]\r\nZarvel=" + (root / "install").string() +
                                                   "\r\nVariables=" + (root / "vars").string() +
                                                   "\r\n[Users]\r\nactuel=Bench\r\n");
    ::setenv("ZARVEL_WINDIR", (root / "windows").c_str(), 1);
    return root;
}

// Milliseconds spent in each step of opening a window.
struct Steps {
    double build = 0; // constructor (the editor's load and its show included)
    double show = 0;  // show() and the first paint, through the event loop
    double grab = 0;  // a second, complete paint into a picture
    double total() const { return build + show + grab; }
};

Steps showAndPaint(QWidget* w, QElapsedTimer& timer, double built) {
    Steps s;
    s.build = built;
    qint64 mark = timer.nsecsElapsed();
    w->show();
    QCoreApplication::processEvents();
    s.show = (timer.nsecsElapsed() - mark) / 1e6;
    mark = timer.nsecsElapsed();
    (void)w->grab();
    s.grab = (timer.nsecsElapsed() - mark) / 1e6;
    return s;
}

// A window of the editor's size with `tabs` tabs and the four buttons; `page` fills tab i.
QWidget* plainWindow(int tabs, QSize size, const std::function<void(int, QWidget*)>& page) {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    auto* tabWidget = new QTabWidget(w);
    for (int i = 0; i < tabs; ++i) {
        auto* p = new QWidget;
        if (page)
            page(i, p);
        tabWidget->addTab(p, QStringLiteral("Onglet %1").arg(i));
    }
    layout->addWidget(tabWidget);
    auto* row = new QHBoxLayout;
    for (const char* caption : {"Choisir", "A propos", "OK", "Annuler"})
        row->addWidget(new QPushButton(caption, w));
    layout->addLayout(row);
    w->setFixedSize(size);
    return w;
}

// One control the editor shows, as a plain Qt widget of the same kind can copy it.
struct Copy {
    enum Kind { Label, Box, Combo, Button, Check, Option, Frame, Plain } kind = Plain;
    QString text;
    QRect geometry;
    bool wrap = false; // a label's word wrap; a combo's editable entry
    bool checked = false;
    int items = 0;
    std::vector<Copy> children;
};

// shownOnly: the controls shown (the first page, once the editor is on screen); else
// every control not hidden on purpose (a page never shown has nothing visible yet).
Copy copyOf(const QWidget* w, bool shownOnly) {
    Copy c;
    c.kind = Copy::Plain;
    c.geometry = w->geometry();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        c.kind = Copy::Label;
        c.text = label->text();
        c.wrap = label->wordWrap();
    } else if (auto* box = qobject_cast<const QLineEdit*>(w)) {
        c.kind = Copy::Box;
        c.text = box->text();
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        c.kind = Copy::Combo;
        c.text = combo->currentText();
        c.wrap = combo->isEditable();
        c.items = combo->count();
    } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        c.kind = Copy::Check;
        c.text = check->text();
        c.checked = check->isChecked();
    } else if (auto* option = qobject_cast<const QRadioButton*>(w)) {
        c.kind = Copy::Option;
        c.text = option->text();
        c.checked = option->isChecked();
    } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
        c.kind = Copy::Button;
        c.text = button->text();
    } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
        c.kind = Copy::Frame;
        c.text = frame->title();
    }
    // A combo's own line edit and view are made by the combo.
    if (c.kind != Copy::Combo)
        for (const QObject* o : w->children())
            if (auto* child = qobject_cast<const QWidget*>(o);
                child && (shownOnly ? child->isVisible() : !child->isHidden()))
                c.children.push_back(copyOf(child, shownOnly));
    return c;
}

void build(const Copy& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case Copy::Label: {
        auto* label = new QLabel(c.text, parent);
        label->setWordWrap(c.wrap);
        w = label;
        break;
    }
    case Copy::Box:
        w = new QLineEdit(c.text, parent);
        break;
    case Copy::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.wrap);
        for (int i = 0; i < c.items; ++i)
            combo->addItem(QString::number(i));
        if (c.wrap)
            combo->setEditText(c.text);
        w = combo;
        break;
    }
    case Copy::Button:
        w = new QPushButton(c.text, parent);
        break;
    case Copy::Check: {
        auto* check = new QCheckBox(c.text, parent);
        check->setChecked(c.checked);
        w = check;
        break;
    }
    case Copy::Option: {
        auto* option = new QRadioButton(c.text, parent);
        option->setAutoExclusive(false);
        option->setChecked(c.checked);
        w = option;
        break;
    }
    case Copy::Frame:
        w = new QGroupBox(c.text, parent);
        break;
    case Copy::Plain:
        w = new QWidget(parent);
        break;
    }
    w->setGeometry(c.geometry);
    for (const Copy& child : c.children)
        build(child, w);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Steps medianSteps(const std::vector<Steps>& runs) {
    std::vector<double> b, s, g;
    for (const Steps& r : runs) {
        b.push_back(r.build);
        s.push_back(r.show);
        g.push_back(r.grab);
    }
    return {median(b), median(s), median(g)};
}

double medianTotal(const std::vector<Steps>& runs) {
    std::vector<double> t;
    for (const Steps& r : runs)
        t.push_back(r.total());
    return median(t);
}

} // namespace

// The offscreen platform says at every fixed-size window that it has no window manager
// to tell; that says nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("propagateSizeHints"))
        return;
    qt_message_output(type, context, message);
}

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // A window's backing store and the picture of each paint are a few MiB. Above its
    // mmap threshold glibc maps fresh zeroed pages for each of them, and on a virtual
    // machine their page faults cost several milliseconds, more than the painting, with
    // a jump at a size that depends on the allocation history. Kept on the heap, every
    // window is measured with the same memory costs, whatever its size. The ratios depend
    // on it: with glibc's own thresholds every window here paid about 1.3 ms more at show
    // and paint, and the reinforcement and general editors came out at 2.9 and 2.6 times
    // their bare windows instead of 3.9 and 3.7, the steel editor at 2.6 as with it: a
    // change of what the floor pays, not of what the editors do.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    qInstallMessageHandler(quietHandler);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installProgramStyle(); // as the program does: the plain windows use it too
    const fs::path root = makeInstallation();
    app::registerWindows();
    ui::Context& ctx = ui::context();
    ctx.readZarvelIni();
    ctx.legends.LoadLegends((root / "install" / "Lang").string(), "FRA", ctx.questions);

    const char* only = std::getenv("ZARVEL_BENCH_ONLY");
    const int rounds = std::getenv("ZARVEL_BENCH_ROUNDS")
                           ? std::max(1, std::atoi(std::getenv("ZARVEL_BENCH_ROUNDS")))
                           : kRounds;
    bool tooSlow = false;
    std::printf("milliseconds (build + show + second paint); medians of %d rounds\n", rounds);
    for (const app::EditorEntry& editor : app::builtEditors()) {
        if (only && editor.keyword != std::string_view(only))
            continue;
        std::vector<Steps> editorRuns, bareRuns, copyRuns, fullRuns;
        int tabs = 0;
        QSize size;
        Copy page0;
        std::vector<Copy> pages;
        for (int round = 0; round < rounds + kWarmUp; ++round) {
            // The four alternate, so that all see the same state of the machine.
            QElapsedTimer timer;
            timer.start();
            QWidget* form = ctx.open(editor.form);
            const Steps e = showAndPaint(form, timer, timer.nsecsElapsed() / 1e6);
            auto* tabWidget = form->findChild<QTabWidget*>("SSTab1");
            tabs = tabWidget->count();
            size = form->size();
            if (round == 0) {
                page0 = copyOf(tabWidget->widget(0), true);
                for (int i = 0; i < tabs; ++i)
                    pages.push_back(i == 0 ? page0 : copyOf(tabWidget->widget(i), false));
            }
            delete form;
            QCoreApplication::processEvents();

            timer.restart();
            QWidget* bare = plainWindow(tabs, size, nullptr);
            const Steps b = showAndPaint(bare, timer, timer.nsecsElapsed() / 1e6);
            delete bare;
            QCoreApplication::processEvents();

            timer.restart();
            QWidget* copy = plainWindow(tabs, size, [&](int i, QWidget* p) {
                if (i == 0)
                    for (const Copy& c : page0.children)
                        build(c, p);
            });
            const Steps c = showAndPaint(copy, timer, timer.nsecsElapsed() / 1e6);
            delete copy;
            QCoreApplication::processEvents();

            timer.restart();
            QWidget* full = plainWindow(tabs, size, [&](int i, QWidget* p) {
                for (const Copy& c : pages[i].children)
                    build(c, p);
            });
            const Steps f = showAndPaint(full, timer, timer.nsecsElapsed() / 1e6);
            delete full;
            QCoreApplication::processEvents();

            if (round >= kWarmUp) { // the first rounds warm the caches and the fonts
                editorRuns.push_back(e);
                bareRuns.push_back(b);
                copyRuns.push_back(c);
                fullRuns.push_back(f);
            }
        }
        const double e = medianTotal(editorRuns), b = medianTotal(bareRuns), c = medianTotal(copyRuns),
                     f = medianTotal(fullRuns);
        const Steps es = medianSteps(editorRuns);
        std::printf("%-7s %dx%d, %d tabs\n", std::string(editor.keyword).c_str(), size.width(), size.height(),
                    tabs);
        std::printf("  editor        %7.2f  (build %.2f, show %.2f, paint %.2f)\n", e, es.build, es.show,
                    es.grab);
        std::printf("  bare window   %7.2f  editor/bare %5.2f%s\n", b, e / b,
                    e / b > kAim ? "  (over the 2.5 aimed at)" : "");
        std::printf("  plain copy    %7.2f  copy/bare   %5.2f   editor/copy %5.2f\n", c, c / b, e / c);
        std::printf("  every page    %7.2f  pages/bare  %5.2f   editor/pages %4.2f\n", f, f / b, e / f);
        if (e / b > kBound)
            tooSlow = true;
    }
    fs::remove_all(root);
    if (tooSlow) {
        std::printf("an editor opens more than %.1f times slower than a bare window\n", kBound);
        return 1;
    }
    return 0;
}
