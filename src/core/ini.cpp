#include "core/ini.h"

#include "core/encoding.h"
#include "core/platform/platform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace zarvel {
namespace {

// GetPrivateProfileString hands back at most 254 characters (a 255-character buffer
// with its terminating zero). Windows-1252 is one byte per character.
constexpr std::size_t kMaxValueChars = 254;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view trimBlanks(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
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

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

std::uint32_t nameHash(std::uint32_t group, std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ (static_cast<std::uint64_t>(group) * 0x9E3779B97F4A7C15ULL);
    for (char c : name)
        h = (h ^ folded(c)) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// The slot where a hash starts its search in a table of that size.
std::size_t home(std::uint32_t hash, std::size_t size) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * size) >> 32);
}

// Offsets are 32-bit: larger documents are not handled.
constexpr std::size_t kMaxBytes = 0xFFFFFFF0u;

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
    std::string_view value = trimBlanks(text.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    p.value = value;
    return p;
}

// True when text is one line that reads as the header (or key line) of that name.
bool readsAs(std::string_view text, LineKind kind, std::string_view name) {
    const ParsedLine p = parseLine(text);
    return p.kind == kind && !hasLineBreak(text) && sameName(p.name, name);
}

constexpr std::string_view kEndings[] = {"", "\r\n", "\n", "\r"};

} // namespace

IniDocument IniDocument::load(const std::string& path) {
    std::optional<std::string> bytes = platform::readFile(path);
    if (!bytes)
        return IniDocument();
    return fromBytes(std::move(*bytes));
}

IniDocument IniDocument::fromBytes(std::string bytes) {
    IniDocument doc;
    if (bytes.size() > kMaxBytes)
        return doc;
    doc.source_ = std::move(bytes);
    const char* const data = doc.source_.data();
    const auto n = static_cast<Index>(doc.source_.size());
    // Reserved room that no line fills costs no memory; a file of shorter lines grows it.
    doc.lines_.reserve(n / 12 + 256);
    Index pos = 0;
    while (pos < n) {
        Index end = pos;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        Line line;
        line.begin = pos;
        line.size = end - pos;
        if (end == n) {
            pos = n;
        } else if (data[end] == '\n') {
            line.ending = Ending::Lf;
            pos = end + 1;
        } else if (end + 1 < n && data[end + 1] == '\n') {
            line.ending = Ending::CrLf;
            pos = end + 2;
        } else {
            line.ending = Ending::Cr;
            pos = end + 1;
        }
        if (!doc.lines_.empty())
            doc.lines_.back().next = static_cast<Index>(doc.lines_.size());
        doc.lines_.push_back(line);
    }
    if (!doc.lines_.empty()) {
        doc.head_ = 0;
        doc.tail_ = static_cast<Index>(doc.lines_.size() - 1);
    }
    doc.buildIndex();
    return doc;
}

std::string_view IniDocument::text(Index line) const {
    const Line& l = lines_[line];
    return std::string_view(l.added ? added_ : source_).substr(l.begin, l.size);
}

void IniDocument::setText(Index line, std::string_view text) {
    Line& l = lines_[line];
    l.added = true;
    l.begin = static_cast<Index>(added_.size());
    l.size = static_cast<Index>(text.size());
    added_ += text;
}

IniDocument::Index IniDocument::insertAfter(Index line, std::string_view text) {
    const auto id = static_cast<Index>(lines_.size());
    lines_.emplace_back();
    setText(id, text);
    lines_[id].ending = Ending::CrLf;
    if (line == kNone) {
        lines_[id].next = head_;
        head_ = id;
    } else {
        lines_[id].next = lines_[line].next;
        lines_[line].next = id;
    }
    if (line == tail_)
        tail_ = id;
    return id;
}

std::string_view IniDocument::slotName(const Slot& slot) const {
    return parseLine(text(slot.group == kNone ? sections_[slot.value].header : slot.value)).name;
}

