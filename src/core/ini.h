#pragma once
// var.ini and zarvel.ini: the Windows private-profile read and write rules, reproduced.
//
// The document keeps the file's bytes line by line; a line that no write touches is
// saved exactly as it was read (comments, blank lines, LF-only endings, odd spacing,
// duplicate sections). Names and values cross this interface as UTF-8; the file is
// Windows-1252.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

class IniDocument {
  public:
    IniDocument() = default;
    // A file that is missing or cannot be read gives an empty document.
    static IniDocument load(const std::string& path);
    static IniDocument fromBytes(std::string bytes);

    // The value of the first matching key of the first matching section, or "".
    // At most 254 characters come back.
    std::string read(std::string_view section, std::string_view key) const;
    // How many characters that value has in the file, before the cut at 254.
    std::size_t valueLength(std::string_view section, std::string_view key) const;

    // Sets one key the way WritePrivateProfileString does.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The document as Windows-1252 bytes.
    std::string bytes() const;

  private:
    // Offsets and line numbers are 32-bit to keep a large document small in memory; a
    // file of 4 GiB or more is treated as one that cannot be read.
    using Index = std::uint32_t;
    static constexpr Index kNone = static_cast<Index>(-1);

    enum class Ending : unsigned char { None, CrLf, Lf, Cr };
    // One line of the file, without its line ending. Its text lies in source_ (the bytes
    // as loaded) or, once a write has set or added it, in added_.
    struct Line {
        Index begin = 0;
        Index size = 0;
        Index next = kNone; // the line that follows in the file
        bool added = false;
        Ending ending = Ending::None; // None only for a last line without a break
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
    void setText(Index line, std::string_view text);
    Index insertAfter(Index line, std::string_view text);
    void buildIndex();
    void indexKeys(Index section) const;
    void rebuild();
    std::string_view slotName(const Slot& slot) const;
    Index find(Index group, std::string_view name) const;
    bool remember(Index group, std::string_view name, Index value) const;
    void reserveSlots(std::size_t names) const;

    std::string source_;
    std::string added_;
    // Lines in the order they were created; the file order follows `next` from head_,
    // so that inserting a line moves no other line and keeps every index valid.
    std::vector<Line> lines_;
    Index head_ = kNone;
    Index tail_ = kNone;
    // The index fills as sections are first asked for, reads included: one document is
    // not to be used from two threads at once.
    mutable std::vector<Section> sections_;
    mutable std::vector<Slot> slots_; // at most three quarters used
    mutable std::size_t used_ = 0;
};

// One read, as GetPrivateProfileString with default "" and a 255-character buffer.
std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key);

// One write, as WritePrivateProfileString. Returns false when the file cannot be written
// (missing folder, read-only file); the file is then left as it was.
bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value);

} // namespace zarvel
