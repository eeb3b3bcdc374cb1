/*
 * Defines the command line with CLI11 and turns what was parsed into a Request, or into one line
 * saying what is wrong. makeParser ties each option to a field of the caller's Options; parsing
 * fills them in, and makeRequest then checks how they combine and copies them over. makeRequest
 * also needs the parsed App, whose counts tell an option given with empty text from one left out.
 * reportLanguage comes first and works on the raw words, as the Translator that the later messages
 * need depends on a language. The tables of editors and languages feed the usage, the checks and
 * the spelling suggestions alike.
 */
#include "cli/options.h"

#include "core/environment.h"
#include "core/languages.h"
#include "core/messages.h"
#include "core/platform/platform.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

namespace zarvel::app::cli {
namespace {

// The modules' keywords, as the usage and its errors list them.
std::string moduleNames() {
    std::string names;
    // Each keyword can bring its own comma because "all" closes the list: VArm and VGene give
    // "VArm, VGene, all".
    for (const EditorEntry& entry : builtEditors())
        names += std::string(entry.keyword) + ", ";
    return names + "all";
}

// A description broken into lines of at most width characters, for the usage's column.
std::string wrapped(std::string_view text, std::size_t width = 50) {
    std::string out;
    // Index in out where the current line begins, so out.size() - lineStart is that line's length
    // so far.
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // The 1 is the space before the word. At width 50, a line of 44 takes a word of 5 (44 + 1
        // + 5 = 50), but a word of 6 makes 51 and starts a new line. The first test keeps a word
        // longer than the width from leaving an empty line before it: it stands alone on a line
        // that is too long.
        if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > width) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += word;
        // The last word needs its own case: npos + 1 wraps to 0, so substr would give the same
        // text again and the loop would not end.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return out;
}

// Whether a and b differ by case alone, or by one letter added, removed or changed.
bool nearlySame(std::string_view a, std::string_view b) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char, which a byte of an accented letter can be.
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string x = lower(a), y = lower(b);
    if (x == y)
        return true;
    // With equal lengths only a changed letter is possible, so exactly one position may differ.
    // Two letters swapped make two differences and are refused: "vamr" against "varm".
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
    // Skips the common start, then drops one letter of the longer text and compares the rests. For
    // "vam" and "varm", i stops at 2, the "r" is dropped and "m" equals "m". When the extra letter
    // is the last one, i reaches the end of the shorter text and two empty rests are compared,
    // which compare() allows.
    std::size_t i = 0;
    while (i < shorter.size() && shorter[i] == longer[i])
        ++i;
    return shorter.compare(i, std::string::npos, longer, i + 1, std::string::npos) == 0;
}

// A report can be in any language of the program's windows.
bool isReportLanguage(std::string_view code) {
    return languageOfCode(code) != nullptr;
}

// What a run speaks when neither --lang nor the session names one of the program's
// languages.
constexpr std::string_view kFallbackLanguage = "ENG";

// Keeps the order in which modules were first named and drops repeats. Entries are compared by
// address, so "VArm all" holds VArm once only if both lookups give the same entry object.
void addEditor(Request& request, const EditorEntry* editor) {
    if (std::find(request.editors.begin(), request.editors.end(), editor) == request.editors.end())
        request.editors.push_back(editor);
}

} // namespace

