#include "app/command_line.h"

#include "app/editors.h"
#include "core/check.h"
#include "core/encoding.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/platform/console.h"
#include "core/platform/platform.h"
#include "core/save.h"
#include "core/store.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <streambuf>

#ifndef ZARVEL_VERSION
// The fallback when the build defines no version. The macro must be a string literal, because
// --version pastes it between two other literals.
#define ZARVEL_VERSION "0"
#endif

namespace zarvel::app {
namespace {

using Json = nlohmann::ordered_json;

// The exit statuses, one meaning each (a run over several users ends with the worst).
constexpr int kDone = 0;    // done, or nothing found
constexpr int kFound = 1;   // --check found something, or a value differs from the standard
constexpr int kFailed = 2;  // a user or a file could not be done
constexpr int kBroken = 3;  // the installation is broken (zarvel.ini, the legend file)
constexpr int kUsage = 64;  // the command itself is wrong (as sysexits' EX_USAGE)

// ---- the options -----------------------------------------------------------------------

struct Options {
    bool write = false;
    bool check = false;
    bool exportValues = false;
    bool help = false;
    bool version = false;
    bool json = false;
    bool allUsers = false;
    int userTimeout = 120; // --user-timeout SECONDS
    bool history = false;
    std::string restore; // --restore ID
    std::string apply;   // --apply FILE
    std::string against; // --check --against FILE
    std::vector<std::string> users;    // --user, once or more
    std::vector<std::string> excludes; // --exclude
    bool dryRun = false;
    std::string output; // --export -o FILE
    std::string separator;
    std::string language; // --lang
    std::string keys; // KEY,KEY,...
    // As typed, so it may hold "all", repeats or unknown names; makeRequest resolves or refuses
    // them.
    std::vector<std::string> modules;
};

// A comma follows each keyword, so "all" can close the list without a special case for the last
// one: with VArm and VGene built, the result is "VArm, VGene, all".
std::string moduleNames() {
    std::string names;
    for (const EditorEntry& entry : builtEditors())
        names += std::string(entry.keyword) + ", ";
    return names + "all";
}

// A description broken into lines of at most width characters, for the usage's column.
std::string wrapped(std::string_view text, std::size_t width = 50) {
    std::string out;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        // Nothing breaks inside a word: one that is longer than width stands whole on a line of
        // its own.
        const std::string_view word = text.substr(0, space);
        // The + 1 counts the space before the word. With width 50 and 45 characters on the line, a
        // word of 4 letters makes 50 and stays, one of 5 makes 51 and opens a new line. The first
        // test keeps an empty line from being broken again.
        if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > width) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += word;
        // npos marks the last word and needs its own case: npos + 1 wraps to 0, so substr would
        // give the same text again and the loop would not end.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return out;
}

// The options, their help and their checks in one place: the usage that -h prints is made
// from these definitions.
std::unique_ptr<CLI::App> makeParser(Options& o) {
    auto app = std::make_unique<CLI::App>(
        "Opens an editor of Zarvel's variables, or prepares users' files without a window.\n"
        "  zarvel-vars [KEYWORD]   opens the editor of KEYWORD (VArm, VGene, VMetal, VRipa, VPrefa,\n"
        "                          VTreil, VMaps) or the about dialog (VAbout); anything else opens\n"
        "                          the chooser\n"
        "  zarvel-vars --write | --check | --export | --apply FILE | --history | --restore ID\n"
        "              [OPTIONS] [MODULE...]\n"
        "                          the command line: no window, no display needed",
        "zarvel-vars");
    app->set_help_flag(); // -h is an option like the others, so that it is listed with them
    app->get_formatter()->column_width(28);
    app->get_formatter()->label("REQUIRED", "");
    app->add_flag("-h,--help", o.help, "print this usage");
    app->add_flag("-V,--version", o.version, "print the version");
    app->add_flag("--write", o.write,
                  wrapped("write each module's LISP file and var.ini as OK in its editor, opened on the "
                          "current var.ini and left untouched, would"));
    app->add_flag("--check", o.check,
                  wrapped("list the stored values that each editor would not keep as they are; nothing "
                          "is written"));
    app->add_option("--against", o.against,
                    wrapped("with --check: list, per user, the keys whose values differ from those of "
                            "FILE (made by --export); nothing is written"))
        ->type_name("FILE");
    app->add_flag("--export", o.exportValues,
                  wrapped("print the user's values of each module as a small INI file (an office "
                          "standard)"));
    app->add_option("--apply", o.apply,
                    wrapped("apply the values of FILE (made by --export) to the user or every user: "
                            "each value as if typed into its box, then both files written as OK would"))
        ->type_name("FILE");
    app->add_flag("--history", o.history,
                  wrapped("list the user's snapshots, newest first: each save keeps the files it "
                          "replaces; with --all-users, one list of every user's, by time (MODULE: "
                          "only those that changed its keys)"));
    app->add_option("--restore", o.restore,
                    wrapped("put back together the var.ini and LISP files of the user's snapshot ID "
                            "(from --history); the files it replaces are kept as a snapshot too"))
        ->type_name("ID");
    app->add_option("--keys", o.keys,
                    wrapped("with --apply or --against: only these keys of FILE; with --export: only "
                            "these keys"))
        ->type_name("KEY,...");
    app->add_option("-o,--output", o.output,
                    wrapped("with --export: write the standard into FILE (replaced whole, never half "
                            "written) in place of standard output"))
        ->type_name("FILE");
    app->add_option("--user", o.users,
                    wrapped("the folder of user NAME in place of the current user of zarvel.ini (given "
                            "more than once: each of them, in that order)"))
        ->type_name("NAME")
        ->expected(1) // one name each time, the modules after it stay modules
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app->add_flag("--all-users", o.allUsers,
                  wrapped("every user folder of the variables folder, in name order, each reported "
                          "under its name: a folder without var.ini is a new user (his files as a first "
                          "OK writes them); folders whose names start with a dot are no users"));
    app->add_option("--exclude", o.excludes, wrapped("with --all-users: leave user NAME out (more than once: "
                                                     "each of them)"))
        ->type_name("NAME")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app->add_flag("--dry-run", o.dryRun,
                  wrapped("with --write or --apply: write nothing, and say per user and module each value "
                          "that would change (old -> new) and the files that would be replaced"));
    app->add_option("--user-timeout", o.userTimeout,
                    wrapped("with --all-users: a user whose work takes longer (a share that does not "
                            "answer) is named as not answering and the run goes on (default 120)"))
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    app->add_option("--decimal-separator", o.separator,
                    wrapped("read and write numbers with the decimal separator of the users whose "
                            "files they are (default: this process's regional settings)"))
        ->type_name(", | .");
    app->add_option("--lang", o.language,
                    wrapped("the language of what the run says: FRA, ENG, DEU or ITA (default: this "
                            "session's, from the messages locale or the Windows display language; else "
                            "English); the users' own languages are those of their windows"))
        ->type_name("CODE");
    app->add_flag("--json", o.json,
                  wrapped("with --write, --check, --apply, --history or --restore: one JSON document on "
                          "standard output, also on errors"));
    app->add_option("MODULE", o.modules, wrapped("a keyword (" + moduleNames() + ")"))->type_name("");
    app->footer(
        "zarvel.ini is looked for in the folder named by ZARVEL_WINDIR, else in the Windows folder\n"
        "(elsewhere than on Windows: $XDG_CONFIG_HOME/zarvel, ~/.config/zarvel).\n"
        "--write and --apply save nothing for a module while a value that its LISP file takes unquoted\n"
        "is not a number; where var.ini cannot be updated (read-only), the LISP file is still written.\n"
        "Every save keeps the files it replaces in the user folder's .zarvel-history ([Historique] of\n"
        "zarvel.ini: Nombre=100 snapshots and Mo=20 MiB a user at most, the oldest going first).\n"
        "Exit status: 0 done (--check: nothing found), 1 --check found something or a value differs\n"
        "from the standard, 2 a user or a file could not be done (--write or --apply left something\n"
        "unwritten), 3 the installation is broken (zarvel.ini, the legend file), 64 the command is wrong.");
    return app;
}

// What the run is asked to do, once the options are checked.
struct Request {
    enum class Mode {
        Write,
        Check,
        Against,
        Export,
        Apply,
        History,
        Restore,
        Help,
        Version
    } mode = Mode::Check;
    bool json = false;
    bool userGiven = false;
    bool allUsers = false;
    std::chrono::seconds userTimeout{120};
    std::string user;                  // the first --user
    std::vector<std::string> users;    // every --user, in order, each once
    std::vector<std::string> excludes; // --exclude
    bool dryRun = false;
    std::string output; // --export -o FILE
    std::optional<char> decimalSeparator; // the users' own, where it is not the process's
    std::string language;                 // of the report: FRA, ENG, DEU or ITA
    std::vector<const EditorEntry*> editors;
    std::string standard;          // --apply or --against: the file of values
    std::vector<std::string> keys; // --keys
    std::string snapshot;          // --restore
    std::string command;           // the command as given, for the history
};

const char* modeName(Request::Mode mode) {
    switch (mode) {
    case Request::Mode::Write:
        return "write";
    case Request::Mode::Check:
        return "check";
    case Request::Mode::Against:
        return "check-against";
    case Request::Mode::Export:
        return "export";
    case Request::Mode::Apply:
        return "apply";
    case Request::Mode::History:
        return "history";
    case Request::Mode::Restore:
        return "restore";
    case Request::Mode::Help:
        return "help";
    case Request::Mode::Version:
        return "version";
    }
    return "";
}

// Whether a and b differ by case alone, or by one letter added, removed or changed.
bool nearlySame(std::string_view a, std::string_view b) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string x = lower(a), y = lower(b);
    if (x == y)
        return true;
    if (x.size() == y.size()) {
        std::size_t differ = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            differ += x[i] != y[i];
        return differ == 1;
    }
    const std::string& shorter = x.size() < y.size() ? x : y;
    const std::string& longer = x.size() < y.size() ? y : x;
    if (longer.size() != shorter.size() + 1)
        return false;
    std::size_t i = 0;
    while (i < shorter.size() && shorter[i] == longer[i])
        ++i;
    return shorter.compare(i, std::string::npos, longer, i + 1, std::string::npos) == 0;
}

