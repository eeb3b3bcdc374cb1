/*
 * Keeps snapshots of the user's files in a history folder, one subfolder for each, with copies of
 * the files and a text record of time, account, machine, command and changed keys. takeSnapshot
 * builds the folder under a temporary name and renames it to its id at the end, so the listing
 * functions, which accept id names only, pass over unfinished ones. A small marker file beside the
 * snapshots holds the id set by markPending until clearPending removes it. pruneHistory deletes
 * unfinished folders and then the oldest snapshots. Nothing here takes a lock, so the caller must
 * keep pruning and taking from overlapping between processes.
 */
#include "core/history.h"

#include "core/encoding.h"
#include "core/ini.h"
#include "core/module.h"
#include "core/platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace zarvel {

namespace {

namespace fs = std::filesystem;

// Compared as a whole line by parseRecord, so changing it marks the records already on disk as
// damaged.
constexpr std::string_view kRecordHeader = "zarvel-history 1";
// A name with this prefix fails looksLikeId, which keeps a folder still being filled out of the
// lists.
constexpr std::string_view kTempPrefix = ".taking-";

std::string joinPath(const std::string& folder, std::string_view name) {
    return folder + platform::pathSeparator() + std::string(name);
}

// A path's name as UTF-8.
std::string nameOf(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// Record fields: tab-separated; bytes below 32, DEL and '%' written as %XX.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the < 0x20
        // test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%') {
            // Room for '%', two digits and the closing null: a tab becomes %09 and "50%" becomes
            // "50%25". With tabs and line ends gone from the values, the record can be split on
            // them.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        } else
            out += c;
    }
    return out;
}

// Undoes escaped in a single pass; a decoded '%' is not looked at again, so "%2509" gives "%09"
// and not a tab. A '%' without two upper-case hex digits after it stays as it is.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const auto hex = [](char h) -> int {
                return h >= '0' && h <= '9' ? h - '0' : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            };
            const int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // Together with the loop's own step this passes the three characters of the
                // escape.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A value that may be absent: "=" + text, or "-".
std::string optionalField(const std::optional<std::string>& value) {
    // The "=" keeps an empty value apart from an absent one, and a value "-" is written "=-".
    return value ? "=" + escaped(*value) : std::string("-");
}

// ok is cleared on a malformed field and otherwise left alone, so one flag can gather the errors
// of a whole record.
std::optional<std::string> readOptionalField(std::string_view field, bool& ok) {
    if (field == "-")
        return std::nullopt;
    if (field.empty() || field.front() != '=') {
        ok = false;
        return std::nullopt;
    }
    return unescaped(field.substr(1));
}

// Gives at least one field, also for an empty line, so parseRecord may read f[0] unchecked. The
// views point into line and must not outlive it.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// Each kind of line needs its branch in parseRecord with the same number of fields; an unknown
// kind marks the snapshot damaged.
std::string recordText(const Snapshot& s) {
    std::string text(kRecordHeader);
    text += "\n";
    text += "time\t" + escaped(s.time) + "\n";
    text += "account\t" + escaped(s.account) + "\n";
    text += "machine\t" + escaped(s.machine) + "\n";
    text += "command\t" + escaped(s.command) + "\n";
    for (const KeptFile& f : s.files)
        text += "file\t" + escaped(f.name) + "\t" + (f.present ? "present" : "absent") + "\n";
    for (const KeyChange& c : s.changes)
        text += "change\t" + escaped(c.section) + "\t" + escaped(c.key) + "\t" + optionalField(c.before) +
                "\t" + optionalField(c.after) + "\n";
    return text;
}

