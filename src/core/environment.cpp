#include "core/environment.h"

#include "core/ini.h"
#include "core/platform/platform.h"

#include <array>
#include <utility>

namespace zarvel {

Environment ReadZarvelIni(const std::string& windowsFolder) {
    const std::string file = windowsFolder + platform::pathSeparator() + "zarvel.ini";
    Environment env;
    env.iniFile = file;
    // One document, five reads in the order the program has always made them. A file that
    // cannot be read (too large, a FIFO, a folder) gives empty values, as a missing one.
    platform::ReadResult read = platform::readRegularFile(file);
    env.iniProblem = readProblem(read);
    const IniDocument ini = read.status == platform::ReadStatus::Ok
                                ? IniDocument::fromBytes(std::move(read.bytes))
                                : IniDocument();
    env.installFolder = ini.read("Chemins", "Zarvel");
    env.variablesFolder = ini.read("Chemins", "Variables");
    env.currentUser = ini.read("Users", "actuel");
    // "Default", or no user at all: the user folder is the variables folder itself.
    if (env.currentUser == "Default" || env.currentUser.empty()) {
        env.currentUser.clear();
        env.userIsDefault = true;
    }
    env.zarvelVersion = ini.read("VZarvel", "No_version_zarvel");
    env.acadVersion = ini.read("VZarvel", "No_version_acad");
    return env;
}

Problem readProblem(const platform::ReadResult& read) {
    switch (read.status) {
    case platform::ReadStatus::Ok:
        return {};
    case platform::ReadStatus::Missing:
        return Problem(Cause::ZarvelIniMissing);
    case platform::ReadStatus::NotAFile:
        return Problem(Cause::NotAnOrdinaryFile);
    case platform::ReadStatus::TooLarge:
        return Problem(Cause::ZarvelIniTooLarge, {std::to_string(platform::kMaxFileBytes >> 20)});
    case platform::ReadStatus::Failed:
        break;
    }
    if (read.linkToMissingFile)
        return Problem(Cause::ZarvelIniLinkToMissingFile);
    return read.systemText.empty() ? Problem(Cause::ZarvelIniUnreadable)
                                   : Problem(Cause::ZarvelIniUnreadableSaid, {read.systemText});
}

bool isPlainName(std::string_view name) {
    // "." and "..", and on Windows any name of dots and blanks alone (the system reads
    // "..." as "."), lead out of the folder; "Jean..old" does not.
    return name.find_first_of("/\\:") == std::string_view::npos &&
           (name.empty() || name.find_first_not_of(". ") != std::string_view::npos);
}

Problem userFolderProblem(const Environment& env) {
    // Where zarvel.ini was looked for, and why it could not be read, when known.
    std::vector<std::string> where;
    std::vector<Problem> why;
    if (!env.iniFile.empty()) {
        where.push_back(env.iniFile);
        if (!env.iniProblem.empty())
            why.push_back(env.iniProblem);
    }
    // Without a variables folder the files would go to the root of the drive.
    if (env.variablesFolder.empty())
        return Problem(Cause::NoVariablesFolder, where, why);
    if (!isPlainName(env.currentUser)) {
        where.insert(where.begin(), env.currentUser);
        return Problem(Cause::UserNameNotPlain, where, why);
    }
    return {};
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

} // namespace zarvel