// " (did you mean X?)" for the first of known that name nearly matches, or "".
std::string didYouMean(const Translator& tr, std::string_view name, const std::vector<std::string>& known) {
    for (const std::string& k : known)
        if (k != name && nearlySame(name, k))
            return said(tr, ZARVEL_TR_NOOP("zarvel", " (vouliez-vous dire %1 ?)"), {k});
    return {};
}

// The languages a report can be in: those of the program's windows.
constexpr std::array<const char*, 4> kReportLanguages = {"FRA", "ENG", "DEU", "ITA"};

bool isReportLanguage(std::string_view code) {
    return std::find(kReportLanguages.begin(), kReportLanguages.end(), code) != kReportLanguages.end();
}

// The language the run speaks: --lang, else that of the session running it, else English
// (a server's "C" locale says none). Taken from the words before they are parsed, so that a
// usage error is said in it too; a --lang that names no language is that usage error.
std::string reportLanguage(const std::vector<std::string>& arguments, bool translated) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string code;
        if (arguments[i] == "--lang" && i + 1 < arguments.size())
            code = arguments[i + 1];
        else if (arguments[i].rfind("--lang=", 0) == 0)
            code = arguments[i].substr(7);
        if (isReportLanguage(code))
            return code;
    }
    if (!translated)
        return "FRA";
    const std::string session = platform::messagesLanguage();
    return session == "fr" ? "FRA" : session == "de" ? "DEU" : session == "it" ? "ITA" : "ENG";
}

// An editor named twice keeps its first place: "VGene all" runs VGene first and then the others in
// the order of builtEditors(), each once.
void addEditor(Request& request, const EditorEntry* editor) {
    if (std::find(request.editors.begin(), request.editors.end(), editor) == request.editors.end())
        request.editors.push_back(editor);
}

// Checks what was parsed; "" when it makes a request, else what is wrong, in one line.
std::string makeRequest(const CLI::App& app, const Options& o, Request& request, const Translator& tr) {
    const std::pair<bool, const char*> modes[] = {
        {o.write, "--write"},         {o.check, "--check"},
        {o.exportValues, "--export"}, {app.count("--apply") > 0, "--apply"},
        {o.history, "--history"},     {app.count("--restore") > 0, "--restore"},
        {o.help, "--help"},           {o.version, "--version"}};
    int given = 0;
    for (const auto& [on, name] : modes)
        given += on ? 1 : 0;
    if (given > 1)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "une seule des options --write, --check, --export, --apply, "
                                                 "--history, --restore, --help, --version à la fois"));
    if (given == 0)
        return said(
            tr,
            ZARVEL_TR_NOOP("zarvel", "indiquez --write, --check, --export, --apply, --history ou --restore"));
    request.json = o.json;
    if (o.help || o.version) {
        request.mode = o.help ? Request::Mode::Help : Request::Mode::Version;
        return {};
    }
    const bool against = app.count("--against") > 0;
    if (against && !o.check)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--against va avec --check"));
    request.mode = o.write                      ? Request::Mode::Write
                   : o.exportValues             ? Request::Mode::Export
                   : o.check                    ? (against ? Request::Mode::Against : Request::Mode::Check)
                   : o.history                  ? Request::Mode::History
                   : app.count("--restore") > 0 ? Request::Mode::Restore
                                                : Request::Mode::Apply;
    request.snapshot = o.restore;
    request.standard = request.mode == Request::Mode::Apply ? o.apply : o.against;
    if (request.mode == Request::Mode::Apply || request.mode == Request::Mode::Against) {
        if (request.standard.empty())
            return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 demande le fichier de valeurs (fait par --export)"),
                        {request.mode == Request::Mode::Apply ? "--apply" : "--against"});
    }
    request.userGiven = !o.users.empty();
    request.allUsers = o.allUsers;
    request.userTimeout = std::chrono::seconds(o.userTimeout);
    for (const std::string& name : o.users)
        if (std::find(request.users.begin(), request.users.end(), name) == request.users.end())
            request.users.push_back(name);
    request.user = request.users.empty() ? std::string() : request.users.front();
    request.excludes = o.excludes;
    request.dryRun = o.dryRun;
    if (request.dryRun && request.mode != Request::Mode::Write && request.mode != Request::Mode::Apply)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--dry-run va avec --write ou --apply"));
    if (!request.excludes.empty() && !request.allUsers)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--exclude va avec --all-users"));
    request.output = o.output;
    if (app.count("--output") > 0 && (request.mode != Request::Mode::Export || o.output.empty()))
        return said(tr, ZARVEL_TR_NOOP("zarvel", "-o FILE va avec --export"));
    if (app.count("--keys") > 0) {
        if (request.mode != Request::Mode::Apply && request.mode != Request::Mode::Against &&
            request.mode != Request::Mode::Export)
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--keys va avec --apply, --check --against ou --export"));
        for (std::size_t start = 0;;) {
            const std::size_t comma = o.keys.find(',', start);
            request.keys.push_back(o.keys.substr(start, comma - start));
            if (request.keys.back().empty())
                return said(
                    tr, ZARVEL_TR_NOOP("zarvel", "--keys prend des noms de clés séparés par des virgules"));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    if (app.count("--lang") > 0 && !isReportLanguage(o.language))
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--lang prend FRA, ENG, DEU ou ITA%1"),
                    {didYouMean(tr, o.language, {kReportLanguages.begin(), kReportLanguages.end()})});
    if (app.count("--decimal-separator") > 0) {
        if (o.separator != "," && o.separator != ".")
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--decimal-separator prend \",\" ou \".\""));
        request.decimalSeparator = o.separator.front();
    }
    for (const std::string& name : o.modules) {
        if (name == "all") {
            for (const EditorEntry& entry : builtEditors())
                addEditor(request, &entry);
        } else if (const EditorEntry* editor = builtEditor(name)) {
            addEditor(request, editor);
        } else {
            std::vector<std::string> keywords;
            for (const EditorEntry& entry : builtEditors())
                keywords.emplace_back(entry.keyword);
            return said(tr, ZARVEL_TR_NOOP("zarvel", "module inconnu '%1'%3 ; cette version a %2"),
                        {name, moduleNames(), didYouMean(tr, name, keywords)});
        }
    }
    const bool needsModules =
        request.mode != Request::Mode::Apply && request.mode != Request::Mode::Against &&
        request.mode != Request::Mode::History && request.mode != Request::Mode::Restore;
    if (request.mode == Request::Mode::Restore && !o.modules.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--restore remet un instantané entier : sans module"));
    if (request.mode == Request::Mode::Restore && request.allUsers)
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel", "--restore remet l'instantané d'un seul utilisateur : --user "
                                             "NAME, pas --all-users"));
    if (request.userGiven && (builtEditor(request.user) || request.user == "all") && o.modules.empty() &&
        needsModules)
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel",
                                   "--user prend un nom d'utilisateur, et '%1' est un module : indiquez "
                                   "--user NAME %1"),
                    {request.user});
    if (needsModules && request.editors.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "nommez au moins un module : %1"), {moduleNames()});
    if (request.mode == Request::Mode::Restore && request.snapshot.empty())
        return said(
            tr, ZARVEL_TR_NOOP("zarvel", "--restore demande l'identifiant d'un instantané (voir --history)"));
    if (request.json && request.mode == Request::Mode::Export)
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel", "--export écrit de l'INI, pas du JSON : --json va avec --write, "
                                             "--check ou --apply"));
    if (request.allUsers && request.mode == Request::Mode::Export)
        return said(tr, ZARVEL_TR_NOOP("zarvel",
                                       "--export prend les valeurs d'un seul utilisateur : --user NAME, "
                                       "pas --all-users"));
    if (request.userGiven && request.allUsers)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--user et --all-users ne vont pas ensemble"));
    // The name is a folder inside the variables folder, never a way out of it.
    for (const std::string& name : request.users)
        if (name.empty() || !isPlainName(name))
            return said(tr, ZARVEL_TR_NOOP("zarvel",
                                           "--user prend un simple nom de dossier, sans séparateur ni \"..\""));
    if (request.users.size() > 1 &&
        (request.mode == Request::Mode::Export || request.mode == Request::Mode::Restore))
        return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 prend un seul utilisateur : une seule fois --user NAME"),
                    {request.mode == Request::Mode::Export ? "--export" : "--restore"});
    return {};
}