// A record as written by recordText; anything else marks the snapshot damaged.
void parseRecord(std::string_view text, Snapshot& s) {
    std::size_t start = 0;
    bool headerSeen = false;
    // Only ever falls to false. Reading goes on past a bad line, so a damaged snapshot still shows
    // the fields that could be read; only a wrong header ends it at once.
    bool ok = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!headerSeen) {
            headerSeen = true;
            if (line != kRecordHeader) {
                ok = false;
                break;
            }
            continue;
        }
        const std::vector<std::string_view> f = splitTabs(line);
        // The field count must fit exactly: a "time" line with two tabs matches no branch and
        // counts as damage. Blank lines are passed over.
        if (f[0] == "time" && f.size() == 2)
            s.time = unescaped(f[1]);
        else if (f[0] == "account" && f.size() == 2)
            s.account = unescaped(f[1]);
        else if (f[0] == "machine" && f.size() == 2)
            s.machine = unescaped(f[1]);
        else if (f[0] == "command" && f.size() == 2)
            s.command = unescaped(f[1]);
        else if (f[0] == "file" && f.size() == 3 && (f[2] == "present" || f[2] == "absent"))
            s.files.push_back({unescaped(f[1]), f[2] == "present"});
        else if (f[0] == "change" && f.size() == 5) {
            KeyChange c{unescaped(f[1]), unescaped(f[2]), std::nullopt, std::nullopt};
            c.before = readOptionalField(f[3], ok);
            c.after = readOptionalField(f[4], ok);
            s.changes.push_back(std::move(c));
        } else if (!line.empty())
            ok = false;
    }
    // A snapshot keeps plain file names only: another name would lead out of the user
    // folder at a restore.
    bool hasVarIni = false;
    for (const KeptFile& f : s.files) {
        // The record's own name is refused too, since a kept file of that name would share its
        // path with the record.
        if (f.name.empty() || !isPlainName(f.name) || f.name == kSnapshotRecordName)
            ok = false;
        hasVarIni = hasVarIni || f.name == "var.ini";
    }
    // The least a sound record has: the header, a line for var.ini, be it present or absent, and a
    // time. Account, machine and command may be empty.
    if (!headerSeen || !hasVarIni || s.time.empty())
        ok = false;
    s.damaged = !ok;
}

// Returns the time for the record and sets idStamp for the folder name, both from one reading of
// the clock. The stamp has 19 characters: eight digits, '-', six digits, '.' and three digits.
// Leading zeros keep the widths fixed, so sorting the names sorts by time.
std::string utcNow(std::string& idStamp) {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Midnight UTC of the current day; what remains of now after it is the time of day.
    const auto days = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss<std::chrono::milliseconds> clock(
        std::chrono::duration_cast<std::chrono::milliseconds>(now - days));
    char stamp[40], iso[40];
    const int y = static_cast<int>(date.year());
    const unsigned mo = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
    const long h = clock.hours().count(), mi = clock.minutes().count(),
               se = static_cast<long>(clock.seconds().count());
    const long milli = static_cast<long>(ms % 1000);
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02ld%02ld%02ld.%03ld", y, mo, d, h, mi, se, milli);
    std::snprintf(iso, sizeof iso, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%03ldZ", y, mo, d, h, mi, se, milli);
    idStamp = stamp;
    return iso;
}

std::string randomLetters() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string letters;
    // The modulus 36 covers the 26 letters and 10 digits and leaves out the array's closing null.
    for (int i = 0; i < 4; ++i)
        letters += kLetters[device() % 36];
    return letters;
}

// Whether name is an id this program gives (and nothing a user could make lead elsewhere).
bool looksLikeId(std::string_view name) {
    // 19 characters of stamp, '-' and 4 letters or digits make 24, with the separators at 8, 15
    // and 19. This must change together with utcNow and randomLetters, or new snapshots would no
    // longer be found.
    if (name.size() != 24 || name[8] != '-' || name[15] != '.' || name[19] != '-')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == 8 || i == 15 || i == 19)
            continue;
        const bool digit = c >= '0' && c <= '9';
        // Lower-case letters are accepted only after the last '-'; the stamp before it is digits.
        if (i < 19 ? !digit : !(digit || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// The snapshots' folders, oldest first (links and anything else left out).
std::vector<fs::path> snapshotFolders(const std::string& history, Problem& problem,
                                      std::vector<fs::path>* leftOvers) {
    std::vector<fs::path> found;
    std::error_code ec;
    const fs::path root = platform::toPath(history);
    // Does not follow links, so a link to a folder is reported as not a folder. A history that
    // does not exist yet is simply empty and no problem.
    const fs::file_status rootStatus = fs::symlink_status(root, ec);
    if (ec || rootStatus.type() == fs::file_type::not_found)
        return found;
    if (rootStatus.type() != fs::file_type::directory) {
        problem = Problem(Cause::NotAFolder, {history});
        return found;
    }
    fs::directory_iterator it(root, ec);
    if (ec) {
        problem = Problem(ec.message());
        return found;
    }
    // A failing increment turns the iterator into the end one, so the loop stops; the error is
    // reported below and the folders found so far are still returned.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // A separate error code, so that one unreadable entry does not look like a failure of the
        // whole listing. Such an entry has no folder type and is left out.
        std::error_code kind;
        const fs::file_status status = it->symlink_status(kind);
        const std::string name = nameOf(it->path());
        if (status.type() == fs::file_type::directory && looksLikeId(name))
            found.push_back(it->path());
        else if (leftOvers && status.type() == fs::file_type::directory &&
                 name.rfind(std::string(kTempPrefix), 0) == 0)
            leftOvers->push_back(it->path());
    }
    if (ec)
        problem = Problem(ec.message());
    // Directory order is unspecified. Pruning from the front and listing from the back both rely
    // on this order.
    std::sort(found.begin(), found.end());
    return found;
}

// Counts the files directly in the folder, without descending. A hard-linked file counts in full
// although it shares its disk space, and a size that cannot be read counts as nothing.
std::uint64_t folderBytes(const fs::path& folder) {
    std::uint64_t bytes = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError)
                bytes += size;
        }
    }
    return bytes;
}

