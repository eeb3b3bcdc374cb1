#pragma once
#include "core/messages.h"
// var.ini and zarvel.ini: the Windows private-profile read and write rules, reproduced.
//
// The document keeps the file's bytes line by line; a line that no write touches is
// saved exactly as it was read (comments, blank lines, LF-only endings, odd spacing,
// duplicate sections). Names and values cross this interface as UTF-8; the file is
// Windows-1252, or, as Windows' profile functions read and write it, UTF-16 (little or
// big endian) after its byte-order mark. A file that starts with the UTF-8 byte-order
// mark is UTF-8. Each is saved in the encoding it had, its mark kept.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

namespace platform {
struct ReadResult;
}

// The most characters a read of a value gives back (GetPrivateProfileString's 255-character
// buffer): what a box may hold, so that what it shows is what the next read shows.
constexpr std::size_t kMaxIniValueChars = 254;

// How the names of sections and keys are told apart, as Windows' profile functions do:
// the case of letters aside, nothing else (blanks, accents and every other character
// count). The letters are those of ASCII and Latin-1 and the four capitals that
// Windows-1252 adds (Š, Œ, Ž, Ÿ); in a Unicode text also those of Latin Extended-A, Greek
// and Cyrillic. A byte of no UTF-8 character is only the same as itself.
enum class IniNameText {
    Windows1252, // one byte a character, as a Windows-1252 file holds its names
    Utf8,        // as a Unicode file's names are held, and as the program holds every name
};
bool sameIniName(std::string_view a, std::string_view b, IniNameText text);
// A UTF-8 name with its letters' case aside: equal for two names exactly when sameIniName
// (Utf8) says they are the same (for sets and maps of names).
std::string foldedIniName(std::string_view utf8);
// A name without the blanks around it (spaces, tabs, vertical tabs), as a file's section
// and key names are read.
std::string_view trimBlanks(std::string_view s);

class IniDocument {
  public:
    enum class Encoding { Windows1252, Utf8, Utf16LE, Utf16BE };

    IniDocument() = default;
    // A file that is missing or cannot be read gives an empty document.
    static IniDocument load(const std::string& path);
    static IniDocument fromBytes(std::string bytes);

    // The value of the first matching key of the first matching section, or "". The value
    // ends at a NUL byte, as the platform's reads end it; at most 254 characters come back.
    std::string read(std::string_view section, std::string_view key) const;
    // How many characters that value has in the file, before the cut at 254.
    std::size_t valueLength(std::string_view section, std::string_view key) const;
    // Both at once, from one look-up of the key.
    struct Value {
        std::string text;
        std::size_t length = 0;
    };
    Value readValue(std::string_view section, std::string_view key) const;
    // The values of keys in section, each as readValue gives it, from one walk of the
    // section's lines (a load reads a module's whole catalog so, for every user of an office).
    std::vector<Value> readValues(std::string_view section, std::span<const std::string_view> keys) const;
    // The names of the sections, and the keys of the first section of a name, in file order,
    // each name once (as reads find them).
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Sets one key the way WritePrivateProfileString does.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The document as the bytes of its file, in the encoding it was read in.
    std::string bytes() const;
    Encoding encoding() const { return encoding_; }

  private:
    static IniDocument fromPlainText(std::string text, Encoding encoding, std::string oddByte);
    // The document's text: Windows-1252 bytes, or UTF-8 for a Unicode file.
    std::string plainText() const;
    bool unicode() const { return encoding_ != Encoding::Windows1252; }
    IniNameText nameText() const { return unicode() ? IniNameText::Utf8 : IniNameText::Windows1252; }
    // A name or a value (UTF-8) as the document's text holds it, and back.
    std::string toPlain(std::string_view utf8) const;
    // A name (UTF-8) as the document's text holds it, trimmed; storage keeps it where it
    // is not the name's own bytes.
    std::string_view plainName(std::string_view utf8, std::string& storage) const;
    std::string fromPlain(std::string_view text) const;

