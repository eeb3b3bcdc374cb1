/*
 * Turns what a run has to say into escaped lines on two streams and, with JSON asked for, one
 * document at the end. Text passes through a buffer that holds back unfinished lines and
 * characters, while findings and errors gather in doc_. Another report's results come in through
 * part(), packed(), unpacked() and absorb(), in that order. userTexts_ and errorTexts_ run
 * parallel to the document's users and errors, so whoever appends to one must append to the other.
 * finish() comes last, as it writes the document as it stands then.
 */
#include "cli/report.h"

#include "core/messages.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zarvel::app::cli {

PrintableBuffer::~PrintableBuffer() {
    // Before flushLine, because the bytes of an unfinished character are escaped into line_ and
    // would otherwise be lost.
    flushPending();
    flushLine();
}

// No put area is set up, so a character written singly comes here. An end-of-file argument writes
// nothing and still counts as success.
PrintableBuffer::int_type PrintableBuffer::overflow(int_type c) {
    if (c != traits_type::eof())
        put(static_cast<unsigned char>(c));
    return traits_type::not_eof(c);
}

std::streamsize PrintableBuffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n;) {
        // Plain text as it comes, a run at a time; the rest byte by byte.
        std::streamsize plain = i;
        // A run is taken only while no character is open: after a lead byte, even a plain letter
        // has to go through put, which first escapes the pending bytes. A newline is below 0x20,
        // so it ends the run and reaches put, which sends the line out.
        if (pending_.empty())
            while (plain < n && static_cast<unsigned char>(s[plain]) >= 0x20 &&
                   static_cast<unsigned char>(s[plain]) < 0x7F)
                ++plain;
        if (plain > i) {
            line_.append(s + i, static_cast<std::size_t>(plain - i));
            i = plain;
            continue;
        }
        put(static_cast<unsigned char>(s[i++]));
    }
    return n;
}

int PrintableBuffer::sync() {
    // A line without its newline goes out too, but pending_ stays: the rest of the character may
    // come with the next write, and escaping its first bytes now would break it in two.
    flushLine();
    to_.flush();
    return 0;
}

void PrintableBuffer::flushLine() {
    if (line_.empty())
        return;
    to_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
}

void PrintableBuffer::escape(unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The high half of the byte, then the low half: 0x1B gives kHex[1] and kHex[11], so \x1B.
    const char text[4] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    line_.append(text, 4);
}

void PrintableBuffer::flushPending() {
    for (const char b : pending_)
        escape(static_cast<unsigned char>(b));
    pending_.clear();
}

// Takes one byte through a small state machine: pending_ is empty between characters and otherwise
// holds a valid beginning of one. For E2 82 AC, the first byte sets expected_ to 3, the second is
// kept, and the third completes the character, which enters line_ whole.
void PrintableBuffer::put(unsigned char byte) {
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
                line_ += pending_;
                pending_.clear();
            }
            return;
        }
        // The byte does not continue the character, so what was held is escaped and the byte
        // itself is judged afresh below: C3 followed by 41 gives \xC3 and then A.
        flushPending();
    }
    if (byte < 0x80) {
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
            escape(byte);
        else
            line_ += static_cast<char>(byte);
        // A line goes out whole, in one write where the stream writes at once (the
        // error stream).
        if (byte == '\n')
            flushLine();
    } else if (byte >= 0xC2 && byte <= 0xF4) {
        pending_ = std::string(1, static_cast<char>(byte));
        // The lead byte tells the whole length, itself included: 0xC3 means 2 bytes, 0xE2 means 3,
        // 0xF0 means 4.
        expected_ = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    } else {
        // No character begins with these: 0x80 to 0xBF only continue one, 0xC0 and 0xC1 would
        // start overlong forms, and 0xF5 upward lies past U+10FFFF.
        escape(byte);
    }
}

