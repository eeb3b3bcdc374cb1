#pragma once
// Numbers as text, with the decimal separator passed in (never read from a global).
#include <string>
#include <string_view>

namespace zarvel {

enum class NumberStatus {
    Ok,
    TypeMismatch, // the text is not a number
    Overflow,     // a number, but beyond the range asked for
};

struct NumberReading {
    NumberStatus status = NumberStatus::TypeMismatch;
    double value = 0; // the value read when status is Ok
};

// Accepts surrounding blanks, an optional sign, digits with at most one decimal separator
// (at least one digit), and an optional exponent (E or e, optional sign, digits).
// Thousands separators and any other form are a type mismatch.
NumberReading readNumber(std::string_view text, char decimalSeparator);

// As readNumber, then Overflow when the value does not fit in single precision.
NumberReading readSingle(std::string_view text, char decimalSeparator);

// General format with up to 15 significant digits: 0.5, 12, -3, 1E+15, 1E-05,
// 1.5E+20, with decimalSeparator in place of the point.
std::string renderNumber(double value, char decimalSeparator);

} // namespace zarvel