// ---- the report ----------------------------------------------------------------------------

// What a terminal is given of the lines for people: a control character (but the end of a
// line and a tab) and a byte that is no part of a valid UTF-8 character are written as
// \xNN, so that no folder name or value can move the cursor, rewrite the screen or hide a
// line. The bytes stay as they are in the files and in the JSON document.
class PrintableBuffer : public std::streambuf {
  public:
    explicit PrintableBuffer(std::ostream& to) : to_(to) {}
    ~PrintableBuffer() override { flushPending(); }

  protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof())
            put(static_cast<unsigned char>(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i)
            put(static_cast<unsigned char>(s[i]));
        return n;
    }
    int sync() override {
        to_.flush();
        return 0;
    }

  private:
    void escape(unsigned char byte) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char text[4] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        to_.write(text, 4);
    }
    void flushPending() {
        for (const char b : pending_)
            escape(static_cast<unsigned char>(b));
        pending_.clear();
    }
    void put(unsigned char byte) {
        if (!pending_.empty()) {
            const auto lead = static_cast<unsigned char>(pending_.front());
            // The second byte's range where the first one narrows it (no overlong form, no
            // surrogate, nothing past U+10FFFF).
            const unsigned char low = pending_.size() == 1 && lead == 0xE0   ? 0xA0
                                      : pending_.size() == 1 && lead == 0xF0 ? 0x90
                                                                             : 0x80;
            const unsigned char high = pending_.size() == 1 && lead == 0xED   ? 0x9F
                                       : pending_.size() == 1 && lead == 0xF4 ? 0x8F
                                                                              : 0xBF;
            if (byte >= low && byte <= high) {
                pending_ += static_cast<char>(byte);
                if (pending_.size() == expected_) {
                    to_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
                    pending_.clear();
                }
                return;
            }
            flushPending();
        }
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
                escape(byte);
            else
                to_.put(static_cast<char>(byte));
        } else if (byte >= 0xC2 && byte <= 0xF4) {
            pending_ = std::string(1, static_cast<char>(byte));
            expected_ = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        } else {
            escape(byte);
        }
    }

    std::ostream& to_;
    std::string pending_;
    std::size_t expected_ = 0;
};

// What a run says: lines for people as it goes (standard output, errors on the error
// stream) and, with --json, one JSON document at its end on standard output, whatever
// happened: the users with their findings and status, and every error.
class Report {
  public:
    Report(bool json, std::string command, std::ostream& out, std::ostream& err)
        : json_(json), rawOut_(out), outBuffer_(out), errBuffer_(err), out_(&outBuffer_), err_(&errBuffer_) {
        doc_["command"] = std::move(command);
        doc_["users"] = Json::array();
        doc_["errors"] = Json::array();
    }
    bool namesUsers = false; // --all-users

    // Lines for people: standard output, or the error stream when standard output carries
    // the JSON document.
    std::ostream& say() { return json_ ? err_ : out_; }
    // A remark beside what standard output carries (an exported file): the error stream.
    std::ostream& remark() { return err_; }
    // What a script reads: nothing with --json (the document says it).
    std::ostream* lines() { return json_ ? nullptr : &out_; }

    // The status starts as "ok" and stays so unless userStatus replaces it. Calls of add and error
    // belong to this entry, the last of "users", until closeUser.
    void openUser(const std::string& user) {
        Json entry;
        entry["user"] = user;
        entry["status"] = "ok";
        doc_["users"].push_back(std::move(entry));
        user_ = user;
    }
    void closeUser() { user_.reset(); }
    // back() needs an entry to exist; add and userStatus test user_ first, which openUser sets
    // after it has pushed one.
    Json& user() { return doc_["users"].back(); }
    void userStatus(const char* status) {
        if (user_)
            user()["status"] = status;
    }
    // The list is made with its first item, so an entry simply lacks "findings" or "written" when
    // there are none, and a reader must not count on the key. Outside a user the item is dropped.
    void add(const char* list, Json item) {
        if (!user_)
            return;
        Json& entry = user();
        if (!entry.contains(list))
            entry[list] = Json::array();
        entry[list].push_back(std::move(item));
    }

    // An error: one line on the error stream, and an entry of the document's errors (of
    // the user being run, if any, who then has failed).
    void error(const char* kind, const std::string& line, const std::string& file = {},
               std::string_view module = {}) {
        // Among several users, the line says whose it is.
        err_ << "zarvel-vars: " << (namesUsers && user_ ? *user_ + ": " : std::string()) << line << "\n";
        Json entry;
        entry["kind"] = kind;
        entry["user"] = user_ ? Json(*user_) : Json(nullptr);
        entry["module"] = module.empty() ? Json(nullptr) : Json(std::string(module));
        entry["file"] = file.empty() ? Json(nullptr) : Json(file);
        entry["message"] = line;
        doc_["errors"].push_back(std::move(entry));
        userStatus("failed");
    }
    // A fault of the installation that is not an error of the run (a legend file): said on
    // the lines, and listed with the errors.
    void installationFault(const std::string& line, const std::string& file, bool besideAFile) {
        (besideAFile ? remark() : say()) << line << "\n";
        Json entry;
        entry["kind"] = "installation";
        entry["user"] = user_ ? Json(*user_) : Json(nullptr);
        entry["module"] = nullptr;
        entry["file"] = file;
        entry["message"] = line;
        doc_["errors"].push_back(std::move(entry));
    }

    // An entry of a list of the document itself (not of a user).
    void addToDocument(const char* list, Json item) {
        startList(list);
        doc_[list].push_back(std::move(item));
    }
    // What this report holds of its users, for a report that takes them in (a user run in
    // a process of his own).
    Json part() const { return {{"users", doc_["users"]}, {"errors", doc_["errors"]}}; }
    void absorb(const Json& part, const std::string& lines, const std::string& errorLines) {
        for (const Json& user : part.value("users", Json::array()))
            doc_["users"].push_back(user);
        for (const Json& error : part.value("errors", Json::array()))
            doc_["errors"].push_back(error);
        out_ << lines;
        err_ << errorLines;
    }

    void startList(const char* list) {
        if (!doc_.contains(list))
            doc_[list] = Json::array();
    }

