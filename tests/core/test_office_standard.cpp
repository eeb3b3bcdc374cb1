// The office standard: which files it accepts, what its defaults and locks make of every
// load, and what the command line does with it (--write, --check, --export --locked, a
// broken standard said once as the installation's fault).
#include "app/command_line.h"
#include "app/editors.h"
#include "core/form_state.h"
#include "core/office_standard.h"
#include "core/save.h"
#include "core/store.h"

#include "core/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

// The entries are bound by reference because their addresses are kept: with a copy in the loop,
// each stored pointer would refer to a loop variable that is already gone. The pointers stay good
// only as long as the entries app::builtEditors() gives.
std::vector<const EditorDescriptor*> registry() {
    std::vector<const EditorDescriptor*> editors;
    for (const EditorDescriptor& editor : app::builtEditors())
        editors.push_back(&editor);
    return editors;
}

// Reads the text as a standard file's bytes and checks it against the tables of every built
// editor, as nothing else could tell an unknown section from a known one. The separator is the
// workstation's, not the one the text is written with. A refusal comes back in the result's fault,
// so a caller looks there before it follows what find() returns.
OfficeStandard standardOf(const std::string& text, char separator = '.') {
    return officeStandardOf(IniDocument::fromBytes(text), registry(), separator);
}

// ---- what a standard file may hold -----------------------------------------------------

struct FileCase {
    const char* name;
    // nullptr asks the loop to build the overlong text itself.
    const char* text;
    StandardFault::Kind fault;
};

// Each row changes one thing in an otherwise plausible file, so the kind of fault tells which
// check stopped it. An empty value alone is accepted (rec_min_long=), but the same empty value
// under a lock is LockedWithoutValue: a lock needs something to impose.
TEST(OfficeStandardFile, AFileIsTakenWholeOrLeftAsideWithItsFault) {
    using K = StandardFault::Kind;
    // clang-format off
    const FileCase cases[] = {
        {"values and locks", "[Var_Treil]\r\nrec_min_trans=40\r\nlayere=Sup\r\n[Locked]\r\nVar_Treil=layere\r\n", K::None},
        {"section and keys in any case, blanks around locked names",
         "[VAR_TREIL]\r\nREC_MIN_TRANS=40\r\n[locked]\r\nvar_treil= rec_min_trans ; \r\n", K::None},
        {"a comment and an empty value", "; office\r\n[Var_Treil]\r\nrec_min_long=\r\n", K::None},
        {"no module of that name", "[Var_Nothing]\r\nx=1\r\n", K::UnknownSection},
        {"a key the module lacks", "[Var_Treil]\r\nrec_min=40\r\n", K::UnknownKey},
        {"a locked key the module lacks", "[Var_Treil]\r\nlayere=Sup\r\n[Locked]\r\nVar_Treil=layer\r\n",
         K::UnknownKey},
        {"locks of no module", "[Var_Treil]\r\nlayere=Sup\r\n[Locked]\r\nVar_Nothing=layere\r\n", K::LockedUnknown},
        {"a lock without a value", "[Var_Treil]\r\nlayere=Sup\r\n[Locked]\r\nVar_Treil=rec_min_trans\r\n",
         K::LockedWithoutValue},
        {"a locked key left empty", "[Var_Treil]\r\nrec_min_trans=\r\n[Locked]\r\nVar_Treil=rec_min_trans\r\n",
         K::LockedWithoutValue},
        {"not a number in a number box", "[Var_Treil]\r\nrec_min_trans=forty\r\n", K::Refused},
        {"code in an unquoted line", "[Var_Treil]\r\nrec_min_trans=40) (command\r\n", K::Refused},
        {"none of the choices", "[Var_Treil]\r\nlayere=Middle\r\n", K::Refused},
        {"a check box's code out of its list", "[Var_Treil]\r\ncotat_tr=7\r\n", K::Refused},
        {"longer than a load reads", nullptr, K::TooLong},
    };
    // clang-format on
    for (const FileCase& c : cases) {
        // The value is 300 characters long, for a text key that would take any ordinary name: its
        // length is the only thing to refuse.
        const std::string text =
            c.text ? std::string(c.text) : "[Var_Gene]\r\nx_nom_bureau=" + std::string(300, 'a') + "\r\n";
        const OfficeStandard standard = standardOf(text);
        EXPECT_EQ(standard.fault.kind, c.fault) << c.name;
        if (c.fault != K::None) {
            // The rows that carry layere=Sup beside a fault elsewhere give this its weight: with
            // locks of Var_Nothing, for instance, layere itself is good, yet it must not be found.
            // A standard half kept would give the users some of the office's values and silently
            // leave out others.
            EXPECT_EQ(standard.find("Var_treil", "layere"), nullptr) << c.name << ": nothing is kept";
        }
    }
}