// out_ and err_ point at the two buffers, which must therefore stay declared before them in the
// class: members are built in that order and destroyed in reverse. rawOut_ bypasses the escaping,
// for the document.
Report::Report(bool json, std::string command, std::ostream& out, std::ostream& err)
    : json_(json), rawOut_(out), outBuffer_(out), errBuffer_(err), out_(&outBuffer_), err_(&errBuffer_) {
    doc_["command"] = std::move(command);
    // Both arrays exist from the start, so part, absorb and sayCounts can read them without a
    // check, and a run without users still shows empty lists.
    doc_["users"] = Json::array();
    doc_["errors"] = Json::array();
}

void Report::openUser(const std::string& user) {
    Json entry;
    entry["user"] = user;
    entry["status"] = "ok";
    doc_["users"].push_back(std::move(entry));
    // An empty text keeps the indexes in step and marks the entry as this report's own, to be
    // dumped from doc_.
    userTexts_.emplace_back();
    user_ = user;
}

void Report::userStatus(const char* status) {
    if (user_)
        user()["status"] = status;
}

void Report::add(const char* list, Json item) {
    if (!user_)
        return;
    // user() is the last entry of the list, so it is the open user's as long as nothing else has
    // been appended since openUser.
    Json& entry = user();
    if (!entry.contains(list))
        entry[list] = Json::array();
    entry[list].push_back(std::move(item));
}

void Report::error(const char* kind, const std::string& line, const std::string& file,
                   std::string_view module) {
    // Among several users, the line says whose it is.
    err_ << "zarvel-vars: " << (namesUsers && user_ ? *user_ + ": " : std::string()) << line << "\n";
    Json entry;
    entry["kind"] = kind;
    entry["user"] = user_ ? Json(*user_) : Json(nullptr);
    entry["module"] = module.empty() ? Json(nullptr) : Json(std::string(module));
    entry["file"] = file.empty() ? Json(nullptr) : Json(file);
    entry["message"] = line;
    doc_["errors"].push_back(std::move(entry));
    errorTexts_.emplace_back();
    // Does nothing when no user is open, as for an error of the whole run.
    userStatus("failed");
}

// Unlike error, this leaves the user's status alone: the fault is listed, but the user does not
// fail by it.
void Report::installationFault(const std::string& line, const std::string& file, bool besideAFile) {
    (besideAFile ? remark() : say()) << line << "\n";
    Json entry;
    entry["kind"] = "installation";
    entry["user"] = user_ ? Json(*user_) : Json(nullptr);
    entry["module"] = nullptr;
    entry["file"] = file;
    entry["message"] = line;
    doc_["errors"].push_back(std::move(entry));
    errorTexts_.emplace_back();
}

void Report::addToDocument(const char* list, Json item) {
    startList(list);
    doc_[list].push_back(std::move(item));
}

namespace {

constexpr auto kReplace = Json::error_handler_t::replace;

// A value's text in the document at that depth (two spaces a level): as it dumps alone, each
// line after the first indented, written so at once by the library's own writer.
std::string dumpedAt(const Json& value, std::size_t depth) {
    std::string out;
    nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                                              kReplace);
    // The last argument is the indentation already reached. At depth 2 it is 4 spaces, so members
    // stand at 6 and the closing brace at 4; the first line gets none, and the caller has to write
    // it.
    writer.dump(value, true, false, 2, static_cast<unsigned int>(2 * depth));
    return out;
}

// What the counts read of a user's entry.
Json countedOf(const Json& user) {
    Json counted = Json::object();
    // sayCounts tests changedFiles for presence alone, so a bare true replaces the list.
    for (const char* key : {"status", "new", "changedFiles"})
        if (const auto it = user.find(key); it != user.end())
            counted[key] = key == std::string_view("changedFiles") ? Json(true) : *it;
    return counted;
}

} // namespace

Json Report::part() const {
    Json users = Json::array(), errors = Json::array();
    for (const Json& user : doc_["users"]) {
        Json entry = countedOf(user);
        if (json_)
            entry["text"] = dumpedAt(user, 2);
        users.push_back(std::move(entry));
    }
    // Without JSON an error still travels, as an empty string, so that the receiving report has as
    // many entries.
    for (const Json& error : doc_["errors"])
        errors.push_back(json_ ? Json(dumpedAt(error, 2)) : Json(""));
    return {{"users", std::move(users)}, {"errors", std::move(errors)}};
}

