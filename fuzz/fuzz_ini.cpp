// Arbitrary bytes as an INI file, then reads and writes with names taken from the input
// (often names that the file itself holds).
#include "core/ini.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Names the document may hold: what stands after "[" or before "=" on its lines. Only a
// way to aim at existing sections and keys; nothing is asserted about it.
std::vector<std::string> namesIn(std::string_view bytes) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < bytes.size() && names.size() < 64) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(pos, end - pos);
        if (const auto open = line.find('['); open != std::string_view::npos)
            names.emplace_back(line.substr(open + 1, line.find(']', open) - open - 1));
        else if (const auto eq = line.find('='); eq != std::string_view::npos)
            names.emplace_back(line.substr(0, eq));
        pos = end + 1;
    }
    return names;
}

std::string pickName(FuzzedDataProvider& in, const std::vector<std::string>& names) {
    if (!names.empty() && in.ConsumeBool())
        return names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    return in.ConsumeRandomLengthString(24);
}

bool isSimpleName(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Printable ASCII with no blank at either end and no pair of quotes around it: such a
// value reads back as written, cut to 254 characters.
bool isSimpleValue(std::string_view s) {
    for (char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    if (!s.empty() && (s.front() == ' ' || s.back() == ' '))
        return false;
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return false;
    return true;
}

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string file = in.ConsumeRandomLengthString(size);
    const std::vector<std::string> names = namesIn(file);

    zarvel::IniDocument doc = zarvel::IniDocument::fromBytes(file);
    check(doc.bytes() == file);

    for (int op = 0; op < 16 && in.remaining_bytes() > 0; ++op) {
        const std::string section = pickName(in, names);
        const std::string key = pickName(in, names);
        if (in.ConsumeBool()) {
            const std::string value = doc.read(section, key);
            check(value.size() <= 254 * 3); // 254 characters, each at most 3 bytes of UTF-8
            continue;
        }
        const std::string value = in.ConsumeRandomLengthString(300);
        doc.write(section, key, value);
        const std::string bytes = doc.bytes();
        const zarvel::IniDocument reread = zarvel::IniDocument::fromBytes(bytes);
        // The document reads what its own bytes say, for the key written and any other.
        check(reread.read(section, key) == doc.read(section, key));
        const std::string otherSection = pickName(in, names);
        const std::string otherKey = pickName(in, names);
        check(reread.read(otherSection, otherKey) == doc.read(otherSection, otherKey));
        check(reread.bytes() == bytes);
        if (isSimpleName(section) && isSimpleName(key) && isSimpleValue(value)) {
            check(doc.read(section, key) == value.substr(0, 254));
            // Writing the same again changes nothing.
            doc.write(section, key, value);
            check(doc.bytes() == bytes);
        }
    }
    return 0;
}