// Returns a snapshot even when the record is missing or unreadable, marked damaged but with its id
// and size, so that it can still be listed.
Snapshot readSnapshot(const fs::path& folder) {
    Snapshot s;
    s.id = nameOf(folder);
    const std::u8string path8 = (folder / kSnapshotRecordName).u8string();
    const std::optional<std::string> record = platform::readFile(std::string(path8.begin(), path8.end()));
    if (!record)
        s.damaged = true;
    else
        parseRecord(*record, s);
    s.bytes = folderBytes(folder);
    return s;
}

} // namespace

// Each limit is read by itself: a missing or unusable setting leaves that default in place and
// does not affect the other.
HistoryLimits historyLimits(const Environment& env) {
    HistoryLimits limits;
    if (env.iniFile.empty())
        return limits;
    const IniDocument ini = IniDocument::load(env.iniFile);
    const auto whole = [](const std::string& text) -> std::optional<std::uint64_t> {
        // Digits only, so no sign or space gets through, and at most nine of them, which keeps
        // stoull and the shift below from overflowing. Zero is refused further down and the
        // default stays.
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const std::uint64_t n = std::stoull(text);
        return n >= 1 ? std::optional(n) : std::nullopt;
    };
    if (const auto count = whole(ini.read("Historique", "Nombre")))
        limits.count = static_cast<std::size_t>(*count);
    // Mebibytes to bytes: 64 becomes 64 << 20 = 67108864.
    if (const auto mebibytes = whole(ini.read("Historique", "Mo")))
        limits.bytes = *mebibytes << 20;
    return limits;
}

std::string historyFolder(const Environment& env) {
    return UserFilePath(env, kHistoryFolderName);
}

// Compares the keys by folded section and key name, not the text, so moving a line is no change in
// itself. New and altered keys come first in the order of after, then the removed ones in the
// order of before. From A=1, B=2 to B=3, C=4 this gives B 2 to 3, C absent to 4, and A 1 to
// absent.
std::vector<KeyChange> changedKeys(const std::string& before, const std::string& after) {
    struct Entry {
        std::string section, key, value;
    };
    // Every key a read finds, in file order, by its folded names.
    const auto entries = [&](const std::string& bytes,
                             std::map<std::pair<std::string, std::string>, std::size_t>& at) {
        const IniDocument doc = IniDocument::fromBytes(bytes);
        // The map holds each key's position in this list. The size passed to emplace is the
        // position the entry is about to take, and a name that folds like an earlier one is
        // skipped, so the two stay in step.
        std::vector<Entry> all;
        for (const std::string& section : doc.sections())
            for (const std::string& key : doc.keys(section))
                if (at.emplace(std::pair(foldedName(section), foldedName(key)), all.size()).second)
                    all.push_back({section, key, doc.read(section, key)});
        return all;
    };
    std::map<std::pair<std::string, std::string>, std::size_t> oldAt, newAt;
    const std::vector<Entry> oldEntries = entries(before, oldAt), newEntries = entries(after, newAt);
    std::vector<KeyChange> changes;
    for (const Entry& e : newEntries) {
        const auto was = oldAt.find({foldedName(e.section), foldedName(e.key)});
        if (was == oldAt.end())
            changes.push_back({e.section, e.key, std::nullopt, e.value});
        else if (oldEntries[was->second].value != e.value)
            changes.push_back({e.section, e.key, oldEntries[was->second].value, e.value});
    }
    // The first pass runs over the new keys and cannot see those that are gone, so these are
    // looked for separately.
    for (const Entry& e : oldEntries)
        if (!newAt.count({foldedName(e.section), foldedName(e.key)}))
            changes.push_back({e.section, e.key, e.value, std::nullopt});
    return changes;
}

