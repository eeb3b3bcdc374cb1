// An office's runs of the command line at 10, 100 and 1,000 users, each against the plain
// work on the same files, measured in the same run, the two alternating round by round:
//  - --check --all-users --json all: against reading every user's var.ini and the legend
//    file (once) and splitting them into lines;
//  - --apply of a standard to every user (two standards in turn, so that every run changes
//    every user): against writing the same files the run wrote, each to a temporary file
//    flushed to the disk and renamed over it, and each user folder synced, as often as the
//    run did (its snapshot's files included).
// Ratios and times are printed, with the aim; a run fails only past a bound that a busy
// machine stays under, never on a time.
//
// ZARVEL_BENCH_ROUNDS=n sets the number of rounds; ZARVEL_BENCH_USERS=a,b,... the sizes;
// ZARVEL_BENCH_ONLY=check (or apply) measures one of the two.
#include "app/command_line.h"
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using namespace bench;

// The aims: --check within 10 times its plain read, a save within 1.3 times its floor. The
// bounds that fail a run: twice the aim for the save (measured 1.0 to 1.25 on a two-core
// machine's disk); for --check about twice what it is in one process on one processor, so
// that it cannot become slower unseen while the aim is not met everywhere. Measured on a
// 15-processor machine: in one process (ZARVEL_JOBS=1) 13 to 21 at 10 users, 11 to 14 at
// 100, 11 to 12 at 1,000 (some 85 microseconds of work and 20 of the system's a user
// against a floor of 9); with its processes (one for each 25 users, one a processor, at
// most 8) 16 to 18 at 10 users, 6 to 7 at 100, 3 at 1,000; restricted to two processors,
// 15 to 20 at 10 users, 9.3 to 10.4 at 100, 8 to 9.6 at 1,000. At 10 users the run's start
// is most of it (its process, the legend file, the office standard, the command line's
// parse), not the users: the aim is not met there.
constexpr double kCheckAim = 10.0;
constexpr double kCheckBound = 40.0;
constexpr double kWriteAim = 1.3;
constexpr double kWriteBound = 2 * kWriteAim;
constexpr int kDefaultRounds = 5;

// Every file under folder with its bytes.
std::map<fs::path, std::string> filesUnder(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = readWhole(entry.path());
    return files;
}

struct Office {
    fs::path root;
    fs::path windows;
    std::vector<fs::path> users;
    fs::path legends;
};

Office makeOffice(const fs::path& root, int userCount) {
    Office office;
    office.root = root;
    office.windows = root / "windows";
    fs::create_directories(office.windows);
    const fs::path source = ZARVEL_SOURCE_DIR;
    fs::create_directories(root / "install" / "Lang");
    for (const char* code : {"FRA", "ENG", "DEU", "ITA"}) {
        const std::string name = "ZarvelMsg_" + std::string(code) + ".txt";
        fs::copy_file(source / "data" / "Lang" / name, root / "install" / "Lang" / name);
    }
    const std::string install = "Zarvel=" + (root / "install").string() + "\r\n";
    office.legends = root / "install" / "Lang" / "ZarvelMsg_FRA.txt"; // the language of a run without translations
    std::ofstream(office.windows / "zarvel.ini", std::ios::binary)
        << "[Chemins]\r\n" << install << "Variables=" << (root / "vars").string() << "\r\n[Users]\r\nactuel=U0\r\n";
    const std::string varIni = readWhole(source / "data" / "demo-var.ini");
    for (int i = 0; i < userCount; ++i) {
        const fs::path folder = root / "vars" / std::string("U").append(std::to_string(i));
        fs::create_directories(folder);
        std::ofstream(folder / "var.ini", std::ios::binary) << varIni;
        office.users.push_back(folder);
    }
    return office;
}

int run(const Office& office, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    return app::runCommandLine(args, office.windows.string(), '.', out, err);
}

bool print(const char* what, int users, const Comparison& c, double aim, double bound) {
    const bool tooSlow = c.ratio > bound;
    std::printf("%-7s %5d users: program %9.2f ms, floor %9.2f ms, ratio %6.2f (aim %.1f%s, bound %.1f): %s\n",
                what, users, c.program * 1e3, c.floor * 1e3, c.ratio, aim, c.ratio > aim ? " not met" : "",
                bound, tooSlow ? "TOO SLOW" : "ok");
    return tooSlow;
}

} // namespace
} // namespace zarvel

