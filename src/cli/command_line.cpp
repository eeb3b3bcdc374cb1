#include "app/command_line.h"

#include "app/editors.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/user_run.h"
#include "core/environment.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/office_standard.h"
#include "core/platform/platform.h"
#include "core/save.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#ifndef ZARVEL_VERSION
#define ZARVEL_VERSION "0"
#endif

namespace zarvel::app {
namespace cli {
namespace {

// The command of the request, for one user.
int runForUser(const Request& request, const Standard& standard, Report& report, UserRun& run,
               std::ostream& out) {
    switch (request.mode) {
    case Request::Mode::Write:
        return writeModules(request, report, run);
    case Request::Mode::Check:
        return checkModules(request, report, run);
    case Request::Mode::Against:
        return checkAgainst(standard, report, run);
    case Request::Mode::Apply:
        return applyStandard(standard, report, run, request.dryRun);
    case Request::Mode::Export:
        return exportModules(request, report, run, out);
    case Request::Mode::Restore:
        return restoreSnapshot(request, report, run);
    case Request::Mode::History:
    case Request::Mode::Help:
    case Request::Mode::Version:
        break;
    }
    return kDone;
}

// The sub-folders of the variables folder, in name order: the users (a folder with a
// var.ini, be it only a link that leads nowhere), the folders left out with the reason,
// and those without var.ini (no user's).
struct UserFolders {
    std::vector<std::string> users;
    std::vector<std::string> skipped; // names that are not plain folder names
    std::vector<std::string> withoutVarIni;
    std::string problem; // the variables folder could not be listed (whole or in part)
};

UserFolders userFolders(const Environment& env) {
    UserFolders found;
    std::error_code ec;
    std::filesystem::directory_iterator it(platform::toPath(env.variablesFolder), ec);
    if (ec) {
        found.problem = ec.message();
        return found;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (!it->is_directory(kind))
            continue;
        const std::u8string name8 = it->path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        if (!isPlainName(name)) {
            found.skipped.push_back(name);
            continue;
        }
        if (name.front() == '.')
            continue; // a hidden folder (the program's own, a system's) is no user
        // A var.ini that is a link leading nowhere is a user's var.ini that cannot be read.
        std::error_code linkKind;
        const auto varIni = std::filesystem::symlink_status(it->path() / "var.ini", linkKind);
        if (varIni.type() == std::filesystem::file_type::not_found)
            found.withoutVarIni.push_back(name);
        else
            found.users.push_back(name);
    }
    if (ec)
        found.problem = ec.message();
    std::sort(found.users.begin(), found.users.end());
    std::sort(found.skipped.begin(), found.skipped.end());
    std::sort(found.withoutVarIni.begin(), found.withoutVarIni.end());
    return found;
}

// How many processes check an office's users at once: ZARVEL_JOBS when it is a number
// from 1 to 64, else one a processor this process may use, at most 8, and no more than one
// for each 25 users (a process costs its start as some users' checks do).
std::size_t userProcesses(std::size_t users) {
    if (const char* given = std::getenv("ZARVEL_JOBS"); given && *given) {
        std::size_t jobs = 0;
        const char* end = given + std::strlen(given);
        if (const auto [at, error] = std::from_chars(given, end, jobs);
            error == std::errc() && at == end && jobs >= 1 && jobs <= 64)
            return jobs;
    }
    constexpr std::size_t kUsersAProcess = 25;
    return std::clamp<std::size_t>(
        std::min(platform::usableProcessors(), (users + kUsersAProcess - 1) / kUsersAProcess), 1, 8);
}

} // namespace
} // namespace cli

// The command line's own words, for the functions that make it.
using namespace cli;

bool isCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const std::string& first = arguments.front();
    return first.rfind("--", 0) == 0 || first == "-h" || first == "-V";
}

std::vector<std::string> commandLineOptions() {
    Options options;
    const auto app = makeParser(options);
    std::vector<std::string> names;
    for (const CLI::Option* option : app->get_options())
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
    return names;
}

