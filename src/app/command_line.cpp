#include "app/command_line.h"

#include "app/editors.h"
#include "core/check.h"
#include "core/ini.h"
#include "core/phrases.h"
#include "core/platform/platform.h"
#include "core/save.h"
#include "core/store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#ifndef ZARVEL_VERSION
#define ZARVEL_VERSION "0"
#endif

namespace zarvel::app {
namespace {

constexpr int kDone = 0;
constexpr int kFound = 1;
constexpr int kFailed = 2;

struct Request {
    enum class Mode { None, Write, Check, Help, Version } mode = Mode::None;
    bool json = false;
    bool userGiven = false;
    bool allUsers = false;
    std::string user;
    std::optional<char> decimalSeparator; // the users' own, where it is not the process's
    std::vector<const EditorEntry*> editors;
};

std::string moduleNames() {
    std::string names;
    for (const EditorEntry& entry : builtEditors())
        names += std::string(entry.keyword) + ", ";
    return names + "all";
}

void printHelp(std::ostream& out) {
    out << "Usage:\n"
           "  zarvel-vars [KEYWORD]                         open an editor (VArm, VGene, VMetal, VRipa,\n"
           "                                                VPrefa, VTreil, VMaps) or the about dialog\n"
           "                                                (VAbout); anything else opens the chooser\n"
           "  zarvel-vars --write [OPTIONS] MODULE...       write each module's LISP file and var.ini\n"
           "                                                as OK in its editor, opened on the current\n"
           "                                                var.ini and left untouched, would\n"
           "  zarvel-vars --check [--json] [OPTIONS] MODULE...\n"
           "                                                list the stored values each editor would\n"
           "                                                not keep as they are; nothing is written\n"
           "  zarvel-vars -h | --help | -V | --version\n"
           "\n"
           "MODULE: "
        << moduleNames()
        << ".\n"
           "OPTIONS:\n"
           "  --user NAME     the folder of user NAME in place of the current user of zarvel.ini\n"
           "  --all-users     every user folder of the variables folder that holds a var.ini, in\n"
           "                  name order, each reported under its name\n"
           "  --decimal-separator , | .\n"
           "                  read and write numbers with the decimal separator of the users whose\n"
           "                  files they are (default: this process's regional settings)\n"
           "zarvel.ini is looked for in the folder named by ZARVEL_WINDIR, else in the Windows folder\n"
           "(elsewhere than on Windows: $XDG_CONFIG_HOME/zarvel, ~/.config/zarvel).\n"
           "--write saves nothing for a module while a value that its LISP file takes unquoted is not\n"
           "a number; where var.ini cannot be updated (read-only), the LISP file is still written.\n"
           "Exit status: 0 done (--check: nothing found), 1 --check found something, 2 usage or file "
           "error, or --write left something unwritten.\n";
}

// A usage error: one line on the error stream.
int usage(std::ostream& err, const std::string& what) {
    err << "zarvel-vars: " << what << " (see zarvel-vars --help)\n";
    return kFailed;
}

bool addEditor(Request& request, const EditorEntry* editor) {
    for (const EditorEntry* known : request.editors)
        if (known == editor)
            return true;
    request.editors.push_back(editor);
    return true;
}

// Parses the arguments; returns kDone or the status of the usage error it reported.
int parse(const std::vector<std::string>& arguments, Request& request, std::ostream& err) {
    auto setMode = [&](Request::Mode mode, const std::string& option) {
        if (request.mode != Request::Mode::None && request.mode != mode) {
            usage(err, "'" + option + "' cannot go with another of --write, --check, --help, --version");
            return false;
        }
        request.mode = mode;
        return true;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--write" || a == "--check" || a == "--help" || a == "-h" || a == "--version" || a == "-V") {
            const Request::Mode mode = a == "--write"               ? Request::Mode::Write
                                       : a == "--check"             ? Request::Mode::Check
                                       : a == "--help" || a == "-h" ? Request::Mode::Help
                                                                    : Request::Mode::Version;
            if (!setMode(mode, a))
                return kFailed;
        } else if (a == "--json") {
            request.json = true;
        } else if (a == "--user") {
            if (i + 1 >= arguments.size())
                return usage(err, "--user needs a user name");
            request.userGiven = true;
            request.user = arguments[++i];
        } else if (a == "--all-users") {
            request.allUsers = true;
        } else if (a == "--decimal-separator" || a.rfind("--decimal-separator=", 0) == 0) {
            std::string value;
            if (a.size() > std::string_view("--decimal-separator").size())
                value = a.substr(a.find('=') + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (value != "," && value != ".")
                return usage(err, "--decimal-separator takes \",\" or \".\"");
            request.decimalSeparator = value.front();
        } else if (a.rfind("--", 0) == 0) {
            return usage(err, "unknown option '" + a + "'");
        } else if (a == "all") {
            for (const EditorEntry& entry : builtEditors())
                addEditor(request, &entry);
        } else if (const EditorEntry* editor = builtEditor(a)) {
            addEditor(request, editor);
        } else {
            return usage(err, "unknown module '" + a + "'; this version has " + moduleNames());
        }
    }
    if (request.mode == Request::Mode::None)
        return usage(err, "say --write or --check");
    if (request.mode == Request::Mode::Help || request.mode == Request::Mode::Version)
        return kDone;
    if (request.editors.empty())
        return usage(err, "name at least one module: " + moduleNames());
    if (request.json && request.mode != Request::Mode::Check)
        return usage(err, "--json goes with --check");
    if (request.userGiven && request.allUsers)
        return usage(err, "--user and --all-users cannot go together");
    if (request.userGiven) {
        // The name is a folder inside the variables folder, never a way out of it.
        if (request.user.empty() || !isPlainName(request.user))
            return usage(err, "--user takes a plain folder name, without separators or \"..\"");
    }
    return kDone;
}

std::string oneLine(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        if (text[i] == '\n')
            out += " - ";
        else
            out += text[i];
    }
    return out;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The messages of the saves speak the language of the user whose files these are, as his
// editors would; English when his var.ini does not name one that the program speaks.
void speakUserLanguage(const IniFile& varIni) {
    Language language = Language::English;
    if (const EditorEntry* general = builtEditor("VGene"); general && varIni.problem.empty())
        language = languageOfCode(varIni.doc.read(general->tables().module->sectionRead, "x_lang"))
                       .value_or(Language::English);
    setMessageLanguage(language);
}

int writeModules(const Request& request, const Environment& env, char decimalSeparator, std::ostream& out,
                 std::ostream& err) {
    int status = kDone;
    // Read once for every module (each save reads it again, under the user folder's lock).
    setMessageLanguage(Language::English);
    const IniFile varIni = readIniFile(VarIniPath(env));
    speakUserLanguage(varIni);
    for (const EditorEntry* editor : request.editors) {
        const EditorTables& tables = editor->tables();
        VariableStore store;
        store.env = env;
        // As OK saves nothing from an editor that could not read var.ini: it would write
        // the defaults over the user's values.
        if (!loadModuleVariables(store, *tables.module, varIni).empty()) {
            err << "zarvel-vars: " << editor->keyword << ": nothing written: cannot read " << VarIniPath(env)
                << ": " << varIni.problem << "\n";
            status = kFailed;
            continue;
        }
        const FormState state = loadState(tables, store, decimalSeparator);
        const SavePlan plan = composeSave(*tables.module, tables.save, state, decimalSeparator);
        // As OK refuses to save while a box holds such a value.
        if (!plan.refused.empty()) {
            err << "zarvel-vars: " << editor->keyword << ": nothing written: not a number where "
                << plan.lispFile << " needs one (the text would be LISP code):";
            for (const RefusedValue& r : plan.refused)
                err << (&r == &plan.refused.front() ? " " : ", ") << r.key << " = \"" << r.value << "\" (box "
                    << r.control << ")";
            err << "; correct it in " << VarIniPath(env) << " or in the editor\n";
            status = kFailed;
            continue;
        }
        if (const auto error = commitSave(env, plan)) {
            err << "zarvel-vars: " << editor->keyword
                << (error->kind == SaveError::Kind::VarIniNotUpdated ? ": var.ini not updated: "
                    : error->kind == SaveError::Kind::NotSynced      ? ": written, not synced: "
                                                                     : ": nothing written: ")
                << oneLine(saveErrorMessage(*error)) << "\n";
            status = kFailed;
            continue;
        }
        out << editor->keyword << ": wrote " << UserFilePath(env, plan.lispFile) << " and section "
            << tables.module->sectionWritten << " of " << VarIniPath(env) << "\n";
    }
    return status;
}

// Legend questions have nobody to answer them here: a missing legend file leaves the
// design captions, and is reported as a fault of the installation.
class NoQuestions : public UserQuestions {
  public:
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void endProgram() override {}
    bool legendFault(LegendFault fault, const std::string& path, int, int) override {
        if (!this->fault)
            this->fault = fault, this->path = path;
        return false;
    }
    std::optional<LegendFault> fault;
    std::string path;
};

// What is wrong with the installation's legend file, in one line, or "": missing,
// unreadable, or without the lines the editors' captions need.
std::string legendFileFault(const NoQuestions& load, const LegendTable& legends,
                            std::span<const EditorEntry* const> editors) {
    if (load.fault)
        return "Installation: " + load.path +
               (load.fault == UserQuestions::LegendFault::Missing ? " not found" : " cannot be read") +
               ": the captions below are the French design captions, and the windows' captions stay empty";
    int needed = 0;
    for (const EditorEntry* editor : editors) {
        for (const ControlPlace& place : editor->places().places)
            needed = std::max(needed, place.legend);
        for (const int legend : editor->places().tabTitleLegends)
            needed = std::max(needed, legend);
    }
    if (legends.size() >= needed)
        return {};
    return "Installation: " + legends.path() + " has only " + std::to_string(legends.size()) +
           " lines where the editors need " + std::to_string(needed) +
           ": the captions past its end are shown as the French design captions, and stay empty in the "
           "windows";
}

// The legends in the language of the user whose files these are; fault says what is wrong
// with their file.
LegendTable userLegends(const Environment& env, const IniFile& varIni, char decimalSeparator,
                        std::span<const EditorEntry* const> editors, std::string& fault) {
    LegendTable legends;
    const EditorEntry* general = builtEditor("VGene");
    if (!general)
        return legends;
    VariableStore store;
    store.env = env;
    const ModuleInfo& module = *general->tables().module;
    loadModuleVariables(store, module, varIni);
    NoQuestions questions;
    legends.LoadLegends(LegendFolder(env), store.slot(module.sectionRead, "x_lang").render(decimalSeparator),
                        questions);
    fault = legendFileFault(questions, legends, editors);
    return legends;
}

// The JSON array of --check: one array for every user.
struct JsonList {
    bool first = true;
};

int checkModules(const Request& request, const Environment& env, char decimalSeparator, std::ostream& out,
                 std::ostream& err, JsonList& json) {
    const std::string iniPath = VarIniPath(env);
    // Read once for every module, by the reader the editors and the saves use.
    setMessageLanguage(Language::English);
    const IniFile varIniFile = readIniFile(iniPath);
    speakUserLanguage(varIniFile);
    if (!varIniFile.problem.empty()) {
        err << "zarvel-vars: cannot read " << iniPath << ": " << varIniFile.problem << "\n";
        return kFailed;
    }
    if (varIniFile.missing) {
        // Only what a script reads goes to standard output with --json.
        (request.json ? err : out) << "No var.ini in " << UserFolder(env)
                                   << ": the editors show their defaults; nothing to report\n";
        return kDone;
    }
    const IniDocument& varIni = varIniFile.doc;
    std::string legendFault;
    const LegendTable legends = userLegends(env, varIniFile, decimalSeparator, request.editors, legendFault);
    bool found = false;
    if (!legendFault.empty()) {
        // Not a finding of a key: only what a script reads goes to standard output with --json.
        (request.json ? err : out) << legendFault << "\n";
        found = true;
    }
    for (const EditorEntry* editor : request.editors) {
        const EditorTables& tables = editor->tables();
        VariableStore store;
        store.env = env;
        loadModuleVariables(store, *tables.module, varIniFile);
        for (const Finding& f :
             checkEditor(tables, editor->places(), legends, store, varIni, decimalSeparator)) {
            found = true;
            if (!request.json) {
                out << editor->keyword << " [" << tables.module->sectionRead << "] " << describeFinding(f)
                    << "\n";
                continue;
            }
            out << (json.first ? "\n  " : ",\n  ") << "{\"user\": " << jsonString(env.currentUser)
                << ", \"module\": " << jsonString(std::string(editor->keyword))
                << ", \"section\": " << jsonString(std::string(tables.module->sectionRead))
                << ", \"key\": " << jsonString(f.key) << ", \"control\": " << jsonString(f.control)
                << ", \"tab\": " << jsonString(f.tab) << ", \"caption\": " << jsonString(f.caption)
                << ", \"shown\": " << (f.shown ? "true" : "false")
                << ", \"finding\": " << jsonString(findingKindName(f.kind))
                << ", \"stored\": " << jsonString(f.stored)
                << ", \"result\": " << (f.result ? jsonString(*f.result) : std::string("null"))
                << ", \"offered\": " << (f.offered ? jsonString(*f.offered) : std::string("null"))
                << ", \"message\": " << jsonString(describeFinding(f)) << "}";
            json.first = false;
        }
    }
    if (!request.json && !found)
        out << "Nothing to report in " << iniPath << "\n";
    return found ? kFound : kDone;
}

// The user folders of the variables folder that hold a var.ini, in name order.
std::vector<std::string> userFolders(const Environment& env, std::string& problem) {
    std::vector<std::string> users;
    std::error_code ec;
    std::filesystem::directory_iterator it(platform::toPath(env.variablesFolder), ec);
    if (ec) {
        problem = ec.message();
        return users;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (!it->is_directory(kind))
            continue;
        const std::u8string name8 = it->path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        Environment user = env;
        user.currentUser = name;
        if (isPlainName(name) && platform::fileInfo(VarIniPath(user)).kind != platform::FileKind::Missing)
            users.push_back(name);
    }
    if (ec)
        problem = ec.message();
    std::sort(users.begin(), users.end());
    return users;
}

int runForUser(const Request& request, const Environment& env, char decimalSeparator, std::ostream& out,
               std::ostream& err, JsonList& json) {
    return request.mode == Request::Mode::Write
               ? writeModules(request, env, decimalSeparator, out, err)
               : checkModules(request, env, decimalSeparator, out, err, json);
}

} // namespace

bool isCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const std::string& first = arguments.front();
    return first.rfind("--", 0) == 0 || first == "-h" || first == "-V";
}

