#pragma once
// A module of sixty keys and a var.ini of any size around it, for measuring how load and
// save grow with the file.
#include "core/module.h"
#include "core/save.h"

#include <array>
#include <string>

namespace zarvel::test {

constexpr std::size_t kKeyCount = 60;

// Key names live as long as the test program: the catalog holds views of them.
inline const std::array<std::string, kKeyCount>& keyNames() {
    static const auto names = [] {
        std::array<std::string, kKeyCount> n;
        for (std::size_t i = 0; i < kKeyCount; ++i)
            n[i] = "cle_module_" + std::to_string(i);
        return n;
    }();
    return names;
}

inline const ModuleInfo& scalingModule() {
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
inline std::string bigVarIni(std::size_t lineCount) {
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

inline SavePlan scalingPlan() {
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

} // namespace zarvel::test