int runCommandLine(const std::vector<std::string>& arguments, const std::string& windowsFolder,
                   char decimalSeparator, std::ostream& out, std::ostream& err, const Translators& given) {
    // One language for the whole run, whoever's files it reads.
    const Translators translators =
        given ? given : Translators([](std::string_view) { return Translator(frenchText); });
    const std::string language = reportLanguage(arguments, bool(given));
    const Translator tr = translators(language);

    Options options;
    Request request;
    std::string problem;
    {
        const auto app = makeParser(options);
        try {
            // CLI11 takes the arguments last first.
            std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
            app->parse(reversed);
            problem = makeRequest(*app, options, request, tr);
        } catch (const CLI::ParseError& e) {
            problem = oneLine(e.what());
        }
    }
    if (!problem.empty()) {
        // --json asked for a document: it comes, with the usage error in it.
        const bool json = std::find(arguments.begin(), arguments.end(), "--json") != arguments.end();
        Report report(json, "usage", out, err);
        report.error("usage",
                     said(tr, ZARVEL_TR_NOOP("zarvel", "%1 (voir zarvel-vars --help)"), {problem}));
        return report.finish(kUsage);
    }
    if (request.mode == Request::Mode::Help) {
        out << helpText() << "\n";
        return kDone;
    }
    if (request.mode == Request::Mode::Version) {
        out << "zarvel-vars " ZARVEL_VERSION "\n";
        return kDone;
    }
    const char separator = request.decimalSeparator.value_or(decimalSeparator);
    std::optional<char> officeSeparator; // set below, from zarvel.ini
    request.command = "zarvel-vars";
    for (const std::string& argument : arguments)
        request.command +=
            " " + (argument.find_first_of(" \t\"") == std::string::npos ? argument : quoted(argument));
    Report report(request.json, modeName(request.mode), out, err);

    const std::string zarvelIni = windowsFolder + platform::pathSeparator() + "zarvel.ini";
    if (platform::fileInfo(zarvelIni).kind == platform::FileKind::Missing) {
        report.error(
            "installation",
            said(tr,
                 ZARVEL_TR_NOOP("zarvel", "pas de zarvel.ini : cherché en %1 (la variable d'environnement "
                                          "ZARVEL_WINDIR désigne le dossier qui le contient)"),
                 {zarvelIni}),
            zarvelIni);
        return report.finish(kBroken);
    }
    Environment env = ReadZarvelIni(windowsFolder);
    if (const std::string office = ReadIniText(zarvelIni, "Bureau", "Separateur"); office == "," || office == ".")
        officeSeparator = office.front();
    if (!env.iniProblem.empty()) {
        report.error("installation",
                     said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : %2"),
                          {env.iniFile, oneLine(describe(env.iniProblem, tr))}),
                     env.iniFile);
        return report.finish(kBroken);
    }
    if (request.userGiven || request.allUsers) {
        env.userIsDefault = request.user == "Default";
        env.currentUser = env.userIsDefault ? std::string() : request.user;
    }
    // Nothing is read from or written to a user folder that zarvel.ini does not name.
    if (const Problem folderProblem = userFolderProblem(env); !folderProblem.empty()) {
        report.error("installation", oneLine(describe(folderProblem, tr)), env.iniFile);
        return report.finish(kBroken);
    }
    // The legends name the boxes: read once for the run, in its language. A fault of the
    // legend file is the installation's, said once before any user, whatever the command
    // (the windows show their design captions meanwhile).
    RunLegends legends;
    int status = kDone;
    if (request.mode != Request::Mode::History && request.mode != Request::Mode::Restore) {
        std::vector<const EditorEntry*> every; // a file short for any editor is short
        for (const EditorEntry& editor : builtEditors())
            every.push_back(&editor);
        legends.load(env, language, tr, every);
        if (!legends.fault.empty()) {
            report.installationFault(legends.fault, legends.table.path(), request.mode == Request::Mode::Export);
            status = kBroken;
        }
    }
    // The office standard beside the users' folders, read once for the run: its defaults and
    // locks are every user's. A standard that cannot be used is the installation's fault,
    // said once; the users are then served as without one.
    std::shared_ptr<const OfficeStandard> office;
    char officeNumbers = '.'; // the separator of office's decimal numbers
    // The standard as a user's workstation reads it: its decimal numbers in his separator.
    std::shared_ptr<const OfficeStandard> officeInOther;
    const auto officeFor = [&](char userSeparator) -> std::shared_ptr<const OfficeStandard> {
        if (!office || userSeparator == officeNumbers)
            return office;
        if (!officeInOther)
            officeInOther = std::make_shared<OfficeStandard>(office->inSeparator(userSeparator));
        return officeInOther;
    };
    if (request.mode != Request::Mode::History && request.mode != Request::Mode::Restore) {
        std::vector<const EditorEntry*> every;
        for (const EditorEntry& editor : builtEditors())
            every.push_back(&editor);
        // Its decimal numbers are read in --decimal-separator, else the office's separator of
        // zarvel.ini, else this machine's; each user gets them in his own (officeFor).
        const char standardSeparator =
            request.decimalSeparator ? separator : officeSeparator.value_or(separator);
        auto read = std::make_shared<OfficeStandard>(readOfficeStandard(env, every, standardSeparator));
        if (!read->fault.empty()) {
            report.installationFault(describe(read->fault, read->path, tr), read->path,
                                     request.mode == Request::Mode::Export);
            status = kBroken;
        } else if (read->present) {
            office = std::move(read);
            officeNumbers = standardSeparator;
        }
    }
    Standard standard;
    if (request.mode == Request::Mode::Apply || request.mode == Request::Mode::Against) {
        if (const std::string standardProblem = readStandard(request, standard, tr);
            !standardProblem.empty()) {
            report.error("standard", standardProblem, request.standard);
            return report.finish(std::max(status, kFailed));
        }
        request.editors.clear();
        for (const auto& [editor, keys] : standard.modules)
            request.editors.push_back(editor);
        // A value that its box refuses whatever the user (under either decimal separator)
        // is the standard's fault, not a user's: named once, by its key and box, and nobody
        // is touched. A number in the other separator than a user's is his refusal, named.
        if (request.mode == Request::Mode::Apply) {
            UserRun fresh(env, '.', legends, tr);
            fresh.setVarIni(IniFile{});
            bool refused = false;
            for (const auto& [editor, keys] : standard.modules) {
                fresh.separator = ',';
                const Applied underComma = applyValues(fresh, fresh.varIni(), *editor, standard, keys);
                fresh.separator = '.';
                Applied underPoint = applyValues(fresh, fresh.varIni(), *editor, standard, keys);
                std::erase_if(underPoint.refused, [&underComma](const auto& r) {
                    return std::none_of(underComma.refused.begin(), underComma.refused.end(),
                                        [&r](const auto& c) { return c.first.key == r.first.key; });
                });
                refused = refuseValues(report, fresh, *editor, standard, underPoint) || refused;
            }
            if (refused)
                return report.finish(std::max(status, kFailed));
        }
    }

    const bool severalUsers = request.allUsers || request.users.size() > 1;
    report.namesUsers = severalUsers;
    std::vector<UserSnapshot> history; // --history: every user's, newest first at the end
    const auto runUser = [&](Report& report, int& status, std::vector<UserSnapshot>& history,
                             const std::string& name) {
        report.openUser(name);
        report.user()["folder"] = UserFolder(env);
        // A folder without var.ini is a new user: his files are those of a first OK.
        if (platform::fileKind(VarIniPath(env)) == platform::FileKind::Missing &&
            request.mode != Request::Mode::History) {
            report.user()["new"] = true;
            report.userStatus("new");
        }
        // An administrator reads and writes a user's files with the user's own rights.
        Problem rightsProblem;
        const platform::OwnerRights rights(UserFolder(env), rightsProblem);
        if (!rightsProblem.empty()) {
            report.error("user-folder",
                         said(tr, ZARVEL_TR_NOOP("zarvel", "Rien n'a été fait : %1"),
                              {describe(rightsProblem, tr)}),
                         UserFolder(env));
            status = kFailed;
        } else {
            // Numbers in the separator of the user's own editors: the option's, else the one his
            // workstation noted at its last OK, else the office's ([Bureau] Separateur of
            // zarvel.ini), else this machine's, said.
            char userSeparator = separator;
            const char* from = "option";
            if (!request.decimalSeparator) {
                if (const std::optional<char> noted = workstationSeparator(env)) {
                    userSeparator = *noted;
                    from = "workstation";
                } else if (officeSeparator) {
                    userSeparator = *officeSeparator;
                    from = "office";
                } else {
                    from = "this-machine";
                    if (report.namesUsers && request.mode != Request::Mode::History &&
                        request.mode != Request::Mode::Restore)
                        report.say() << said(tr,
                                             ZARVEL_TR_NOOP("zarvel",
                                                            "%1 : son séparateur décimal n'est pas connu (aucun OK "
                                                            "de ses éditeurs ne l'a noté) : celui de ce poste, "
                                                            "\"%2\", est pris (--decimal-separator, ou "
                                                            "[Bureau] Separateur de zarvel.ini, pour tout le "
                                                            "bureau)"),
                                             {UserFolder(env), std::string(1, separator)})
                                     << "\n";
                }
            }
            report.user()["separator"] = std::string(1, userSeparator);
            report.user()["separatorFrom"] = from;
            UserRun run(env, userSeparator, legends, tr);
            run.office = officeFor(userSeparator);
            run.record.command = request.command;
            for (const EditorEntry& editor : builtEditors())
                run.record.alsoKeep.emplace_back(editor.tables().module->lispFile);
            if (request.mode == Request::Mode::History) {
                for (UserSnapshot& s : historyOf(request, report, env, name, tr))
                    history.push_back(std::move(s));
            } else
                status = std::max(status, runForUser(request, standard, report, run, out));
        }
        report.closeUser();
    };
    // In a run of several users their work runs in a process of its own (POSIX), one for
    // all of them, watched with --user-timeout: a user folder whose reads never return (a
    // dead share, a user's own mount) is named as not answering, that process ended, and
    // the run goes on with the next user in a new one. A save it stopped half-way is
    // finished or undone by that user's next save.
    // --user Default names the variables folder itself; among all users, a folder of that
    // name is a user like the others.
    const auto setUser = [&env, &request](const std::string& name) {
        env.userIsDefault = !request.allUsers && name == "Default";
        env.currentUser = env.userIsDefault ? std::string() : name;
    };
    const auto userPart = [&](const std::string& name) {
        setUser(name);
        std::ostringstream lines, errorLines;
        int childStatus = kDone;
        std::vector<UserSnapshot> childHistory;
        Report childReport(request.json, modeName(request.mode), lines, errorLines);
        childReport.namesUsers = true;
        runUser(childReport, childStatus, childHistory, name);
        Json part = childReport.part();
        part["status"] = childStatus;
        part["snapshots"] = Json::array();
        for (const UserSnapshot& u : childHistory)
            part["snapshots"].push_back(snapshotJson(u.user, u.snapshot));
        part["lines"] = lines.str();
        part["errorLines"] = errorLines.str();
        return Report::packed(std::move(part));
    };
    const auto absorbUser = [&](const std::string& name, const std::optional<std::string>& got, bool answered) {
        setUser(name);
        // The history is one list of every user's, each line naming its user.
        if (std::ostream* lines = request.mode == Request::Mode::History ? nullptr : report.lines())
            *lines << said(tr, ZARVEL_TR_NOOP("zarvel", "Utilisateur %1 (%2)"), {name, UserFolder(env)}) << "\n";
        if (!answered) {
            report.openUser(name);
            report.error(
                "user-timeout",
                said(tr,
                     ZARVEL_TR_NOOP("zarvel", "%1 ne répond pas après %2 s (un partage qui ne répond "
                                              "plus ?) : laissé de côté, la suite continue"),
                     {UserFolder(env), std::to_string(request.userTimeout.count())}),
                UserFolder(env));
            report.closeUser();
            status = kFailed;
            return;
        }
        Json part = got ? Report::unpacked(*got) : Json();
        if (part.is_discarded() || !part.is_object()) {
            report.openUser(name);
            report.error("user-folder",
                         said(tr,
                              ZARVEL_TR_NOOP("zarvel", "%1 : le travail de cet utilisateur s'est arrêté sans "
                                                       "rendre compte (état %2)"),
                              {UserFolder(env), "-"}),
                         UserFolder(env));
            report.closeUser();
            status = kFailed;
            return;
        }
        status = std::max(status, part.value("status", int{kFailed}));
        if (const auto snapshots = part.find("snapshots"); snapshots != part.end() && snapshots->is_array())
            for (const Json& s : *snapshots)
                history.push_back({s.value("user", name), snapshotFromJson(s)});
        report.absorb(std::move(part));
    };
    // A check only reads: its users are shared among several processes at once, one a
    // processor (ZARVEL_JOBS says how many). Every other run does its users one after the
    // other: users may share one var.ini, and their saves are made in their order.
    const bool readsOnly = request.mode == Request::Mode::Check || request.mode == Request::Mode::Against;
    const auto runUsers = [&](const std::vector<std::string>& names) {
        platform::runEachAnswering(
            names.size(), [&](std::size_t i) { return userPart(names[i]); }, request.userTimeout,
            [&](std::size_t i, std::optional<std::string> got, bool answered) {
                absorbUser(names[i], got, answered);
            },
            readsOnly ? userProcesses(names.size()) : 1);
    };
    if (request.allUsers) {
        // Every sub-folder is run, or named with the reason it is not.
        const UserFolders folders = userFolders(env);
        if (!folders.problem.empty())
            report.error("user-folder",
                         said(tr, ZARVEL_TR_NOOP("zarvel", "impossible de lister %1 : %2"),
                              {env.variablesFolder, folders.problem}),
                         env.variablesFolder);
        for (const std::string& name : folders.skipped) {
            report.error(
                "user-folder",
                said(tr,
                     ZARVEL_TR_NOOP("zarvel", "%1 laissé de côté : ce n'est pas un simple nom de dossier "
                                              "(\"/\", \"\\\", \":\" ou des points seuls) : ses "
                                              "fichiers ne sont pas touchés"),
                     {name}),
                env.variablesFolder + platform::pathSeparator() + name);
            status = kFailed;
        }
        // Every folder is a user, those without var.ini new ones; but those left out by name.
        std::vector<std::string> users = folders.users;
        users.insert(users.end(), folders.withoutVarIni.begin(), folders.withoutVarIni.end());
        std::sort(users.begin(), users.end());
        for (const std::string& name : request.excludes) {
            if (std::find(users.begin(), users.end(), name) == users.end())
                report.say() << said(tr,
                                     ZARVEL_TR_NOOP("zarvel", "--exclude %1 : aucun dossier d'utilisateur de ce nom "
                                                              "dans %2"),
                                     {name, env.variablesFolder})
                             << "\n";
            std::erase(users, name);
        }
        if (users.empty()) {
            if (folders.problem.empty())
                report.error("user-folder",
                             said(tr, ZARVEL_TR_NOOP("zarvel", "aucun dossier d'utilisateur dans %1"),
                                  {env.variablesFolder}),
                             env.variablesFolder);
            status = kFailed;
        }
        runUsers(users);
    } else if (request.users.size() > 1) {
        // The users named, in their order, each as in an --all-users run; those whose folder
        // is not there named in their place.
        std::vector<std::string> batch;
        for (const std::string& user : request.users) {
            setUser(user);
            if (platform::fileInfo(UserFolder(env)).kind == platform::FileKind::Folder) {
                batch.push_back(user);
                continue;
            }
            runUsers(batch);
            batch.clear();
            setUser(user);
            report.openUser(user);
            report.error("user-folder",
                         said(tr, ZARVEL_TR_NOOP("zarvel", "pas de dossier d'utilisateur %1"), {UserFolder(env)}),
                         UserFolder(env));
            report.closeUser();
            status = kFailed;
        }
        runUsers(batch);
    } else if (platform::pathTooLong(UserFolder(env))) {
        report.error(
            "user-folder",
            said(tr, ZARVEL_TR_NOOP("zarvel", "%1 : %2"),
                 {UserFolder(env),
                  describe(Problem(Cause::PathTooLong, {std::to_string(UserFolder(env).size())}), tr)}),
            UserFolder(env));
        status = kFailed;
    } else if (platform::fileInfo(UserFolder(env)).kind != platform::FileKind::Folder) {
        report.error(
            "user-folder",
            said(tr, ZARVEL_TR_NOOP("zarvel", "pas de dossier d'utilisateur %1"), {UserFolder(env)}),
            UserFolder(env));
        status = kFailed;
    } else {
        runUser(report, status, history, env.currentUser);
    }
    if (request.mode == Request::Mode::History) {
        // One list, by time: the office's trail of changes.
        std::stable_sort(history.begin(), history.end(), [](const UserSnapshot& a, const UserSnapshot& b) {
            return std::tie(a.snapshot.time, a.snapshot.id) > std::tie(b.snapshot.time, b.snapshot.id);
        });
        reportHistory(report, tr, history, request.allUsers);
        if (history.empty())
            report.say() << said(tr, ZARVEL_TR_NOOP("zarvel", "Aucun instantané")) << "\n";
    }
    if (request.mode == Request::Mode::Write || request.mode == Request::Mode::Apply ||
        request.mode == Request::Mode::Check || request.mode == Request::Mode::Against)
        report.sayCounts(tr, request.mode == Request::Mode::Write || request.mode == Request::Mode::Apply);
    return report.finish(status);
}

} // namespace zarvel::app