    // The run's account of its users, in the document and, for several users, in one line:
    // seen, changed (--write, --apply: files replaced; --check: something found), already up
    // to date, new (no var.ini before the run), failed.
    void sayCounts(const Translator& tr, bool saves) {
        const Json& users = doc_["users"];
        if (users.empty())
            return;
        int changed = 0, upToDate = 0, fresh = 0, failed = 0;
        for (const Json& u : users) {
            const std::string status = u.value("status", "");
            failed += status == "failed";
            upToDate += status == "up-to-date";
            changed += saves ? (status == "ok" || status == "new") && u.contains("changedFiles")
                             : status == "found";
            fresh += u.value("new", false);
        }
        const int seen = static_cast<int>(users.size());
        doc_["counts"] = {{"seen", seen}, {"changed", changed}, {"upToDate", upToDate}, {"new", fresh},
                          {"failed", failed}};
        if (!namesUsers)
            return; // one user: his lines say it all
        const std::vector<std::string> args = {std::to_string(seen), std::to_string(changed),
                                               std::to_string(upToDate), std::to_string(fresh),
                                               std::to_string(failed)};
        say() << (saves ? said(tr, ZARVEL_TR_NOOP("zarvel", "Utilisateurs : %1 vus, %2 changés, %3 déjà à jour, "
                                                            "%4 nouveaux, %5 en échec"),
                               args)
                        : said(tr, ZARVEL_TR_NOOP("zarvel", "Utilisateurs : %1 vus, %2 avec des constats, %4 "
                                                            "nouveaux, %5 en échec"),
                               args))
              << "\n";
    }

    int finish(int status) {
        if (json_) {
            doc_["status"] = status;
            // A value that is not valid text (a byte of no character in a UTF-8 var.ini) is
            // replaced, never passed through: the document stays valid UTF-8.
            rawOut_ << doc_.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
        }
        return status;
    }

  private:
    bool json_;
    std::ostream& rawOut_; // the JSON document
    PrintableBuffer outBuffer_;
    PrintableBuffer errBuffer_;
    std::ostream out_; // lines for people, through the buffers above
    std::ostream err_;
    Json doc_;
    // The user whose part of the run is open, a copy of his name. It is empty before openUser and
    // after closeUser, which is how an error of the whole run gets a null user.
    std::optional<std::string> user_;
};

// Drops CR and turns LF into a dash, so that two lines "a" and "b" become "a - b" and an error
// keeps to its one line on the error stream.
std::string oneLine(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            out += " - ";
        else
            out += c;
    }
    return out;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// ---- one user ------------------------------------------------------------------------------

// Legend questions have nobody to answer them here: a missing legend file leaves the
// design captions, and is reported as a fault of the installation.
class NoQuestions : public UserQuestions {
  public:
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void endProgram() override {}
    bool legendFault(LegendFault fault, const std::string& path, int, int) override {
        // Keeps the first fault with its path; later ones do not overwrite it, so fault and path
        // stay a pair that belongs together.
        if (!this->fault)
            this->fault = fault, this->path = path;
        return false;
    }
    std::optional<LegendFault> fault;
    std::string path;
};

// What is wrong with the installation's legend file, in one line, or "": missing,
// unreadable, or without the lines the editors' captions need.
std::string legendFileFault(const Translator& tr, const NoQuestions& load, const LegendTable& legends,
                            std::span<const EditorEntry* const> editors) {
    if (load.fault)
        return said(tr,
                    load.fault == UserQuestions::LegendFault::Missing
                        ? ZARVEL_TR_NOOP("zarvel",
                                         "Installation : %1 est introuvable : les libellés ci-dessous "
                                         "sont les libellés français de conception, et les "
                                         "fenêtres montrent les leurs")
                        : ZARVEL_TR_NOOP("zarvel", "Installation : %1 ne peut pas être lu : les libellés "
                                                   "ci-dessous sont les libellés français de conception, et "
                                                   "les fenêtres montrent les leurs"),
                    {load.path});
    int needed = 0;
    for (const EditorEntry* editor : editors) {
        for (const ControlPlace& place : editor->places().places)
            needed = std::max({needed, place.legend, place.columnLegend});
        for (const int legend : editor->places().tabTitleLegends)
            needed = std::max(needed, legend);
    }
    if (legends.size() >= needed)
        return {};
    return said(tr,
                legends.size() == 1
                    ? ZARVEL_TR_NOOP("zarvel",
                                     "Installation : %1 n'a qu'une ligne là où les éditeurs en demandent "
                                     "%3 : les libellés sont donnés en libellés français de conception, "
                                     "comme dans les fenêtres")
                    : ZARVEL_TR_NOOP("zarvel",
                                     "Installation : %1 n'a que %2 lignes là où les éditeurs en demandent "
                                     "%3 : les libellés au-delà de sa fin sont donnés en libellés français "
                                     "de conception, comme dans les fenêtres"),
                {legends.path(), std::to_string(legends.size()), std::to_string(needed)});
}

// The installation's legend file in the run's language, read once for every user of the
// run, and what is wrong with it ("" when nothing).
struct RunLegends {
    LegendTable table;
    std::string fault;

    void load(const Environment& env, const std::string& language, const Translator& tr,
              std::span<const EditorEntry* const> editors) {
        NoQuestions questions;
        table.LoadLegends(LegendFolder(env), language, questions);
        fault = legendFileFault(tr, questions, table, editors);
    }
};

// One user's files as the run reads them: var.ini once for every module; the run's
// legends and language for naming boxes.
class UserRun {
  public:
    UserRun(const Environment& env, char decimalSeparator, const RunLegends& legends, const Translator& tr)
        : env(env), separator(decimalSeparator), iniPath(VarIniPath(env)), tr(tr), legends_(legends) {
        varIni = readIniFile(iniPath);
    }

    const LegendTable& legends() const { return legends_.table; }

    // The module as its editor loads it from `file` (var.ini, or var.ini with a standard's
    // values in it); false when var.ini could not be read.
    bool load(const EditorEntry& editor, const IniFile& file, VariableStore& store) const {
        // The file is a parameter because callers do not always mean varIni: a save loads var.ini
        // as read under the lock, and applyValues loads a merged copy.
        store.env = env;
        return loadModuleVariables(store, *editor.tables().module, file).empty();
    }

    Environment env;
    char separator;
    std::string iniPath;
    IniFile varIni;
    SaveRecord record; // what the history says of this run's saves
    Translator tr;     // the run's language

  private:
    const RunLegends& legends_;
};

// A value named as the user meets it: key = "value" ("caption" on tab "tab" (Control)).
std::string namedValue(const std::string& key, const std::string& value, const KeyPlace& place,
                       const Translator& tr) {
    // When describePlace has no words for the place, the brackets are left out as well.
    const std::string where = describePlace(place, tr);
    return key + " = " + quoted(value) + (where.empty() ? std::string() : " (" + where + ")");
}

// The common start of an entry about a box; callers add the module, the key and the values to the
// same object, which keeps this order in the document.
Json placeJson(const KeyPlace& place) {
    return {
        {"control", place.control}, {"tab", place.tab}, {"caption", place.caption}, {"shown", place.shown}};
}

// The module's plan as OK would compose it on the state its load gives.
SavePlan planOf(const EditorEntry& editor, const VariableStore& store, char separator) {
    // Composes the plan and leaves the writing to commitUserSave, so --export and --check
    // --against can work from the same plan as a real save.
    const EditorTables& tables = editor.tables();
    return composeSave(*tables.module, tables.save, loadState(tables, store, separator), separator);
}

// Refuses a plan with values that would go into unquoted lines as code, naming each box.
bool refusePlan(Report& report, UserRun& run, const EditorEntry& editor, const SavePlan& plan) {
    if (plan.refused.empty())
        return false;
    std::string values;
    for (const RefusedValue& r : plan.refused) {
        const KeyPlace place = keyPlace(editor.places(), run.legends(), r.key, run.tr);
        values += (&r == &plan.refused.front() ? "" : ", ") + namedValue(r.key, r.value, place, run.tr);
        Json item = placeJson(place);
        item["module"] = editor.keyword;
        item["key"] = r.key;
        item["value"] = r.value;
        report.add("refused", std::move(item));
    }
    report.error(
        "refused",
        said(run.tr,
             ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : pas un nombre là où %2 en demande un (le "
                                      "texte serait du code LISP) : %3 ; corrigez-le dans %4 ou dans "
                                      "l'éditeur"),
             {std::string(editor.keyword), plan.lispFile, values, run.iniPath}),
        run.iniPath, editor.keyword);
    return true;
}

// Says what a save of the module wrote, or why it did not.
// What a save applied before it wrote (--apply): the number of values and their file.
struct Applying {
    std::string value; // "" for --write
    std::string from;
};

