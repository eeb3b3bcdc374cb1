// Time to load a module's keys from var.ini and to commit a save, for a var.ini of a
// thousand and of a hundred thousand lines. The program exits non-zero when, at a hundred
// thousand lines, a load or a commit takes 50 ms or more on average.
#include "core/large_var_ini.h"
#include "core/save.h"
#include "core/store.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

constexpr double kLimitSeconds = 0.050;
constexpr long kLargeLineCount = 100'000;

using test::bigVarIni;

const ModuleInfo& benchModule() {
    return test::scalingModule();
}
SavePlan benchPlan() {
    return test::scalingPlan();
}

fs::path& benchRoot() {
    static fs::path root;
    return root;
}

// One user folder per size, holding a var.ini of that many lines.
Environment environmentFor(long lineCount) {
    static std::map<long, Environment> made;
    if (auto it = made.find(lineCount); it != made.end())
        return it->second;
    Environment env;
    env.variablesFolder = (benchRoot() / ("lignes_" + std::to_string(lineCount))).string();
    env.currentUser = "Dupont";
    fs::create_directories(fs::path(env.variablesFolder) / env.currentUser);
    std::ofstream(VarIniPath(env), std::ios::binary) << bigVarIni(std::size_t(lineCount));
    made[lineCount] = env;
    return env;
}

void BM_Load(benchmark::State& state) {
    VariableStore store;
    store.env = environmentFor(state.range(0));
    for (auto _ : state) {
        loadModuleVariables(store, benchModule());
        benchmark::ClobberMemory();
    }
    if (store.slot("Var_mesure", "cle_module_1").render(',') != "lu 1")
        state.SkipWithError("the module's section was not read");
}
BENCHMARK(BM_Load)->Arg(1'000)->Arg(kLargeLineCount)->Unit(benchmark::kMillisecond);

void BM_Commit(benchmark::State& state) {
    const Environment env = environmentFor(state.range(0));
    const SavePlan plan = benchPlan();
    for (auto _ : state) {
        if (auto error = commitSave(env, plan)) {
            state.SkipWithError(saveErrorMessage(*error).c_str());
            break;
        }
    }
}
BENCHMARK(BM_Commit)->Arg(1'000)->Arg(kLargeLineCount)->Unit(benchmark::kMillisecond);

// Shows the usual table and keeps, for each benchmark at the large size, the mean time
// of one run: from the "mean" line when repetitions are asked for, else from the runs.
class LimitReporter : public benchmark::ConsoleReporter {
  public:
    struct Mean {
        double realSeconds = 0;
        double cpuSeconds = 0;
        int runs = 0;
        bool fromAggregate = false;
    };
    std::map<std::string, Mean> largeRuns;
    bool failed = false;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            if (run.run_name.args != std::to_string(kLargeLineCount))
                continue;
            const double toSeconds = 1.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Mean& mean = largeRuns[run.run_name.function_name];
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
                mean = {run.GetAdjustedRealTime() * toSeconds, run.GetAdjustedCPUTime() * toSeconds, 1, true};
            } else if (run.run_type == Run::RT_Iteration && !mean.fromAggregate) {
                // Running mean over the repetitions seen so far.
                ++mean.runs;
                mean.realSeconds += (run.GetAdjustedRealTime() * toSeconds - mean.realSeconds) / mean.runs;
                mean.cpuSeconds += (run.GetAdjustedCPUTime() * toSeconds - mean.cpuSeconds) / mean.runs;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace
} // namespace zarvel

int main(int argc, char** argv) {
    using namespace zarvel;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
#ifdef __GLIBC__
    // Each run allocates a few megabytes; by default glibc hands them back to the system
    // after every run and the next run pays the page faults again, which on a virtual
    // machine costs several times the work being measured. Keeping freed memory in the
    // heap measures the program's own work, as a long-lived process would see it.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif

    benchRoot() = fs::temp_directory_path() / ("zarvel-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(benchRoot());
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(benchRoot(), ec);

    int status = reporter.failed ? 1 : 0;
    for (const auto& [name, mean] : reporter.largeRuns) {
        // The user waits for the real time, disk included; the processor time is shown
        // beside it because a busy machine inflates the real time.
        const bool tooSlow = mean.realSeconds >= kLimitSeconds;
        std::cout << name << " at " << kLargeLineCount << " lines: " << mean.realSeconds * 1e3
                  << " ms per run (" << mean.cpuSeconds * 1e3 << " ms of processor), limit "
                  << kLimitSeconds * 1e3 << " ms: " << (tooSlow ? "TOO SLOW" : "ok") << "\n";
        if (tooSlow)
            status = 1;
    }
    return status;
}