// The names are asked for in other cases than the file's (Var_treil, REC_MIN_TRANS, LAYERE), since
// the editors' tables and var.ini do not agree on the case of a section: a lookup that minded it
// would miss defaults and locks.
TEST(OfficeStandardFile, DefaultsAndLocksAreTold) {
    const OfficeStandard standard = standardOf(
        "[Var_Treil]\r\nrec_min_trans=40\r\nlayere=Sup\r\nrec_min_long=\r\n[Locked]\r\nVar_Treil=layere\r\n");
    ASSERT_TRUE(standard.fault.empty());
    ASSERT_NE(standard.find("Var_treil", "REC_MIN_TRANS"), nullptr);
    EXPECT_EQ(standard.find("Var_Treil", "rec_min_trans")->value, "40");
    EXPECT_FALSE(standard.locked("Var_treil", "rec_min_trans"));
    EXPECT_TRUE(standard.locked("var_treil", "LAYERE"));
    // An empty value raises no fault but leaves no entry either, so whoever uses find() sees the
    // same nullptr as for a key the file never names.
    EXPECT_EQ(standard.find("Var_treil", "rec_min_long"), nullptr) << "an empty value is no default";
    EXPECT_EQ(standard.lockedKeys("Var_treil"), std::vector<std::string>{"layere"});
    EXPECT_FALSE(standard.locksAny("Var_arm"));
}

