#include "core/store.h"

#include "core/ini.h"
#include "core/number_text.h"
#include "core/platform/platform.h"

#include <cctype>

namespace zarvel {

Slot Slot::text(std::string t) {
    Slot s;
    s.kind_ = Kind::Text;
    s.text_ = std::move(t);
    return s;
}

Slot Slot::number(double n) {
    Slot s;
    s.kind_ = Kind::Number;
    s.number_ = n;
    return s;
}

std::string Slot::render(char decimalSeparator) const {
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Number:
        return renderNumber(number_, decimalSeparator);
    case Kind::Unset:
        break;
    }
    return {};
}

std::optional<double> Slot::numericValue(char decimalSeparator) const {
    switch (kind_) {
    case Kind::Number:
        return number_;
    case Kind::Text: {
        const NumberReading r = readNumber(text_, decimalSeparator);
        if (r.status == NumberStatus::Ok)
            return r.value;
        return std::nullopt;
    }
    case Kind::Unset:
        break;
    }
    return std::nullopt;
}

bool Slot::equalsNumber(double n, char decimalSeparator) const {
    const auto v = numericValue(decimalSeparator);
    return v && *v == n;
}

namespace {

std::string slotName(std::string_view section, std::string_view key) {
    std::string name;
    name.reserve(section.size() + key.size() + 1);
    for (char c : section)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    name += '\n';
    for (char c : key)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

const Slot& VariableStore::slot(std::string_view section, std::string_view key) const {
    static const Slot kUnset;
    const auto it = slots_.find(slotName(section, key));
    return it == slots_.end() ? kUnset : it->second;
}

void VariableStore::set(std::string_view section, std::string_view key, Slot value) {
    slots_[slotName(section, key)] = std::move(value);
}

void loadModuleVariables(VariableStore& store, const ModuleInfo& module) {
    // A user folder that zarvel.ini does not name, or that would lie outside the variables
    // folder, is not read from (its save is refused too): every key takes its default.
    const IniDocument ini =
        userFolderProblem(store.env).empty() ? IniDocument::load(VarIniPath(store.env)) : IniDocument();
    for (const CatalogEntry& entry : module.catalog) {
        std::string value = ini.read(module.sectionRead, entry.key);
        if (!value.empty()) {
            store.set(module.sectionRead, entry.key, Slot::text(std::move(value)));
            continue;
        }
        switch (entry.def.kind) {
        case DefaultValue::Kind::None:
            store.set(module.sectionRead, entry.key, Slot::text({}));
            break;
        case DefaultValue::Kind::Text:
            store.set(module.sectionRead, entry.key, Slot::text(std::string(entry.def.text)));
            break;
        case DefaultValue::Kind::Number:
            store.set(module.sectionRead, entry.key, Slot::number(entry.def.number));
            break;
        case DefaultValue::Kind::InstallSubfolder:
            store.set(module.sectionRead, entry.key,
                      Slot::text(store.env.installFolder + platform::pathSeparator() +
                                 std::string(entry.def.text)));
            break;
        }
    }
}

} // namespace zarvel
