#include "core/ini.h"

#include "core/encoding.h"
#include "core/line_break.h"
#include "core/module.h"
#include "core/name_hash.h"
#include "core/platform/platform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace zarvel {
namespace {

// GetPrivateProfileString hands back at most 254 characters (a 255-character buffer
// with its terminating zero). Windows-1252 is one byte per character.
constexpr std::size_t kMaxValueChars = kMaxIniValueChars;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Lower case of a Windows-1252 byte: ASCII letters, the accented capitals of Latin-1
// (except the multiplication sign) and the four capitals that Windows-1252 adds.
constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] = static_cast<unsigned char>(c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            t[c] = static_cast<unsigned char>(c + 0x20);
    t[0x8A] = 0x9A; // Š
    t[0x8C] = 0x9C; // Œ
    t[0x8E] = 0x9E; // Ž
    t[0x9F] = 0xFF; // Ÿ
    return t;
}
constexpr std::array<unsigned char, 256> kFold = makeFoldTable();

unsigned char folded(char c) {
    return kFold[static_cast<unsigned char>(c)];
}

// The next character of a UTF-8 text, from i (which moves past it). A byte that starts no
// well-formed sequence is a character of its own (0x110000 + the byte), apart from every
// code point. A surrogate's three bytes read as that surrogate.
char32_t nextChar(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    const Utf8Char c = decodeUtf8(s, i, true);
    if (!c.wellFormed) {
        ++i;
        return 0x110000 + b;
    }
    i += c.size;
    return c.code;
}

// Lower case of a character of a Unicode file: ASCII and Latin-1 letters as kFold folds
// them, and the capitals of Latin Extended-A, Greek and Cyrillic.
char32_t foldedChar(char32_t c) {
    if (c < 0x100)
        return c >= 0x80 && c < 0xA0 ? c : kFold[c];
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1 ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

std::uint32_t nameHash(std::uint32_t group, std::string_view name, bool unicode) {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ (static_cast<std::uint64_t>(group) * 0x9E3779B97F4A7C15ULL);
    if (!unicode) {
        for (char c : name)
            h = (h ^ folded(c)) * 0x100000001b3ULL;
    } else {
        for (std::size_t i = 0; i < name.size();)
            h = (h ^ foldedChar(nextChar(name, i))) * 0x100000001b3ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// ---- UTF-16 files ------------------------------------------------------------------------
// Their text is held as UTF-8; a lone surrogate (which Windows lets a file hold) is kept
// as the three bytes of its number, so that every file comes back as it was read.

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (u >= 0xD800 && u < 0xDC00 && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) < 0xE000) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
            ++k;
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

void appendUnit(std::string& out, char32_t u, bool bigEndian) {
    const auto hi = static_cast<char>(u >> 8);
    const auto lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
}

// The inverse of utf16ToUtf8; a byte of no well-formed sequence (only a write can put
// one there) becomes "?".
std::string utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextChar(text, i);
        if (c >= 0x110000) {
            appendUnit(out, '?', bigEndian);
        } else if (c >= 0x10000) {
            appendUnit(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            appendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        } else {
            appendUnit(out, c, bigEndian);
        }
    }
    return out;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// Where a UTF-8 text is to be cut so that it holds at most n UTF-16 units (characters of
// Windows' wide profile functions).
std::size_t cutAfterUnits(std::string_view text, std::size_t n) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = nextChar(text, next);
        const std::size_t width = c >= 0x10000 && c < 0x110000 ? 2 : 1;
        if (units + width > n)
            break;
        units += width;
        i = next;
    }
    return i;
}

std::size_t unitCount(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextChar(text, i);
        units += c >= 0x10000 && c < 0x110000 ? 2 : 1;
    }
    return units;
}

// The slot where a hash starts its search in a table of that size.
std::size_t home(std::uint32_t hash, std::size_t size) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * size) >> 32);
}

// Offsets are 31-bit (the top bit marks added lines): larger documents are not handled.
// Files are refused far below this when they are read (platform::kMaxFileBytes).
constexpr std::size_t kMaxBytes = 0x7FFFFFF0u;

enum class LineKind { Blank, Comment, Header, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed and unquoted
};

