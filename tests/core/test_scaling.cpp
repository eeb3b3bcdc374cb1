// Loading a module and saving it must not slow down more than in proportion to the size
// of var.ini: users keep years of sections there.
#include "core/ini.h"
#include "core/save.h"
#include "core/store.h"

#include "core/large_var_ini.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>

namespace zarvel {
namespace {

using test::bigVarIni;
using test::scalingModule;
using test::scalingPlan;

double bestSeconds(const std::function<void()>& run) {
    double best = 1e9;
    for (int attempt = 0; attempt < 5; ++attempt) { // the best of five: a busy machine only slows a run down
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

struct Timing {
    double load;
    double commit;
};

Timing measure(std::size_t lineCount) {
    test::TempDir dir;
    Environment env;
    env.variablesFolder = dir.file("Variables");
    env.currentUser = "Dupont";
    std::filesystem::create_directories(dir.path() / "Variables" / "Dupont");
    test::writeBytes(VarIniPath(env), bigVarIni(lineCount));

    VariableStore store;
    store.env = env;
    const ModuleInfo& module = scalingModule();
    Timing t{};
    t.load = bestSeconds([&] { loadModuleVariables(store, module); });
    // The load found the module in the middle of the file, and gave defaults to empty keys.
    EXPECT_EQ(store.slot("Var_mesure", "cle_module_1").render(','), "lu 1");
    EXPECT_EQ(store.slot("Var_mesure", "cle_module_3").render(','), "3");
    EXPECT_EQ(store.slot("Var_mesure", "cle_module_6").render(','), "Defaut");

    const SavePlan plan = scalingPlan();
    t.commit = bestSeconds([&] { EXPECT_EQ(commitSave(env, plan), std::nullopt); });
    EXPECT_EQ(ReadIniText(VarIniPath(env), "Var_mesure", "cle_module_59"), "590");
    EXPECT_EQ(ReadIniText(VarIniPath(env), "Section_0", "cle_8"), "valeur 8");
    return t;
}

TEST(Scaling, LoadAndCommitGrowAtMostInProportionToVarIni) {
    const Timing small = measure(10'000);
    const Timing large = measure(100'000);
    RecordProperty("load_10k_us", int(small.load * 1e6));
    RecordProperty("load_100k_us", int(large.load * 1e6));
    RecordProperty("commit_10k_us", int(small.commit * 1e6));
    RecordProperty("commit_100k_us", int(large.commit * 1e6));
    // Ten times the lines: about ten times the time. A quadratic pass would be a hundred.
    EXPECT_LT(large.load, 30 * small.load) << small.load << " s, then " << large.load << " s";
    EXPECT_LT(large.commit, 30 * small.commit) << small.commit << " s, then " << large.commit << " s";
}

} // namespace
} // namespace zarvel
