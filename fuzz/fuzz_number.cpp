// Arbitrary bytes as the text of a number box (and, after the first line feed, as the text
// of the other box of a range pair): reading, rendering and every field rule.
#include "core/field_rules.h"
#include "core/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace zarvel;

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

constexpr FieldRule kRules[] = {
    FieldRule::None,        FieldRule::EmptyText,        FieldRule::Number, FieldRule::SignedNumber,
    FieldRule::PlainNumber, FieldRule::PointResetNumber, FieldRule::Colour, FieldRule::ColourIndex,
    FieldRule::RangeLower,  FieldRule::RangeUpper,
};

// A rendering has 15 significant digits: reading it back gives the same value to that
// precision, and rendering that value again gives the same text.
void checkRoundTrip(double value, char sep) {
    check(std::isfinite(value));
    const std::string text = renderNumber(value, sep);
    check(!text.empty());
    check(text.find(sep == '.' ? ',' : '.') == std::string::npos);
    check(text.front() != ' ' && text.back() != ' ');
    const NumberReading back = readNumber(text, sep);
    if (back.status == NumberStatus::Overflow) {
        // Only the last values below the largest double round up beyond it.
        check(std::fabs(value) >= 1.797693134862315e308);
        return;
    }
    check(back.status == NumberStatus::Ok);
    check(std::fabs(back.value - value) <= std::fabs(value) * 1e-14);
    check(renderNumber(back.value, sep) == text);
}

void checkReading(std::string_view text, char sep) {
    const NumberReading number = readNumber(text, sep);
    const NumberReading single = readSingle(text, sep);
    switch (number.status) {
    case NumberStatus::TypeMismatch:
        check(single.status == NumberStatus::TypeMismatch);
        break;
    case NumberStatus::Overflow:
        check(single.status == NumberStatus::Overflow);
        break;
    case NumberStatus::Ok:
        check(single.status ==
              (std::fabs(number.value) <= FLT_MAX ? NumberStatus::Ok : NumberStatus::Overflow));
        checkRoundTrip(number.value, sep);
        break;
    }
}

void checkRule(FieldRule rule, std::string_view text, std::string_view partner, const DefaultValue& def,
               char sep) {
    const RuleOutcome out = applyFieldRule(rule, text, def, sep, partner);
    const std::string defaultText = renderDefault(def, sep);

    if (rule == FieldRule::None) {
        check(!out.refused && out.text == text);
        return;
    }
    if (rule == FieldRule::EmptyText) {
        check(!out.refused && out.text == (text.empty() ? defaultText : std::string(text)));
        return;
    }

    // Numeric rules refuse exactly the texts that are not numbers a double holds once the
    // default and the leading-point reset have been applied (what OK refuses too), and keep
    // such a text as it is.
    std::string first = text.empty() ? defaultText : std::string(text);
    if (rule == FieldRule::PointResetNumber && !first.empty() && first.front() == '.')
        first = "6";
    check(out.refused == (readNumber(first, sep).status != NumberStatus::Ok));
    if (out.refused) {
        check(out.text == first);
        return;
    }

    const NumberReading result = readNumber(out.text, sep);
    check(result.status == NumberStatus::Ok);
    if (rule != FieldRule::SignedNumber && rule != FieldRule::RangeLower && rule != FieldRule::RangeUpper)
        check(result.value >= 0);
    if (rule == FieldRule::Colour)
        check(result.value <= 255 || out.text == defaultText);
    if (rule == FieldRule::ColourIndex)
        check(result.value <= 256);

    if (rule == FieldRule::RangeLower || rule == FieldRule::RangeUpper) {
        // Both bounds stay within 0..99; against a partner that is a number, the first
        // stays below it and the last above it, unless that would leave 0..99.
        check(result.value >= 0 && result.value <= 99);
        const NumberReading other = readNumber(partner, sep);
        if (other.status == NumberStatus::Ok && std::fabs(other.value) < 1e9) {
            if (rule == FieldRule::RangeLower)
                check(result.value < other.value || result.value == 0);
            else
                check(result.value > other.value || result.value == 99);
        }
    } else {
        // With a default that is itself a clean value, a second run changes nothing.
        const RuleOutcome again = applyFieldRule(rule, out.text, def, sep, partner);
        check(!again.refused && again.text == out.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\n');
    const std::string_view text = bytes.substr(0, split);
    const std::string_view partner =
        split == std::string_view::npos ? std::string_view{} : bytes.substr(split + 1);

    for (const char sep : {'.', ','}) {
        checkReading(text, sep);
        checkReading(partner, sep);
        for (const DefaultValue& def :
             {numberDefault(30), numberDefault(2.5), numberDefault(0), textDefault("6")})
            for (const FieldRule rule : kRules)
                checkRule(rule, text, partner, def, sep);
    }

    // Without either separator, the separator makes no difference.
    if (text.find_first_of(".,") == std::string_view::npos) {
        const NumberReading point = readNumber(text, '.');
        const NumberReading comma = readNumber(text, ',');
        check(point.status == comma.status &&
              (point.status != NumberStatus::Ok || point.value == comma.value));
    }
    return 0;
}