ParsedLine parseLine(std::string_view text) {
    ParsedLine p;
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    if (first == text.size()) {
        p.kind = LineKind::Blank;
        return p;
    }
    if (text[first] == ';') {
        p.kind = LineKind::Comment;
        return p;
    }
    if (text[first] == '[') {
        // The name ends at the first "]" or, without one, at the end of the line.
        const std::string_view rest = text.substr(first + 1);
        p.kind = LineKind::Header;
        p.name = trimBlanks(rest.substr(0, rest.find(']')));
        return p;
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return p;
    p.kind = LineKind::Key;
    p.name = trimBlanks(text.substr(0, eq));
    // The platform's reads end a value at a NUL byte: what follows it never comes back.
    std::string_view value = text.substr(eq + 1);
    value = trimBlanks(value.substr(0, value.find('\0')));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    p.value = value;
    return p;
}

// True when text is one line that reads as the header (or key line) of that name.
bool readsAs(std::string_view text, LineKind kind, std::string_view name, IniNameText nameText) {
    const ParsedLine p = parseLine(text);
    return p.kind == kind && !hasLineBreak(text) && sameIniName(p.name, name, nameText);
}

} // namespace

std::string_view trimBlanks(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}


bool sameIniName(std::string_view a, std::string_view b, IniNameText text) {
    // The fold keeps each character's length (a byte in Windows-1252, its UTF-8 bytes in a
    // Unicode text): names of different lengths differ.
    if (a.size() != b.size())
        return false;
    if (text == IniNameText::Windows1252) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (folded(a[i]) != folded(b[i]))
                return false;
        return true;
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // A byte below 0x80 is a whole character, folded as kFold folds it.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if (x < 0x80 && y < 0x80) {
            if (kFold[x] != kFold[y])
                return false;
            ++i, ++j;
            continue;
        }
        if (foldedChar(nextChar(a, i)) != foldedChar(nextChar(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}

std::string foldedIniName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const char32_t c = nextChar(utf8, i);
        if (c >= 0x110000)
            out += utf8[at]; // a byte of no character stays as it is
        else
            appendUtf8(out, foldedChar(c));
    }
    return out;
}

IniDocument IniDocument::load(const std::string& path) {
    std::optional<std::string> bytes = platform::readFile(path);
    if (!bytes)
        return IniDocument();
    return fromBytes(std::move(*bytes));
}

IniDocument IniDocument::fromBytes(std::string bytes) {
    const std::string_view b(bytes);
    if (b.starts_with(kUtf8Mark))
        return fromPlainText(bytes.substr(kUtf8Mark.size()), Encoding::Utf8, {});
    if (b.starts_with(kUtf16LEMark) || b.starts_with(kUtf16BEMark)) {
        const bool bigEndian = b.starts_with(kUtf16BEMark);
        const std::string_view units = b.substr(2, (b.size() - 2) & ~std::size_t{1});
        return fromPlainText(utf16ToUtf8(units, bigEndian), bigEndian ? Encoding::Utf16BE : Encoding::Utf16LE,
                             std::string(b.substr(2 + units.size())));
    }
    return fromPlainText(std::move(bytes), Encoding::Windows1252, {});
}

IniDocument IniDocument::fromPlainText(std::string text, Encoding encoding, std::string oddByte) {
    IniDocument doc;
    doc.encoding_ = encoding;
    doc.oddByte_ = std::move(oddByte);
    if (text.size() > kMaxBytes)
        return doc;
    doc.source_ = std::move(text);
    doc.buildIndex();
    return doc;
}

