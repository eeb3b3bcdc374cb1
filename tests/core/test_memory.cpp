// Memory while reading a file stays within a small multiple of its size, whatever the
// file holds: millions of empty lines, of one-character lines, of keys or of headers.
// The test counts every byte allocated through operator new, at its peak.
#include "core/ini.h"
#include "core/legends.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> gCurrent{0};
std::atomic<std::size_t> gPeak{0};

constexpr std::size_t kHeader = 16; // keeps the alignment of operator new

void* counted(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = gCurrent += size;
    std::size_t peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
    return block + kHeader;
}

void uncounted(void* p) noexcept {
    if (!p)
        return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    gCurrent -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace zarvel {
namespace {

class NoQuestions : public UserQuestions {
  public:
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void endProgram() override {}
};

// What reading `file` costs at its peak beyond the file itself, in multiples of its size.
template <typename Read> double extraMemory(const std::string& file, Read read) {
    const std::size_t before = gCurrent.load();
    gPeak = before;
    read(file);
    return double(gPeak.load() - before) / double(file.size());
}

std::string repeated(const std::string& line, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + line.size());
    for (std::size_t i = 0; out.size() < bytes; ++i)
        out += line;
    return out;
}

std::string numbered(const std::string& before, const std::string& after, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + 64);
    for (std::size_t i = 0; out.size() < bytes; ++i)
        out += before + std::to_string(i) + after;
    return out;
}

constexpr std::size_t kBytes = 4 << 20;

struct Shape {
    const char* name;
    std::string file;
};

TEST(MemoryWhileReading, VarIniStaysWithinSixTimesItsSize) {
    const Shape shapes[] = {
        {"empty lines", repeated("\n", kBytes)},
        {"empty CR LF lines", repeated("\r\n", kBytes)},
        {"one-character lines", repeated("x\n", kBytes)},
        {"keys of one section", "[Var_treil]\n" + numbered("k", "=\n", kBytes)},
        {"headers", numbered("[", "\n", kBytes)},
    };
    for (const Shape& s : shapes) {
        // The document takes the bytes over (the read gives them), then a read indexes
        // the section it asks for.
        const double extra = extraMemory(s.file, [](const std::string& file) {
            IniDocument doc = IniDocument::fromBytes(std::string(file));
            (void)doc.read("Var_treil", "rec_min_trans");
            (void)doc.read("Var_treil", "k12345");
            doc.write("Var_Treil", "rec_min_trans", "30");
        });
        // One for the document's copy of the bytes, the rest for its index.
        EXPECT_LT(extra, 6.0) << s.name;
        RecordProperty(std::string("var_ini_") + s.name, int(extra * 100));
    }
}

TEST(MemoryWhileReading, LegendFileStaysWithinSixTimesItsSize) {
    const Shape shapes[] = {
        {"empty lines", repeated("\n", kBytes)},
        {"empty CR LF lines", repeated("\r\n", kBytes)},
        {"legend lines", numbered("0001 ", "\r\n", kBytes)},
    };
    for (const Shape& s : shapes) {
        const double extra = extraMemory(s.file, [](const std::string& file) {
            LegendTable table;
            NoQuestions questions;
            EXPECT_GT(table.loadFromBytes(file, questions), 0);
            EXPECT_EQ(table.GetLegends(table.size(), questions).size() < 300, true);
        });
        EXPECT_LT(extra, 6.0) << s.name;
    }
}

} // namespace
} // namespace zarvel
