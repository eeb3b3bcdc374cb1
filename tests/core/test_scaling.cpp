// Loading a module and saving it must not slow down more than in proportion to the size
// of var.ini: users keep years of sections there.
#include "core/ini.h"
#include "core/save.h"
#include "core/store.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>

namespace zarvel {
namespace {

constexpr std::size_t kKeyCount = 60;

// Key names live as long as the test program: the catalog holds views of them.
const std::array<std::string, kKeyCount>& keyNames() {
    static const auto names = [] {
        std::array<std::string, kKeyCount> n;
        for (std::size_t i = 0; i < kKeyCount; ++i)
            n[i] = "cle_module_" + std::to_string(i);
        return n;
    }();
    return names;
}

const ModuleInfo& scalingModule() {
    static const auto catalog = [] {
        std::array<CatalogEntry, kKeyCount> c;
        for (std::size_t i = 0; i < kKeyCount; ++i)
            c[i] = {keyNames()[i], i % 2 ? numberDefault(double(i)) : textDefault("Defaut")};
        return c;
    }();
    static const ModuleInfo module{"Var_mesure", "Var_Mesure", "VAR_MES.LSP", catalog};
    return module;
}

// A var.ini of about lineCount lines: many sections of nine keys, the module's section in
// the middle. Every third key of the module is left empty, so that its default applies.
std::string bigVarIni(std::size_t lineCount) {
    std::string out;
    std::size_t lines = 0;
    bool modulePlaced = false;
    for (std::size_t section = 0; lines < lineCount; ++section) {
        if (!modulePlaced && lines >= lineCount / 2) {
            out += "[Var_mesure]\r\n";
            for (std::size_t i = 0; i < kKeyCount; ++i)
                out += keyNames()[i] + "=" + (i % 3 ? "lu " + std::to_string(i) : "") + "\r\n";
            lines += kKeyCount + 1;
            modulePlaced = true;
            continue;
        }
        out += "[Section_" + std::to_string(section) + "]\r\n";
        ++lines;
        for (int k = 0; k < 9 && lines < lineCount; ++k, ++lines)
            out += "cle_" + std::to_string(k) + "=valeur " + std::to_string(section * 9 + k) + "\r\n";
    }
    return out;
}

SavePlan scalingPlan() {
    SavePlan plan;
    plan.lispFile = "VAR_MES.LSP";
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const std::string value = std::to_string(i * 10);
        plan.lines.push_back("(setq " + keyNames()[i] + " " + value + ") ;Valeur numéro " +
                             std::to_string(i));
        plan.iniWrites.push_back({"Var_Mesure", keyNames()[i], value});
    }
    return plan;
}

double bestSeconds(const std::function<void()>& run) {
    double best = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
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
