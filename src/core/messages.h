#pragma once
// Why something could not be done, as the core says it: a cause and the texts it puts in
// (file names, numbers, the system's own words), never composed words. The words are
// chosen once, where a window or the command line shows them, by describe(): every
// sentence of the core is written there, in French, marked for the translation files.
#include "core/texts.h"

#include <string>
#include <utility>
#include <vector>

namespace zarvel {

enum class Cause {
    None,   // nothing went wrong
    System, // the system's own words: args[0]

    // Files, links and folders.
    NotAnOrdinaryFile,   // a lock file or zarvel.ini that is a folder, a pipe, a device
    LinkToMissingFile,   // args: the link, the missing file it leads to
    LinkToMissingTarget, // args: the link (the file it leads to is not named)
    OwnerNotKept,        // args: the system's words
    PermissionsNotKept,  // args: the system's words
    FolderOwnerUnknown,  // args: the folder, the system's words
    FolderIsALink,       // args: the folder
    NotAFolder,          // args: the folder
    OwnerRightsRefused,  // args: the folder
    FolderWritableByOthers, // args: the folder (root's, that other accounts may write)

    // The lock of a user folder's saves.
    LockHeldGivenUp, // the user gave up waiting for another save
    LockHeldTooLong, // args: the seconds waited
    LockUnavailable, // args: the lock file; inner[0]: why

    // A save.
    IsAFolder,
    PermissionDenied,
    ReadOnlyMedium,
    PathTooLong, // args: the path's length in bytes
    DiskFull,
    PathNotFound,
    InUse,
    WriteError,        // without the system's words
    WriteErrorSaid,    // args: the system's words
    WouldGrowTooLarge, // args: the size in bytes, the most the program reads in MiB
    NotANumber,        // args: the key, the value, the LISP file
    HistoryNotWritten, // args: the history folder; inner[0]: why
    SnapshotNotFound,  // args: the snapshot's id, the history folder
    SnapshotDamaged,   // args: the snapshot's id, the history folder

    // A var.ini (or a file of values) that is there but cannot be read.
    IniNotAnOrdinaryFile,
    IniTooLarge,          // args: the size in bytes, the most the program reads in MiB
    IniUnreadable,        // without the system's words
    IniUnreadableSaid,    // args: the system's words
    IniLinkToMissingFile, // a link that leads nowhere

    // zarvel.ini.
    ZarvelIniMissing,
    ZarvelIniTooLarge,          // args: the most the program reads in MiB
    ZarvelIniUnreadable,        // without the system's words
    ZarvelIniUnreadableSaid,    // args: the system's words
    ZarvelIniLinkToMissingFile, // a link that leads nowhere
    NoVariablesFolder,          // args: zarvel.ini (may be absent); inner: why it was not read
    UserNameNotPlain,           // args: the user name, zarvel.ini (may be absent); inner: why

    // The whole message of an editor whose var.ini could not be read: args: var.ini;
    // inner[0]: why.
    VarIniUnread,
};

struct Problem {
    Cause cause = Cause::None;
    std::vector<std::string> args{}; // the texts put in, in the order of the cause's comment
    std::vector<Problem> inner{};    // the reasons the message carries, said in its language

    Problem() = default;
    Problem(Cause c, std::vector<std::string> a = {}, std::vector<Problem> i = {})
        : cause(c), args(std::move(a)), inner(std::move(i)) {}
    // The system's own words (nothing for "").
    Problem(std::string systemWords)
        : cause(systemWords.empty() ? Cause::None : Cause::System), args{std::move(systemWords)} {
        if (cause == Cause::None)
            args.clear();
    }
    Problem(const char* systemWords) : Problem(std::string(systemWords ? systemWords : "")) {}

    bool empty() const { return cause == Cause::None; }
    // Every text it puts in, its reasons' included (to find the system's words in it).
    bool mentions(const std::string& text) const;
};

// The problem in the translator's language: one sentence, or lines joined by "\r\n".
std::string describe(const Problem& problem, const Translator& translate);

// The text on one line, as a report's line and a fault's sentence hold it: each line's end
// as " - ", carriage returns dropped.
std::string oneLine(std::string text);

// "%1".."%9" of text replaced by args in one pass: an argument that holds "%2" stays as it is.
std::string fillArguments(const std::string& text, const std::vector<std::string>& args);

// A sentence of the program's (its French source in context "zarvel") in the translator's
// language, with its arguments put in.
std::string said(const Translator& translate, const char* french, const std::vector<std::string>& args = {});

} // namespace zarvel