std::string IniDocument::toPlain(std::string_view utf8) const {
    if (!unicode())
        return encodeCp1252(utf8);
    if (encoding_ == Encoding::Utf8)
        return std::string(utf8);
    // UTF-16 has no place for a byte that belongs to no character: the file gets "?" for
    // it, and so does the document's text at once, so that it reads what its bytes say.
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextChar(utf8, i);
        if (c >= 0x110000)
            out += '?';
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string IniDocument::fromPlain(std::string_view text) const {
    return unicode() ? std::string(text) : decodeCp1252(text);
}

IniDocument::Index IniDocument::lineEnd(Index loaded) const {
    return static_cast<Index>(loaded + firstLineBreak(source_.data() + loaded, source_.size() - loaded));
}

// The loaded line after the one starting at loaded, or kNone.
IniDocument::Index IniDocument::nextLoaded(Index loaded) const {
    const std::size_t n = source_.size();
    std::size_t at = lineEnd(loaded);
    if (at >= n)
        return kNone;
    at += source_[at] == '\r' && at + 1 < n && source_[at + 1] == '\n' ? 2 : 1;
    return at < n ? static_cast<Index>(at) : kNone;
}

// The line after line in the file as it now stands, or kNone.
IniDocument::Index IniDocument::next(Index line) const {
    if (line & kAdded) {
        const AddedLine& added = addedLines_[line & ~kAdded];
        const std::vector<Index>& list = following_.at(added.anchor);
        const auto at = std::find(list.begin(), list.end(), line);
        if (at + 1 != list.end())
            return *(at + 1);
        if (added.anchor != kHead)
            return nextLoaded(added.anchor);
        return source_.empty() ? kNone : 0;
    }
    if (following_.empty()) // a document as read: its lines in their order
        return nextLoaded(line);
    if (const auto it = following_.find(line); it != following_.end() && !it->second.empty())
        return it->second.front();
    return nextLoaded(line);
}

std::string_view IniDocument::text(Index line) const {
    if (line & kAdded) {
        const Text& t = addedLines_[line & ~kAdded].text;
        return std::string_view(added_).substr(t.begin, t.size);
    }
    if (!replaced_.empty())
        if (const auto it = replaced_.find(line); it != replaced_.end())
            return std::string_view(added_).substr(it->second.begin, it->second.size);
    return std::string_view(source_).substr(line, lineEnd(line) - line);
}

bool IniDocument::isHeader(Index loaded) const {
    std::size_t at = loaded;
    while (at < source_.size() && isBlank(source_[at]))
        ++at;
    return at < source_.size() && source_[at] == '[';
}

IniDocument::Text IniDocument::keep(std::string_view text) {
    const Text t{static_cast<Index>(added_.size()), static_cast<Index>(text.size())};
    added_ += text;
    return t;
}

void IniDocument::setText(Index line, std::string_view text) {
    if (line & kAdded)
        addedLines_[line & ~kAdded].text = keep(text);
    else
        replaced_[line] = keep(text);
}

// A new line (ended by CR LF) right after line, or at the start of an empty document
// for kNone.
IniDocument::Index IniDocument::insertAfter(Index line, std::string_view text) {
    const auto id = static_cast<Index>(kAdded | addedLines_.size());
    Index anchor = kHead;
    std::size_t place = 0;
    if (line & kAdded && line != kNone) {
        anchor = addedLines_[line & ~kAdded].anchor;
        const std::vector<Index>& list = following_[anchor];
        place = static_cast<std::size_t>(std::find(list.begin(), list.end(), line) - list.begin()) + 1;
    } else if (line != kNone) {
        anchor = line;
        // The last line of the file may have no line break: it gets one now.
        if (lineEnd(line) == source_.size())
            lastLineEnded_ = true;
    }
    addedLines_.push_back(AddedLine{keep(text), anchor});
    std::vector<Index>& list = following_[anchor];
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), id);
    if (line == tail_)
        tail_ = id;
    return id;
}

std::string_view IniDocument::slotName(const Slot& slot) const {
    return parseLine(text(slot.group == kNone ? sections_[slot.value].header : slot.value)).name;
}

IniDocument::Index IniDocument::find(Index group, std::string_view name, std::string_view* value) const {
    if (slots_.empty())
        return kNone;
    const std::uint32_t hash = nameHash(group, name, unicode());
    for (std::size_t i = home(hash, slots_.size()); slots_[i].value != kNone;
         i = i + 1 == slots_.size() ? 0 : i + 1) {
        const Slot& slot = slots_[i];
        if (slot.hash != hash || slot.group != group)
            continue;
        // The line parsed once: its name to compare, its value for the read.
        const ParsedLine line = parseLine(text(group == kNone ? sections_[slot.value].header : slot.value));
        if (sameIniName(line.name, name, nameText())) {
            if (value)
                *value = line.value;
            return slot.value;
        }
    }
    return kNone;
}