// Returns the new snapshot's id, or nothing with reason set. A file without bytes in content is
// recorded as absent and gets no copy.
std::optional<std::string> takeSnapshot(const Environment& env, const SaveRecord& record,
                                        const SnapshotContent& content, Problem& reason) {
    const std::string history = historyFolder(env);
    std::error_code ec;
    const fs::path historyPath = platform::toPath(history);
    const fs::file_status status = fs::symlink_status(historyPath, ec);
    // The type is tested and not ec, because a path that does not exist may set ec as well.
    if (status.type() == fs::file_type::not_found) {
        // create_directory also returns false, without an error, when the folder has appeared in
        // the meantime; that is not a failure.
        if (!fs::create_directory(historyPath, ec) && ec) {
            reason = Problem(Cause::HistoryNotWritten, {history}, {Problem(ec.message())});
            return std::nullopt;
        }
        // Only the user (and whoever may act for him) reads his history.
        fs::permissions(historyPath, fs::perms::owner_all, fs::perm_options::replace, ec);
        platform::hideFile(history);
    } else if (status.type() != fs::file_type::directory) {
        // A link or a file in the history's place: nothing is written through it.
        reason = Problem(Cause::HistoryNotWritten, {history}, {Problem(Cause::NotAFolder, {history})});
        return std::nullopt;
    }

    Snapshot s;
    std::string stamp;
    s.time = utcNow(stamp);
    s.account = platform::accountName();
    s.machine = platform::machineName();
    s.command = record.command;
    s.changes = content.changes;
    for (const auto& [name, bytes] : content.files)
        s.files.push_back({name, bytes.has_value()});
    std::string id;
    // The stamp stays the same from try to try and only the four letters change, which separates
    // snapshots of the same millisecond.
    for (int attempt = 0; attempt < 20; ++attempt) {
        id = stamp + "-" + randomLetters();
        // Links are not followed, so even a link leading nowhere counts as a name in use.
        if (fs::symlink_status(platform::toPath(joinPath(history, id)), ec).type() ==
            fs::file_type::not_found)
            break;
    }
    s.id = id;
    // Lies in the history folder itself, so the final step is a rename within one folder and not a
    // copy.
    const std::string taking = joinPath(history, std::string(kTempPrefix) + id);
    // Clears away the half-made folder before reporting, and returns nullopt so that an error path
    // can be a single return.
    const auto fail = [&](const Problem& why) {
        std::error_code ignored;
        fs::remove_all(platform::toPath(taking), ignored);
        reason = Problem(Cause::HistoryNotWritten, {history}, {why});
        return std::nullopt;
    };
    // False with no error code means that the name exists already, hence the fixed text.
    if (!fs::create_directory(platform::toPath(taking), ec))
        return fail(Problem(ec ? ec.message() : std::string("exists")));
    Problem why;
    // Writes to a temporary file and then moves it over the name, so a half-written copy does not
    // appear under the real name.
    const auto keep = [&](const std::string& name, const std::string& bytes) {
        const std::string path = joinPath(taking, name);
        std::optional<platform::TempFile> temp = platform::writeTempBeside(path, bytes, why);
        return temp && platform::replaceWith(*temp, path, why);
    };
    for (const auto& file : content.files) {
        const std::string& name = file.first;
        if (!file.second)
            continue;
        // Uses a hard link where content gives a source for this name; if linking fails, the bytes
        // are written as for other files. A link shares its content with the source, so the source
        // must later be replaced by a new file and not written in place, or the snapshot would
        // change with it.
        const auto linked = std::find_if(content.linked.begin(), content.linked.end(),
                                         [&name](const auto& l) { return l.first == name; });
        if (linked != content.linked.end() && platform::hardLink(linked->second, joinPath(taking, name)))
            continue;
        if (!keep(name, *file.second))
            return fail(why);
    }
    // Written after the files, so a folder with a record has its copies already.
    if (!keep(kSnapshotRecordName, recordText(s)))
        return fail(why);
    // A folder that cannot be synced is no reason to refuse the save: the save's own files
    // are in the same case, and it says so.
    platform::syncFolderOf(joinPath(taking, kSnapshotRecordName), why);
    // The moment the snapshot comes into being: before it, readers skip the folder, and after it,
    // they find it complete.
    fs::rename(platform::toPath(taking), platform::toPath(joinPath(history, id)), ec);
    if (ec)
        return fail(Problem(ec.message()));
    // Syncs the history folder, which holds the new name. As above, a failure here does not undo
    // the snapshot.
    platform::syncFolderOf(joinPath(history, id), why);
    return id;
}

namespace {
// Neither a folder nor shaped like an id, so the marker does not turn up among the snapshots or in
// the pruning.
constexpr const char* kPendingName = "pending";
}

