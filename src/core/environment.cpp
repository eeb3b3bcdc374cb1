#include "core/environment.h"

#include "core/ini.h"
#include "core/platform/platform.h"

#include <array>
#include <utility>

namespace zarvel {

Environment ReadZarvelIni(const std::string& windowsFolder) {
    const std::string file = windowsFolder + platform::pathSeparator() + "zarvel.ini";
    // One document, five reads in the order the program has always made them.
    const IniDocument ini = IniDocument::load(file);
    Environment env;
    env.installFolder = ini.read("Chemins", "Zarvel");
    env.variablesFolder = ini.read("Chemins", "Variables");
    env.currentUser = ini.read("Users", "actuel");
    if (env.currentUser == "Default")
        env.currentUser.clear();
    env.zarvelVersion = ini.read("VZarvel", "No_version_zarvel");
    env.acadVersion = ini.read("VZarvel", "No_version_acad");
    return env;
}

std::string UserFolder(const Environment& env) {
    return env.variablesFolder + platform::pathSeparator() + env.currentUser;
}

std::string UserFilePath(const Environment& env, std::string_view fileName) {
    return UserFolder(env) + platform::pathSeparator() + std::string(fileName);
}

std::string VarIniPath(const Environment& env) {
    return UserFilePath(env, "var.ini");
}

std::string LegendFolder(const Environment& env) {
    const char sep = platform::pathSeparator();
    return env.installFolder + sep + "Lang" + sep;
}

FormId formForKeyword(std::string_view argument) {
    static constexpr std::array<std::pair<std::string_view, FormId>, 8> kKeywords{{
        {"VArm", FormId::Armature},
        {"VGene", FormId::General},
        {"VMetal", FormId::Metal},
        {"VRipa", FormId::Ripa},
        {"VPrefa", FormId::Prefa},
        {"VTreil", FormId::Treillis},
        {"VMaps", FormId::Maps},
        {"VAbout", FormId::About},
    }};
    for (const auto& [keyword, form] : kKeywords)
        if (argument == keyword)
            return form;
    return FormId::Chooser;
}

} // namespace zarvel