// The App keeps references to the fields of o, so o must stay in place and outlive it. Nothing is
// written to o until the caller parses. Rules that involve several options are left to
// makeRequest, which can word its refusals through the Translator.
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
    // With CLI11's own help flag gone, -h no longer interrupts parsing: it sets o.help, and
    // makeRequest makes a mode of it.
    app->set_help_flag(); // -h is an option like the others, so that it is listed with them
    // The 28 columns for the option names and the 50 that wrapped() allows for the text make 78,
    // which fits a terminal of 80. Change one with the other in mind.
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
    app->add_option("--locked", o.locked,
                    wrapped("with --export: lock these keys in the standard made (its [Locked] section): "
                            "the office standard's locked keys cannot be changed in the editors, and OK "
                            "and --write write them as it says"))
        ->type_name("KEY,...");
    app->add_option("-o,--output", o.output,
                    wrapped("with --export: write the standard into FILE (replaced whole, never half "
                            "written) in place of standard output"))
        ->type_name("FILE");
    // An option bound to a vector would by default also take the words after its first value. One
    // value each time, together with TakeAll, makes "--user A --user B VArm" two users and one
    // module. --exclude below needs the same settings for the same reason.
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
    // Zero and negative numbers are refused while parsing, so makeRequest converts the value to
    // seconds without a check of its own.
    app->add_option("--user-timeout", o.userTimeout,
                    wrapped("with --all-users: a user whose work takes longer (a share that does not "
                            "answer) is named as not answering and the run goes on (default 120)"))
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    app->add_option("--decimal-separator", o.separator,
                    wrapped("read and write numbers with the decimal separator of the users whose "
                            "files they are (default: this process's regional settings)"))
        ->type_name(", | .");
    // The list comes in two parts so that the word between them can be translated: "or" here, the
    // Translator's word in makeRequest's --lang error.
    const CodeList codes = languageCodeList();
    app->add_option("--lang", o.language,
                    wrapped("the language of what the run says: " + codes.allButLast + " or " + codes.last +
                            " (default: this session's, from the messages locale or the Windows display "
                            "language; else English); the users' own languages are those of their windows"))
        ->type_name("CODE");
    app->add_flag("--json", o.json,
                  wrapped("with --write, --check, --apply, --history or --restore: one JSON document on "
                          "standard output, also on errors"));
    // Having no dashes, this is the positional argument: it collects the words that belong to no
    // option. Any word is accepted here; makeRequest looks the keywords up.
    app->add_option("MODULE", o.modules, wrapped("a keyword (" + moduleNames() + ")"))->type_name("");
    app->footer(
        "zarvel.ini is looked for in the folder named by ZARVEL_WINDIR, else in the Windows folder\n"
        "(elsewhere than on Windows: $XDG_CONFIG_HOME/zarvel, ~/.config/zarvel, then zarvel in each folder\n"
        "of $XDG_CONFIG_DIRS, /etc/xdg/zarvel; the first that holds one).\n"
        "--write and --apply save nothing for a module while a value that its LISP file takes unquoted\n"
        "is not a number; where var.ini cannot be updated (read-only), the LISP file is still written.\n"
        "Every save keeps the files it replaces in the user folder's .zarvel-history ([Historique] of\n"
        "zarvel.ini: Nombre=100 snapshots and Mo=20 MiB a user at most, the oldest going first).\n"
        "Exit status: 0 done (--check: nothing found), 1 --check found something or a value differs\n"
        "from the standard, 2 a user or a file could not be done (--write or --apply left something\n"
        "unwritten), 3 the installation is broken (zarvel.ini, the legend file), 64 the command is wrong.");
    return app;
}

// The switch names each mode and has no default, so that a compiler can warn when a mode is added
// without its name. The empty text after it serves only a value outside the enumeration.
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

// The first near match in the order of known wins: "vgen" passes over VArm and gives VGene. An
// exact match is not suggested, but one that differs by case alone is. The text starts with a
// space and is empty without a match, so callers append it to a message as it is.
std::string didYouMean(const Translator& tr, std::string_view name, const std::vector<std::string>& known) {
    for (const std::string& k : known)
        if (k != name && nearlySame(name, k))
            return said(tr, ZARVEL_TR_NOOP("zarvel", " (vouliez-vous dire %1 ?)"), {k});
    return {};
}

std::string reportLanguage(const std::vector<std::string>& arguments, bool translated) {
    // The first word pair or "--lang=CODE" that names a known language wins. An unknown code is
    // passed over without an error, as makeRequest refuses it later, by then in the language found
    // here.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string code;
        // The bound on i + 1 covers a --lang that is the last word and has no code after it.
        if (arguments[i] == "--lang" && i + 1 < arguments.size())
            code = arguments[i + 1];
        else if (arguments[i].rfind("--lang=", 0) == 0)
            code = arguments[i].substr(7);
        if (isReportLanguage(code))
            return code;
    }
    // An explicit --lang has already returned by here, even when translated is false. Without
    // translations the session's language is not consulted and the source language is given.
    if (!translated)
        return std::string(sourceLanguage().code);
    const Language* session = languageOfQtName(platform::messagesLanguage());
    return std::string(session ? session->code : kFallbackLanguage);
}

