#pragma once
// Where the add-on is installed and where the user's files live (zarvel.ini).
#include "core/messages.h"

#include <string>
#include <string_view>

namespace zarvel {

namespace platform {
struct ReadResult;
}

struct Environment {
    std::string installFolder;   // [Chemins] Zarvel
    std::string variablesFolder; // [Chemins] Variables
    std::string currentUser;     // [Users] actuel, "Default" read as ""
    std::string zarvelVersion;   // [VZarvel] No_version_zarvel
    std::string acadVersion;     // [VZarvel] No_version_acad

    std::string iniFile; // where zarvel.ini was looked for
    Problem iniProblem;  // why it could not be read (empty when it was)
    // actuel held "Default", or was empty or missing: the user folder is the variables
    // folder itself.
    bool userIsDefault = false;
};

// Reads the five values from windowsFolder + separator + "zarvel.ini". A missing file,
// section or key gives "".
Environment ReadZarvelIni(const std::string& windowsFolder);

// Why the user folder may not take a save (empty when it may):
// zarvel.ini names no variables folder, or the user name is not a plain folder name and
// would lead out of the variables folder. An empty user is the variables folder itself.
Problem userFolderProblem(const Environment& env);

// What kept zarvel.ini from being read (empty when it was read).
Problem readProblem(const platform::ReadResult& read);

// A name that stays inside the folder it is put in: no path separator, no drive colon,
// not made of dots and blanks alone ("..").
bool isPlainName(std::string_view name);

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

} // namespace zarvel
