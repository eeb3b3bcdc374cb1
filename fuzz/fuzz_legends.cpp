// Arbitrary bytes as a legend file, then look-ups over and past every record.
#include "core/legends.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class SilentQuestions : public zarvel::UserQuestions {
  public:
    // Each question is answered No, as nobody is there to decide.
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void endProgram() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilentQuestions questions;
    zarvel::LegendTable table;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int count = table.loadFromBytes(bytes, questions);
    // -1 may differ from size(); any other mismatch traps, which libFuzzer reports as a crash.
    if (count != -1 && count != table.size())
        __builtin_trap();
    // With 3 records this asks for -1 to 4, so both ends lie outside the table.
    for (int n = -1; n <= table.size() + 1; ++n) {
        const std::string text = table.GetLegends(n, questions);
        if (!text.empty() && (text.front() == ' ' || text.back() == ' '))
            __builtin_trap();
    }
    return 0;
}