// Members that are absent or of another type are passed over. The strings are moved out of the
// part, which is not to be read afterwards.
void Report::absorb(Json&& part) {
    if (const auto it = part.find("users"); it != part.end() && it->is_array())
        for (Json& entry : *it) {
            std::string text;
            if (const auto t = entry.find("text"); t != entry.end() && t->is_string())
                text = std::move(t->get_ref<std::string&>());
            // A part's user is written from its text: what stays in the document is what the
            // counts read.
            doc_["users"].push_back(countedOf(entry));
            userTexts_.push_back(std::move(text));
        }
    if (const auto it = part.find("errors"); it != part.end() && it->is_array())
        for (Json& entry : *it) {
            // An empty object holds the place of the error, whose text goes to the same index of
            // errorTexts_.
            doc_["errors"].push_back(Json::object());
            errorTexts_.push_back(entry.is_string() ? std::move(entry.get_ref<std::string&>()) : std::string());
        }
    for (const auto& [name, stream] : {std::pair<const char*, std::ostream*>{"lines", &out_}, {"errorLines", &err_}})
        if (const auto it = part.find(name); it != part.end() && it->is_string())
            *stream << it->get_ref<const std::string&>();
}

namespace {

// Lowest byte first, whatever the machine's own order: 300 is 0x012C and becomes 2C 01 and six
// zero bytes.
void appendLength(std::string& out, std::uint64_t n) {
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((n >> (8 * i)) & 0xFF);
}

// Moves the view past the number it read; with fewer than 8 bytes left it leaves the view
// untouched.
std::optional<std::uint64_t> takeLength(std::string_view& bytes) {
    if (bytes.size() < 8)
        return std::nullopt;
    std::uint64_t n = 0;
    for (int i = 0; i < 8; ++i)
        n |= std::uint64_t{static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])} << (8 * i);
    bytes.remove_prefix(8);
    return n;
}

// The texts of a part, each where it stands in the part: a user's text, an error, the lines.
template <typename Visit> void eachText(Json& part, Visit&& visit) {
    // packed and unpacked both find the texts through this walk, so a place added here is served
    // in both directions.
    if (const auto users = part.find("users"); users != part.end() && users->is_array())
        for (Json& entry : *users)
            if (const auto text = entry.find("text"); text != entry.end())
                visit(*text);
    if (const auto errors = part.find("errors"); errors != part.end() && errors->is_array())
        for (Json& entry : *errors)
            visit(entry);
    for (const char* name : {"lines", "errorLines"})
        if (const auto text = part.find(name); text != part.end())
            visit(*text);
}

} // namespace

// Layout: head length, head, number of texts, then each text after its own length. With one user's
// text and one error, the head holds 0 and 1 in their places.
std::string Report::packed(Json part) {
    // Each text is put after the head, and its place in the head holds its number.
    std::vector<std::string> texts;
    eachText(part, [&texts](Json& value) {
        if (!value.is_string())
            return;
        texts.push_back(std::move(value.get_ref<std::string&>()));
        value = texts.size() - 1;
    });
    const std::vector<std::uint8_t> head = Json::to_msgpack(part);
    std::size_t size = 8 + head.size();
    for (const std::string& text : texts)
        size += 8 + text.size();
    std::string out;
    out.reserve(size);
    appendLength(out, head.size());
    out.append(head.begin(), head.end());
    appendLength(out, texts.size());
    for (const std::string& text : texts) {
        appendLength(out, text.size());
        out += text;
    }
    return out;
}

