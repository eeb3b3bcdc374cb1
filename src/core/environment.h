#pragma once
// Where the add-on is installed and where the user's files live (zarvel.ini).
#include <string>
#include <string_view>

namespace zarvel {

struct Environment {
    std::string installFolder;   // [Chemins] Zarvel
    std::string variablesFolder; // [Chemins] Variables
    std::string currentUser;     // [Users] actuel, "Default" read as ""
    std::string zarvelVersion;   // [VZarvel] No_version_zarvel
    std::string acadVersion;     // [VZarvel] No_version_acad
};

// Reads the five values from windowsFolder + separator + "zarvel.ini". A missing file,
// section or key gives "".
Environment ReadZarvelIni(const std::string& windowsFolder);

// VariablesFolder + separator + CurrentUser, nothing trimmed or added.
std::string UserFolder(const Environment& env);
// UserFolder + separator + fileName (doubled separator when the user is empty).
std::string UserFilePath(const Environment& env, std::string_view fileName);
// UserFilePath(env, "var.ini").
std::string VarIniPath(const Environment& env);
// InstallFolder + separator + "Lang" + separator.
std::string LegendFolder(const Environment& env);

// The program's windows. A command-line keyword asks for one of the editors, the about
// dialog or the chooser; the bar-list, formwork and automatic reinforcement dialogs open
// from the chooser only.
enum class FormId {
    Armature,
    General,
    Metal,
    Ripa,
    Prefa,
    Treillis,
    Maps,
    About,
    Chooser,
    ListeFers,
    Coffrage,
    ArmAuto
};

// Exact, case-sensitive comparison of the whole argument; anything else is the chooser.
FormId formForKeyword(std::string_view argument);

} // namespace zarvel