    // A line is named by a 32-bit handle: a line of the bytes as loaded by the offset where
    // it starts, a line that a write added by kAdded plus its place in added_lines_. No
    // line is indexed by the load: memory stays the size of the file plus the names that
    // are asked for, whatever the file holds (millions of empty lines included).
    using Index = std::uint32_t;
    static constexpr Index kNone = static_cast<Index>(-1);
    static constexpr Index kAdded = Index{1} << 31;
    static constexpr Index kHead = kNone; // where added lines go into an empty document

    // A text that a write set, in added_.
    struct Text {
        Index begin = 0;
        Index size = 0;
    };
    struct AddedLine {
        Text text;
        Index anchor = kHead; // the loaded line it follows (with the added lines before it)
    };
    // The first section of each name (later sections of the same name are never used).
    // Its keys are indexed the first time it is asked for.
    struct Section {
        Index header = kNone;
        Index last = kNone; // its last non-blank line: new keys go after it
        bool indexed = false;
    };
    // One entry of the name index, an open-addressing table over the case-folded names:
    // for a section (group kNone) the value is its place in sections_, for a key (group =
    // its section) its line. Names are compared with the lines themselves, so the index
    // holds no text of its own.
    struct Slot {
        Index hash = 0;
        Index group = kNone;
        Index value = kNone; // kNone: a free slot
    };

    std::string_view text(Index line) const;
    std::string_view uncutValue(std::string_view section, std::string_view key) const;
    std::string_view uncutValue(Index section, std::string_view key) const;
    Index findSection(std::string_view name) const;
    // A value as a read gives it back (cut at 254 characters), with its length.
    Value cutValue(std::string_view uncut) const;
    Index lineEnd(Index loaded) const;
    Index nextLoaded(Index loaded) const;
    Index next(Index line) const;
    bool isHeader(Index loaded) const;
    Text keep(std::string_view text);
    void setText(Index line, std::string_view text);
    Index insertAfter(Index line, std::string_view text);
    void buildIndex();
    void indexKeys(Index section) const;
    void rebuild();
    std::string_view slotName(const Slot& slot) const;
    // The line of name in group (kNone: the sections), or kNone; value, when given, gets a
    // key line's value.
    Index find(Index group, std::string_view name, std::string_view* value = nullptr) const;
    bool remember(Index group, std::string_view name, Index value) const;
    void reserveSlots(std::size_t names) const;

    Encoding encoding_ = Encoding::Windows1252;
    std::string oddByte_; // a UTF-16 file's odd last byte, kept as it was
    std::string source_;  // the text as loaded, never changed
    std::string added_;   // texts set by writes
    std::vector<AddedLine> addedLines_;
    std::map<Index, Text> replaced_; // loaded lines whose text a write set
    // The added lines after a loaded line (or kHead), in file order.
    std::map<Index, std::vector<Index>> following_;
    bool lastLineEnded_ = false; // a CR LF now ends the last loaded line, which had none
    Index tail_ = kNone;         // the document's last line
    // The index fills as sections are first asked for, reads included: one document is
    // not to be used from two threads at once.
    mutable std::vector<Section> sections_;
    mutable std::vector<Slot> slots_; // at most three quarters used
    mutable std::size_t used_ = 0;
};

// A file as the program reads var.ini and zarvel.ini, for a load and for a save alike.
struct IniFile {
    IniDocument doc;
    bool missing = false; // nothing at the path (not even a link): an empty document
    Problem problem;      // why a file that is there could not be read (empty when read)
};
IniFile readIniFile(const std::string& path);

// Why a read gave no bytes (nothing for Ok and Missing).
Problem readFailureReason(const platform::ReadResult& read);

// One read, as GetPrivateProfileString with default "" and a 255-character buffer.
std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key);

// One write, as WritePrivateProfileString. Returns false when the file cannot be written
// (missing folder, read-only file); the file is then left as it was.
bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value);

} // namespace zarvel
