#pragma once
// The office standard: one file that an administrator sets for the whole office, beside the
// users' folders in the variables folder (standard.ini). It is a file of values as --export
// writes it, one section a module ("[Var_Treil]" "rec_min_trans=40"), and one more section,
// [Locked], that names per module the keys the users may not change:
//
//     [Var_Treil]
//     rec_min_trans=40
//     layere=Sup
//     [Locked]
//     Var_Treil=rec_min_trans;layere
//
// A key of a module's section is a default: what a user without a value for it starts
// from, in place of the built-in one. A key that [Locked] names too is locked: every load
// gives it the standard's value whatever var.ini holds, so that the windows show it, OK and
// --write write it, and --check says where var.ini differs. The file stays a plain INI file
// that every workstation reads and only the administrators write; it is not a security
// boundary (a user may still edit var.ini by hand: the standard wins at the next save).
//
// A standard that cannot be read or that holds what an editor would refuse is an
// installation fault: said once, and then the program behaves as without a standard.
#include "core/check.h"
#include "core/environment.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/texts.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

class EditorDescriptor;

// The file's name in the variables folder, and its section of locks.
constexpr const char* kOfficeStandardFileName = "standard.ini";
constexpr const char* kLockedSection = "Locked";
// The separator of the keys a line of [Locked] names.
constexpr char kLockedKeySeparator = ';';

// VariablesFolder + separator + "standard.ini".
std::string officeStandardPath(const Environment& env);

// What is wrong with a standard file: the whole file is then left aside.
struct StandardFault {
    enum class Kind {
        None,
        Unreadable,         // reason: why
        UnknownSection,     // args: the section
        UnknownKey,         // args: the section, the key
        TooLong,            // args: the section, the key
        LockedUnknown,      // args: the module's section named in [Locked]
        LockedWithoutValue, // args: the section, the key [Locked] names without a value
        Refused,            // args: the section, the key, the value
    };
    Kind kind = Kind::None;
    std::vector<std::string> args{};
    Problem reason{};
    bool empty() const { return kind == Kind::None; }
};

// One value of the standard.
struct StandardValue {
    std::string value;
    bool locked = false;
    // A decimal number of a number key ("2.5", "-0,75"): its separator is the workstation's
    // that reads it, whichever the standard was written with.
    bool decimal = false;
};

class OfficeStandard {
  public:
    std::string path;     // where it was looked for
    bool present = false; // a file was there (whether or not it could be used)
    StandardFault fault;  // set: nothing of the file is used

    // The standard's value for key of the module whose section (as read, or as written)
    // is section; nullptr where the standard says nothing of it.
    const StandardValue* find(std::string_view section, std::string_view key) const;
    bool locked(std::string_view section, std::string_view key) const;
    // Whether the standard locks any key of the module.
    bool locksAny(std::string_view section) const;
    // The keys the standard locks in the module, in the file's order.
    std::vector<std::string> lockedKeys(std::string_view section) const;

    void set(std::string_view section, std::string_view key, StandardValue value);

    // The same standard, its decimal numbers written with decimalSeparator (for a user whose
    // workstation uses another separator than the one it was read with).
    OfficeStandard inSeparator(char decimalSeparator) const;

  private:
    // By folded "section\nkey"; the keys of a section in the file's order beside.
    std::map<std::string, StandardValue, std::less<>> values_;
    std::map<std::string, std::vector<std::string>, std::less<>> order_;
};

// The standard that the document holds, each of its sections a module of editors (matched
// by its section, its letters' case aside), each key one of that module's catalog, each
// value one that its editor keeps as it is (checked with decimalSeparator): otherwise a
// standard with its fault and no value. A decimal number of a number key is taken with
// either separator and kept with decimalSeparator: an office of comma and point
// workstations shares one standard.
OfficeStandard officeStandardOf(const IniDocument& doc, std::span<const EditorDescriptor* const> editors,
                                char decimalSeparator);

// The office standard of env's installation: no file is no standard (and no fault); a file
// that cannot be read, or whose content officeStandardOf refuses, a standard with its fault.
OfficeStandard readOfficeStandard(const Environment& env, std::span<const EditorDescriptor* const> editors,
                                  char decimalSeparator);

// The fault in the translator's language, in one sentence that names the file and says
// that the program goes on without the standard.
std::string describe(const StandardFault& fault, const std::string& path, const Translator& translate);

// The keys of editor's module that office locks and that var.ini holds with another value
// than the standard's, as findings of their own (result: the standard's value), in the
// order of the module's catalog, each placed as a check places it. A key var.ini lacks is
// none: the editor starts from the standard's value.
std::vector<Finding> lockedFindings(const EditorDescriptor& editor, const OfficeStandard& office,
                                    const IniDocument& varIni, const LegendTable& legends,
                                    const Translator& names = {});

// The [Locked] line of a module: its keys joined by the separator.
std::string lockedLine(std::span<const std::string> keys);

} // namespace zarvel
