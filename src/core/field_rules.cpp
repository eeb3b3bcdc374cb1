#include "core/field_rules.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

std::string renderDefault(const DefaultValue& def, char decimalSeparator) {
    switch (def.kind) {
    case DefaultValue::Kind::Number:
        return renderNumber(def.number, decimalSeparator);
    case DefaultValue::Kind::Text:
    case DefaultValue::Kind::InstallSubfolder:
        return std::string(def.text);
    case DefaultValue::Kind::None:
        break;
    }
    return {};
}

namespace {

// The steps of the numeric rules, in the order in which a rule applies them.
enum Step : unsigned {
    kDefault = 1u << 0,      // D: an empty text becomes the default
    kLeadingPoint = 1u << 1, // P: ".5" becomes "0.5"
    kPointReset = 1u << 2,   // P': a leading point gives the fixed replacement text
    kCheck = 1u << 3,        // C: a text that is not a number is refused
    kAbsolute = 1u << 4,     // A: a negative value becomes its absolute value
    kCapToDefault = 1u << 5, // K255: above 255 becomes the default
    kCapTo255 = 1u << 6,     // K256: above 256 becomes "255"
};

unsigned stepsOf(FieldRule rule) {
    switch (rule) {
    case FieldRule::None:
        return 0;
    case FieldRule::EmptyText:
        return kDefault;
    case FieldRule::Number:
        return kDefault | kLeadingPoint | kCheck | kAbsolute;
    case FieldRule::SignedNumber:
        return kDefault | kLeadingPoint | kCheck;
    case FieldRule::PlainNumber:
        return kDefault | kCheck | kAbsolute;
    case FieldRule::PointResetNumber:
        return kDefault | kPointReset | kCheck | kAbsolute;
    case FieldRule::Colour:
        return kDefault | kCheck | kAbsolute | kCapToDefault;
    case FieldRule::ColourIndex:
        return kDefault | kCheck | kAbsolute | kCapTo255;
    case FieldRule::RangeLower:
    case FieldRule::RangeUpper:
        return kDefault | kCheck | kAbsolute;
    }
    return 0;
}

// One run of a rule: the box's text and the last conversion failure seen.
class RuleRun {
  public:
    RuleRun(std::string_view text, char decimalSeparator) : text_(text), separator_(decimalSeparator) {}

    std::string& text() { return text_; }
    char separator() const { return separator_; }
    bool mismatchRemembered() const { return lastFailure_ == NumberStatus::TypeMismatch; }

    // Reads the text in double (or single) precision; a failure is remembered and gives
    // false, so that the step that asked is skipped.
    bool read(double& value, bool single = false) {
        const NumberReading reading = single ? readSingle(text_, separator_) : readNumber(text_, separator_);
        if (reading.status != NumberStatus::Ok) {
            lastFailure_ = reading.status;
            return false;
        }
        value = reading.value;
        return true;
    }

  private:
    std::string text_;
    char separator_;
    NumberStatus lastFailure_ = NumberStatus::Ok;
};

// The bound steps of a range pair, after the common steps: the 0..99 cap and the order
// against the other box. A partner that does not read as a number (empty, a word, too
// large) leaves the order step out, as every step whose conversion fails is skipped. The
// order step keeps the bound inside 0..99: against a last number of 0 the first stays 0,
// against a first number of 99 the last stays 99.
void applyRangeBounds(RuleRun& run, bool lower, std::string_view partnerText) {
    double value = 0;
    if (!run.read(value))
        return;
    if (value > 99) {
        run.text() = lower ? "98" : "99";
        value = lower ? 98 : 99;
    }
    const NumberReading partner = readNumber(partnerText, run.separator());
    if (partner.status != NumberStatus::Ok)
        return;
    const double other = partner.value;
    if (lower && value >= other)
        run.text() = renderNumber(std::max(other - 1, 0.0), run.separator());
    else if (!lower && value <= other)
        run.text() = renderNumber(std::min(other + 1, 99.0), run.separator());
}

} // namespace

RuleOutcome applyFieldRule(FieldRule rule, std::string_view text, const DefaultValue& def,
                           char decimalSeparator, std::string_view partnerText, std::string_view pointReset) {
    const unsigned steps = stepsOf(rule);
    const bool rangePair = rule == FieldRule::RangeLower || rule == FieldRule::RangeUpper;
    RuleRun run(text, decimalSeparator);
    double value = 0;

    if ((steps & kDefault) && run.text().empty()) {
        // The bounds of a range pair fall back to "0" unless the box names its own default.
        run.text() = rangePair && def.kind == DefaultValue::Kind::None ? std::string("0")
                                                                       : renderDefault(def, decimalSeparator);
    }
    if ((steps & kLeadingPoint) && run.text().starts_with('.') && run.read(value))
        run.text() = renderNumber(value, decimalSeparator);
    if ((steps & kPointReset) && run.text().starts_with('.'))
        run.text() = std::string(pointReset);
    if (steps & kCheck) {
        run.read(value, true);
        if (run.mismatchRemembered())
            return {true, std::move(run.text())};
        // Beyond a double's range (1e400, -1e400) a number is none for OK either: its LISP
        // line would make the add-on's reader fail. Refused here as OK would refuse it, so
        // that a value gets one verdict; beyond single precision only (1E+39) it passes.
        if (readNumber(run.text(), decimalSeparator).status == NumberStatus::Overflow)
            return {true, std::move(run.text())};
    }
    if ((steps & kAbsolute) && run.read(value) && value < 0)
        run.text() = renderNumber(std::fabs(value), decimalSeparator);
    if ((steps & kCapToDefault) && run.read(value) && value > 255)
        run.text() = renderDefault(def, decimalSeparator);
    if ((steps & kCapTo255) && run.read(value) && value > 256)
        run.text() = "255";
    if (rangePair)
        applyRangeBounds(run, rule == FieldRule::RangeLower, partnerText);
    return {false, std::move(run.text())};
}

} // namespace zarvel