void IniDocument::reserveSlots(std::size_t names) const {
    const std::size_t size = names + names / 3 + 4;
    if (size <= slots_.size())
        return;
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.value == kNone)
            continue;
        std::size_t i = home(slot.hash, slots_.size());
        while (slots_[i].value != kNone)
            i = i + 1 == slots_.size() ? 0 : i + 1;
        slots_[i] = slot;
    }
}

// Adds a name unless the group already holds it (only the first of a name counts).
// True when it was added.
bool IniDocument::remember(Index group, std::string_view name, Index value) const {
    if ((used_ + 1) * 4 > slots_.size() * 3)
        reserveSlots(used_ + used_ / 2 + 16);
    const std::uint32_t hash = nameHash(group, name, unicode());
    std::size_t i = home(hash, slots_.size());
    for (; slots_[i].value != kNone; i = i + 1 == slots_.size() ? 0 : i + 1) {
        const Slot& slot = slots_[i];
        if (slot.hash == hash && slot.group == group && sameIniName(slotName(slot), name, nameText()))
            return false;
    }
    slots_[i] = Slot{hash, group, value};
    ++used_;
    return true;
}

void IniDocument::buildIndex() {
    sections_.clear();
    slots_.clear();
    used_ = 0;
    tail_ = kNone;
    // Only the headers here: lines before the first header, and under a repeated header,
    // belong to no section that a name can reach. A header is a line whose first byte but
    // blanks is "[": each "[" of the text is found by one vectorised search, and taken when
    // only blanks stand between it and the start of its line. The index is made at once at
    // the size of the most headers the file can hold (no more than its "["), so that it
    // never grows while the headers are read.
    const std::size_t n = source_.size();
    const std::string_view text(source_);
    const auto brackets = static_cast<std::size_t>(std::count(source_.begin(), source_.end(), '['));
    reserveSlots(brackets + 64);
    sections_.reserve(brackets + 16); // room for the sections that writes add
    for (std::size_t from = 0; brackets > 0 && from < n;) {
        const void* found = std::memchr(source_.data() + from, '[', n - from);
        if (!found)
            break;
        const auto bracket = static_cast<std::size_t>(static_cast<const char*>(found) - source_.data());
        std::size_t start = bracket;
        while (start > 0 && isBlank(text[start - 1]))
            --start;
        if (start > 0 && text[start - 1] != '\r' && text[start - 1] != '\n') {
            from = bracket + 1; // a "[" inside a line
            continue;
        }
        const std::size_t end = lineEnd(static_cast<Index>(start));
        if (remember(kNone, parseLine(text.substr(start, end - start)).name,
                     static_cast<Index>(sections_.size())))
            sections_.push_back(Section{static_cast<Index>(start), static_cast<Index>(start), false});
        from = end;
    }
    // The last line: the one after the last line break but one that ends the text.
    if (n > 0) {
        std::size_t last = n;
        if (last >= 2 && text[last - 2] == '\r' && text[last - 1] == '\n')
            last -= 2;
        else if (text[last - 1] == '\r' || text[last - 1] == '\n')
            last -= 1;
        const std::size_t lastBreak = text.substr(0, last).find_last_of("\r\n");
        tail_ = static_cast<Index>(lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    }
}

void IniDocument::indexKeys(Index section) const {
    Section& s = sections_[section];
    if (s.indexed)
        return;
    s.indexed = true;
    for (Index id = next(s.header); id != kNone; id = next(id)) {
        const ParsedLine p = parseLine(text(id));
        if (p.kind == LineKind::Header)
            break;
        if (p.kind == LineKind::Blank)
            continue;
        if (p.kind == LineKind::Key)
            remember(section, p.name, id);
        s.last = id;
    }
}

void IniDocument::rebuild() {
    *this = fromPlainText(plainText(), encoding_, oddByte_);
}

std::string_view IniDocument::plainName(std::string_view utf8, std::string& storage) const {
    // ASCII is the same bytes in every encoding a document has.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return trimBlanks(utf8);
    storage = toPlain(utf8);
    return trimBlanks(storage);
}

IniDocument::Index IniDocument::findSection(std::string_view name) const {
    std::string bytes;
    const Index s = find(kNone, plainName(name, bytes));
    if (s != kNone)
        indexKeys(s);
    return s;
}

std::string_view IniDocument::uncutValue(Index section, std::string_view key) const {
    if (section == kNone)
        return {};
    std::string keyBytes;
    std::string_view value;
    return find(section, plainName(key, keyBytes), &value) == kNone ? std::string_view() : value;
}

std::string_view IniDocument::uncutValue(std::string_view section, std::string_view key) const {
    return uncutValue(findSection(section), key);
}

IniDocument::Value IniDocument::cutValue(std::string_view value) const {
    if (unicode())
        return {std::string(value.substr(0, cutAfterUnits(value, kMaxValueChars))), unitCount(value)};
    return {decodeCp1252(value.substr(0, kMaxValueChars)), value.size()};
}

std::string IniDocument::read(std::string_view section, std::string_view key) const {
    const std::string_view value = uncutValue(section, key);
    if (unicode())
        return std::string(value.substr(0, cutAfterUnits(value, kMaxValueChars)));
    return decodeCp1252(value.substr(0, kMaxValueChars));
}

IniDocument::Value IniDocument::readValue(std::string_view section, std::string_view key) const {
    return cutValue(uncutValue(section, key));
}

namespace {

// The hash of an ASCII name with its letters' case aside; nullopt for a name with a byte
// beyond ASCII.
std::optional<std::size_t> loweredHash(std::string_view name) {
    std::uint64_t any = 0;
    const std::size_t h = addFoldedAscii(kNameHashStart, name, any);
    if (any & 0x8080808080808080ULL)
        return std::nullopt;
    return spreadNameHash(h);
}

bool sameLowered(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

} // namespace

std::vector<IniDocument::Value> IniDocument::readValues(std::string_view section,
                                                        std::span<const std::string_view> keys) const {
    std::vector<Value> values(keys.size());
    std::string sectionBytes;
    const Index s = find(kNone, plainName(section, sectionBytes));
    if (s == kNone)
        return values;
    // Keys given with a character beyond ASCII, or blanks around them, are read one by one.
    struct Key {
        std::string_view name;
        std::uint32_t first = 0; // the first key of its name in the list
        bool found = false;
        std::string_view uncut;
    };
    // The keys by their ASCII letters' case aside.
    std::size_t size = 16;
    while (size < 2 * keys.size())
        size *= 2;
    constexpr std::uint32_t kFree = ~std::uint32_t{0};
    std::vector<std::uint32_t> table(size, kFree);
    std::vector<Key> list(keys.size());
    std::size_t left = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        list[k].name = keys[k];
        const std::optional<std::size_t> hash = loweredHash(keys[k]);
        if (!hash || keys[k].empty() || isBlank(keys[k].front()) || isBlank(keys[k].back())) {
            for (std::size_t j = 0; j < keys.size(); ++j)
                values[j] = readValue(section, keys[j]);
            return values;
        }
        std::size_t i = *hash & (size - 1);
        while (table[i] != kFree && !sameLowered(list[table[i]].name, list[k].name))
            i = (i + 1) & (size - 1);
        if (table[i] == kFree) {
            table[i] = static_cast<std::uint32_t>(k);
            ++left;
        }
        list[k].first = table[i];
    }
    // The section's lines in order, as its index would take them: the first line of a name
    // is the one a read finds.
    for (Index id = next(sections_[s].header); id != kNone && left > 0; id = next(id)) {
        const ParsedLine p = parseLine(text(id));
        if (p.kind == LineKind::Header)
            break;
        if (p.kind != LineKind::Key)
            continue;
        const auto take = [&](Key& key) {
            if (key.found)
                return;
            key.found = true;
            key.uncut = p.value;
            --left;
        };
        if (const std::optional<std::size_t> hash = loweredHash(p.name)) {
            std::size_t i = *hash & (size - 1);
            while (table[i] != kFree && !sameLowered(list[table[i]].name, p.name))
                i = (i + 1) & (size - 1);
            if (table[i] != kFree)
                take(list[table[i]]);
            continue;
        }
        // A name beyond ASCII that the file's rules may still take for a key's.
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (list[k].first == k && !list[k].found && sameIniName(p.name, list[k].name, nameText()))
                take(list[k]);
    }
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (const Key& first = list[list[k].first]; first.found)
            values[k] = cutValue(first.uncut);
    return values;
}

std::vector<std::string> IniDocument::sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& s : sections_)
        names.push_back(fromPlain(parseLine(text(s.header)).name));
    return names;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
    std::vector<std::string> names;
    const Index s = find(kNone, trimBlanks(toPlain(section)));
    if (s == kNone)
        return names;
    indexKeys(s);
    for (Index id = next(sections_[s].header); id != kNone; id = next(id)) {
        const ParsedLine p = parseLine(text(id));
        if (p.kind == LineKind::Header)
            break;
        if (p.kind == LineKind::Key && find(s, p.name) == id)
            names.push_back(fromPlain(p.name));
    }
    return names;
}