// Holds one id at a time; a second call replaces the first. The marker goes into the history
// folder, which takeSnapshot creates, so the snapshot has to be taken first.
bool markPending(const Environment& env, const std::string& id, Problem& reason) {
    const std::string path = joinPath(historyFolder(env), kPendingName);
    std::optional<platform::TempFile> temp = platform::writeTempBeside(path, id + "\n", reason);
    if (!temp || !platform::replaceWith(*temp, path, reason)) {
        // Wraps the low-level cause, so the caller gets the history folder as the subject and the
        // cause beneath it.
        reason = Problem(Cause::HistoryNotWritten, {historyFolder(env)}, {reason});
        return false;
    }
    // The marker is in place by now, so a failed sync is kept out of reason and the result stays
    // true.
    Problem unsynced;
    platform::syncFolderOf(path, unsynced);
    return true;
}

// Reports nothing. If the removal fails, pendingSnapshot goes on returning the id.
void clearPending(const Environment& env) {
    const std::string path = joinPath(historyFolder(env), kPendingName);
    platform::removeQuietly(path);
    Problem ignored;
    platform::syncFolderOf(path, ignored);
}

std::optional<std::string> pendingSnapshot(const Environment& env) {
    const std::string path = joinPath(historyFolder(env), kPendingName);
    std::error_code ec;
    // A missing marker, a link or a folder of that name all mean that nothing is pending.
    if (fs::symlink_status(platform::toPath(path), ec).type() != fs::file_type::regular)
        return std::nullopt;
    std::optional<std::string> text = platform::readFile(path);
    if (!text)
        return std::nullopt;
    // Takes off the line end markPending adds; with it the id would be 25 characters long and
    // findSnapshot would refuse it.
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r'))
        text->pop_back();
    return text;
}

void pruneHistory(const Environment& env, const HistoryLimits& limits) {
    Problem problem;
    std::vector<fs::path> leftOvers;
    std::vector<fs::path> folders = snapshotFolders(historyFolder(env), problem, &leftOvers);
    std::error_code ec;
    // Snapshots are taken under the lock: one being taken now is this save's, and done.
    for (const fs::path& folder : leftOvers)
        fs::remove_all(folder, ec);
    // Runs parallel to folders, so the total can be lowered after a removal without reading the
    // disk again.
    std::vector<std::uint64_t> sizes;
    std::uint64_t total = 0;
    for (const fs::path& folder : folders) {
        sizes.push_back(folderBytes(folder));
        total += sizes.back();
    }
    // Goes from the oldest on and stops before the last, so the newest snapshot stays even when it
    // exceeds the byte limit alone. Writing i + 1 < size also handles an empty list, where size -
    // 1 would wrap.
    for (std::size_t i = 0; i + 1 < folders.size(); ++i) {
        // Both limits must hold to stop. With five snapshots, a count of 3 and few bytes, i = 0
        // and 1 are removed, and at i = 2 the remaining 3 fit.
        if (folders.size() - i <= limits.count && total <= limits.bytes)
            break;
        fs::remove_all(folders[i], ec);
        total -= sizes[i];
    }
}

// Newest first, damaged ones included. When the folder could be read only in part, problem is set
// and the snapshots found are returned anyway.
std::vector<Snapshot> listSnapshots(const Environment& env, Problem& problem) {
    std::vector<Snapshot> snapshots;
    const std::vector<fs::path> folders = snapshotFolders(historyFolder(env), problem, nullptr);
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        snapshots.push_back(readSnapshot(*it));
    return snapshots;
}

// The id is checked before it becomes part of a path, and a link in the folder's place is not
// accepted. A damaged snapshot is still returned, so the caller has to look at its damaged flag.
std::optional<Snapshot> findSnapshot(const Environment& env, std::string_view id) {
    if (!looksLikeId(id))
        return std::nullopt;
    const fs::path folder = platform::toPath(joinPath(historyFolder(env), id));
    std::error_code ec;
    if (fs::symlink_status(folder, ec).type() != fs::file_type::directory)
        return std::nullopt;
    return readSnapshot(folder);
}

// Checks id and name again, since the snapshot comes from the caller. Gives nothing for a file
// recorded as absent, as it has no copy in the folder, and nothing for a link or a folder of that
// name.
std::optional<std::string> snapshotFile(const Environment& env, const Snapshot& snapshot,
                                        const std::string& name) {
    if (!looksLikeId(snapshot.id) || !isPlainName(name) || name.empty())
        return std::nullopt;
    const std::string path = joinPath(joinPath(historyFolder(env), snapshot.id), name);
    std::error_code ec;
    if (fs::symlink_status(platform::toPath(path), ec).type() != fs::file_type::regular)
        return std::nullopt;
    return platform::readFile(path);
}

} // namespace zarvel