// Reads back what packed wrote, checking each length against the bytes that remain before cutting
// there.
Json Report::unpacked(std::string_view bytes) {
    const Json broken(Json::value_t::discarded);
    const std::optional<std::uint64_t> headSize = takeLength(bytes);
    if (!headSize || *headSize > bytes.size())
        return broken;
    // The flags ask that the head be used up exactly, and that bad input give a discarded value
    // instead of an exception.
    Json part = Json::from_msgpack(bytes.substr(0, *headSize), true, false);
    bytes.remove_prefix(*headSize);
    const std::optional<std::uint64_t> count = takeLength(bytes);
    // A text takes at least the 8 bytes of its length, so a larger count cannot be true; refusing
    // it here also bounds the reserve below.
    if (part.is_discarded() || !part.is_object() || !count || *count > bytes.size() / 8)
        return broken;
    std::vector<std::string> texts;
    texts.reserve(*count);
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::uint64_t> size = takeLength(bytes);
        if (!size || *size > bytes.size())
            return broken;
        texts.emplace_back(bytes.substr(0, *size));
        bytes.remove_prefix(*size);
    }
    // Bytes left over after the last text mean the input is not what packed writes.
    bool whole = bytes.empty();
    eachText(part, [&](Json& value) {
        if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= texts.size()) {
            whole = false;
            return;
        }
        value = std::move(texts[value.get<std::size_t>()]);
    });
    return whole ? part : broken;
}

// Called by itself, it makes the list appear as [] in the document even if no entry follows.
void Report::startList(const char* list) {
    if (!doc_.contains(list))
        doc_[list] = Json::array();
}

void Report::sayCounts(const Translator& tr, bool saves) {
    const Json& users = doc_["users"];
    if (users.empty())
        return;
    int changed = 0, upToDate = 0, fresh = 0, failed = 0;
    for (const Json& u : users) {
        const std::string status = u.value("status", "");
        failed += status == "failed";
        upToDate += status == "up-to-date";
        // When saving, a user counts as changed if files were replaced and he did not fail. Users
        // that are ok with changedFiles, up-to-date, and failed with changedFiles give 3 seen, 1
        // changed, 1 up to date, 1 failed.
        changed += saves ? (status == "ok" || status == "new") && u.contains("changedFiles")
                         : status == "found";
        fresh += u.value("new", false);
    }
    const int seen = static_cast<int>(users.size());
    doc_["counts"] = {{"seen", seen}, {"changed", changed}, {"upToDate", upToDate}, {"new", fresh},
                      {"failed", failed}};
    if (!namesUsers)
        return; // one user: his lines say it all
    // All five numbers are passed in both cases, so %4 and %5 keep their meaning in the sentence
    // that leaves out %3.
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

int Report::finish(int status) {
    // The lines go out before the document, including one still waiting for its newline.
    out_.flush();
    err_.flush();
    if (json_) {
        doc_["status"] = status;
        // A value that is not valid text (a byte of no character in a UTF-8 var.ini) is
        // replaced, never passed through: the document stays valid UTF-8.
        rawOut_ << documentText() << "\n";
    }
    return status;
}

std::string Report::documentText() const {
    // Laid out as the document dumps (two spaces a level), the users and errors taken in
    // from parts written from their texts.
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : doc_.items()) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += Json(key).dump(-1, ' ', false, kReplace);
        out += ": ";
        const std::vector<std::string>* texts = key == "users" ? &userTexts_ : key == "errors" ? &errorTexts_ : nullptr;
        // Empty arrays take this way too and dump as [], without the line breaks written below. So
        // does a list whose texts do not match it one for one.
        if (!texts || !value.is_array() || value.empty() || texts->size() != value.size()) {
            out += dumpedAt(value, 1);
            continue;
        }
        out += "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The four spaces belong to dumpedAt's depth 2, which leaves the first line
            // unindented; change one and the other must follow, in part() as well.
            out += i == 0 ? "\n    " : ",\n    ";
            out += (*texts)[i].empty() ? dumpedAt(value[i], 2) : (*texts)[i];
        }
        out += "\n  ]";
    }
    out += first ? "}" : "\n}";
    return out;
}


std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace zarvel::app::cli