std::size_t IniDocument::valueLength(std::string_view section, std::string_view key) const {
    const std::string_view value = uncutValue(section, key);
    return unicode() ? unitCount(value) : value.size(); // one byte a character in Windows-1252
}

void IniDocument::write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionBytes = toPlain(section);
    const std::string keyBytes = toPlain(key);
    const std::string_view sectionName = trimBlanks(sectionBytes);
    const std::string_view keyName = trimBlanks(keyBytes);
    const std::string valueBytes = toPlain(value);
    const std::string keyLine = std::string(keyName) + "=" + valueBytes;

    // Texts replaced by earlier writes stay in added_ until the document is compacted.
    const std::size_t growth = sectionName.size() + keyLine.size() + 2;
    if (source_.size() + added_.size() + growth > kMaxBytes || addedLines_.size() + 2 >= kAdded - 1) {
        if (plainText().size() + growth > kMaxBytes)
            return; // the document cannot grow any further
        rebuild();
    }

    // Names or a value that do not make one plain line (a line break, "=" or "]" inside a
    // name, a key that reads as a comment or a header) are still written as given; the
    // index is then rebuilt from the text, so that reads always see what the file holds.
    const Index s = find(kNone, sectionName);
    if (s == kNone) {
        std::string headerLine;
        headerLine.reserve(sectionName.size() + 2);
        headerLine.append("[").append(sectionName).append("]");
        const Index header = insertAfter(tail_, headerLine);
        const Index line = insertAfter(header, keyLine);
        if (!readsAs(headerLine, LineKind::Header, sectionName, nameText()) ||
            !readsAs(keyLine, LineKind::Key, keyName, nameText())) {
            rebuild();
            return;
        }
        sections_.push_back(Section{header, line, true});
        const auto added = static_cast<Index>(sections_.size() - 1);
        remember(kNone, sectionName, added);
        remember(added, keyName, line);
        return;
    }

    indexKeys(s);
    const Index existing = find(s, keyName);
    if (existing != kNone) {
        // The line keeps its key name as the file spells it, and its line ending.
        const std::string replaced = std::string(parseLine(text(existing)).name) + "=" + valueBytes;
        setText(existing, replaced);
        if (hasLineBreak(valueBytes))
            rebuild();
        return;
    }

    // A new key follows the last non-blank line of the section; blank lines that close
    // the section stay after it.
    const Index line = insertAfter(sections_[s].last, keyLine);
    if (!readsAs(keyLine, LineKind::Key, keyName, nameText())) {
        rebuild();
        return;
    }
    sections_[s].last = line;
    remember(s, keyName, line);
}