int main() {
    using namespace zarvel;
    bench::gName = "bench_office";
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    int rounds = kDefaultRounds;
    if (const char* r = std::getenv("ZARVEL_BENCH_ROUNDS"); r && std::atoi(r) > 0)
        rounds = std::atoi(r);
    std::vector<int> sizes = {10, 100, 1000};
    if (const char* s = std::getenv("ZARVEL_BENCH_USERS"); s && *s) {
        sizes.clear();
        for (std::string rest = s; !rest.empty();) {
            const std::size_t comma = rest.find(',');
            sizes.push_back(std::atoi(rest.substr(0, comma).c_str()));
            rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        }
    }
    const fs::path base = fs::temp_directory_path() / ("zarvel-bench-office-" + std::to_string(std::random_device{}()));
    bool tooSlow = false;
    for (const int userCount : sizes) {
        const Office office = makeOffice(base / std::to_string(userCount), userCount);
        // Every user written once as OK would, so that the runs below start from an office
        // at work.
        if (run(office, {"--write", "--all-users", "all"}) != 0)
            fail("the first --write of the office failed");

        const char* only = std::getenv("ZARVEL_BENCH_ONLY");
        const std::string measured = only ? only : "";
        if (measured.empty() || measured == "check") {
        const Comparison check = compare(
            rounds,
            [&] {
                if (run(office, {"--check", "--all-users", "--json", "all"}) > 1)
                    fail("--check --all-users failed");
            },
            [&] {
                std::size_t lines = splitLines(readWhole(office.legends));
                for (const fs::path& user : office.users)
                    lines += splitLines(readWhole(user / "var.ini"));
                if (lines == 0)
                    fail("the floor read nothing");
            });
        tooSlow = print("--check", userCount, check, kCheckAim, kCheckBound) || tooSlow;
        }
        if (!measured.empty() && measured != "apply")
            continue;

        // Two standards in turn: each run changes every user's VTreil and VMetal.
        const fs::path standards[2] = {office.root / "a.ini", office.root / "b.ini"};
        std::ofstream(standards[0], std::ios::binary) << "[Var_Treil]\r\nrec_min_trans=41\r\n[Var_Metal]\r\nxm_co_axes=4\r\n";
        std::ofstream(standards[1], std::ios::binary) << "[Var_Treil]\r\nrec_min_trans=42\r\n[Var_Metal]\r\nxm_co_axes=5\r\n";
        // What one run writes, user by user: the floor writes the same.
        std::vector<std::map<fs::path, std::string>> before;
        for (const fs::path& user : office.users)
            before.push_back(filesUnder(user));
        if (run(office, {"--apply", standards[0].string(), "--all-users"}) != 0)
            fail("--apply failed");
        std::vector<std::vector<std::pair<fs::path, std::string>>> written(office.users.size());
        for (std::size_t i = 0; i < office.users.size(); ++i)
            for (auto& [path, bytes] : filesUnder(office.users[i]))
                if (auto it = before[i].find(path); it == before[i].end() || it->second != bytes)
                    written[i].emplace_back(path, bytes);
        int turn = 1;
        const Comparison apply = compare(
            rounds,
            [&] {
                if (run(office, {"--apply", standards[turn].string(), "--all-users"}) != 0)
                    fail("--apply failed");
                turn = 1 - turn;
            },
            [&] {
                for (std::size_t i = 0; i < office.users.size(); ++i) {
                    for (const auto& [path, bytes] : written[i]) {
                        const fs::path temp = path.string() + ".floor";
                        writeSynced(temp, bytes);
                        fs::rename(temp, path.string() + ".floor-done");
                    }
                    syncFolder(office.users[i]);
                }
            });
        tooSlow = print("--apply", userCount, apply, kWriteAim, kWriteBound) || tooSlow;
        std::printf("        (%zu files a user written by each --apply)\n", written.empty() ? 0 : written[0].size());
    }
    std::error_code ec;
    fs::remove_all(base, ec);
    if (tooSlow) {
        std::fprintf(stderr, "bench_office: an office run is beyond its bound against the plain work on the "
                             "same files\n");
        return 1;
    }
    return 0;
}