// An office of comma and point workstations shares one standard: a decimal number of a
// number key is the same number under either separator, and each workstation reads it in
// its own; any other text is taken as it is.
TEST(OfficeStandardFile, ADecimalNumberIsTheSameUnderEitherSeparator) {
    struct Case {
        const char* section;
        const char* key;
        const char* written;
        // The separator of the workstation that reads the file; the one in the written text may be
        // the other. So "2.5" under ',' is read "2,5", and "2,5" under '.' is read "2.5".
        char separator;
        const char* read; // nullptr: refused
    };
    // The refused rows keep the conversion from being a mere swap of characters: "2.5.1" has two
    // separators and "2,5cm" has a tail, so neither is a number. The last row is the opposite
    // case: Metal.2 looks convertible, but its key holds a text, and changing its point would name
    // another layer.
    const Case cases[] = {
        {"Var_Maps", "ep_poly_maps", "2.5", '.', "2.5"},
        {"Var_Maps", "ep_poly_maps", "2.5", ',', "2,5"},
        {"Var_Maps", "ep_poly_maps", "2,5", '.', "2.5"},
        {"Var_Maps", "ep_poly_maps", "-0,75", '.', "-0.75"},
        {"Var_Maps", "ep_poly_maps", "3", ',', "3"},
        {"Var_Maps", "ep_poly_maps", "2.5.1", '.', nullptr},
        {"Var_Maps", "ep_poly_maps", "2,5cm", ',', nullptr},
        {"Var_Treil", "rec_min_trans", "40.5", ',', "40,5"},
        // A text: its point is no separator.
        {"Var_Metal", "xm_lay_metal", "Metal.2", ',', "Metal.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.written + " under " + c.separator);
        const OfficeStandard standard =
            standardOf(std::string("[") + c.section + "]\r\n" + c.key + "=" + c.written + "\r\n", c.separator);
        // A refused row ends here: its standard keeps no entry, and the lines below follow the
        // pointer find() returns.
        if (!c.read) {
            EXPECT_EQ(standard.fault.kind, StandardFault::Kind::Refused);
            continue;
        }
        ASSERT_TRUE(standard.fault.empty()) << describe(standard.fault, "", frenchText);
        ASSERT_NE(standard.find(c.section, c.key), nullptr);
        EXPECT_EQ(standard.find(c.section, c.key)->value, c.read);
        // Read once, given to a user of the other separator.
        const char other = c.separator == ',' ? '.' : ',';
        // Converting a standard already read must give what reading the file afresh under the
        // other separator gives. For the first row, "2.5" read under '.' and then converted to ','
        // must equal "2,5", the value of a direct reading under ','. The value is copied into a
        // string at once, so that it does not depend on how long the converted standard lives.
        const std::string again = standard.inSeparator(other).find(c.section, c.key)->value;
        EXPECT_EQ(standardOf(std::string("[") + c.section + "]\r\n" + c.key + "=" + c.written + "\r\n", other)
                      .find(c.section, c.key)
                      ->value,
                  again);
    }
}

TEST(OfficeStandardFile, EachFaultNamesTheFileAndSaysTheEditorsGoOnWithoutIt) {
    const OfficeStandard standard = standardOf("[Var_Treil]\r\nlayere=Middle\r\n");
    // The path is handed to describe() because the standard was made from bytes and knows no file
    // name. Only the parts that matter are looked for (file, key, refused value, what follows from
    // it), so the sentence may be reworded around them.
    const std::string text = describe(standard.fault, "/office/standard.ini", frenchText);
    EXPECT_NE(text.find("/office/standard.ini"), std::string::npos) << text;
    EXPECT_NE(text.find("layere"), std::string::npos) << text;
    EXPECT_NE(text.find("Middle"), std::string::npos) << text;
    EXPECT_NE(text.find("sans standard"), std::string::npos) << text;
}

// ---- what a load makes of it, in every editor ------------------------------------------

// One key of each editor, shown by one kind of control: the standard's value, and another
// value a user may hold.
struct KeyCase {
    const char* keyword;
    const char* key;
    const char* standard;
    // Must differ from the standard's value, and be one the control accepts: were they equal, the
    // tests below could not tell whose value was kept.
    const char* users;
};
// clang-format off
constexpr KeyCase kKeys[] = {
    {"VArm", "arond_arm", "0", "1"},                      // check box
    {"VGene", "x_nom_bureau", "Bureau Zarvel", "Moi"},    // text box
    {"VMetal", "xm_lay_metal", "Metal_std", "Mine"},      // text box of a grid
    {"VRipa", "xr_typ_fl", "2", "5"},                     // picker
    {"VPrefa", "lst_comm_f", "Coupe;Vue", "A;B"},         // proposal list
    {"VTreil", "layere", "Sup", "Inf"},                   // option group
    {"VMaps", "ep_poly_maps", "2.5", "1"},                // number box
};
// clang-format on

std::string savedOf(const EditorDescriptor& editor, const VariableStore& store, const char* key) {
    // Goes the whole way from the store to the controls' state and on to the save's plan, without
    // writing a file: the result is what OK would write for the key. A value that is right in the
    // store but lost or altered by its control shows here.
    const SavePlan plan =
        composeSave(editor.module, editor.save, loadState(editor.tables(), store, '.'), '.');
    // A key missing from the plan becomes a text that no row expects, so the comparison fails with
    // something readable instead of following an empty optional.
    return savedValue(plan, key).value_or("(none)");
}

TEST(OfficeStandardLoad, ALockedKeyIsTheStandardsWhateverVarIniHolds) {
    for (const KeyCase& c : kKeys) {
        const EditorDescriptor& editor = *app::builtEditor(c.keyword);
        const std::string section(editor.module.sectionWritten);
        // Shared because each store made below holds the same standard through its office pointer.
        // The file is written under sectionWritten while var.ini uses sectionRead, so the match
        // between the two spellings is tried in each editor.
        auto standard =
            std::make_shared<OfficeStandard>(standardOf("[" + section + "]\r\n" + c.key + "=" + c.standard +
                                                        "\r\n[Locked]\r\n" + section + "=" + c.key + "\r\n"));
        ASSERT_TRUE(standard->fault.empty())
            << c.keyword << ": " << describe(standard->fault, "", frenchText);
        // The lock must win over a value the user chose and over a key left empty; the second
        // alone would also pass with a plain default.
        for (const char* stored : {c.users, ""}) {
            IniFile varIni;
            varIni.doc.write(editor.module.sectionRead, c.key, stored);
            VariableStore store;
            // Set before the load, which receives the standard by way of the store: given
            // afterwards, it would come too late for the values already loaded.
            store.office = standard;
            loadModuleVariables(store, editor.module, varIni);
            // Looked at twice: in the store, as the editor gets it, and in the plan, as OK writes
            // it. For VArm, var.ini holds 1 and the standard 0, and both must say 0.
            EXPECT_EQ(store.slot(editor.module.sectionRead, c.key).render('.'), c.standard) << c.keyword;
            EXPECT_EQ(savedOf(editor, store, c.key), c.standard) << c.keyword << ": OK writes it";
        }
    }
}

TEST(OfficeStandardLoad, ADefaultIsANewUsersAndTheUsersOwnValueStays) {
    for (const KeyCase& c : kKeys) {
        const EditorDescriptor& editor = *app::builtEditor(c.keyword);
        const std::string section(editor.module.sectionWritten);
        auto standard = std::make_shared<OfficeStandard>(
            standardOf("[" + section + "]\r\n" + c.key + "=" + c.standard + "\r\n"));
        ASSERT_TRUE(standard->fault.empty()) << c.keyword;
        // nullptr leaves the key out of var.ini, while "" writes it with nothing after the sign.
        // These are two different files, and a default must fill both.
        const auto loaded = [&](const char* stored) {
            IniFile varIni;
            if (stored)
                varIni.doc.write(editor.module.sectionRead, c.key, stored);
            VariableStore store;
            store.office = standard;
            loadModuleVariables(store, editor.module, varIni);
            return savedOf(editor, store, c.key);
        };
        EXPECT_EQ(loaded(nullptr), c.standard) << c.keyword << ": a key var.ini lacks";
        EXPECT_EQ(loaded(""), c.standard) << c.keyword << ": a key left empty";
        // The one difference from a lock: with layere=Sup as a default and Inf in var.ini, Inf
        // stays.
        EXPECT_EQ(loaded(c.users), c.users) << c.keyword << ": the user's own value";
    }
}

TEST(OfficeStandardLoad, AStandardWithAFaultIsNoStandard) {
    const EditorDescriptor& editor = *app::builtEditor("VTreil");
    // The fault is in layere alone; rec_min_trans=40 is good by itself. It must be dropped all the
    // same, which is why the key looked at below is the good one.
    auto standard =
        std::make_shared<OfficeStandard>(standardOf("[Var_Treil]\r\nrec_min_trans=40\r\nlayere=x\r\n"));
    ASSERT_FALSE(standard->fault.empty());
    VariableStore store;
    // The store is given the faulty standard as it is, so the load is what has to pass over it.
    // With an empty var.ini, the 30 read below can come neither from the user nor from the file.
    store.office = standard;
    loadModuleVariables(store, editor.module, IniFile{});
    EXPECT_EQ(store.slot("Var_treil", "rec_min_trans").render('.'), "30") << "the built-in default";
}

// ---- the command line ------------------------------------------------------------------

class StandardRun : public ::testing::Test {
  protected:
    // Jean is the current user, so a command that names no user works on him. His folder exists
    // without a var.ini, which makes him a new user until a test writes one.
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(vars() / "Jean");
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\n" + test::installLegends(dir_.path() / "install") +
                       "Variables=" + vars().string() + "\r\n[Users]\r\nactuel=Jean\r\n");
    }
    fs::path vars() const { return dir_.path() / "vars"; }
    fs::path user() const { return vars() / "Jean"; }
    // The standard lies beside the users' folders, not inside one, so the same file serves every
    // user of the office.
    void writeStandard(const std::string& text) { writeBytes(vars() / kOfficeStandardFileName, text); }
    // The streams are emptied first, so a test reads only its last run. The language goes in front
    // of the test's own arguments, giving --lang FRA --write VTreil, because the tests look for
    // French words whatever language the machine has.
    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        args.insert(args.begin(), "--lang");
        args.insert(args.begin() + 1, "FRA");
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_);
    }
    static std::string golden(const std::string& name) {
        return readBytes(test::testDataDir() / "standard" / name);
    }
    test::TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// Two locked keys and one plain default, rec_min_long, in the same section: one run shows both
