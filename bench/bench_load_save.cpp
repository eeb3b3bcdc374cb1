// Time to load a module's keys from var.ini and to commit a save, for a var.ini of a
// thousand and of a hundred thousand lines, each against the machine's own floor for the
// same bytes, measured in the same run, the two alternating round by round:
//  - load: reading the same var.ini into memory and splitting it into lines;
//  - commit: reading var.ini and splitting it into lines (a save that keeps the file's
//    other sections must read it), then writing the same two files (the LISP file and
//    var.ini as the save leaves them) to two temporary files, flushing each to the disk,
//    renaming them over two files and syncing the folder, with nothing else around it.
// A busy machine slows the program and its floor alike; the program fails only when, at a
// hundred thousand lines, it is more than a generous ratio slower than its floor. The
// absolute times are printed for people, never judged.
//
// ZARVEL_BENCH_ROUNDS=n sets the number of rounds.
#include "bench_support.h"
#include "core/large_var_ini.h"
#include "core/messages.h"
#include "core/save.h"
#include "core/store.h"

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using namespace bench;

constexpr long kLargeLineCount = 100'000;
// Ratios seen at a hundred thousand lines on a two-core machine: the load about 2 (one pass
// over the lines for the headers, two vectorised searches a line, the module's section
// parsed), the commit 1.4 to 2.4 where the disk's flushes dominate both. The aim is a load
// within 5 times its floor and a commit near it; the bounds that fail a run sit at twice
// that, so that a busy machine passes and a program several times slower does not.
constexpr double kLoadBound = 10.0;
constexpr double kCommitBound = 10.0;
constexpr int kDefaultRounds = 15;

// Reads the file and splits it into lines: what any reader of var.ini must do at least.
std::size_t floorLoad(const fs::path& varIni) {
    return splitLines(readWhole(varIni));
}

// var.ini read and split, two files written to temporary files, flushed, renamed over
// their targets, the folder synced: the least a save that keeps the rest of var.ini and
// never leaves half a file can do.
void floorCommit(const fs::path& folder, const fs::path& varIni, const std::string& lisp,
                 const std::string& ini) {
    if (floorLoad(varIni) == 0)
        fail("the floor read nothing from " + varIni.string());
    writeSynced(folder / "plancher.lsp.tmp", lisp);
    writeSynced(folder / "plancher.ini.tmp", ini);
    if (::rename((folder / "plancher.lsp.tmp").c_str(), (folder / "plancher.lsp").c_str()) != 0 ||
        ::rename((folder / "plancher.ini.tmp").c_str(), (folder / "plancher.ini").c_str()) != 0)
        fail("cannot rename in " + folder.string());
    syncFolder(folder);
}

struct Size {
    fs::path folder;
    Environment env;
};

// One user folder per size, holding a var.ini of that many lines.
Size makeSize(const fs::path& root, long lineCount) {
    Size size;
    size.env.variablesFolder = (root / ("lignes_" + std::to_string(lineCount))).string();
    size.env.currentUser = "Dupont";
    size.folder = fs::path(size.env.variablesFolder) / size.env.currentUser;
    fs::create_directories(size.folder);
    std::ofstream(VarIniPath(size.env), std::ios::binary) << test::bigVarIni(std::size_t(lineCount));
    return size;
}

void print(const char* what, long lineCount, const Comparison& c, double bound, bool judged) {
    std::printf("%-6s at %6ld lines: program %8.3f ms, floor %8.3f ms, ratio %6.2f", what, lineCount,
                c.program * 1e3, c.floor * 1e3, c.ratio);
    if (judged)
        std::printf(" (bound %.0f): %s", bound, c.ratio > bound ? "TOO SLOW" : "ok");
    std::printf("\n");
}

} // namespace
} // namespace zarvel

int main() {
    using namespace zarvel;
    bench::gName = "bench_load_save";
#ifdef __GLIBC__
    // Each run allocates a few megabytes; by default glibc hands them back to the system
    // after every run and the next run pays the page faults again, which on a virtual
    // machine costs several times the work being measured. Keeping freed memory in the
    // heap measures the program's own work, as a long-lived process would see it.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    int rounds = kDefaultRounds;
    if (const char* r = std::getenv("ZARVEL_BENCH_ROUNDS"); r && std::atoi(r) > 0)
        rounds = std::atoi(r);

    const fs::path root =
        fs::temp_directory_path() / ("zarvel-bench-" + std::to_string(std::random_device{}()));
    bool tooSlow = false;
    for (const long lineCount : {1'000L, kLargeLineCount}) {
        const Size size = makeSize(root, lineCount);
        const bool judged = lineCount == kLargeLineCount;

        VariableStore store;
        store.env = size.env;
        const Comparison load = compare(
            rounds, [&] { loadModuleVariables(store, test::scalingModule()); },
            [&] {
                if (floorLoad(VarIniPath(size.env)) < std::size_t(lineCount))
                    fail("the floor read fewer lines than the file has");
            });
        if (store.slot("Var_mesure", "cle_module_1").render(',') != "lu 1")
            fail("the module's section was not read");
        print("load", lineCount, load, kLoadBound, judged);

        const SavePlan plan = test::scalingPlan();
        if (auto error = commitSave(size.env, plan))
            fail(describe(*error, frenchText));
        // The floor writes what the save leaves: after the first save, every later one
        // writes these same bytes.
        const std::string lisp = readWhole(size.folder / plan.lispFile);
        const std::string ini = readWhole(VarIniPath(size.env));
        const Comparison commit = compare(
            rounds,
            [&] {
                if (auto error = commitSave(size.env, plan))
                    fail(describe(*error, frenchText));
            },
            [&] { floorCommit(size.folder, VarIniPath(size.env), lisp, ini); });
        if (readWhole(VarIniPath(size.env)) != ini || readWhole(size.folder / "plancher.ini") != ini)
            fail("the save and its floor did not leave the same var.ini");
        print("commit", lineCount, commit, kCommitBound, judged);

        if (judged && (load.ratio > kLoadBound || commit.ratio > kCommitBound))
            tooSlow = true;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    if (tooSlow) {
        std::printf(
            "loading or saving var.ini is beyond its bound against the plain work on the same bytes\n");
        return 1;
    }
    return 0;
}
