#pragma once
// What a run of the command line says, and the status it ends with.
#include "core/messages.h"
#include "core/texts.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace zarvel::app::cli {

using Json = nlohmann::ordered_json;

// A JSON object of these members, in this order (each name given once): made at once,
// without looking each name up among those before it as a member added by name is.
template <typename... Members> Json jsonObject(Members&&... members) {
    static_assert(sizeof...(members) % 2 == 0, "names and values in pairs");
    Json object(Json::value_t::object);
    auto& list = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    list.reserve(sizeof...(members) / 2);
    const auto add = [&list](auto&& self, auto&& name, auto&& value, auto&&... rest) -> void {
        list.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<decltype(name)>(name)),
                          std::forward_as_tuple(std::forward<decltype(value)>(value)));
        if constexpr (sizeof...(rest) > 0)
            self(self, std::forward<decltype(rest)>(rest)...);
    };
    if constexpr (sizeof...(members) > 0)
        add(add, std::forward<Members>(members)...);
    return object;
}

// The exit statuses, one meaning each (a run over several users ends with the worst).
inline constexpr int kDone = 0;   // done, or nothing found
inline constexpr int kFound = 1;  // --check found something, or a value differs from the standard
inline constexpr int kFailed = 2; // a user or a file could not be done
inline constexpr int kBroken = 3; // the installation is broken (zarvel.ini, the legend file)
inline constexpr int kUsage = 64; // the command itself is wrong (as sysexits' EX_USAGE)

// What a terminal is given of the lines for people: a control character (but the end of a
// line and a tab) and a byte that is no part of a valid UTF-8 character are written as
// \xNN, so that no folder name or value can move the cursor, rewrite the screen or hide a
// line. The bytes stay as they are in the files and in the JSON document. Each line is
// handed on whole.
class PrintableBuffer : public std::streambuf {
  public:
    explicit PrintableBuffer(std::ostream& to) : to_(to) {}
    ~PrintableBuffer() override;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    void escape(unsigned char byte);
    void flushPending();
    void flushLine();
    void put(unsigned char byte);

    std::ostream& to_;
    std::string line_;    // what goes out at the end of the line
    std::string pending_; // the first bytes of a character
    std::size_t expected_ = 0;
};

// What a run says: lines for people as it goes (standard output, errors on the error
// stream) and, with --json, one JSON document at its end on standard output, whatever
// happened: the users with their findings and status, and every error.
class Report {
  public:
    Report(bool json, std::string command, std::ostream& out, std::ostream& err);
    bool namesUsers = false; // --all-users

    // Lines for people: standard output, or the error stream when standard output carries
    // the JSON document.
    std::ostream& say() { return json_ ? err_ : out_; }
    // A remark beside what standard output carries (an exported file): the error stream.
    std::ostream& remark() { return err_; }
    // What a script reads: nothing with --json (the document says it).
    std::ostream* lines() { return json_ ? nullptr : &out_; }

    void openUser(const std::string& user);
    void closeUser() { user_.reset(); }
    Json& user() { return doc_["users"].back(); }
    void userStatus(const char* status);
    void add(const char* list, Json item);

    // An error: one line on the error stream, and an entry of the document's errors (of
    // the user being run, if any, who then has failed).
    void error(const char* kind, const std::string& line, const std::string& file = {},
               std::string_view module = {});
    // A fault of the installation that is not an error of the run (a legend file): said on
    // the lines, and listed with the errors.
    void installationFault(const std::string& line, const std::string& file, bool besideAFile);

    // An entry of a list of the document itself (not of a user).
    void addToDocument(const char* list, Json item);
    // What this report holds of its users, for a report that takes them in (a user run in
    // a process of his own): with --json, each user and each error as the document's text
    // at its place in the document, so that the report taking them in writes them as they
    // are; and what the counts need of each user.
    Json part() const;
    // Takes such a part in: its users and errors, then its lines ("lines", "errorLines").
    void absorb(Json&& part);

    void startList(const char* list);

    // A part as bytes to hand from one process to another, and back (a discarded Json for
    // bytes that are no whole part): its small entries in MessagePack, its texts (users'
    // and errors' texts, lines) after it as they are, so that none is taken apart again.
    static std::string packed(Json part);
    static Json unpacked(std::string_view bytes);

    // The run's account of its users, in the document and, for several users, in one line:
    // seen, changed (--write, --apply: files replaced; --check: something found), already up
    // to date, new (no var.ini before the run), failed.
    void sayCounts(const Translator& tr, bool saves);

    // The JSON document, with --json; returns status.
    int finish(int status);

  private:
    bool json_;
    std::ostream& rawOut_; // the JSON document
    PrintableBuffer outBuffer_;
    PrintableBuffer errBuffer_;
    std::ostream out_; // lines for people, through the buffers above
    std::ostream err_;
    // The document's text: doc_ as it dumps, each user and error taken in from a part as
    // its text.
    std::string documentText() const;

    Json doc_;
    // By entry of doc_'s users and errors: the text of one taken in from a part (the entry in
    // doc_ then holds only what the counts read), or "" for one of this report's own.
    std::vector<std::string> userTexts_;
    std::vector<std::string> errorTexts_;
    std::optional<std::string> user_;
};

// The text between double quotes, as the lines for people show a value. Called as
// (quoted)(x) where x is a non-const std::string, which would bring in std::quoted.
std::string quoted(const std::string& text);

} // namespace zarvel::app::cli