// behaviours side by side.
constexpr const char* kTreilStandard = "[Var_Treil]\r\nrec_min_trans=40\r\nlayere=Sup\r\nrec_min_long=60\r\n"
                                       "[Locked]\r\nVar_Treil=rec_min_trans;layere\r\n";

TEST_F(StandardRun, WriteOfANewUserStartsFromTheStandard) {
    writeStandard(kTreilStandard);
    ASSERT_EQ(run({"--write", "VTreil"}), 0) << out_.str() << err_.str();
    EXPECT_EQ(readBytes(user() / "VAR_TREI.LSP"), golden("treil_new_user.lsp"));
    EXPECT_EQ(readBytes(user() / "var.ini"), golden("treil_new_user_var.ini"));
}

TEST_F(StandardRun, WriteKeepsTheUsersDefaultsAndPutsBackTheLockedKeys) {
    writeStandard(kTreilStandard);
    // Each value differs from the standard's, so each one shows its rule: 45 goes back to 40 and
    // Inf to Sup, both locked, while 70 stays against the default 60.
    writeBytes(user() / "var.ini", "[Var_Treil]\r\nrec_min_trans=45\r\nlayere=Inf\r\nrec_min_long=70\r\n");
    ASSERT_EQ(run({"--write", "VTreil"}), 0) << out_.str() << err_.str();
    EXPECT_EQ(readBytes(user() / "VAR_TREI.LSP"), golden("treil_user.lsp"));
    EXPECT_EQ(readBytes(user() / "var.ini"), golden("treil_user_var.ini"));
}