bool reportSave(Report& report, UserRun& run, const EditorEntry& editor, const SavePlan& plan,
                const std::optional<SaveError>& error, const Applying& what) {
    if (error) {
        // The first two kinds are not total failures: the LISP file, or both files, may be on disk
        // already, so their sentences must not say that nothing was written. Whatever the kind,
        // the result is false, and saveModules turns it into kFailed.
        const char* french = error->kind == SaveError::Kind::VarIniNotUpdated
                                 ? ZARVEL_TR_NOOP("zarvel", "%1 : var.ini n'a pas été mis à jour : %2")
                             : error->kind == SaveError::Kind::NotSynced
                                 ? ZARVEL_TR_NOOP("zarvel", "%1 : écrit, mais pas synchronisé : %2")
                                 : ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : %2");
        report.error("save",
                     said(run.tr, french, {std::string(editor.keyword), oneLine(describe(*error, run.tr))}),
                     error->file, editor.keyword);
        return false;
    }
    const std::string lisp = UserFilePath(run.env, plan.lispFile);
    if (std::ostream* out = report.lines()) {
        // The sentences refer to this list by position, so its order must fit all three: %5 is the
        // number of values and %6 the file they come from. An empty number chooses the sentence
        // for --write, and "1" the singular.
        const std::vector<std::string> args = {std::string(editor.keyword),
                                               lisp,
                                               std::string(editor.tables().module->sectionWritten),
                                               run.iniPath,
                                               what.value,
                                               what.from};
        *out << (what.value.empty()
                     ? said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 : %2 écrit, ainsi que la section %3 de %4"),
                            args)
                 : what.value == "1"
                     ? said(run.tr,
                            ZARVEL_TR_NOOP("zarvel", "%1 : 1 valeur de %6 appliquée ; %2 écrit, ainsi que la "
                                                     "section %3 de %4"),
                            args)
                     : said(run.tr,
                            ZARVEL_TR_NOOP("zarvel",
                                           "%1 : %5 valeurs de %6 appliquées ; %2 écrit, ainsi que la "
                                           "section %3 de %4"),
                            args))
             << "\n";
    }
    report.add("written", {{"module", editor.keyword},
                           {"lispFile", lisp},
                           {"varIni", run.iniPath},
                           {"section", editor.tables().module->sectionWritten}});
    return true;
}

// As OK saves nothing from an editor that could not read var.ini: it would write the
// defaults over the user's values.
// written: true for --write and --apply, false for --against (nothing compared).
bool refuseUnread(Report& report, UserRun& run, const EditorEntry& editor, bool written) {
    // A missing var.ini leaves problem empty and passes: the module then starts from its defaults.
    // What is refused is a file that is there and cannot be read.
    if (run.varIni.problem.empty())
        return false;
    report.error(
        "var.ini",
        said(run.tr,
             written ? ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : impossible de lire %2 : %3")
                     : ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été comparé : impossible de lire %2 : %3"),
             {std::string(editor.keyword), run.iniPath, oneLine(describe(run.varIni.problem, run.tr))}),
        run.iniPath, editor.keyword);
    return true;
}

// An interrupted save that this run's save undid first: said, with its snapshot.
void reportRecovered(Report& report, UserRun& run, const std::string& recovered) {
    if (recovered.empty())
        return;
    report.say() << said(run.tr,
                         ZARVEL_TR_NOOP("zarvel",
                                        "Un enregistrement interrompu a été défait d'abord : les fichiers "
                                        "de l'instantané %1 sont remis dans %2"),
                         {recovered, UserFolder(run.env)})
                 << "\n";
    report.add("recovered", recovered);
}

// Saves the user's modules as one transaction (plan makes each module's plan from var.ini
// as read under the lock, nothing if it is not to be saved) and says, module by module,
// what was written or why not.
int saveModules(Report& report, UserRun& run, std::span<const EditorEntry* const> editors,
                const std::function<std::optional<SavePlan>(const EditorEntry&, const IniFile&)>& plan,
                const std::function<Applying(const EditorEntry&)>& what, bool dryRun) {
    std::vector<const EditorEntry*> saving;
    std::vector<SavePlan> keptBack; // the plans not saved, when one of them cannot be
    const ComposeSaves compose = [&](const IniFile& varIni) {
        saving.clear();
        keptBack.clear();
        std::vector<SavePlan> plans;
        for (const EditorEntry* editor : editors)
            if (std::optional<SavePlan> p = plan(*editor, varIni)) {
                saving.push_back(editor);
                plans.push_back(std::move(*p));
            }
        // One user's modules are saved all together or not at all: one kept back (its
        // standard's values refused, or values its LISP file would carry as code) keeps all.
        const bool refused =
            std::any_of(plans.begin(), plans.end(), [](const SavePlan& p) { return !p.refused.empty(); });
        if (saving.size() != editors.size() || refused) {
            keptBack = std::move(plans);
            plans.clear();
        }
        return plans;
    };
    // A file that would keep its bytes is not rewritten: a user already up to date keeps
    // his files as they are, times included.
    const UserSave saved = dryRun ? previewUserSave(run.env, compose)
                                  : commitUserSave(run.env, compose, run.record, SaveManner{true});
    reportRecovered(report, run, saved.recovered);
    int status = kDone;
    if (saved.error) {
        // Nothing of the transaction was written: each module says so.
        for (const EditorEntry* editor : editors)
            reportSave(report, run, *editor, SavePlan{}, saved.error, {});
        return kFailed;
    }
    if (saving.size() != editors.size() || !keptBack.empty()) {
        for (std::size_t i = 0; i < keptBack.size(); ++i)
            refusePlan(report, run, *saving[i], keptBack[i]);
        report.error("refused",
                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit pour cet utilisateur (tous "
                                                           "ses modules ou aucun)"),
                          {UserFolder(run.env)}),
                     UserFolder(run.env));
        return kFailed;
    }
    const auto changed = [&saved](const std::string& name) {
        return std::any_of(saved.changedFiles.begin(), saved.changedFiles.end(),
                           [&name](const std::string& f) { return sameName(f, name); });
    };
    // (A plan with refused values was kept back above, with all the others.)
    for (std::size_t i = 0; i < saving.size(); ++i) {
        const SavePlan& p = saved.plans[i];
        if (!dryRun && (changed(p.lispFile) || changed("var.ini") || saved.modules[i]) &&
            !reportSave(report, run, *saving[i], p, saved.modules[i], what(*saving[i])))
            status = kFailed;
    }
    // The account: each value that changes, old -> new, and the files replaced.
    const std::string notSaved = said(run.tr, ZARVEL_TR_NOOP("zarvel", "(non enregistré)"));
    for (const KeyChange& c : saved.changes) {
        const EditorEntry* module = nullptr;
        for (const EditorEntry* editor : saving)
            if (sameName(editor->tables().module->sectionWritten, c.section))
                module = editor;
        const std::string keyword = module ? std::string(module->keyword) : std::string();
        if (std::ostream* out = report.lines())
            *out << "  " << (keyword.empty() ? std::string() : keyword + " ") << "[" << c.section << "] " << c.key
                 << ": " << (c.before ? quoted(*c.before) : notSaved) << " -> "
                 << (c.after ? quoted(*c.after) : notSaved) << "\n";
        report.add("changes", {{"module", keyword.empty() ? Json(nullptr) : Json(keyword)},
                               {"section", c.section},
                               {"key", c.key},
                               {"old", c.before ? Json(*c.before) : Json(nullptr)},
                               {"new", c.after ? Json(*c.after) : Json(nullptr)}});
    }
    for (const std::string& file : saved.changedFiles) {
        const std::string path = UserFilePath(run.env, file);
        if (dryRun)
            if (std::ostream* out = report.lines())
                *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "  serait remplacé : %1"), {path}) << "\n";
        report.add("changedFiles", path);
    }
    if (status == kDone && saved.changedFiles.empty()) {
        report.say() << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Déjà à jour : rien ne change dans %1"),
                             {UserFolder(run.env)})
                     << "\n";
        report.userStatus("up-to-date");
    } else if (dryRun && status == kDone) {
        report.say() << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Essai (--dry-run) : rien n'a été écrit dans %1"),
                             {UserFolder(run.env)})
                     << "\n";
    }
    return status;
}

int writeModules(const Request& request, Report& report, UserRun& run) {
    int status = kDone;
    std::vector<const EditorEntry*> editors;
    for (const EditorEntry* editor : request.editors) {
        if (refuseUnread(report, run, *editor, true))
            status = kFailed;
        else
            editors.push_back(editor);
    }
    if (editors.empty())
        return status;
    return std::max(status, saveModules(
                                report, run, editors,
                                [&run](const EditorEntry& editor, const IniFile& varIni) {
                                    VariableStore store;
                                    run.load(editor, varIni, store);
                                    return std::optional(planOf(editor, store, run.separator));
                                },
                                [](const EditorEntry&) { return Applying{}; }, request.dryRun));
}