// Stops at the first problem, so a request that comes with a message is only partly filled in and
// must not be run. The lists are appended to, so request must be a fresh one, and app must already
// have parsed into this same o. request.command is not set here.
std::string makeRequest(const CLI::App& app, const Options& o, Request& request, const Translator& tr) {
    // --apply and --restore are counted by their presence and not by their text, so that one given
    // with empty text still counts as a mode and gets its own message further down.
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
    // Help and version return before the checks that follow, so other options beside them are not
    // judged: "--help --dry-run" is accepted.
    if (o.help || o.version) {
        request.mode = o.help ? Request::Mode::Help : Request::Mode::Version;
        return {};
    }
    // --against is missing from the modes above because it refines --check and does not replace
    // it; that is why it needs this test of its own.
    const bool against = app.count("--against") > 0;
    if (against && !o.check)
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--against va avec --check"));
    // Exactly one mode is on at this point and help and version are gone, so the order of the
    // tests does not matter and Apply is what remains.
    request.mode = o.write                      ? Request::Mode::Write
                   : o.exportValues             ? Request::Mode::Export
                   : o.check                    ? (against ? Request::Mode::Against : Request::Mode::Check)
                   : o.history                  ? Request::Mode::History
                   : app.count("--restore") > 0 ? Request::Mode::Restore
                                                : Request::Mode::Apply;
    request.snapshot = o.restore;
    // Outside Apply and Against this is empty, since --against without --check has been refused
    // above.
    request.standard = request.mode == Request::Mode::Apply ? o.apply : o.against;
    if (request.mode == Request::Mode::Apply || request.mode == Request::Mode::Against) {
        if (request.standard.empty())
            return said(tr, ZARVEL_TR_NOOP("zarvel", "%1 demande le fichier de valeurs (fait par --export)"),
                        {request.mode == Request::Mode::Apply ? "--apply" : "--against"});
    }
    request.userGiven = !o.users.empty();
    request.allUsers = o.allUsers;
    request.userTimeout = std::chrono::seconds(o.userTimeout);
    // Repeated names are dropped in order: A, B, A gives A, B. The limit of one user for --export
    // and --restore, tested near the end, therefore counts different names, and the same name
    // given twice passes.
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
    // The count also catches an -o given with empty text, which o.output alone could not tell from
    // no -o at all.
    if (app.count("--output") > 0 && (request.mode != Request::Mode::Export || o.output.empty()))
        return said(tr, ZARVEL_TR_NOOP("zarvel", "-o FILE va avec --export"));
    if (app.count("--keys") > 0) {
        if (request.mode != Request::Mode::Apply && request.mode != Request::Mode::Against &&
            request.mode != Request::Mode::Export)
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--keys va avec --apply, --check --against ou --export"));
        // Splits at the commas: "A,B" gives A from 0, then B from 2. For the last piece comma is
        // npos, and substr cuts the overlong count down to the rest of the text. Each piece is
        // stored before it is tested, so empty text, "A," and "A,,B" all end in the error.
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
    if (app.count("--locked") > 0) {
        if (request.mode != Request::Mode::Export)
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--locked va avec --export"));
        // Splits as for --keys, with the same refusal of an empty name, but into the list of keys
        // to lock.
        for (std::size_t start = 0;;) {
            const std::size_t comma = o.locked.find(',', start);
            request.locked.push_back(o.locked.substr(start, comma - start));
            if (request.locked.back().empty())
                return said(
                    tr, ZARVEL_TR_NOOP("zarvel", "--locked prend des noms de clés séparés par des virgules"));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    // Tested only when the option was given, since o.language is empty without it. This is where
    // the code that reportLanguage passed over is refused.
    if (app.count("--lang") > 0 && !isReportLanguage(o.language)) {
        std::vector<std::string> known;
        for (const Language& language : languages())
            known.emplace_back(language.code);
        const CodeList codes = languageCodeList();
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--lang prend %1 ou %2%3"),
                    {codes.allButLast, codes.last, didYouMean(tr, o.language, known)});
    }
    // Left out, the option leaves request.decimalSeparator without a value. The comparison also
    // ensures that there is a character for front(), which is undefined on empty text.
    if (app.count("--decimal-separator") > 0) {
        if (o.separator != "," && o.separator != ".")
            return said(tr, ZARVEL_TR_NOOP("zarvel", "--decimal-separator prend \",\" ou \".\""));
        request.decimalSeparator = o.separator.front();
    }
    // The request keeps pointers to the entries and not copies, so the table behind builtEditors()
    // must outlive it.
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
            // The values go by number and not by place in the sentence: %3, the suggestion, is
            // used before %2, the list of modules.
            return said(tr, ZARVEL_TR_NOOP("zarvel", "module inconnu '%1'%3 ; cette version a %2"),
                        {name, moduleNames(), didYouMean(tr, name, keywords)});
        }
    }
    // Leaves Write, Check and Export, as Help and Version have already returned. For History no
    // module means each snapshot, as touches() accepts an empty list.
    const bool needsModules =
        request.mode != Request::Mode::Apply && request.mode != Request::Mode::Against &&
        request.mode != Request::Mode::History && request.mode != Request::Mode::Restore;
    if (request.mode == Request::Mode::Restore && !o.modules.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "--restore remet un instantané entier : sans module"));
    if (request.mode == Request::Mode::Restore && request.allUsers)
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel", "--restore remet l'instantané d'un seul utilisateur : --user "
                                             "NAME, pas --all-users"));
    // In "--write --user VArm" the keyword was taken as the user's name and no module is left.
    // This must stay before the general test for a missing module, which would otherwise answer
    // first with a less useful message. A user folder really named like a module can still be
    // given, by naming a module too.
    if (request.userGiven && (builtEditor(request.user) || request.user == "all") && o.modules.empty() &&
        needsModules)
        return said(tr,
                    ZARVEL_TR_NOOP("zarvel",
                                   "--user prend un nom d'utilisateur, et '%1' est un module : indiquez "
                                   "--user NAME %1"),
                    {request.user});
    if (needsModules && request.editors.empty())
        return said(tr, ZARVEL_TR_NOOP("zarvel", "nommez au moins un module : %1"), {moduleNames()});
    // An ID given as empty text was counted as a mode above and is caught here.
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

// The parser needs fields to refer to even when nothing is parsed, so a local Options serves; it
// outlives the temporary parser, and help() returns a text of its own.
std::string helpText() {
    Options options;
    return makeParser(options)->help();
}

} // namespace zarvel::app::cli