std::string IniDocument::bytes() const {
    switch (encoding_) {
    case Encoding::Windows1252:
        break;
    case Encoding::Utf8:
        return std::string(kUtf8Mark) + plainText();
    case Encoding::Utf16LE:
        return std::string(kUtf16LEMark) + utf8ToUtf16(plainText(), false) + oddByte_;
    case Encoding::Utf16BE:
        return std::string(kUtf16BEMark) + utf8ToUtf16(plainText(), true) + oddByte_;
    }
    return plainText();
}

std::string IniDocument::plainText() const {
    std::string out;
    out.reserve(source_.size() + added_.size() + 2 * addedLines_.size() + 2);
    const auto putAdded = [&](const std::vector<Index>& list) {
        for (const Index id : list)
            out.append(text(id)).append("\r\n");
    };
    if (const auto head = following_.find(kHead); head != following_.end())
        putAdded(head->second);
    // The loaded bytes are copied in runs between the lines that writes changed or added
    // lines after, in the order of the file.
    std::size_t copied = 0;
    auto replaced = replaced_.begin();
    auto following = following_.begin();
    for (;;) {
        const bool moreReplaced = replaced != replaced_.end();
        const bool moreFollowing = following != following_.end() && following->first != kHead;
        if (!moreReplaced && !moreFollowing)
            break;
        const Index at = !moreFollowing  ? replaced->first
                         : !moreReplaced ? following->first
                                         : std::min(replaced->first, following->first);
        if (moreReplaced && replaced->first == at) {
            out.append(source_, copied, at - copied);
            out.append(std::string_view(added_).substr(replaced->second.begin, replaced->second.size));
            copied = lineEnd(at); // its line break is copied with what follows
            ++replaced;
        }
        if (moreFollowing && following->first == at) {
            const Index after = nextLoaded(at);
            const std::size_t end = after == kNone ? source_.size() : after;
            out.append(source_, copied, end - copied);
            copied = end;
            if (lastLineEnded_ && lineEnd(at) == source_.size())
                out.append("\r\n");
            putAdded(following->second);
            ++following;
        }
    }
    out.append(source_, copied, std::string::npos);
    return out;
}

