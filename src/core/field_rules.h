#pragma once
// What a ruled text box does to its text when the user leaves it.
#include "core/value.h"

#include <string>
#include <string_view>

namespace zarvel {

enum class FieldRule {
    None,
    EmptyText,        // D
    Number,           // D P C A
    SignedNumber,     // D P C
    PlainNumber,      // D C A
    PointResetNumber, // D P' C A
    Colour,           // D C A K255
    ColourIndex,      // D C A K256
    RangeLower,       // lower box of a range pair
    RangeUpper,       // upper box of a range pair
};

struct RuleOutcome {
    bool refused = false; // not a number: the message is shown, the text kept, the focus returns
    std::string text;     // the box's new text (the old one when refused)
};

// The rendering of a default at the moment it is applied ("" for no default).
std::string renderDefault(const DefaultValue& def, char decimalSeparator);

// Applies rule to text. partnerText is the other box of a range pair; pointReset is the
// replacement text of PointResetNumber.
RuleOutcome applyFieldRule(FieldRule rule, std::string_view text, const DefaultValue& def,
                           char decimalSeparator, std::string_view partnerText = {},
                           std::string_view pointReset = "6");

// One ruled box of an editor: its rule, its default and, for a range pair, the other box.
struct BoxRule {
    std::string_view box;
    FieldRule rule;
    DefaultValue def;
    std::string_view partner{};
    std::string_view pointReset = "6";
};

} // namespace zarvel