IniDocument::Index IniDocument::find(Index group, std::string_view name) const {
    if (slots_.empty())
        return kNone;
    const std::uint32_t hash = nameHash(group, name);
    for (std::size_t i = home(hash, slots_.size()); slots_[i].value != kNone;
         i = i + 1 == slots_.size() ? 0 : i + 1) {
        const Slot& slot = slots_[i];
        if (slot.hash == hash && slot.group == group && sameName(slotName(slot), name))
            return slot.value;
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
        reserveSlots(used_ * 2 + 16);
    const std::uint32_t hash = nameHash(group, name);
    std::size_t i = home(hash, slots_.size());
    for (; slots_[i].value != kNone; i = i + 1 == slots_.size() ? 0 : i + 1) {
        const Slot& slot = slots_[i];
        if (slot.hash == hash && slot.group == group && sameName(slotName(slot), name))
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
    // Only the headers here: lines before the first header, and under a repeated header,
    // belong to no section that a name can reach.
    std::vector<Index> headers;
    for (Index id = head_; id != kNone; id = lines_[id].next) {
        const std::string_view t = text(id);
        std::size_t first = 0;
        while (first < t.size() && isBlank(t[first]))
            ++first;
        if (first < t.size() && t[first] == '[')
            headers.push_back(id);
    }
    reserveSlots(headers.size() + 64);
    for (const Index id : headers)
        if (remember(kNone, parseLine(text(id)).name, static_cast<Index>(sections_.size())))
            sections_.push_back(Section{id, id, false});
}

void IniDocument::indexKeys(Index section) const {
    Section& s = sections_[section];
    if (s.indexed)
        return;
    s.indexed = true;
    for (Index id = lines_[s.header].next; id != kNone; id = lines_[id].next) {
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
    *this = fromBytes(bytes());
}

std::string_view IniDocument::uncutValue(std::string_view section, std::string_view key) const {
    const Index s = find(kNone, trimBlanks(encodeCp1252(section)));
    if (s == kNone)
        return {};
    indexKeys(s);
    const Index line = find(s, trimBlanks(encodeCp1252(key)));
    if (line == kNone)
        return {};
    return parseLine(text(line)).value;
}

std::string IniDocument::read(std::string_view section, std::string_view key) const {
    return decodeCp1252(uncutValue(section, key).substr(0, kMaxValueChars));
}

std::size_t IniDocument::valueLength(std::string_view section, std::string_view key) const {
    return uncutValue(section, key).size(); // one byte a character in Windows-1252
}

void IniDocument::write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionBytes = encodeCp1252(section);
    const std::string keyBytes = encodeCp1252(key);
    const std::string_view sectionName = trimBlanks(sectionBytes);
    const std::string_view keyName = trimBlanks(keyBytes);
    const std::string valueBytes = encodeCp1252(value);
    const std::string keyLine = std::string(keyName) + "=" + valueBytes;

    // Texts replaced by earlier writes stay in added_ until the document is compacted.
    const std::size_t growth = sectionName.size() + keyLine.size() + 2;
    if (source_.size() + added_.size() + growth > kMaxBytes || lines_.size() + 2 >= kNone) {
        if (bytes().size() + growth > kMaxBytes)
            return; // the document cannot grow any further
        rebuild();
    }

    // Names or a value that do not make one plain line (a line break, "=" or "]" inside a
    // name, a key that reads as a comment or a header) are still written as given; the
    // index is then rebuilt from the text, so that reads always see what the file holds.
    const Index s = find(kNone, sectionName);
    if (s == kNone) {
        if (tail_ != kNone && lines_[tail_].ending == Ending::None)
            lines_[tail_].ending = Ending::CrLf;
        std::string headerLine;
        headerLine.reserve(sectionName.size() + 2);
        headerLine.append("[").append(sectionName).append("]");
        const Index header = insertAfter(tail_, headerLine);
        const Index line = insertAfter(header, keyLine);
        if (!readsAs(headerLine, LineKind::Header, sectionName) ||
            !readsAs(keyLine, LineKind::Key, keyName)) {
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
    const Index last = sections_[s].last;
    if (lines_[last].ending == Ending::None)
        lines_[last].ending = Ending::CrLf;
    const Index line = insertAfter(last, keyLine);
    if (!readsAs(keyLine, LineKind::Key, keyName)) {
        rebuild();
        return;
    }
    sections_[s].last = line;
    remember(s, keyName, line);
}

std::string IniDocument::bytes() const {
    std::size_t size = 0;
    for (Index id = head_; id != kNone; id = lines_[id].next)
        size += lines_[id].size + kEndings[static_cast<int>(lines_[id].ending)].size();
    std::string out;
    out.reserve(size);
    auto put = [&out](const char* from, std::size_t count) { out.append(from, count); };
    // Unchanged lines that follow each other in the file as loaded are copied as one run.
    // Such a line's ending is still the one of the loaded bytes, except for a last line
    // without a break, which stands at the very end of them.
    std::size_t runBegin = 0;
    std::size_t runEnd = 0;
    for (Index id = head_; id != kNone; id = lines_[id].next) {
        const Line& l = lines_[id];
        const std::string_view ending = kEndings[static_cast<int>(l.ending)];
        if (!l.added && (l.ending == Ending::None || l.begin + l.size < source_.size())) {
            if (l.begin != runEnd) {
                put(source_.data() + runBegin, runEnd - runBegin);
                runBegin = l.begin;
            }
            runEnd = l.begin + l.size + ending.size();
            continue;
        }
        put(source_.data() + runBegin, runEnd - runBegin);
        runBegin = runEnd = 0;
        const std::string_view t = text(id);
        put(t.data(), t.size());
        put(ending.data(), ending.size());
    }
    put(source_.data() + runBegin, runEnd - runBegin);
    return out;
}

std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key) {
    return IniDocument::load(path).read(section, key);
}

bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value) {
    if (platform::isReadOnly(path))
        return false;
    const std::optional<std::string> old = platform::readFile(path);
    // A file that exists but cannot be read (or is too large to be handled) is never
    // replaced by one holding only this key.
    if (old ? old->size() > kMaxBytes : platform::fileExists(path))
        return false;
    IniDocument doc = old ? IniDocument::fromBytes(*old) : IniDocument();
    doc.write(section, key, value);
    const std::string bytes = doc.bytes();
    if (old && bytes == *old)
        return true;
    std::string reason;
    const std::optional<std::string> temp = platform::writeTempBeside(path, bytes, reason);
    if (!temp)
        return false;
    if (!platform::replaceWith(*temp, path, reason)) {
        platform::removeQuietly(*temp);
        return false;
    }
    return true;
}

} // namespace zarvel
