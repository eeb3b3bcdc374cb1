#include "core/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace zarvel {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a text that has the written form of a number.
struct NumberForm {
    bool negative = false;
    std::string plain; // sign-less mantissa and exponent, with '.' as separator, for from_chars
    // Decimal exponent of the first non-zero digit (1 for 12, -1 for 0.5), saturated;
    // meaningless when allZero.
    long long magnitude = 0;
    bool allZero = true;
};

constexpr long long kExponentCap = 1'000'000'000;

// Checks the written form: blanks, optional sign, digits with at most one separator (at
// least one digit), optional exponent (E or e, optional sign, at least one digit), blanks.
bool parseForm(std::string_view text, char decimalSeparator, NumberForm& form) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::string_view s = text.substr(begin, end - begin);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        form.negative = s[i] == '-';
        ++i;
    }

    // Mantissa.
    int digits = 0;
    bool separatorSeen = false;
    long long integerDigits = 0;
    long long firstNonZero = 0; // index among all mantissa digits
    long long digitIndex = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            if (c != '0' && form.allZero) {
                form.allZero = false;
                firstNonZero = digitIndex;
            }
            ++digits;
            ++digitIndex;
            if (!separatorSeen)
                ++integerDigits;
            form.plain += c;
        } else if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
            form.plain += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;

    // Exponent.
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        form.plain += 'e';
        ++i;
        bool exponentNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exponentNegative = s[i] == '-';
            form.plain += s[i];
            ++i;
        }
        int exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            ++exponentDigits;
            form.plain += s[i];
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (exponentDigits == 0)
            return false;
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != s.size())
        return false;

    // The digit at index k of the mantissa stands for 10^(integerDigits - 1 - k).
    form.magnitude = integerDigits - 1 - firstNonZero + exponent;
    return true;
}

} // namespace

NumberReading readNumber(std::string_view text, char decimalSeparator) {
    // Most stored numbers are a few digits: up to 15 of them are the integer exactly.
    if (!text.empty() && text.size() <= 15) {
        double whole = 0;
        bool digitsOnly = true;
        for (const char c : text) {
            if (!isDigit(c)) {
                digitsOnly = false;
                break;
            }
            whole = whole * 10 + (c - '0');
        }
        if (digitsOnly)
            return {NumberStatus::Ok, whole};
    }
    NumberForm form;
    if (!parseForm(text, decimalSeparator, form))
        return {NumberStatus::TypeMismatch, 0};

    double value = 0;
    const char* first = form.plain.data();
    const char* last = first + form.plain.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (form.allZero || form.magnitude < 0)
            value = 0; // too small: it reads as zero
        else
            return {NumberStatus::Overflow, 0};
    } else if (ec != std::errc() || ptr != last) {
        return {NumberStatus::TypeMismatch, 0};
    }
    if (std::isinf(value))
        return {NumberStatus::Overflow, 0};
    return {NumberStatus::Ok, form.negative ? -value : value};
}

NumberReading readSingle(std::string_view text, char decimalSeparator) {
    NumberReading reading = readNumber(text, decimalSeparator);
    if (reading.status != NumberStatus::Ok)
        return reading;
    if (std::fabs(reading.value) > static_cast<double>(FLT_MAX))
        return {NumberStatus::Overflow, 0};
    reading.value = static_cast<double>(static_cast<float>(reading.value));
    return reading;
}

std::string renderNumber(double value, char decimalSeparator) {
    // Not produced by any reading; rendered so that they read back as no number.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0)
        return "0"; // -0 as well

    // d.dddddddddddddde[+-]x: the value rounded to 15 significant digits.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    std::string out;
    if (value < 0)
        out += '-';
    // Fixed notation from 0.0001 up to 15 integer digits, exponent notation beyond.
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                out += digits;
                out.append(integerDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, integerDigits);
                out += decimalSeparator;
                out += digits.substr(integerDigits);
            }
        } else {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    }
    return out;
}

} // namespace zarvel
