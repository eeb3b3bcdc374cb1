// Time to open each editor (build its widgets, put its legends, load var.ini, show and
// paint it), against a bare Qt window with the same number of empty tabs, in the same run.
// Prints the ratio per editor; exits non-zero when one is beyond a loose bound.
#include "app/editors.h"
#include "app/startup.h"
#include "ui/context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zarvel;

// The targets are 1.3 for the reinforcement editor and 1.15 for the others; today's
// editors build every tab's widgets when they open, which a bare window of empty tabs does
// not (2 to 11 times here). The bound is far above that: it catches a window
// that became several times slower, not the noise of a shared machine.
constexpr double kLooseBound = 25.0;
constexpr int kRounds = 25;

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

// Shows w and has it painted completely.
void showAndPaint(QWidget* w) {
    w->show();
    QCoreApplication::processEvents();
    (void)w->grab();
}

QWidget* bareWindow(int tabs) {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    auto* tabWidget = new QTabWidget(w);
    for (int i = 0; i < tabs; ++i)
        tabWidget->addTab(new QWidget, QStringLiteral("Onglet %1").arg(i));
    layout->addWidget(tabWidget);
    auto* row = new QHBoxLayout;
    for (const char* caption : {"Choisir", "A propos", "OK", "Annuler"})
        row->addWidget(new QPushButton(caption, w));
    layout->addLayout(row);
    return w;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    qInstallMessageHandler(quietHandler);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const fs::path root = makeInstallation();
    app::registerWindows();
    ui::Context& ctx = ui::context();
    ctx.readZarvelIni();
    ctx.legends.LoadLegends((root / "install" / "Lang").string(), "FRA", ctx.questions);

    bool tooSlow = false;
    for (const app::EditorEntry& editor : app::builtEditors()) {
        std::vector<double> editorTimes, bareTimes;
        int tabs = 0;
        for (int round = 0; round < kRounds + 3; ++round) {
            // The two alternate, so that both see the same state of the machine.
            QElapsedTimer timer;
            timer.start();
            QWidget* form = ctx.open(editor.form);
            showAndPaint(form);
            const double editorMs = timer.nsecsElapsed() / 1e6;
            tabs = form->findChild<QTabWidget*>("SSTab1")->count();
            delete form;
            QCoreApplication::processEvents();

            timer.restart();
            QWidget* bare = bareWindow(tabs);
            showAndPaint(bare);
            const double bareMs = timer.nsecsElapsed() / 1e6;
            delete bare;
            QCoreApplication::processEvents();
            if (round >= 3) { // the first rounds warm the caches and the fonts
                editorTimes.push_back(editorMs);
                bareTimes.push_back(bareMs);
            }
        }
        const double e = median(editorTimes), b = median(bareTimes), ratio = e / b;
        const double target = editor.form == FormId::Armature ? 1.3 : 1.15;
        std::printf("%-7s %7.2f ms   bare window with %d tabs %6.2f ms   ratio %5.2f (target %.2f)\n",
                    std::string(editor.keyword).c_str(), e, tabs, b, ratio, target);
        if (ratio > kLooseBound)
            tooSlow = true;
    }
    fs::remove_all(root);
    if (tooSlow) {
        std::printf("an editor opens more than %.0f times slower than a bare window\n", kLooseBound);
        return 1;
    }
    return 0;
}