int runCommandLine(const std::vector<std::string>& arguments, const std::string& windowsFolder,
                   char decimalSeparator, std::ostream& out, std::ostream& err) {
    // English until a user's var.ini names his language; as it was afterwards.
    struct LanguageKept {
        Language before = messageLanguage();
        ~LanguageKept() { setMessageLanguage(before); }
    } kept;
    setMessageLanguage(Language::English);
    Request request;
    if (const int status = parse(arguments, request, err); status != kDone)
        return status;
    if (request.mode == Request::Mode::Help) {
        printHelp(out);
        return kDone;
    }
    if (request.mode == Request::Mode::Version) {
        out << "zarvel-vars " ZARVEL_VERSION "\n";
        return kDone;
    }
    const char separator = request.decimalSeparator.value_or(decimalSeparator);

    const std::string zarvelIni = windowsFolder + platform::pathSeparator() + "zarvel.ini";
    if (platform::fileInfo(zarvelIni).kind == platform::FileKind::Missing) {
        err << "zarvel-vars: no zarvel.ini: looked for " << zarvelIni
            << " (the environment variable ZARVEL_WINDIR names the folder that holds it)\n";
        return kFailed;
    }
    Environment env = ReadZarvelIni(windowsFolder);
    if (!env.iniProblem.empty()) {
        err << "zarvel-vars: cannot read " << env.iniFile << ": " << env.iniProblem << "\n";
        return kFailed;
    }
    if (request.userGiven || request.allUsers) {
        env.userIsDefault = request.user == "Default";
        env.currentUser = env.userIsDefault ? std::string() : request.user;
    }
    // Nothing is read from or written to a user folder that zarvel.ini does not name.
    if (const std::string problem = userFolderProblem(env); !problem.empty()) {
        err << "zarvel-vars: " << oneLine(problem) << "\n";
        return kFailed;
    }

    JsonList json;
    if (request.json)
        out << "[";
    int status = kDone;
    if (request.allUsers) {
        std::string problem;
        const std::vector<std::string> users = userFolders(env, problem);
        if (!problem.empty())
            err << "zarvel-vars: cannot list " << env.variablesFolder << ": " << problem << "\n";
        if (users.empty()) {
            if (problem.empty())
                err << "zarvel-vars: no user folder with a var.ini in " << env.variablesFolder << "\n";
            status = kFailed;
        }
        for (const std::string& user : users) {
            env.currentUser = user;
            if (!request.json)
                out << "User " << user << " (" << UserFolder(env) << ")\n";
            status = std::max(status, runForUser(request, env, separator, out, err, json));
        }
    } else if (platform::fileInfo(UserFolder(env)).kind != platform::FileKind::Folder) {
        err << "zarvel-vars: no user folder " << UserFolder(env) << "\n";
        status = kFailed;
    } else {
        status = runForUser(request, env, separator, out, err, json);
    }
    if (request.json)
        out << (json.first ? "]\n" : "\n]\n");
    return status;
}

} // namespace zarvel::app
