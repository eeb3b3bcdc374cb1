#include "core/store.h"

#include "core/ini.h"
#include "core/number_text.h"
#include "core/office_standard.h"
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
        name += asciiLower(c);
    name += '\n';
    for (char c : key)
        name += asciiLower(c);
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

const Problem& VariableStore::loadProblem(std::string_view section) const {
    static const Problem kNone;
    const auto it = loadProblems_.find(slotName(section, {}));
    return it == loadProblems_.end() ? kNone : it->second;
}

void VariableStore::setLoadProblem(std::string_view section, Problem problem) {
    if (problem.empty())
        loadProblems_.erase(slotName(section, {}));
    else
        loadProblems_[slotName(section, {})] = std::move(problem);
}

Problem loadProblemMessage(const std::string& varIniPath, const Problem& reason) {
    return Problem(Cause::VarIniUnread, {varIniPath}, {reason});
}

Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module) {
    // A user folder that zarvel.ini does not name, or that would lie outside the variables
    // folder, is not read from (its save is refused too): every key takes its default.
    if (!userFolderProblem(store.env).empty())
        return loadModuleVariables(store, module, IniFile{IniDocument(), true, {}});
    return loadModuleVariables(store, module, readIniFile(VarIniPath(store.env)));
}

Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module, const IniFile& varIni) {
    const Problem problem =
        varIni.problem.empty() ? Problem() : loadProblemMessage(VarIniPath(store.env), varIni.problem);
    store.setLoadProblem(module.sectionRead, problem);
    const IniDocument& ini = varIni.doc;
    // A standard with a fault is no standard.
    const OfficeStandard* office = store.office && store.office->fault.empty() ? store.office.get() : nullptr;
    for (const CatalogEntry& entry : module.catalog) {
        std::string value = ini.read(module.sectionRead, entry.key);
        if (const StandardValue* given = office ? office->find(module.sectionRead, entry.key) : nullptr;
            given && (given->locked || value.empty())) {
            store.set(module.sectionRead, entry.key, Slot::text(given->value));
            continue;
        }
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
    return problem;
}

} // namespace zarvel