TEST_F(StandardRun, ApplyWritesALockedKeyAsTheOfficeStandardSays) {
    writeStandard(kTreilStandard);
    writeBytes(user() / "var.ini", "[Var_Treil]\r\nlayere=Inf\r\n");
    const fs::path file = dir_.path() / "values.ini";
    // The applied file asks for Inf, as var.ini already does, so Sup can come only from the lock.
    // The 80 differs from the default 60, which shows that an unlocked key takes the applied
    // value.
    writeBytes(file, "[Var_Treil]\r\nlayere=Inf\r\nrec_min_long=80\r\n");
    ASSERT_EQ(run({"--apply", file.string()}), 0) << out_.str() << err_.str();
    const std::string written = readBytes(user() / "var.ini");
    EXPECT_NE(written.find("layere=Sup\r\n"), std::string::npos) << "the lock wins: " << written;
    EXPECT_NE(written.find("rec_min_long=80\r\n"), std::string::npos) << "a default is applied: " << written;
    EXPECT_NE(readBytes(user() / "VAR_TREI.LSP").find("(setq layere \"Sup\")"), std::string::npos);
}

TEST_F(StandardRun, NoStandardAndAnEmptyOneWriteTheSameFiles) {
    const std::string varIni = "[Var_Treil]\r\nrec_min_trans=45\r\n";
    writeBytes(user() / "var.ini", varIni);
    ASSERT_EQ(run({"--write", "VTreil"}), 0) << err_.str();
    // The files of a run without any standard are the measure for the three runs that follow.
    const std::string lisp = readBytes(user() / "VAR_TREI.LSP"), written = readBytes(user() / "var.ini");
    for (const char* standard : {"", "; nothing yet\r\n", "[Locked]\r\n"}) {
        // Each run starts from the same state: var.ini is put back because a write changes it, and
        // the LISP file is removed so that the one compared is certainly this run's.
        writeBytes(user() / "var.ini", varIni);
        fs::remove(user() / "VAR_TREI.LSP");
        writeStandard(standard);
        ASSERT_EQ(run({"--write", "VTreil"}), 0) << err_.str();
        EXPECT_EQ(readBytes(user() / "VAR_TREI.LSP"), lisp)
            << ::testing::PrintToString(std::string(standard));
        EXPECT_EQ(readBytes(user() / "var.ini"), written) << ::testing::PrintToString(std::string(standard));
    }
}

