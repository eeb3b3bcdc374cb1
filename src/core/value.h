#pragma once
// Defaults of the variable catalogs and of the ruled text boxes.
#include <string_view>

namespace zarvel {

// What a key or a text box falls back to when its text is empty.
struct DefaultValue {
    enum class Kind {
        None,             // no default: the slot keeps ""
        Text,             // stored as this text ("Inf", "Metal_coupe", "05")
        Number,           // stored as a number (30, 0.7); rendered with the locale's separator
        InstallSubfolder, // InstallFolder + separator + text (the reinforcement bar folder)
    };
    Kind kind = Kind::None;
    std::string_view text{};
    double number = 0;
};

constexpr DefaultValue noDefault() {
    return {};
}
constexpr DefaultValue textDefault(std::string_view t) {
    return {DefaultValue::Kind::Text, t, 0};
}
constexpr DefaultValue numberDefault(double n) {
    return {DefaultValue::Kind::Number, {}, n};
}
constexpr DefaultValue installSubfolderDefault(std::string_view sub) {
    return {DefaultValue::Kind::InstallSubfolder, sub, 0};
}

} // namespace zarvel