int checkModules(const Request& request, Report& report, UserRun& run) {
    if (!run.varIni.problem.empty()) {
        report.error("var.ini",
                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : %2"),
                          {run.iniPath, oneLine(describe(run.varIni.problem, run.tr))}),
                     run.iniPath);
        return kFailed;
    }
    // A broken installation is said whether or not the user has a var.ini (status 3).
    bool found = false;
    int status = kDone;
    if (run.varIni.missing) {
        report.say() << said(run.tr,
                             ZARVEL_TR_NOOP("zarvel",
                                            "Pas de var.ini dans %1 : les éditeurs montrent leurs valeurs "
                                            "par défaut ; rien à signaler"),
                             {UserFolder(run.env)})
                     << "\n";
        report.userStatus("new");
        return status;
    }
    for (const EditorEntry* editor : request.editors) {
        const EditorTables& tables = editor->tables();
        VariableStore store;
        run.load(*editor, run.varIni, store);
        for (const Finding& f :
             checkEditor(tables, editor->places(), run.legends(), store, run.varIni.doc, run.separator, run.tr)) {
            found = true;
            if (std::ostream* out = report.lines())
                *out << editor->keyword << " [" << tables.module->sectionRead << "] "
                     << describeFinding(f, run.tr) << "\n";
            report.add("findings", {{"user", run.env.currentUser},
                                    {"module", editor->keyword},
                                    {"section", tables.module->sectionRead},
                                    {"key", f.key},
                                    {"control", f.control},
                                    {"tab", f.tab},
                                    {"caption", f.caption},
                                    {"shown", f.shown},
                                    {"finding", findingKindName(f.kind)},
                                    {"stored", f.stored},
                                    {"result", f.result ? Json(*f.result) : Json(nullptr)},
                                    {"offered", f.offered ? Json(*f.offered) : Json(nullptr)},
                                    {"message", describeFinding(f, run.tr)}});
        }
    }
    if (!found && status == kDone) {
        if (std::ostream* out = report.lines())
            *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Rien à signaler dans %1"), {run.iniPath}) << "\n";
    } else if (found) {
        report.userStatus("found");
    }
    return std::max(status, found ? kFound : kDone);
}

// ---- office standards ------------------------------------------------------------------

// A file of values made by --export: per module, the keys it sets, in file order.
struct Standard {
    std::string path;
    IniFile file;
    // Holds just what readStandard let through, and no module with an empty list. file still has
    // all that was read, so the choice of what to apply must come from here.
    std::vector<std::pair<const EditorEntry*, std::vector<std::string>>> modules;
};

// Reads and checks the file of values: each section a module's, each key one its editor
// keeps; --keys narrows it (a key it names must be in the file). "" or what is wrong.
std::string readStandard(const Request& request, Standard& standard, const Translator& tr) {
    standard.path = request.standard;
    standard.file = readIniFile(request.standard);
    // A standard saved by a UTF-8 editor, without a byte-order mark, is read as UTF-8.
    if (standard.file.problem.empty() && !standard.file.missing &&
        standard.file.doc.encoding() == IniDocument::Encoding::Windows1252) {
        const std::string bytes = standard.file.doc.bytes();
        if (isUtf8BeyondAscii(bytes))
            standard.file.doc = IniDocument::fromBytes("\xEF\xBB\xBF" + bytes);
    }
    if (standard.file.missing)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : fichier absent"),
                    {request.standard});
    if (!standard.file.problem.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire %1 : %2"),
                    {request.standard, oneLine(describe(standard.file.problem, tr))});
    std::set<std::string> wanted;
    for (const std::string& key : request.keys)
        wanted.insert(foldedName(key));
    std::set<std::string> seen;
    for (const std::string& section : standard.file.doc.sections()) {
        const EditorEntry* editor = nullptr;
        for (const EditorEntry& entry : builtEditors())
            if (sameName(entry.tables().module->sectionRead, section))
                editor = &entry;
        if (!editor)
            return said(
                tr, ZARVEL_TR_NOOP("zarvel", "%1 : [%2] n'est la section d'aucun module de cette version"),
                {request.standard, section});
        std::vector<std::string> keys;
        for (const std::string& key : standard.file.doc.keys(section)) {
            if (!catalogEntry(*editor->tables().module, key)) {
                std::vector<std::string> known;
                for (const CatalogEntry& entry : editor->tables().module->catalog)
                    known.emplace_back(entry.key);
                return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 : [%2] %3 n'est pas une clé de %4%5"),
                            {request.standard, section, key, std::string(editor->keyword),
                             didYouMean(tr, key, known)});
            }
            if (standard.file.doc.valueLength(section, key) > 254)
                return said(tr,
                            ZARVEL_TR_NOOP("zarvel",
                                           "%1 : [%2] %3 dépasse les 254 caractères qu'une valeur peut "
                                           "avoir"),
                            {request.standard, section, key});
            seen.insert(foldedName(key));
            if (wanted.empty() || wanted.count(foldedName(key)))
                keys.push_back(key);
        }
        // Only the modules named, when modules are named.
        const bool named =
            request.editors.empty() ||
            std::find(request.editors.begin(), request.editors.end(), editor) != request.editors.end();
        if (named && !keys.empty())
            standard.modules.emplace_back(editor, std::move(keys));
    }
    for (const std::string& key : request.keys)
        if (!seen.count(foldedName(key))) {
            std::vector<std::string> known;
            for (const std::string& section : standard.file.doc.sections())
                for (const std::string& k : standard.file.doc.keys(section))
                    known.push_back(k);
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--keys nomme %1, que %2 ne contient pas%3"),
                        {key, request.standard, didYouMean(tr, key, known)});
        }
    if (standard.modules.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 ne contient aucune valeur des modules nommés"),
                    {request.standard});
    return {};
}

// What a module of a user holds once the standard's values are put in as if typed into
// their boxes: the store to save from, or the values its editor refuses.
struct Applied {
    // Filled even when refused is not empty, so callers ask refuseValues before they make a plan
    // from it.
    VariableStore store;
    std::vector<std::pair<Finding, std::string>> refused; // the finding and why, in words
};

Applied applyValues(UserRun& run, const IniFile& varIni, const EditorEntry& editor, const Standard& standard,
                    const std::vector<std::string>& keys) {
    const ModuleInfo& module = *editor.tables().module;
    IniFile merged = varIni;
    // A value the user holds already, to the byte, is not typed again: his own box would not
    // have been touched (a user's own standard changes nothing, whatever his box's rule).
    std::vector<std::string> typed;
    for (const std::string& key : keys) {
        const std::string value = standard.file.doc.read(module.sectionRead, key);
        if (varIni.doc.read(module.sectionRead, key) == value && !value.empty())
            continue;
        merged.doc.write(module.sectionRead, key, value);
        typed.push_back(key);
    }
    const auto applied = [&typed](const std::string& key) {
        return std::any_of(typed.begin(), typed.end(),
                           [&key](const std::string& k) { return sameName(k, key); });
    };
    Applied out;
    // A box repairs what is typed into it when the focus leaves it, and refuses what is not
    // a number; a choice outside the list, or a value that keeps OK from saving, is refused.
    VariableStore store;
    run.load(editor, merged, store);
    bool repaired = false;
    for (const Finding& f :
         checkEditor(editor.tables(), editor.places(), run.legends(), store, merged.doc, run.separator, run.tr)) {
        if (!applied(f.key))
            continue;
        switch (f.kind) {
        case Finding::Kind::Repaired:
            if (f.shown && f.result) {
                merged.doc.write(module.sectionRead, f.key, *f.result);
                repaired = true;
            }
            break;
        case Finding::Kind::Refused:
            if (f.shown)
                out.refused.emplace_back(f, said(run.tr, ZARVEL_TR_NOOP("zarvel", "pas un nombre")));
            break;
        case Finding::Kind::Blocked:
            out.refused.emplace_back(
                f,
                said(run.tr, ZARVEL_TR_NOOP("zarvel", "pas un nombre là où le fichier LISP en demande un")));
            break;
        case Finding::Kind::Choice:
            out.refused.emplace_back(f, said(run.tr, ZARVEL_TR_NOOP("zarvel", "aucun de ses choix")));
            break;
        case Finding::Kind::Cut:
            out.refused.emplace_back(f,
                                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "plus long que 254 caractères")));
            break;
        }
    }
    if (repaired)
        run.load(editor, merged, out.store);
    else
        out.store = std::move(store);
    return out;
}