TEST_F(StandardRun, CheckSaysALockedKeyThatDiffersAsAFindingOfItsOwn) {
    writeStandard(kTreilStandard);
    // rec_min_trans differs and would also be repaired by its box: said once, as locked;
    // layere holds the standard's value; rec_min_long is a default, the user's to change.
    writeBytes(user() / "var.ini", "[Var_Treil]\r\nrec_min_trans=045\r\nlayere=Sup\r\nrec_min_long=70\r\n");
    // Status 1 means that the check worked and found something; 2 is for a user or a request that
    // fails.
    EXPECT_EQ(run({"--check", "--json", "VTreil"}), 1) << out_.str() << err_.str();
    const auto doc = nlohmann::json::parse(out_.str());
    const auto& findings = doc["users"][0]["findings"];
    // Exactly one: a second entry would mean that rec_min_trans was also told as a repair, or that
    // the user's 70 was held against him. The test stops here otherwise, as the lines below read
    // the first entry.
    ASSERT_EQ(findings.size(), 1u) << findings.dump(1);
    EXPECT_EQ(findings[0]["finding"], "locked");
    EXPECT_EQ(findings[0]["key"], "rec_min_trans");
    EXPECT_EQ(findings[0]["stored"], "045");
    EXPECT_EQ(findings[0]["result"], "40");
    EXPECT_EQ(findings[0]["control"], "Text1");
}

TEST_F(StandardRun, ExportLockedMakesAStandardThatTheProgramTakes) {
    writeBytes(user() / "var.ini", "[Var_Treil]\r\nrec_min_trans=45\r\nlayere=Sup\r\n");
    const fs::path made = dir_.path() / "made.ini";
    // The locked names are given in another order and another case than the keys. The file must
    // still say rec_min_trans;layere, so neither the order nor the spelling of --locked reaches
    // it.
    ASSERT_EQ(run({"--export", "VTreil", "--keys", "rec_min_trans,layere,cotat_tr", "--locked",
                   "LAYERE,rec_min_trans", "-o", made.string()}),
              0)
        << err_.str();
    const std::string bytes = readBytes(made);
    EXPECT_NE(bytes.find("[Locked]\r\nVar_Treil=rec_min_trans;layere\r\n"), std::string::npos) << bytes;
    // The exported bytes go back through the reader that takes an office's standard, so the two
    // cannot drift apart unnoticed. cotat_tr was exported without a lock and must come back as a
    // default only.
    const OfficeStandard standard = standardOf(bytes);
    ASSERT_TRUE(standard.fault.empty()) << describe(standard.fault, "", frenchText);
    EXPECT_TRUE(standard.locked("Var_treil", "layere"));
    EXPECT_TRUE(standard.locked("Var_treil", "rec_min_trans"));
    EXPECT_FALSE(standard.locked("Var_treil", "cotat_tr"));
    // The file applies as any file of values.
    EXPECT_EQ(run({"--apply", made.string(), "--dry-run"}), 0) << err_.str();
}

