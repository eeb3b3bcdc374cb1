#pragma once
// The variables of every module while the program runs, plus the environment values.
#include "core/environment.h"
#include "core/ini.h"
#include "core/module.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

class Slot {
  public:
    enum class Kind { Unset, Text, Number };
    Slot() = default;
    static Slot text(std::string t);
    static Slot number(double n);

    Kind kind() const { return kind_; }
    bool isUnset() const { return kind_ == Kind::Unset; }
    // The text a text box shows: the text as stored, or the number rendered with
    // decimalSeparator (30, 0,7). An unset slot renders as "".
    std::string render(char decimalSeparator) const;
    // The numeric value: a number slot's number, a text slot read as a number ("01" is 1),
    // nothing for a text that is not a number or an unset slot.
    std::optional<double> numericValue(char decimalSeparator) const;
    // Numeric comparison: a text that is not a number equals no number.
    bool equalsNumber(double n, char decimalSeparator) const;

  private:
    Kind kind_ = Kind::Unset;
    std::string text_;
    double number_ = 0;
};

class OfficeStandard;

class VariableStore {
  public:
    Environment env;
    std::string lispPathText; // set by PathForLisp
    // The office standard the loads follow (none: the built-in defaults alone). A store
    // made for another read of the same user (a save's, a check's) takes it over with env.
    std::shared_ptr<const OfficeStandard> office;

    // Slots are addressed by the module's section as read and the key, without regard
    // to case.
    const Slot& slot(std::string_view section, std::string_view key) const;
    // The same, looked at first in the place-th slot set (a module's load sets its catalog's
    // keys in order, so that the check finds its key by the catalog's place at once).
    const Slot& slotNear(std::size_t place, std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, Slot value);

    // Why the last load of a module (by its section as read) could not read var.ini: the
    // whole message for the user (VarIniUnread), empty when it could (or when there is no
    // var.ini at all).
    // An editor whose load failed so saves nothing: it would put the defaults it shows in
    // place of the user's values.
    const Problem& loadProblem(std::string_view section) const;
    void setLoadProblem(std::string_view section, Problem problem);

    // Room for n more slots without the table growing (a load sets its catalog at once).
    void reserve(std::size_t n);

  private:
    // A slot's place among slots_, or kFree.
    std::uint32_t placeOf(std::string_view section, std::string_view key, std::size_t hash) const;

    static constexpr std::uint32_t kFree = ~std::uint32_t{0};
    // Each slot's name, "section\nkey" in lower case, in names_ (one text for all of them).
    struct Name {
        std::uint32_t begin;
        std::uint32_t size;
        std::size_t hash;
    };
    std::string names_;
    std::vector<Name> nameOf_;
    std::string hashedSection_; // the section of the last set, and its part of the hash
    std::size_t sectionHash_ = 0;
    bool sectionHashed_ = false;
    std::deque<Slot> slots_; // by place, as nameOf_; a slot stays where it is as others come
    // An open-addressing index of the names (a power of two long, at most half full): each
    // entry a place, or kFree.
    std::vector<std::uint32_t> index_;
    std::map<std::string, Problem> loadProblems_;
};

// The loader pattern: reads var.ini once and sets every key of the module's catalog in
// order; a key whose text is "" gets its default: the office standard's where it gives
// one, else the built-in one. A key the office standard locks gets the standard's value,
// whatever var.ini holds. A missing var.ini, or a user folder
// with a userFolderProblem, gives every key its default silently. A var.ini that is there
// but cannot be read (an error, a link that leads nowhere or round in a circle, no
// permission, not a regular file, too large) gives every key its default too, and is a
// load problem: returned, and kept in the store for the module's section.
Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module);
// The same from var.ini as already read (a run that loads several modules reads it once).
Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module, const IniFile& varIni);
// The same, and what var.ini held for each key of the catalog, in catalog order: its text as
// read ("" for a key var.ini does not hold) and its length in the file before the cut, so
// that a check of the module reads no key a second time.
Problem loadModuleVariables(VariableStore& store, const ModuleInfo& module, const IniFile& varIni,
                            std::vector<IniDocument::Value>& read);

// The message for a var.ini that a load could not read.
Problem loadProblemMessage(const std::string& varIniPath, const Problem& reason);

} // namespace zarvel