Problem readFailureReason(const platform::ReadResult& read) {
    switch (read.status) {
    case platform::ReadStatus::Ok:
    case platform::ReadStatus::Missing:
        return {};
    case platform::ReadStatus::NotAFile:
        return Problem(Cause::IniNotAnOrdinaryFile);
    case platform::ReadStatus::TooLarge:
        return Problem(Cause::IniTooLarge,
                       {std::to_string(read.size), std::to_string(platform::kMaxFileBytes >> 20)});
    case platform::ReadStatus::Failed:
        break;
    }
    if (read.linkToMissingFile)
        return Problem(Cause::IniLinkToMissingFile);
    return read.systemText.empty() ? Problem(Cause::IniUnreadable)
                                   : Problem(Cause::IniUnreadableSaid, {read.systemText});
}

IniFile readIniFile(const std::string& path) {
    IniFile file;
    platform::ReadResult read = platform::readRegularFile(path);
    switch (read.status) {
    case platform::ReadStatus::Ok:
        file.doc = IniDocument::fromBytes(std::move(read.bytes));
        break;
    case platform::ReadStatus::Missing:
        file.missing = true;
        break;
    default:
        file.problem = readFailureReason(read);
        break;
    }
    return file;
}

std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key) {
    return IniDocument::load(path).read(section, key);
}

bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value) {
    Problem reason;
    const std::optional<std::string> target = platform::writeTarget(path, reason);
    if (!target || platform::isReadOnly(*target))
        return false;
    platform::ReadResult old = platform::readRegularFile(*target);
    // A file that exists but cannot be read (or is too large to be read) is never
    // replaced by one holding only this key; nor is a folder or a FIFO.
    if (old.status != platform::ReadStatus::Ok && old.status != platform::ReadStatus::Missing)
        return false;
    const bool existed = old.status == platform::ReadStatus::Ok;
    IniDocument doc = existed ? IniDocument::fromBytes(old.bytes) : IniDocument();
    doc.write(section, key, value);
    const std::string bytes = doc.bytes();
    if (existed && bytes == old.bytes)
        return true;
    std::optional<platform::TempFile> temp = platform::writeTempBeside(*target, bytes, reason);
    if (!temp || !platform::replaceWith(*temp, *target, reason))
        return false;
    return platform::syncFolderOf(*target, reason);
}

} // namespace zarvel