TEST_F(StandardRun, ExportLockedRefusesAKeyNotExported) {
    // A key locked but not exported would have no value in the file, which a standard refuses as
    // LockedWithoutValue; the export stops before making such a file. The status is 2 here, and 64
    // below, where --locked has no place beside --write at all.
    EXPECT_EQ(run({"--export", "VTreil", "--keys", "layere", "--locked", "rec_min_trans"}), 2);
    EXPECT_NE(err_.str().find("--locked"), std::string::npos) << err_.str();
    EXPECT_EQ(run({"--write", "VTreil", "--locked", "layere"}), 64) << "a usage error";
}

// From a server under the point, one standard written with the comma serves a comma
// workstation and a point one, each in his own separator.
TEST_F(StandardRun, ItsNumbersReachEachUserInHisOwnSeparator) {
    writeStandard("[Var_Maps]\r\nep_poly_maps=2,5\r\n[Locked]\r\nVar_Maps=ep_poly_maps\r\n");
    fs::create_directories(vars() / "Anne");
    // Anne's workstation file states the comma. Jean has none, so the point given to the run holds
    // for him: from the same 2,5 she gets 2,5 and he gets 2.5.
    writeBytes(vars() / "Anne" / ".zarvel-poste.ini", "[Poste]\r\nSeparateur=,\r\n");
    EXPECT_EQ(run({"--write", "--all-users", "VMaps"}), 0) << out_.str() << err_.str();
    EXPECT_NE(readBytes(vars() / "Anne" / "VAR_MAPS.LSP").find("(setq ep_poly_maps 2,5)"), std::string::npos);
    EXPECT_NE(readBytes(vars() / "Anne" / "var.ini").find("ep_poly_maps=2,5\r\n"), std::string::npos);
    EXPECT_NE(readBytes(user() / "VAR_MAPS.LSP").find("(setq ep_poly_maps 2.5)"), std::string::npos);
    EXPECT_NE(readBytes(user() / "var.ini").find("ep_poly_maps=2.5\r\n"), std::string::npos);
    // Each is then on the standard, in his own separator.
    EXPECT_EQ(run({"--check", "--all-users", "VMaps"}), 0) << out_.str() << err_.str();
}

TEST_F(StandardRun, ABrokenStandardIsSaidOnceAndTheUsersAreServedWithoutIt) {
    fs::create_directories(vars() / "Anne");
    writeStandard("[Var_Treil]\r\nrec_min_trans=forty\r\n[Locked]\r\nVar_Treil=rec_min_trans\r\n");
    // Status 3 sets the installation's fault apart from a user's failure (2), although both users'
    // files are written.
    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), 3) << out_.str() << err_.str();
    // Both streams are searched together, so a sentence said once in each would count as twice.
    const std::string said = out_.str() + err_.str();
    const std::size_t first = said.find("standard du bureau");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("standard du bureau", first + 1), std::string::npos) << "said once: " << said;
    for (const char* name : {"Jean", "Anne"}) {
        const std::string lisp = readBytes(vars() / name / "VAR_TREI.LSP");
        // The lock falls with its file: neither forty nor an empty value reaches the LISP line,
        // and each user gets the 30 he would have without any standard.
        EXPECT_NE(lisp.find("(setq rec_min_trans 30)"), std::string::npos)
            << name << ": the built-in default";
    }
}

} // namespace
} // namespace zarvel