// The refusals of a standard's values, in one line; true when there are some.
bool refuseValues(Report& report, UserRun& run, const EditorEntry& editor, const Standard& standard,
                  const Applied& applied) {
    if (applied.refused.empty())
        return false;
    std::string values;
    for (const auto& [f, why] : applied.refused) {
        const KeyPlace place = keyPlace(editor.places(), run.legends(), f.key, run.tr);
        values += (&f == &applied.refused.front().first ? "" : ", ") +
                  said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 : %2"),
                       {namedValue(f.key, f.stored, place, run.tr), why});
        Json item = placeJson(place);
        item["module"] = editor.keyword;
        item["key"] = f.key;
        item["value"] = f.stored;
        item["reason"] = why;
        report.add("refused", std::move(item));
    }
    report.error(
        "refused",
        said(run.tr,
             ZARVEL_TR_NOOP("zarvel", "%1 : rien n'a été écrit : %2 contient des valeurs que l'éditeur "
                                      "refuse : %3"),
             {std::string(editor.keyword), standard.path, values}),
        standard.path, editor.keyword);
    return true;
}

// The result is a reference, hence the static empty list for an editor that the file does not
// cover. Otherwise it points into standard, which must outlive it.
const std::vector<std::string>& keysOf(const Standard& standard, const EditorEntry& editor) {
    for (const auto& [entry, keys] : standard.modules)
        if (entry == &editor)
            return keys;
    static const std::vector<std::string> none;
    return none;
}

int applyStandard(const Standard& standard, Report& report, UserRun& run, bool dryRun) {
    int status = kDone;
    std::vector<const EditorEntry*> editors;
    for (const auto& [editor, keys] : standard.modules) {
        if (refuseUnread(report, run, *editor, true))
            status = kFailed;
        else
            editors.push_back(editor);
    }
    if (editors.empty())
        return status;
    // The values go into var.ini as read under the lock; a module whose values its editor
    // refuses keeps the whole user from being saved.
    return std::max(status,
                    saveModules(
                        report, run, editors,
                        [&](const EditorEntry& editor, const IniFile& varIni) -> std::optional<SavePlan> {
                            const Applied applied =
                                applyValues(run, varIni, editor, standard, keysOf(standard, editor));
                            if (refuseValues(report, run, editor, standard, applied))
                                return std::nullopt;
                            return planOf(editor, applied.store, run.separator);
                        },
                        [&standard](const EditorEntry& editor) {
                            return Applying{std::to_string(keysOf(standard, editor).size()), standard.path};
                        },
                        dryRun));
}

int checkAgainst(const Standard& standard, Report& report, UserRun& run) {
    int status = kDone;
    bool differs = false;
    for (const auto& [editor, keys] : standard.modules) {
        if (refuseUnread(report, run, *editor, false)) {
            status = kFailed;
            continue;
        }
        VariableStore store;
        run.load(*editor, run.varIni, store);
        const SavePlan now = planOf(*editor, store, run.separator);
        const Applied applied = applyValues(run, run.varIni, *editor, standard, keys);
        if (refuseValues(report, run, *editor, standard, applied)) {
            status = kFailed;
            continue;
        }
        const SavePlan then = planOf(*editor, applied.store, run.separator);
        const ModuleInfo& module = *editor->tables().module;
        for (const std::string& key : keys) {
            const std::optional<std::string> old = savedValue(now, key), wanted = savedValue(then, key);
            if (old == wanted)
                continue;
            differs = true;
            const KeyPlace place = keyPlace(editor->places(), run.legends(), key, run.tr);
            const std::string where = describePlace(place, run.tr);
            const std::string notSaved = said(run.tr, ZARVEL_TR_NOOP("zarvel", "(non enregistré)"));
            if (std::ostream* out = report.lines())
                *out << editor->keyword << " [" << module.sectionRead << "] " << key << ": "
                     << (old ? quoted(*old) : notSaved) << " -> " << (wanted ? quoted(*wanted) : notSaved)
                     << (where.empty() ? std::string() : " (" + where + ")") << "\n";
            Json item = placeJson(place);
            item["module"] = editor->keyword;
            item["section"] = module.sectionRead;
            item["key"] = key;
            item["old"] = old ? Json(*old) : Json(nullptr);
            item["standard"] = wanted ? Json(*wanted) : Json(nullptr);
            report.add("differences", std::move(item));
        }
    }
    if (differs) {
        report.userStatus(status == kDone ? "found" : "failed");
        status = std::max(status, kFound);
    } else if (status == kDone) {
        if (std::ostream* out = report.lines())
            *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Rien ne diffère de %1 dans %2"),
                         {standard.path, run.iniPath})
                 << "\n";
    }
    return status;
}

// Today's date, as a file's comment gives it.
std::string today() {
    // system_clock counts in UTC, so near midnight the date may not be the local one. The floor to
    // whole days is needed because year_month_day is made from a count of days.
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{days};
    // Room for the ten characters of YYYY-MM-DD and the closing zero; snprintf is given the size
    // and cuts what would not fit.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The user's values of each module as var.ini's section holds them once OK has saved:
// Windows-1252 and CR LF as var.ini, or UTF-8 (with its mark) when a value has a character
// that Windows-1252 lacks. A value stored otherwise than OK would write it is exported as
// stored, so that applying the file to its user changes nothing, and said.
int exportModules(const Request& request, Report& report, UserRun& run, std::ostream& out) {
    if (!run.varIni.problem.empty()) {
        report.error("var.ini",
                     said(run.tr,
                          ZARVEL_TR_NOOP("zarvel", "Rien n'a été exporté : impossible de lire %1 : %2"),
                          {run.iniPath, oneLine(describe(run.varIni.problem, run.tr))}),
                     run.iniPath);
        return kFailed;
    }
    std::vector<std::pair<const EditorEntry*, SavePlan>> plans;
    bool fitsWindows1252 = true;
    for (const EditorEntry* editor : request.editors) {
        VariableStore store;
        run.load(*editor, run.varIni, store);
        SavePlan plan = planOf(*editor, store, run.separator);
        if (refusePlan(report, run, *editor, plan))
            return kFailed;
        for (const IniWrite& w : plan.iniWrites)
            fitsWindows1252 = fitsWindows1252 && decodeCp1252(encodeCp1252(w.value)) == w.value;
        plans.emplace_back(editor, std::move(plan));
    }
    std::string names;
    for (const auto& [editor, plan] : plans)
        names += (names.empty() ? "" : ", ") + std::string(editor->keyword);
    const std::string comment = "; Zarvel office standard: " + names + ", values of user " +
                                (run.env.currentUser.empty() ? std::string("Default") : run.env.currentUser) +
                                ", exported " + today() + " (zarvel-vars --apply FILE)\r\n";
    IniDocument doc = fitsWindows1252 ? IniDocument::fromBytes(encodeCp1252(comment))
                                      : IniDocument::fromBytes("\xEF\xBB\xBF" + comment);
    // --keys: those keys only, each one of a module exported.
    std::set<std::string> wanted, found;
    for (const std::string& key : request.keys)
        wanted.insert(foldedName(key));
    for (auto& [editor, plan] : plans) {
        const ModuleInfo& module = *editor->tables().module;
        for (IniWrite& w : plan.iniWrites) {
            if (!sameName(w.section, module.sectionWritten))
                continue;
            if (!wanted.empty() && !wanted.count(foldedName(w.key)))
                continue;
            found.insert(foldedName(w.key));
            const std::string stored = run.varIni.doc.read(module.sectionRead, w.key);
            if (!stored.empty() && stored != w.value) {
                const KeyPlace place = keyPlace(editor->places(), run.legends(), w.key, run.tr);
                std::vector<std::string> args;
                args.emplace_back(editor->keyword);
                args.emplace_back(module.sectionRead);
                args.push_back(namedValue(w.key, stored, place, run.tr));
                args.push_back((quoted)(w.value)); // not std::quoted, which w.value would bring in
                report.remark() << said(run.tr,
                                        ZARVEL_TR_NOOP("zarvel", "%1 [%2] %3 : OK enregistrerait %4 ; exporté "
                                                                 "tel qu'il est enregistré"),
                                        args)
                                << "\n";
                w.value = stored;
            }
            doc.write(module.sectionWritten, w.key, w.value);
        }
    }
    for (const std::string& key : request.keys)
        if (!found.count(foldedName(key))) {
            std::vector<std::string> known;
            for (const auto& [editor, plan] : plans)
                for (const IniWrite& w : plan.iniWrites)
                    known.push_back(w.key);
            report.error("usage", said(run.tr, ZARVEL_TR_NOOP("zarvel", "--keys nomme %1, qu'aucun des modules "
                                                                       "nommés n'enregistre%2"),
                                       {key, didYouMean(run.tr, key, known)}));
            return kFailed;
        }
    if (request.output.empty()) {
        // A terminal is shown text in its own encoding, lines ending as its lines do, and no
        // value's control character reaches it; a file or a pipe gets the standard's bytes.
        if (&out == &std::cout && platform::outputIsTerminal() && platform::terminalIsUtf8()) {
            const std::string bytes = doc.bytes();
            std::string text = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : decodeCp1252(bytes);
            std::erase(text, '\r');
            report.say() << text << std::flush;
        } else {
            out << doc.bytes();
        }
        return kDone;
    }
    // Into its file: a temporary file beside it, then renamed over it.
    Problem why;
    std::optional<platform::TempFile> temp = platform::writeTempBeside(request.output, doc.bytes(), why);
    if (!temp || !platform::closeTemp(*temp, why) || !platform::replaceWith(*temp, request.output, why)) {
        report.error("save", said(run.tr, ZARVEL_TR_NOOP("zarvel", "%1 n'a pas été écrit : %2"),
                                  {request.output, oneLine(describe(why, run.tr))}),
                     request.output);
        return kFailed;
    }
    report.remark() << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Standard écrit dans %1"), {request.output}) << "\n";
    return kDone;
}

// ---- the history ---------------------------------------------------------------------------

// Whether the snapshot changed keys of one of the editors (all: every snapshot).
bool touches(const Snapshot& snapshot, std::span<const EditorEntry* const> editors) {
    if (editors.empty())
        return true;
    for (const KeyChange& change : snapshot.changes)
        for (const EditorEntry* editor : editors)
            if (sameName(change.section, editor->tables().module->sectionRead))
                return true;
    return false;
}

Json snapshotJson(const std::string& user, const Snapshot& s) {
    Json files = Json::array(), changes = Json::array();
    for (const KeptFile& f : s.files)
        files.push_back({{"name", f.name}, {"present", f.present}});
    for (const KeyChange& c : s.changes)
        changes.push_back({{"section", c.section},
                           {"key", c.key},
                           {"before", c.before ? Json(*c.before) : Json(nullptr)},
                           {"after", c.after ? Json(*c.after) : Json(nullptr)}});
    return {{"user", user},         {"id", s.id},           {"time", s.time},
            {"account", s.account}, {"machine", s.machine}, {"command", s.command},
            {"files", files},       {"changes", changes},   {"damaged", s.damaged}};
}

Snapshot snapshotFromJson(const Json& j) {
    Snapshot s;
    s.id = j.value("id", "");
    s.time = j.value("time", "");
    s.account = j.value("account", "");
    s.machine = j.value("machine", "");
    s.command = j.value("command", "");
    s.damaged = j.value("damaged", false);
    for (const Json& f : j.value("files", Json::array()))
        s.files.push_back({f.value("name", ""), f.value("present", false)});
    const auto optionalText = [](const Json& v) {
        return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
    };
    for (const Json& c : j.value("changes", Json::array()))
        s.changes.push_back({c.value("section", ""), c.value("key", ""),
                             optionalText(c.value("before", Json())),
                             optionalText(c.value("after", Json()))});
    return s;
}

// One snapshot for people: its line, then one line a key it changed (out is a report's lines,
// which show control characters escaped).
void printSnapshot(std::ostream& out, const Translator& tr, const std::string& user, const Snapshot& s) {
    if (!user.empty())
        out << user << ": ";
    out << s.id << "  " << s.time << "  " << s.account << "@" << s.machine << "  " << s.command << "\n";
    if (s.damaged)
        out << "    "
            << said(tr, ZARVEL_TR_NOOP("zarvel", "(instantané endommagé : il ne peut pas être restauré)"))
            << "\n";
    const std::string notSaved = said(tr, ZARVEL_TR_NOOP("zarvel", "(non enregistré)"));
    for (const KeyChange& c : s.changes)
        out << "    [" << c.section << "] " << c.key << ": " << (c.before ? quoted(*c.before) : notSaved)
            << " -> " << (c.after ? quoted(*c.after) : notSaved) << "\n";
}

struct UserSnapshot {
    std::string user;
    Snapshot snapshot;
};

// The snapshots of the user of env that the request asks for, newest first.
std::vector<UserSnapshot> historyOf(const Request& request, Report& report, const Environment& env,
                                    const std::string& user, const Translator& tr) {
    Problem problem;
    std::vector<UserSnapshot> found;
    for (Snapshot& s : listSnapshots(env, problem))
        if (touches(s, request.editors))
            found.push_back({user, std::move(s)});
    if (!problem.empty())
        report.error("history",
                     said(tr, ZARVEL_TR_NOOP("zarvel", "Impossible de lire l'historique %1 : %2"),
                          {historyFolder(env), oneLine(describe(problem, tr))}),
                     historyFolder(env));
    return found;
}

void reportHistory(Report& report, const Translator& tr, const std::vector<UserSnapshot>& snapshots,
                   bool namesUsers) {
    report.startList("history");
    for (const UserSnapshot& u : snapshots) {
        if (std::ostream* out = report.lines())
            printSnapshot(*out, tr, namesUsers ? u.user : std::string(), u.snapshot);
        report.addToDocument("history", snapshotJson(u.user, u.snapshot));
    }
}

int restoreSnapshot(const Request& request, Report& report, UserRun& run) {
    const RestoreResult restored = commitRestore(run.env, request.snapshot, run.record);
    reportRecovered(report, run, restored.recovered);
    if (restored.error) {
        report.error("restore",
                     said(run.tr, ZARVEL_TR_NOOP("zarvel", "Rien n'a été restauré : %1"),
                          {oneLine(describe(*restored.error, run.tr))}),
                     restored.error->file);
        return kFailed;
    }
    std::string put, removed;
    for (const std::string& name : restored.restored)
        put += (put.empty() ? "" : ", ") + name;
    for (const std::string& name : restored.removed)
        removed += (removed.empty() ? "" : ", ") + name;
    if (std::ostream* out = report.lines()) {
        *out << said(run.tr,
                     ZARVEL_TR_NOOP("zarvel",
                                    "Instantané %1 remis dans %2 : %3 ; ce qu'il a remplacé est gardé "
                                    "dans l'instantané %4"),
                     {request.snapshot, UserFolder(run.env), put, restored.snapshot})
             << "\n";
        if (!removed.empty())
            *out << said(run.tr, ZARVEL_TR_NOOP("zarvel", "Enlevés (absents de l'instantané) : %1"),
                         {removed})
                 << "\n";
    }
    report.add("restored", {{"snapshot", request.snapshot},
                            {"files", restored.restored},
                            {"removed", restored.removed},
                            {"kept", restored.snapshot}});
    return kDone;
}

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

std::string helpText() {
    Options options;
    return makeParser(options)->help();
}

} // namespace

// The first argument alone decides: "--write VGene" is a command line, "VGene --write" is not.
// rfind with position 0 can match at the start only, which makes it a test of the prefix.
bool isCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const std::string& first = arguments.front();
    return first.rfind("--", 0) == 0 || first == "-h" || first == "-V";
}

// Takes the names from makeParser's definitions, so the list cannot fall behind them. Long names
// are listed: -h appears as --help, and the positional MODULE has none and is left out.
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
            fresh.varIni = IniFile{};
            bool refused = false;
            for (const auto& [editor, keys] : standard.modules) {
                fresh.separator = ',';
                const Applied underComma = applyValues(fresh, fresh.varIni, *editor, standard, keys);
                fresh.separator = '.';
                Applied underPoint = applyValues(fresh, fresh.varIni, *editor, standard, keys);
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
        if (platform::fileInfo(VarIniPath(env)).kind == platform::FileKind::Missing &&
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
        return part.dump(-1, ' ', false, Json::error_handler_t::replace);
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
        const Json part = got ? Json::parse(*got, nullptr, false) : Json();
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
        report.absorb(part, part.value("lines", ""), part.value("errorLines", ""));
        status = std::max(status, part.value("status", int{kFailed}));
        for (const Json& s : part.value("snapshots", Json::array()))
            history.push_back({s.value("user", name), snapshotFromJson(s)});
    };
    const auto runUsers = [&](const std::vector<std::string>& names) {
        platform::runEachAnswering(
            names.size(), [&](std::size_t i) { return userPart(names[i]); }, request.userTimeout,
            [&](std::size_t i, std::optional<std::string> got, bool answered) { absorbUser(names[i], got, answered); });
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
