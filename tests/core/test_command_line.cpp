// The command line: --write as OK would write, --check of stored values, usage errors.
#include "app/command_line.h"
#include "core/check.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/save.h"
#include "modules/metal/tables.h"
#include "modules/treillis/tables.h"

#include "core/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;
using Json = nlohmann::json;

std::string expected(const char* name) {
    return readBytes(zarvel::test::testDataDir() / "gui" / name);
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(userFolder());
        // A whole installation: the French legend file in its place.
        fs::create_directories(dir_.path() / "install" / "Lang");
        fs::copy_file(zarvel::test::sourceDir() / "data" / "Lang" / "ZarvelMsg_FRA.txt", legendFile());
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                       "\r\nVariables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n");
    }
    fs::path userFolder(const std::string& user = "Jean") const { return dir_.path() / "vars" / user; }
    fs::path legendFile() const { return dir_.path() / "install" / "Lang" / "ZarvelMsg_FRA.txt"; }

    int run(std::vector<std::string> args, char separator = '.') {
        out_.str({});
        err_.str({});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), separator, out_, err_);
    }

    // Standard output as the one JSON document that --json promises (a parse error fails the
    // test).
    Json json() const {
        try {
            return Json::parse(out_.str());
        } catch (const Json::exception& e) {
            ADD_FAILURE() << "not JSON: " << e.what() << "\n" << out_.str();
            return Json::object();
        }
    }
    // The entry of user in the document's users.
    static Json userIn(const Json& doc, const std::string& user) {
        for (const Json& entry : doc.value("users", Json::array()))
            if (entry.value("user", "") == user)
                return entry;
        ADD_FAILURE() << "no user " << user << " in " << doc.dump();
        return Json::object();
    }

    TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(CommandLine, WriteProducesWhatOkWritesForAFreshUser) {
    ASSERT_EQ(run({"--write", "VTreil"}), 0) << err_.str();
    EXPECT_EQ(readBytes(userFolder() / "VAR_TREI.LSP"), expected("treillis_fresh.lsp"));
    EXPECT_EQ(readBytes(userFolder() / "var.ini"), expected("treillis_fresh_var.ini"));
    EXPECT_NE(out_.str().find("VAR_TREI.LSP"), std::string::npos);
    EXPECT_EQ(err_.str(), "");

    fs::remove(userFolder() / "var.ini");
    ASSERT_EQ(run({"--write", "VMetal"}), 0) << err_.str();
    EXPECT_EQ(readBytes(userFolder() / "VAR_MET.LSP"), expected("metal_fresh.lsp"));
    EXPECT_EQ(readBytes(userFolder() / "var.ini"), expected("metal_fresh_var.ini"));
}

TEST_F(CommandLine, WriteAllWritesEveryEditorOnce) {
    ASSERT_EQ(run({"--write", "all", "VTreil"}), 0) << err_.str();
    EXPECT_TRUE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_TRUE(fs::exists(userFolder() / "VAR_MET.LSP"));
    const std::string ini = readBytes(userFolder() / "var.ini");
    EXPECT_NE(ini.find("[Var_Treil]"), std::string::npos);
    EXPECT_NE(ini.find("[Var_Metal]"), std::string::npos);
    EXPECT_EQ(ini.find("[Var_Treil]"), ini.rfind("[Var_Treil]"));
}

TEST_F(CommandLine, UserOptionChoosesTheFolder) {
    fs::create_directories(userFolder("Marie"));
    writeBytes(userFolder("Marie") / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    // Every option takes its value after a blank or after "=".
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--write", "--user", "Marie", "VTreil"},
          {"--write", "--user=Marie", "VTreil"},
          {"VTreil", "--user=Marie", "--write"}}) {
        fs::remove(userFolder("Marie") / "VAR_TREI.LSP");
        ASSERT_EQ(run(args), 0) << args[1] << err_.str();
        EXPECT_NE(readBytes(userFolder("Marie") / "VAR_TREI.LSP").find("(setq rec_min_trans 44) "),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    }
}

TEST_F(CommandLine, AMissingUserFolderIsAnErrorThatNamesIt) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--write", "VTreil"},
                                                 {"--check", "all"},
                                                 {"--check", "--json", "all"},
                                                 {"--write", "--user", "Typo", "all"},
                                                 {"--check", "--user", "Typo", "VTreil"}}) {
        const std::string user = args[1] == "--user" ? "Typo" : "Jean";
        fs::remove_all(userFolder());
        EXPECT_EQ(run(args), 2) << args[1];
        EXPECT_EQ(err_.str(), "zarvel-vars: pas de dossier d'utilisateur " + userFolder(user).string() + "\n")
            << args[1];
        if (args[1] == "--json") {
            const Json doc = json();
            EXPECT_EQ(doc["status"], 2);
            EXPECT_TRUE(doc["users"].empty());
            ASSERT_EQ(doc["errors"].size(), 1u);
            EXPECT_EQ(doc["errors"][0]["kind"], "user-folder");
            EXPECT_EQ(doc["errors"][0]["file"], userFolder(user).string());
        } else {
            EXPECT_EQ(out_.str(), "") << args[1];
        }
        EXPECT_FALSE(fs::exists(userFolder(user)));
    }
    // An existing folder without var.ini: the defaults, and --check says it found none.
    fs::create_directories(userFolder());
    EXPECT_EQ(run({"--check", "all"}), 0);
    EXPECT_EQ(out_.str(), "Pas de var.ini dans " + userFolder().string() +
                              " : les éditeurs montrent leurs valeurs par défaut ; rien à signaler\n");
    EXPECT_EQ(run({"--check", "--json", "all"}), 0);
    EXPECT_EQ(userIn(json(), "Jean")["status"], "new");
    EXPECT_NE(err_.str().find("Pas de var.ini dans"), std::string::npos);
}

TEST_F(CommandLine, NothingIsWrittenForAModuleWhoseCommitFails) {
    // A read-only LISP file: that module fails, the other is still written.
    writeBytes(userFolder() / "VAR_TREI.LSP", "old");
    fs::permissions(userFolder() / "VAR_TREI.LSP", fs::perms::owner_read);
    EXPECT_EQ(run({"--write", "all"}), 2);
    EXPECT_EQ(readBytes(userFolder() / "VAR_TREI.LSP"), "old");
    EXPECT_TRUE(fs::exists(userFolder() / "VAR_MET.LSP"));
    EXPECT_EQ(readBytes(userFolder() / "var.ini").find("Var_Treil"), std::string::npos);
}

TEST_F(CommandLine, UsageErrorsAreOneLineAndStatusSixtyFour) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--write"},
        {"--check"},
        {"--write", "VAbout"}, // a window, not a module
        {"--write", "vtreil"}, // keywords are exact
        {"--write", "--check", "VTreil"},
        {"--write", "VTreil", "--user"},
        {"--write", "--user", "../other", "VTreil"},
        {"--check", "--user", "a/b", "VTreil"},
        {"--check", "--user", "VTreil"}, // the module taken for the user's name
        {"--user=Jean", "VTreil"},
        {"--export", "--all-users", "VTreil"},
        {"--against", "standard.ini", "VTreil"},
        {"--write", "--keys", "rec_min_trans", "VTreil"},
        {"--apply"},
        {"--apply", "standard.ini", "--check"},
        {"--check", "--decimal-separator=;", "VTreil"},
        {"--json"},
        {"--check", "--json", "--bogus", "all"},
        {"--export", "--json", "VTreil"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(run(args), 64) << joined;
        const std::string e = err_.str();
        EXPECT_EQ(e.rfind("zarvel-vars: ", 0), 0u) << joined << e;
        EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << joined << e;
        // With --json, the error comes as the one JSON document too.
        if (std::find(args.begin(), args.end(), "--json") == args.end()) {
            EXPECT_EQ(out_.str(), "") << joined;
            continue;
        }
        const Json doc = json();
        EXPECT_EQ(doc["status"], 64) << joined;
        ASSERT_EQ(doc["errors"].size(), 1u) << joined;
        EXPECT_EQ(doc["errors"][0]["kind"], "usage") << joined;
        EXPECT_EQ("zarvel-vars: " + doc["errors"][0]["message"].get<std::string>() + "\n", e) << joined;
    }

    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_FALSE(fs::exists(dir_.path() / "vars" / "other"));
    // A module given where a user's name was expected is said as such.
    EXPECT_EQ(run({"--check", "--user", "VTreil"}), 64);
    EXPECT_NE(err_.str().find("'VTreil' est un module"), std::string::npos) << err_.str();
}

// Each exit status has one meaning, and a case reaches each.
TEST_F(CommandLine, EachStatusHasOneMeaning) {
    const struct {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {"done", [] {}, {"--check", "VTreil"}, 0},
        {"found", [&] { writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=-5\r\n"); },
         {"--check", "VTreil"}, 1},
        {"a file not done", [&] {
             fs::remove(userFolder() / "var.ini");
             fs::create_directories(userFolder() / "var.ini");
         }, {"--check", "VTreil"}, 2},
        {"the installation broken", [&] {
             fs::remove_all(userFolder() / "var.ini");
             fs::remove(legendFile());
         }, {"--check", "VTreil"}, 3},
        {"a usage error", [] {}, {"--check", "--bogus", "VTreil"}, 64},
    };
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(run(c.args), c.status) << c.what << "\n" << out_.str() << err_.str();
    }
}

// A keyword or key off by its case or one letter is named with the one meant; the status
// stays that of the fault (a keyword: a usage error; a key: the standard's), and nothing
// is done.
TEST_F(CommandLine, TyposGetTheNameMeant) {
    writeBytes(dir_.path() / "standard.ini", "[Var_treil]\r\nrec_min_trans=25\r\n");
    const std::string standard = (dir_.path() / "standard.ini").string();
    const struct {
        std::vector<std::string> args;
        const char* meant; // nullptr: nothing near enough
        int status;
    } cases[] = {
        {{"--check", "vtreil"}, "VTreil", 64},
        {{"--check", "VTreul"}, "VTreil", 64},
        {{"--check", "VTrei"}, "VTreil", 64},
        {{"--check", "Vxyz"}, nullptr, 64},
        {{"--apply", standard, "--keys", "rec_min_tran"}, "rec_min_trans", 2},
        {{"--apply", standard, "--keys", "layere"}, nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(run(c.args), c.status);
        const std::string e = err_.str();
        if (c.meant) {
            EXPECT_NE(e.find(std::string("(vouliez-vous dire ") + c.meant + " ?)"), std::string::npos) << e;
        } else {
            EXPECT_EQ(e.find("vouliez-vous dire"), std::string::npos) << e;
        }
        EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    }
    writeBytes(dir_.path() / "standard.ini", "[Var_treil]\r\nrec_min_tran=25\r\n");
    EXPECT_EQ(run({"--apply", standard}), 2);
    EXPECT_NE(err_.str().find("(vouliez-vous dire rec_min_trans ?)"), std::string::npos) << err_.str();
}

TEST_F(CommandLine, HelpVersionAndAMissingZarvelIni) {
    EXPECT_EQ(run({"--help"}), 0);
    const std::string help = out_.str();
    for (const char* word :
         {"--write", "--check", "VTreil", "--all-users", "--decimal-separator", "ZARVEL_WINDIR"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    EXPECT_EQ(run({"-h"}), 0);
    EXPECT_EQ(out_.str(), help);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(run({"--version"}), 0);
    const std::string version = out_.str();
    EXPECT_EQ(version.rfind("zarvel-vars ", 0), 0u);
    EXPECT_EQ(run({"-V"}), 0);
    EXPECT_EQ(out_.str(), version);

    const std::string looked = (dir_.path() / "windows" / "zarvel.ini").string();
    fs::remove(looked);
    EXPECT_EQ(run({"--check", "all"}), 3);
    EXPECT_EQ(err_.str(),
              "zarvel-vars: pas de zarvel.ini : cherché en " + looked +
                  " (la variable d'environnement ZARVEL_WINDIR désigne le dossier qui le contient)\n");
}

// The usage is made from the options' definitions; the manual page and README name every
// one of them.
TEST(CommandLineWords, EveryOptionIsInTheUsageTheManualPageAndReadme) {
    std::ostringstream out, err;
    ASSERT_EQ(app::runCommandLine({"--help"}, ".", '.', out, err), 0);
    const std::string manual = readBytes(zarvel::test::sourceDir() / "packaging" / "linux" / "zarvel-vars.1");
    const std::string readme = readBytes(zarvel::test::sourceDir() / "README.md");
    const std::vector<std::string> options = app::commandLineOptions();
    for (const char* known : {"--write", "--check", "--export", "--apply", "--against", "--keys", "--json"})
        EXPECT_NE(std::find(options.begin(), options.end(), known), options.end()) << known;
    for (const std::string& option : options) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
        std::string roff; // "--all-users" as the manual page writes it: \-\-all\-users
        for (char c : option)
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(roff), std::string::npos) << option << " is not in the manual page";
        EXPECT_NE(readme.find("`" + option), std::string::npos) << option << " is not in README";
    }
}

TEST(CommandLineWords, OnlyDashesStartTheCommandLine) {
    EXPECT_TRUE(app::isCommandLine({"--write", "VTreil"}));
    EXPECT_TRUE(app::isCommandLine({"-h"}));
    EXPECT_TRUE(app::isCommandLine({"-V"}));
    EXPECT_FALSE(app::isCommandLine({"VTreil"}));
    EXPECT_FALSE(app::isCommandLine({"-write"}));
    EXPECT_FALSE(app::isCommandLine({}));
}

// ---- --decimal-separator and --all-users -------------------------------------------------

TEST_F(CommandLine, DecimalSeparatorOptionOverridesTheProcesssOwn) {
    // The same var.ini read both ways: 2,5 is a number under the comma only, 2.5 under the
    // point only; the process's own separator does not count once the option is given.
    const std::string ini = "[Var_treil]\r\nrec_min_trans=2,5\r\nrec_min_long=40\r\n";
    struct Case {
        char process;
        const char* option;
        int status;
    };
    for (const Case& c : {Case{'.', ",", 0}, Case{',', ",", 0}, Case{',', ".", 2}, Case{'.', ".", 2}}) {
        writeBytes(userFolder() / "var.ini", ini);
        fs::remove(userFolder() / "VAR_TREI.LSP");
        EXPECT_EQ(run({"--write", "--decimal-separator", c.option, "VTreil"}, c.process), c.status)
            << c.process << c.option << err_.str();
        EXPECT_EQ(fs::exists(userFolder() / "VAR_TREI.LSP"), c.status == 0);
        EXPECT_EQ(run({"--check", "--decimal-separator=" + std::string(c.option), "VTreil"}, c.process),
                  c.status == 0 ? 0 : 1)
            << out_.str();
    }
    // Under the comma, what the editor's default renders is the comma's too.
    fs::remove(userFolder() / "var.ini");
    ASSERT_EQ(run({"--write", "--decimal-separator", ",", "VArm"}, '.'), 0) << err_.str();
    const std::string commaLisp = readBytes(userFolder() / "VAR_ARM.LSP");
    fs::remove(userFolder() / "var.ini");
    ASSERT_EQ(run({"--write", "VArm"}, ','), 0) << err_.str();
    EXPECT_EQ(readBytes(userFolder() / "VAR_ARM.LSP"), commaLisp);
    EXPECT_NE(commaLisp.find("2,5"), std::string::npos);

    for (const char* bad : {";", "", "comma", ",,"})
        EXPECT_EQ(run({"--check", "--decimal-separator", bad, "VTreil"}), 64) << bad;
    EXPECT_EQ(run({"--check", "VTreil", "--decimal-separator"}), 64);
}

// Without the option, a user's numbers are in the separator his workstation noted at its
// last OK, else the office's ([Bureau] Separateur of zarvel.ini), else this machine's, and
// then the run says that it did not know.
TEST_F(CommandLine, EachUserGetsNumbersInHisOwnSeparator) {
    fs::create_directories(userFolder("Fanny"));
    fs::create_directories(userFolder("Anne"));
    writeBytes(userFolder("Fanny") / ".zarvel-poste.ini", "[Poste]\r\nSeparateur=,\r\n");
    ASSERT_EQ(run({"--write", "--user", "Fanny", "--user", "Anne", "VArm", "--json"}, '.'), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Fanny") / "var.ini").find("enrob_arm=2,5\r\n"), std::string::npos);
    EXPECT_NE(readBytes(userFolder("Anne") / "var.ini").find("enrob_arm=2.5\r\n"), std::string::npos);
    EXPECT_EQ(userIn(json(), "Fanny")["separatorFrom"], "workstation");
    EXPECT_EQ(userIn(json(), "Anne")["separatorFrom"], "this-machine");
    EXPECT_NE(err_.str().find(userFolder("Anne").string() + " : son séparateur décimal n'est pas connu"),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(err_.str().find(userFolder("Fanny").string() + " : son séparateur"), std::string::npos) << err_.str();
    // The office's, for those whose workstation noted nothing; the option above all.
    std::string ini = readBytes(dir_.path() / "windows" / "zarvel.ini") + "[Bureau]\r\nSeparateur=,\r\n";
    writeBytes(dir_.path() / "windows" / "zarvel.ini", ini);
    fs::remove(userFolder("Anne") / "var.ini");
    ASSERT_EQ(run({"--write", "--user", "Anne", "VArm", "--json"}, '.'), 0) << err_.str();
    EXPECT_EQ(userIn(json(), "Anne")["separatorFrom"], "office");
    EXPECT_NE(readBytes(userFolder("Anne") / "var.ini").find("enrob_arm=2,5\r\n"), std::string::npos);
    fs::remove(userFolder("Fanny") / "var.ini");
    ASSERT_EQ(run({"--write", "--user", "Fanny", "--decimal-separator", ".", "VArm"}, ','), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Fanny") / "var.ini").find("enrob_arm=2.5\r\n"), std::string::npos);

    // A standard's number in the comma: a comma user takes it; for a point user it is not a
    // number, his refusal, named, while the others are done.
    writeBytes(dir_.path() / "windows" / "zarvel.ini", ini.substr(0, ini.find("[Bureau]")));
    fs::create_directories(userFolder("Bob"));
    writeBytes(userFolder("Bob") / ".zarvel-poste.ini", "[Poste]\r\nSeparateur=.\r\n");
    writeBytes(dir_.path() / "standard.ini", "[Var_arm]\r\nenrob_arm=3,5\r\n");
    fs::remove(userFolder("Fanny") / "var.ini"); // (written under the point above)
    EXPECT_EQ(run({"--apply", (dir_.path() / "standard.ini").string(), "--user", "Fanny", "--user", "Bob"}, '.'), 2);
    EXPECT_NE(readBytes(userFolder("Fanny") / "var.ini").find("enrob_arm=3,5\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(userFolder("Bob") / "var.ini"));
    EXPECT_NE(err_.str().find("zarvel-vars: Bob: VArm : rien n'a été écrit"), std::string::npos) << err_.str();
    // Not a number under either separator: the standard's fault, once, before anyone.
    writeBytes(dir_.path() / "standard.ini", "[Var_arm]\r\nenrob_arm=abc\r\n");
    const std::string fanny = readBytes(userFolder("Fanny") / "var.ini");
    EXPECT_EQ(run({"--apply", (dir_.path() / "standard.ini").string(), "--user", "Fanny", "--user", "Bob"}, '.'), 2);
    EXPECT_EQ(err_.str().rfind("zarvel-vars: VArm : rien n'a été écrit", 0), 0u) << err_.str();
    EXPECT_EQ(readBytes(userFolder("Fanny") / "var.ini"), fanny);
}

TEST_F(CommandLine, AllUsersRunsEachUserFolderInNameOrder) {
    // Three users with a var.ini (one of them with a value that keeps its save from being
    // written), a folder without var.ini (a new user), a hidden folder and a file: four users.
    for (const char* user : {"Zoe", "Anna", "Marc"})
        fs::create_directories(userFolder(user));
    fs::create_directories(userFolder("Empty"));
    fs::create_directories(userFolder(".hidden"));
    writeBytes(userFolder(".hidden") / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    writeBytes(dir_.path() / "vars" / "notes.txt", "x");
    writeBytes(userFolder("Zoe") / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    writeBytes(userFolder("Anna") / "var.ini", "[Var_treil]\r\nrec_min_trans=4) (command \"_quit\"\r\n");
    writeBytes(userFolder("Marc") / "var.ini", "");
    fs::remove_all(userFolder()); // the current user has no folder: it does not count here
    // Before anything is written: the new user is listed as new, the hidden folder not at all.
    EXPECT_EQ(run({"--check", "--json", "--all-users", "VTreil"}), 1);
    ASSERT_EQ(json()["users"].size(), 4u) << json().dump();
    EXPECT_EQ(userIn(json(), "Empty")["status"], "new");
    EXPECT_EQ(userIn(json(), "Empty")["new"], true);
    EXPECT_EQ(userIn(json(), "Empty")["folder"], userFolder("Empty").string());

    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), 2);
    const std::string out = out_.str();
    const std::size_t anna = out.find("Utilisateur Anna ("), marc = out.find("Utilisateur Marc ("),
                      zoe = out.find("Utilisateur Zoe (");
    ASSERT_NE(anna, std::string::npos) << out;
    ASSERT_NE(marc, std::string::npos) << out;
    ASSERT_NE(zoe, std::string::npos) << out;
    EXPECT_LT(anna, marc);
    EXPECT_LT(marc, zoe);
    // The new user gets the files of a first OK; the hidden folder is left as it is.
    EXPECT_NE(out.find("Utilisateur Empty ("), std::string::npos) << out;
    EXPECT_EQ(out.find("hidden"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(userFolder(".hidden") / "VAR_TREI.LSP"));
    EXPECT_NE(err_.str().find("rien n'a été écrit"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find((userFolder("Anna") / "var.ini").string()), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(userFolder("Anna") / "VAR_TREI.LSP"));
    EXPECT_EQ(readBytes(userFolder("Marc") / "VAR_TREI.LSP"), expected("treillis_fresh.lsp"));
    EXPECT_NE(readBytes(userFolder("Zoe") / "VAR_TREI.LSP").find("(setq rec_min_trans 44) "),
              std::string::npos);
    EXPECT_EQ(readBytes(userFolder("Empty") / "VAR_TREI.LSP"), expected("treillis_fresh.lsp"));
    EXPECT_TRUE(fs::exists(userFolder("Empty") / "var.ini"));

    // --check: the worst status of the three, one JSON document with each user, his status and
    // his findings.
    EXPECT_EQ(run({"--check", "--json", "--all-users", "all"}), 1);
    Json doc = json();
    EXPECT_EQ(doc["status"], 1);
    ASSERT_EQ(doc["users"].size(), 4u) << doc.dump();
    EXPECT_EQ(userIn(doc, "Anna")["status"], "found");
    EXPECT_EQ(userIn(doc, "Anna")["findings"][0]["key"], "rec_min_trans");
    EXPECT_EQ(userIn(doc, "Anna")["findings"][0]["user"], "Anna");
    EXPECT_EQ(userIn(doc, "Zoe")["status"], "ok");
    EXPECT_FALSE(userIn(doc, "Zoe").contains("findings"));
    EXPECT_EQ(out_.str().find("Utilisateur "), std::string::npos) << out_.str();

    // --write --json: what was written for whom, and what was refused, by its box.
    EXPECT_EQ(run({"--write", "--json", "--all-users", "VTreil"}), 2);
    doc = json();
    EXPECT_EQ(userIn(doc, "Anna")["status"], "failed");
    EXPECT_EQ(userIn(doc, "Anna")["refused"][0]["tab"], "Recouvrement");
    EXPECT_EQ(userIn(doc, "Zoe")["written"][0]["module"], "VTreil");
    EXPECT_EQ(doc["errors"][0]["user"], "Anna");

    // Without findings the status is 0; an unreadable var.ini is a file error, the others
    // are still checked.
    writeBytes(userFolder("Anna") / "var.ini", "");
    EXPECT_EQ(run({"--check", "--all-users", "VTreil"}), 0) << out_.str();
    fs::remove(userFolder("Anna") / "var.ini");
    fs::create_directories(userFolder("Anna") / "var.ini");
    EXPECT_EQ(run({"--check", "--all-users", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("Impossible de lire " + (userFolder("Anna") / "var.ini").string()),
              std::string::npos)
        << err_.str();
    EXPECT_NE(out_.str().find("Rien à signaler dans " + (userFolder("Zoe") / "var.ini").string()),
              std::string::npos)
        << out_.str();
    // In JSON the user whose var.ini cannot be read is there, failed, with his error.
    EXPECT_EQ(run({"--check", "--json", "--all-users", "VTreil"}), 2);
    doc = json();
    EXPECT_EQ(doc["status"], 2);
    EXPECT_EQ(userIn(doc, "Anna")["status"], "failed");
    EXPECT_EQ(userIn(doc, "Zoe")["status"], "ok");
    ASSERT_EQ(doc["errors"].size(), 1u);
    EXPECT_EQ(doc["errors"][0]["user"], "Anna");
    EXPECT_EQ(doc["errors"][0]["kind"], "var.ini");
    EXPECT_EQ(doc["errors"][0]["file"], (userFolder("Anna") / "var.ini").string());

    EXPECT_EQ(run({"--check", "--all-users", "--user", "Zoe", "VTreil"}), 64);
    fs::remove_all(dir_.path() / "vars");
    fs::create_directories(dir_.path() / "vars");
    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("aucun dossier d'utilisateur dans"), std::string::npos) << err_.str();
}

// --all-users leaves no folder out in silence: a name it does not take as a user's, or a
// var.ini that is a link leading nowhere, is named with the reason, and the status says
// something was left out. A name with dots inside is a plain name.
TEST_F(CommandLine, AllUsersNamesEveryFolderItLeavesOut) {
    fs::remove_all(userFolder());
    for (const char* user : {"Good", "Jean..old"}) {
        fs::create_directories(userFolder(user));
        writeBytes(userFolder(user) / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    }
    // Names that Windows cannot give a folder (it reads "..." as ".").
    std::vector<std::string> odd;
#ifndef _WIN32
    odd = {"...", "a:b", "a\\b"};
#endif
    for (const std::string& name : odd) {
        fs::create_directories(dir_.path() / "vars" / name);
        writeBytes(dir_.path() / "vars" / name / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    }
    const bool links = test::symlinksUnavailable(dir_.path()).empty();
    if (links) {
        fs::create_directories(userFolder("Dangling"));
        fs::create_symlink(dir_.path() / "nowhere", userFolder("Dangling") / "var.ini");
    }
    const int leftOut = odd.empty() && !links ? 0 : 2;
    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), leftOut);
    const std::string e = err_.str();
    for (const std::string& name : odd) {
        EXPECT_NE(e.find("zarvel-vars: " + name + " laissé de côté : "), std::string::npos) << name << "\n"
                                                                                            << e;
        EXPECT_FALSE(fs::exists(dir_.path() / "vars" / name / "VAR_TREI.LSP")) << name;
    }
    if (links) {
        EXPECT_NE(e.find("zarvel-vars: Dangling: VTreil : rien n'a été écrit : impossible de lire"),
                  std::string::npos)
            << e;
    }
    for (const char* user : {"Good", "Jean..old"})
        EXPECT_TRUE(fs::exists(userFolder(user) / "VAR_TREI.LSP")) << user;

    // In JSON: each one among the errors, the users with their status.
    EXPECT_EQ(run({"--check", "--json", "--all-users", "VTreil"}), leftOut);
    const Json doc = json();
    EXPECT_EQ(userIn(doc, "Good")["status"], "ok");
    if (links) {
        EXPECT_EQ(userIn(doc, "Dangling")["status"], "failed");
    }
    std::size_t skipped = 0;
    for (const Json& error : doc["errors"])
        skipped +=
            error["message"].get<std::string>().find(" laissé de côté : ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(skipped, odd.size()) << doc.dump(1);
}

// ---- --check ------------------------------------------------------------------------------

// A legend file that is missing, cannot be read or is too short for the captions is a fault
// of the installation: said once, in one line naming the file, and --check finds something.
TEST_F(CommandLine, CheckReportsABrokenLegendFile) {
    const fs::path file = legendFile();
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=40\r\n");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"missing", [&] { fs::remove(file); }, " est introuvable : "},
        {"a folder", [&] { fs::remove(file), fs::create_directories(file); }, " ne peut pas être lu : "},
        {"empty", [&] { fs::remove_all(file), writeBytes(file, ""); }, " ne peut pas être lu : "},
        {"short", [&] { writeBytes(file, "0001 a\r\n0002 b\r\n"); },
         " n'a que 2 lignes là où les éditeurs en demandent "},
    };
    for (const Case& c : cases) {
        c.make();
        for (const bool asJson : {false, true}) {
            std::vector<std::string> args = {"--check", "VTreil"};
            if (asJson)
                args.insert(args.begin() + 1, "--json");
            EXPECT_EQ(run(args), 3) << c.what; // the installation is broken
            const std::string said = asJson ? err_.str() : out_.str();
            const std::string line = "Installation : " + file.string() + c.said;
            EXPECT_EQ(said.find(line), 0u) << c.what << "\n" << said;
            EXPECT_EQ(said.find("Installation : ", 1), std::string::npos) << c.what << "\n" << said;
            if (asJson) {
                const Json doc = json();
                ASSERT_EQ(doc["errors"].size(), 1u) << c.what;
                EXPECT_EQ(doc["errors"][0]["kind"], "installation") << c.what;
                EXPECT_EQ(doc["errors"][0]["file"], file.string()) << c.what;
                EXPECT_EQ(userIn(doc, "Jean")["status"], "ok") << c.what; // his files are fine
            }
        }
    }
    // A new user (no var.ini) on a broken installation: the installation is said all the same.
    fs::remove(file);
    fs::remove(userFolder() / "var.ini");
    EXPECT_EQ(run({"--check", "VTreil"}), 3) << out_.str();
    EXPECT_NE(out_.str().find("Installation : " + file.string() + " est introuvable"), std::string::npos)
        << out_.str();
    // A whole file: nothing to say.
    fs::copy_file(zarvel::test::sourceDir() / "data" / "Lang" / "ZarvelMsg_FRA.txt", file);
    EXPECT_EQ(run({"--check", "VTreil"}), 0) << out_.str();
}

// Every command that names boxes says a broken legend file once per run, before anything
// else and whatever the number of users, and ends with status 3; what it writes it still
// writes.
TEST_F(CommandLine, EveryCommandSaysABrokenLegendFileOncePerRun) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=40\r\n");
    fs::create_directories(userFolder("Anne"));
    fs::create_directories(userFolder("Zoe")); // a new user
    writeBytes(userFolder("Anne") / "var.ini", "[Var_treil]\r\nrec_min_trans=41\r\n");
    const fs::path standard = dir_.path() / "standard.ini";
    writeBytes(standard, "[Var_Treil]\r\nrec_min_trans=45\r\n");
    fs::remove(legendFile());
    const std::string line = "Installation : " + legendFile().string() + " est introuvable";
    const std::vector<std::vector<std::string>> commands = {
        {"--write", "VTreil"},
        {"--write", "--all-users", "VTreil"},
        {"--check", "--all-users", "VTreil"},
        {"--check", "--against", standard.string(), "--all-users"},
        {"--apply", standard.string(), "--all-users"},
        {"--apply", standard.string(), "--all-users", "--dry-run"},
        {"--export", "VTreil"},
        {"--write", "--json", "--all-users", "VTreil"},
    };
    for (const std::vector<std::string>& args : commands) {
        std::string command;
        for (const std::string& a : args)
            command += a + " ";
        SCOPED_TRACE(command);
        EXPECT_EQ(run(args), 3);
        const bool toErrors = command.find("--json") != std::string::npos || args[0] == "--export";
        const std::string said = toErrors ? err_.str() : out_.str();
        EXPECT_EQ(said.find(line), 0u) << said;
        EXPECT_EQ(said.find("Installation : ", 1), std::string::npos) << said;
        if (args[0] == "--export") {
            EXPECT_EQ(out_.str().rfind("; Zarvel office standard", 0), 0u) << out_.str(); // the standard alone
        }
    }
    // The writes were done all the same.
    EXPECT_NE(readBytes(userFolder("Zoe") / "VAR_TREI.LSP").find("(setq rec_min_trans 45)"), std::string::npos);
    EXPECT_NE(readBytes(userFolder("Anne") / "var.ini").find("rec_min_trans=45"), std::string::npos);
    // History and restore name no boxes: nothing to say of the legends there.
    EXPECT_EQ(run({"--history"}), 0) << out_.str();
    EXPECT_EQ(out_.str().find("Installation"), std::string::npos) << out_.str();
}

TEST_F(CommandLine, CheckFindsNothingForAFreshUserOrClean) {
    EXPECT_EQ(run({"--check", "all"}), 0) << out_.str();
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nlayere=sup\r\nch_artec=3\r\nrec_min_trans=40\r\n"
                                         "choi_mod_tnum=1\r\n[Var_metal]\r\nxm_co_metal=300\r\n");
    EXPECT_EQ(run({"--check", "all"}), 0) << out_.str();
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
}

TEST_F(CommandLine, CheckReportsEachFaultOnce) {
    const std::string longValue(300, 'x');
    const std::string ini = "[Var_treil]\r\nch_artec=x\r\nlayere=xyz\r\nrec_min_trans=-5\r\n"
                            "rec_min_long=abc\r\nfact_ins_tpast=.5\r\ncotat_tr=2\r\n"
                            "[Var_metal]\r\nxm_typ_layer=1\r\nxm_co_axes=-3\r\nxm_tl_vu=" +
                            longValue + "\r\n";
    writeBytes(userFolder() / "var.ini", ini);
    fs::remove(legendFile());
    EXPECT_EQ(run({"--check", "VTreil", "VMetal"}), 3); // the findings, on a broken installation
    const std::string report = "\n" + out_.str();
    // Without a legend file the captions and tab titles are the windows' French design ones.
    const char* lines[] = {
        "VTreil [Var_treil] ch_artec = \"x\" : ne correspond à aucun de ses choix (onglet \"Marque\", "
        "Option11) ; "
        "OK écrirait \"8\"",
        "VTreil [Var_treil] layere = \"xyz\" : ne correspond à aucun de ses choix (\"Nappe\", onglet "
        "\"Générale\", "
        "Frame1) ; OK écrirait \"Sup\"",
        "VTreil [Var_treil] cotat_tr = \"2\" : ne correspond à aucun de ses choix (\"Cotation entre plaques "
        "lors de "
        "la pose par champ\", onglet \"Générale\", Check1) ; OK écrirait \"1\"",
        "VTreil [Var_treil] rec_min_trans = \"-5\" : sa case \"Transversal [cm]\" de l'onglet "
        "\"Recouvrement\" "
        "(Text1) le change en \"5\"",
        "VTreil [Var_treil] rec_min_long = \"abc\" : pas un nombre : sa case \"Longitudinal [cm]\" de "
        "l'onglet "
        "\"Recouvrement\" (Text2) le refuse",
        "VTreil [Var_treil] fact_ins_tpast = \".5\" : sa case \"Facteur d'insertion\" de l'onglet "
        "\"Pastille\" "
        "(Text3) le change en \"0.5\"",
        // A box of the grid by its row and its column.
        "VMetal [Var_metal] xm_co_axes = \"-3\" : sa case \"Axes - Couleur\" de l'onglet \"Général\" (Text6) "
        "le "
        "change en \"3\"",
        "VMetal [Var_metal] xm_tl_vu \"Trait vu - Type ligne\" de l'onglet \"Général\" (Text11) contient 300 "
        "caractères : seuls les 254 premiers sont lus",
    };
    for (const char* line : lines)
        EXPECT_NE(report.find(std::string("\n") + line), std::string::npos) << line << "\nin:\n" << report;
    // The missing legend file is said once, before the findings, as the installation's fault.
    EXPECT_EQ(report.find("\nInstallation : "), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 10) << report;
    EXPECT_EQ(readBytes(userFolder() / "var.ini"), ini); // nothing written
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
}

// A box that no caption beside it names alone is reported by the name its editor gives it:
// the second box of a row, a box of a grid, never the frame's title around them.
TEST_F(CommandLine, CheckNamesTheBoxNotTheFrameAroundIt) {
    const std::string longValue(300, 'x');
    writeBytes(userFolder() / "var.ini", "[Var_gene]\r\nx_code_bureau=" + longValue + "\r\nx_lieu_bureau=" +
                                             longValue + "\r\nx_style_txt1=" + longValue + "\r\n");
    EXPECT_EQ(run({"--check", "VGene"}), 1);
    for (const char* named : {"x_code_bureau \"Localité - N postal\" de l'onglet \"Bureau\" (Val17)",
                              "x_lieu_bureau \"Localité - Ville\" de l'onglet \"Bureau\" (Val18)",
                              "x_style_txt1 \"GC1 - Type de police\" de l'onglet \"Style\" (Text1)"})
        EXPECT_NE(out_.str().find(named), std::string::npos) << named << "\nin:\n" << out_.str();
    EXPECT_EQ(out_.str().find("Nom du bureau"), std::string::npos) << out_.str();
    EXPECT_EQ(out_.str().find("Hauteur des styles"), std::string::npos) << out_.str();
}

TEST_F(CommandLine, CheckUsesTheUsersDecimalSeparator) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=2,5\r\nrec_min_long=2.5\r\n");
    EXPECT_EQ(run({"--check", "VTreil"}, ','), 1);
    EXPECT_EQ(out_.str().find("rec_min_trans"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("rec_min_long = \"2.5\" : pas un nombre"), std::string::npos) << out_.str();
    EXPECT_EQ(run({"--check", "VTreil"}, '.'), 1);
    EXPECT_NE(out_.str().find("rec_min_trans = \"2,5\" : pas un nombre"), std::string::npos) << out_.str();
}

TEST_F(CommandLine, CheckAsJson) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nch_artec=\"q\\\"\r\nrec_min_trans=abc\r\n");
    EXPECT_EQ(run({"--check", "--json", "VTreil"}), 1);
    Json doc = json();
    EXPECT_EQ(doc["command"], "check");
    EXPECT_EQ(doc["status"], 1);
    EXPECT_TRUE(doc["errors"].empty());
    const Json findings = userIn(doc, "Jean")["findings"];
    ASSERT_EQ(findings.size(), 2u) << doc.dump(1);
    // The quotes around the value go with the INI read.
    EXPECT_EQ(findings[0], Json::parse(R"({"user": "Jean", "module": "VTreil", "section": "Var_treil",
        "key": "ch_artec", "control": "Option11", "tab": "Marque", "caption": "", "shown": true,
        "finding": "choice", "stored": "q\\", "result": "8", "offered": null,
        "message": "ch_artec = \"q\\\" : ne correspond à aucun de ses choix (onglet \"Marque\", Option11) ; OK écrirait \"8\""})"));
    EXPECT_EQ(findings[1]["key"], "rec_min_trans");
    EXPECT_EQ(findings[1]["caption"], "Transversal [cm]");
    EXPECT_EQ(findings[1]["finding"], "blocks-save");
    EXPECT_EQ(findings[1]["result"], nullptr);

    fs::remove(userFolder() / "var.ini");
    EXPECT_EQ(run({"--check", "--json", "all"}), 0);
    doc = json();
    EXPECT_EQ(doc["status"], 0);
    EXPECT_EQ(userIn(doc, "Jean")["status"], "new");

    // Bytes that are no text in the file's encoding never reach the document as they are.
    writeBytes(userFolder() / "var.ini", "\xEF\xBB\xBF[Var_treil]\r\nch_artec=\xFF\xFE\r\n");
    EXPECT_EQ(run({"--check", "--json", "VTreil"}), 1);
    doc = json();
    EXPECT_EQ(userIn(doc, "Jean")["findings"][0]["stored"], "\xEF\xBF\xBD\xEF\xBF\xBD");
    // A UTF-16 var.ini with a lone surrogate.
    writeBytes(userFolder() / "var.ini", std::string("\xFF\xFE[\0V\0a\0r\0_\0t\0r\0e\0i\0l\0]\0\r\0\n\0"
                                                     "c\0h\0_\0a\0r\0t\0e\0c\0=\0\x00\xD8x\0\r\0\n\0",
                                                     50));
    EXPECT_EQ(run({"--check", "--json", "VTreil"}), 1);
    doc = json();
    EXPECT_EQ(userIn(doc, "Jean")["findings"][0]["key"], "ch_artec");
}

TEST_F(CommandLine, CheckNamesBoxesInTheRunsLanguageAndSaysWhatTheEditorDoesNotShow) {
    // An English legend file whose line n reads "Ln": --lang chooses it, not the user's x_lang.
    std::string legends;
    for (int n = 1; n <= 2200; ++n)
        legends += "0000 L" + std::to_string(n) + "\r\n";
    fs::create_directories(dir_.path() / "install" / "Lang");
    writeBytes(dir_.path() / "install" / "Lang" / "ZarvelMsg_ENG.txt", legends);
    writeBytes(userFolder() / "var.ini", "[Var_gene]\r\nx_lang=DEU\r\nx_ht_gcc=3.5 ; mm\r\nx_color_gcc=-4\r\n"
                                         "[Var_treil]\r\nrec_min_trans=-5\r\nlayere=xyz\r\n");
    EXPECT_EQ(run({"--check", "--lang", "ENG", "VTreil", "VGene"}, ','), 1);
    const std::string report = out_.str();
    for (const char* line : {
             "VTreil [Var_treil] rec_min_trans = \"-5\" : sa case \"L977\" de l'onglet \"L968\" (Text1) le "
             "change "
             "en \"5\" quand on la quitte",
             "VTreil [Var_treil] layere = \"xyz\" : ne correspond à aucun de ses choix (\"L420\", onglet "
             "\"L315\", "
             "Frame1)",
             // Boxes kept off the window: the user cannot correct them there; OK offers the
             // built-in default in place of a value it may not write.
             "VGene [Var_gene] x_ht_gcc = \"3.5 ; mm\" : pas un nombre ; l'éditeur le garde sans le montrer "
             "(Text4) : --write n'enregistre rien, et OK propose de remettre sa valeur par défaut d'origine "
             "\"3,5\"",
             "VGene [Var_gene] x_color_gcc = \"-4\" : l'éditeur le garde sans le montrer (Text19) ; sa case "
             "le "
             "changerait en \"4\", et OK le réécrit tel qu'il est stocké",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;

    EXPECT_EQ(run({"--check", "--json", "VGene"}, ','), 1);
    const Json findings = userIn(json(), "Jean")["findings"];
    ASSERT_EQ(findings.size(), 2u) << findings.dump(1);
    for (const Json& f : findings) {
        EXPECT_EQ(f["shown"], false);
        EXPECT_EQ(f["tab"], "");
        EXPECT_EQ(f["caption"], "");
    }
    EXPECT_EQ(findings[0]["key"], "x_ht_gcc");
    EXPECT_EQ(findings[0]["control"], "Text4");
    EXPECT_EQ(findings[0]["finding"], "blocks-save");
    EXPECT_EQ(findings[0]["offered"], "3,5");
    EXPECT_EQ(findings[1]["key"], "x_color_gcc");
    EXPECT_EQ(findings[1]["finding"], "repaired");
    EXPECT_EQ(findings[1]["result"], "4");
}

// ---- hostile or broken files ---------------------------------------------------------------

TEST_F(CommandLine, WriteRefusesAModuleWhoseLispLineWouldCarryCode) {
    const std::string ini = "[Var_treil]\r\nrec_min_trans=30) (startapp \"calc.exe\") (setq x 0\r\n"
                            "rec_min_long=50 ; cm\r\n";
    writeBytes(userFolder() / "var.ini", ini);
    EXPECT_EQ(run({"--write", "all"}), 2);
    const std::string e = err_.str();
    EXPECT_NE(e.find("VTreil : rien n'a été écrit"), std::string::npos) << e;
    EXPECT_NE(e.find("rec_min_trans"), std::string::npos) << e;
    EXPECT_NE(e.find("rec_min_long"), std::string::npos) << e;
    // The module's line, then the user's: his modules are written all together or not at all.
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 2) << e;
    EXPECT_NE(e.find("rien n'a été écrit pour cet utilisateur (tous ses modules ou aucun)"), std::string::npos) << e;
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_MET.LSP"));
    // var.ini keeps the hostile values untouched.
    EXPECT_EQ(readBytes(userFolder() / "var.ini"), ini);

    EXPECT_EQ(run({"--check", "VTreil"}), 1);
    EXPECT_NE(out_.str().find(
                  "rec_min_long = \"50 ; cm\" : pas un nombre : sa case \"Longitudinal [cm]\" de l'onglet "
                  "\"Recouvrement\" (Text2) le refuse, et OK et --write n'enregistrent rien"),
              std::string::npos)
        << out_.str();
}

// A run speaks one language whoever's files it reads: --lang, else the session's messages
// locale (LC_ALL, LC_MESSAGES, LANG in that order), else English; never the user's x_lang.
// (The program's own translators are tried in the GUI tests: here each one marks what it
// said.)
TEST_F(CommandLine, AFailedWriteSaysItsLineWhollyInTheRunsLanguage) {
    struct Case {
        const char* varIni;
        std::vector<std::string> options;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language; // the translator asked for
    } cases[] = {
        {"[Var_gene]\r\nx_lang=DEU\r\n", {"--lang", "ITA"}, "de_DE.UTF-8", nullptr, nullptr, "ITA"},
        {"[Var_gene]\r\nx_lang=ITA\r\n", {"--lang=FRA"}, nullptr, nullptr, nullptr, "FRA"},
        {"[Var_gene]\r\nx_lang=FRA\r\n", {}, "de_DE.UTF-8", "it_IT", "fr_FR", "DEU"},
        {"[Var_gene]\r\nx_lang=DEU\r\n", {}, nullptr, "it_IT@euro", "fr_FR", "ITA"},
        {"[Var_gene]\r\nx_lang=DEU\r\n", {}, nullptr, nullptr, "fr_CH.ISO-8859-1", "FRA"},
        {"[Var_gene]\r\nx_lang=FRA\r\n", {}, "C", nullptr, "fr_FR", "ENG"}, // a server's locale
        {"[Var_gene]\r\nx_lang=FRA\r\n", {}, nullptr, nullptr, "es_ES.UTF-8", "ENG"},
        {"[Var_gene]\r\nx_lang=ITA\r\n", {}, nullptr, nullptr, nullptr, "ENG"},
    };
    test::installLegends(dir_.path() / "install"); // every language's legend file
    std::vector<std::string> asked;
    const app::Translators marking = [&asked](std::string_view code) -> Translator {
        asked.emplace_back(code);
        return [language = std::string(code)](const char*, const char* french) {
            return "<" + language + ">" + french;
        };
    };
    // A folder in the place of the LISP file.
    const fs::path lisp = userFolder() / "VAR_TREI.LSP";
    fs::create_directory(lisp);
    const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* v : variables)
        saved.push_back(std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.varIni) + " " + c.language);
#ifdef _WIN32
        if (c.options.empty())
            continue; // Windows gives its display language, not these variables
#endif
        test::setEnvironment("LC_ALL", c.lcAll);
        test::setEnvironment("LC_MESSAGES", c.lcMessages);
        test::setEnvironment("LANG", c.lang);
        writeBytes(userFolder() / "var.ini", c.varIni);
        out_.str({});
        err_.str({});
        asked.clear();
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--write", "VTreil"});
        EXPECT_EQ(app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_, marking), 2);
        const std::string l = std::string("<") + c.language + ">";
        EXPECT_EQ(err_.str(), "zarvel-vars: " + l + "VTreil : rien n'a été écrit : " + l +
                                  "Impossible d'écrire le fichier " + lisp.string() + " - " + l +
                                  "Un dossier porte le nom de ce fichier.\n");
        EXPECT_EQ(asked, std::vector<std::string>{c.language}); // one language for the run
        EXPECT_EQ(readBytes(userFolder() / "var.ini"), c.varIni);
    }
    for (std::size_t i = 0; i < saved.size(); ++i)
        test::setEnvironment(variables[i], saved[i] ? saved[i]->c_str() : nullptr);
    // A --lang the program does not speak is a usage error, with the name it nearly is.
    out_.str({});
    err_.str({});
    EXPECT_EQ(app::runCommandLine({"--lang", "deu", "--write", "VTreil"}, (dir_.path() / "windows").string(),
                                  '.', out_, err_, marking),
              64);
    EXPECT_NE(err_.str().find("--lang prend FRA, ENG, DEU ou ITA<ENG> (vouliez-vous dire DEU ?)"),
              std::string::npos)
        << err_.str();
    // Without translators: French.
    writeBytes(userFolder() / "var.ini", "[Var_gene]\r\nx_lang=DEU\r\n");
    EXPECT_EQ(run({"--write", "VTreil"}), 2);
    EXPECT_EQ(err_.str(), "zarvel-vars: VTreil : rien n'a été écrit : Impossible d'écrire le fichier " +
                              lisp.string() + " - Un dossier porte le nom de ce fichier.\n");
}

TEST_F(CommandLine, ReadOnlyVarIniStillGetsTheLispFileWrittenAndSaysSo) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    fs::permissions(userFolder() / "var.ini", fs::perms::owner_read);
    EXPECT_EQ(run({"--write", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("VTreil : var.ini n'a pas été mis à jour"), std::string::npos) << err_.str();
    EXPECT_NE(readBytes(userFolder() / "VAR_TREI.LSP").find("(setq rec_min_trans 44) "), std::string::npos);
    EXPECT_EQ(readBytes(userFolder() / "var.ini"), "[Var_treil]\r\nrec_min_trans=44\r\n");
}

TEST_F(CommandLine, ZarvelIniThatNamesNoUserFolderOrLeadsOutOfItStopsBoth) {
    const std::string vars = (dir_.path() / "vars").string();
    fs::create_directories(dir_.path() / "escape");
    const std::string cases[] = {
        "",                           // empty
        "[Users]\r\nactuel=Jean\r\n", // no Variables
        "[Chemins]\r\nVariables=\r\n[Users]\r\nactuel=Default\r\n",
        "[Chemins]\r\nVariables=" + vars + "\r\n[Users]\r\nactuel=../escape\r\n",
        "[Chemins]\r\nVariables=" + vars + "\r\n[Users]\r\nactuel=Jean/../../escape\r\n",
    };
    for (const std::string& zarvelIni : cases) {
        writeBytes(dir_.path() / "windows" / "zarvel.ini", zarvelIni);
        for (const char* mode : {"--write", "--check"}) {
            EXPECT_EQ(run({mode, "all"}), 3) << zarvelIni; // the installation is broken
            const std::string e = err_.str();
            EXPECT_NE(e.find("zarvel.ini"), std::string::npos) << e;
            EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
        }
        EXPECT_TRUE(fs::is_empty(dir_.path() / "escape"));
        EXPECT_TRUE(fs::is_empty(userFolder()));
        EXPECT_FALSE(fs::exists(dir_.path() / "vars" / "VAR_TREI.LSP"));
    }
}

TEST_F(CommandLine, DefaultEmptyOrMissingActuelIsTheVariablesFolderItself) {
    const std::string vars = (dir_.path() / "vars").string();
    for (const std::string users : {"[Users]\r\nactuel=Default\r\n", "[Users]\r\nactuel=\r\n",
                                    "[Users]\r\nactuel=  \r\n", "[Users]\r\n", ""}) {
        writeBytes(dir_.path() / "windows" / "zarvel.ini", "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                                                               "\r\nVariables=" + vars + "\r\n" + users);
        fs::remove(dir_.path() / "vars" / "VAR_TREI.LSP");
        fs::remove(dir_.path() / "vars" / "var.ini");
        EXPECT_EQ(run({"--write", "VTreil"}), 0) << users << err_.str();
        EXPECT_EQ(readBytes(dir_.path() / "vars" / "VAR_TREI.LSP"), expected("treillis_fresh.lsp")) << users;
        EXPECT_EQ(readBytes(dir_.path() / "vars" / "var.ini"), expected("treillis_fresh_var.ini")) << users;
        writeBytes(dir_.path() / "vars" / "var.ini", "[Var_treil]\r\nrec_min_trans=-5\r\n");
        EXPECT_EQ(run({"--check", "VTreil"}), 1) << users;
        EXPECT_NE(out_.str().find("rec_min_trans = \"-5\""), std::string::npos) << out_.str();
        EXPECT_TRUE(fs::is_empty(userFolder())) << users;
    }
}

TEST_F(CommandLine, FifosAndHugeFilesAreRefusedWithoutWaiting) {
    // zarvel.ini, then var.ini, as a FIFO and as a file of 4 GiB of holes.
    const fs::path zarvelIni = dir_.path() / "windows" / "zarvel.ini";
    const std::string good = readBytes(zarvelIni);
    const auto fifo = [](const fs::path& p) {
        fs::remove(p);
        ASSERT_TRUE(test::makeFifo(p));
    };
    const auto huge = [](const fs::path& p) {
        writeBytes(p, "[Var_treil]\r\n");
        fs::resize_file(p, (std::uintmax_t{4} << 30) + 1);
    };
    std::vector<std::function<void(const fs::path&)>> makers{huge};
    if (!test::fifoUnavailable())
        makers.emplace_back(fifo);
    else
        std::cout << "[  NOTE    ] no FIFO case: " << test::fifoUnavailable() << '\n';
    for (const auto& make : makers) {
        make(zarvelIni);
        EXPECT_EQ(run({"--check", "all"}), 3);
        EXPECT_NE(err_.str().find("Impossible de lire"), std::string::npos) << err_.str();
        fs::remove(zarvelIni);
        writeBytes(zarvelIni, good);

        make(userFolder() / "var.ini");
        EXPECT_EQ(run({"--check", "all"}), 2);
        EXPECT_NE(err_.str().find("Impossible de lire"), std::string::npos) << err_.str();
        EXPECT_EQ(run({"--write", "VTreil"}), 2);
        EXPECT_NE(err_.str().find("rien n'a été écrit"), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
        fs::remove(userFolder() / "var.ini");
    }
}

// A window's OK and a run of the command line at the same moment: each keeps the other's
// update, whichever comes first (the run reads var.ini under the lock it writes under).
TEST_F(CommandLine, AnOkAndAWriteAllAtOnceKeepEachOthersUpdate) {
    writeBytes(userFolder() / "var.ini",
               "[Var_treil]\r\nrec_min_trans=10\r\n[Var_metal]\r\nxm_co_axes=5\r\n");
    Environment env = ReadZarvelIni((dir_.path() / "windows").string());
    int lost = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    int rounds = 0;
    for (; rounds < 300 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        const std::string typed = std::to_string(100 + rounds);
        SavePlan ok;
        ok.lispFile = "VAR_TREI.LSP";
        ok.lines = {"(setq rec_min_trans " + typed +
                    ") ;Recouvrement minimum entre plaques transversalement"};
        ok.iniWrites = {{"Var_Treil", "rec_min_trans", typed}};
        std::optional<SaveError> okError;
        std::thread window([&] { okError = commitSave(env, ok); });
        std::ostringstream out, err;
        const int status =
            app::runCommandLine({"--write", "all"}, (dir_.path() / "windows").string(), '.', out, err);
        window.join();
        ASSERT_FALSE(okError.has_value()) << describe(*okError, frenchText);
        ASSERT_EQ(status, 0) << err.str();
        const IniFile after = readIniFile((userFolder() / "var.ini").string());
        lost += after.doc.read("Var_treil", "rec_min_trans") != typed ? 1 : 0;
        EXPECT_EQ(after.doc.read("Var_metal", "xm_co_axes"), "5");
    }
    EXPECT_EQ(lost, 0) << "of " << rounds << " rounds";
    EXPECT_GT(rounds, 10);
}

// Two user folders that share one var.ini by a link take one lock, beside the file they
// share: saves of both at once each keep the other's update.
TEST_F(CommandLine, FoldersSharingVarIniByALinkShareItsLock) {
    if (const std::string why = test::symlinksUnavailable(dir_.path()); !why.empty())
        GTEST_SKIP() << why;
    fs::create_directories(userFolder("Paul"));
    writeBytes(userFolder() / "var.ini",
               "[Var_treil]\r\nrec_min_trans=10\r\n[Var_metal]\r\nxm_co_axes=5\r\n");
    fs::create_symlink(userFolder() / "var.ini", userFolder("Paul") / "var.ini");
    Environment jean = ReadZarvelIni((dir_.path() / "windows").string());
    Environment paul = jean;
    paul.currentUser = "Paul";
    int lost = 0, rounds = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (; rounds < 200 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        const std::string n = std::to_string(100 + rounds);
        SavePlan treillis;
        treillis.lispFile = "VAR_TREI.LSP";
        treillis.lines = {"(setq rec_min_trans " + n + ")"};
        treillis.iniWrites = {{"Var_Treil", "rec_min_trans", n}};
        SavePlan metal;
        metal.lispFile = "VAR_MET.LSP";
        metal.lines = {"(setq xm_co_axes " + n + ")"};
        metal.iniWrites = {{"Var_Metal", "xm_co_axes", n}};
        std::optional<SaveError> paulError;
        std::thread other([&] { paulError = commitSave(paul, metal); });
        const std::optional<SaveError> jeanError = commitSave(jean, treillis);
        other.join();
        ASSERT_FALSE(jeanError.has_value()) << describe(*jeanError, frenchText);
        ASSERT_FALSE(paulError.has_value()) << describe(*paulError, frenchText);
        const IniFile after = readIniFile((userFolder() / "var.ini").string());
        lost += after.doc.read("Var_treil", "rec_min_trans") != n ||
                after.doc.read("Var_metal", "xm_co_axes") != n;
    }
    EXPECT_EQ(lost, 0) << "of " << rounds << " rounds";
    EXPECT_TRUE(fs::is_symlink(userFolder("Paul") / "var.ini"));
}

// ---- office standards: --export, --apply, --check --against ---------------------------------

// ASCII text as UTF-16 little endian with its mark, as Windows' profile functions write it.
std::string utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

class OfficeStandard : public CommandLine {
  protected:
    // Users as an office has them: one who never saved, one with his own values and other
    // modules' sections, one whose var.ini is UTF-16. Each has a twin, used to compare with
    // what OK would write.
    struct User {
        const char* name;
        std::string varIni; // "" none
    };
    const std::vector<User> users_ = {
        {"Fresh", ""},
        {"Custom", "; mine\r\n[Var_treil]\r\nrec_min_trans=44\r\nlayere=Inf\r\nch_artec=3\r\n"
                   "[Autre]\r\nx=1\r\n[Var_metal]\r\nxm_co_axes=5\r\n"},
        {"Wide", utf16("[Var_treil]\r\nrec_min_trans=41\r\n[Var_gene]\r\nx_lang=ENG\r\n")},
    };
    void makeUsers(const std::string& suffix = "") {
        for (const User& u : users_) {
            fs::create_directories(userFolder(u.name + suffix));
            if (!u.varIni.empty())
                writeBytes(userFolder(u.name + suffix) / "var.ini", u.varIni);
        }
    }
    fs::path standardFile() const { return dir_.path() / "standard.ini"; }
    // What the user's folder holds, file by file (the saves' lock file aside).
    std::map<std::string, std::string> files(const std::string& user) const {
        std::map<std::string, std::string> out;
        // The files the add-on reads: not the lock nor the history, the program's own.
        for (const auto& entry : fs::directory_iterator(userFolder(user)))
            if (entry.path().filename() != kLockFileName && entry.path().filename() != kHistoryFolderName)
                out[entry.path().filename().string()] = readBytes(entry.path());
        return out;
    }
};

TEST_F(OfficeStandard, ExportGivesTheUsersValuesAsVarIniHoldsThem) {
    makeUsers();
    ASSERT_EQ(run({"--export", "--user", "Custom", "VTreil"}), 0) << err_.str();
    const std::string standard = out_.str();
    // A comment naming the module and the user, then the module's section, in CR LF.
    EXPECT_EQ(standard.rfind("; Zarvel office standard: VTreil, values of user Custom, exported 2", 0), 0u)
        << standard;
    EXPECT_NE(standard.find("\r\n[Var_Treil]\r\n"), std::string::npos) << standard;
    EXPECT_NE(standard.find("\r\nrec_min_trans=44\r\n"), std::string::npos) << standard;
    EXPECT_NE(standard.find("\r\nlayere=Inf\r\n"), std::string::npos) << standard;
    EXPECT_EQ(standard.find("[Autre]"), std::string::npos) << standard;
    EXPECT_EQ(standard.find("Var_metal"), std::string::npos) << standard;
    EXPECT_EQ(std::count(standard.begin(), standard.end(), '\n'),
              std::count(standard.begin(), standard.end(), '\r'));
    // A value stored otherwise than OK would write it (a make of the hidden group, which OK
    // writes as the visible one) goes as stored, and is said, once, beside the file.
    EXPECT_NE(standard.find("\r\nch_artec=3\r\n"), std::string::npos) << standard;
    EXPECT_EQ(err_.str(), "VTreil [Var_treil] ch_artec = \"3\" (de l'onglet \"Marque\" (Option11)) : OK "
                          "enregistrerait \"8\" ; export\xC3\xA9 tel qu'il est enregistr\xC3\xA9\n");

    // Windows-1252 like var.ini; UTF-8 with its mark when a value has a character that
    // Windows-1252 lacks.
    writeBytes(userFolder("Custom") / "var.ini", "[Var_metal]\r\nxm_lay_metal=Co\xE9\r\n");
    ASSERT_EQ(run({"--export", "--user", "Custom", "VMetal"}), 0) << err_.str();
    EXPECT_NE(out_.str().find("\r\n[Var_Metal]\r\n"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("xm_lay_metal=Co\xE9\r\n"), std::string::npos) << out_.str();
    writeBytes(userFolder("Custom") / "var.ini", "\xEF\xBB\xBF[Var_metal]\r\nxm_lay_metal=\xC5\x82\r\n");
    ASSERT_EQ(run({"--export", "--user", "Custom", "VMetal"}), 0) << err_.str();
    EXPECT_EQ(out_.str().rfind("\xEF\xBB\xBF; Zarvel", 0), 0u) << out_.str();
    EXPECT_NE(out_.str().find("xm_lay_metal=\xC5\x82\r\n"), std::string::npos) << out_.str();

    // Nothing to export from a var.ini that cannot be read, or whose values OK would refuse.
    fs::remove(userFolder("Custom") / "var.ini");
    fs::create_directories(userFolder("Custom") / "var.ini");
    EXPECT_EQ(run({"--export", "--user", "Custom", "VTreil"}), 2);
    EXPECT_EQ(out_.str(), "");
    writeBytes(userFolder("Fresh") / "var.ini", "[Var_treil]\r\nrec_min_long=50 ; cm\r\n");
    EXPECT_EQ(run({"--export", "--user", "Fresh", "VTreil"}), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find(
                  "rec_min_long = \"50 ; cm\" (\"Longitudinal [cm]\" de l'onglet \"Recouvrement\" (Text2))"),
              std::string::npos)
        << err_.str();
}

// The values of a var.ini's section, by key.
std::map<std::string, std::string> sectionValues(const fs::path& file, const std::string& section) {
    const IniFile ini = readIniFile(file.string());
    std::map<std::string, std::string> values;
    for (const std::string& key : ini.doc.keys(section))
        values[key] = ini.doc.read(section, key);
    return values;
}

// --apply writes, for each user, what OK would write once the standard's values are typed
// into their boxes: the LISP files of his var.ini edited by hand and --write, and the same
// values in var.ini.
TEST_F(OfficeStandard, ApplyWritesWhatOkWritesAndKeepsTheRest) {
    makeUsers();
    makeUsers("Twin");
    writeBytes(standardFile(), "; office\r\n[Var_Treil]\r\nrec_min_trans=-30\r\nlayere=Sup\r\n"
                               "[var_metal]\r\nxm_lay_axes=Office axes\r\n");
    for (const User& u : users_) {
        SCOPED_TRACE(u.name);
        ASSERT_EQ(run({"--apply", standardFile().string(), "--user", u.name}), 0) << err_.str();
        EXPECT_NE(out_.str().find("VTreil : 2 valeurs de " + standardFile().string() + " appliquées ; "),
                  std::string::npos)
            << out_.str();
        // The twin: the values typed (the box turns -30 into 30 when left), then OK.
        const std::string twin = (userFolder(std::string(u.name) + "Twin") / "var.ini").string();
        ASSERT_TRUE(WriteIniText(twin, "Var_treil", "rec_min_trans", "30"));
        ASSERT_TRUE(WriteIniText(twin, "Var_treil", "layere", "Sup"));
        ASSERT_TRUE(WriteIniText(twin, "Var_metal", "xm_lay_axes", "Office axes"));
        ASSERT_EQ(run({"--write", "--user", std::string(u.name) + "Twin", "VTreil", "VMetal"}), 0)
            << err_.str();
        const fs::path mine = userFolder(u.name), twins = userFolder(std::string(u.name) + "Twin");
        for (const char* lisp : {"VAR_TREI.LSP", "VAR_MET.LSP"})
            EXPECT_EQ(readBytes(mine / lisp), readBytes(twins / lisp)) << lisp;
        for (const char* section : {"Var_treil", "Var_metal"})
            EXPECT_EQ(sectionValues(mine / "var.ini", section), sectionValues(twins / "var.ini", section));
        // Applying twice is applying once: var.ini at once; the LISP files once they are
        // as OK leaves them (the welded-mesh editor's first OK on a make of its hidden group
        // writes two make lines and keeps the last, as in the window).
        const auto once = files(u.name);
        ASSERT_EQ(run({"--apply", standardFile().string(), "--user", u.name}), 0) << err_.str();
        EXPECT_EQ(readBytes(mine / "var.ini"), once.at("var.ini"));
        const auto twice = files(u.name);
        ASSERT_EQ(run({"--apply", standardFile().string(), "--user", u.name}), 0) << err_.str();
        EXPECT_EQ(files(u.name), twice);
        // Nothing differs any more.
        EXPECT_EQ(run({"--check", "--against", standardFile().string(), "--user", u.name}), 0) << out_.str();
    }
    // The other sections stay as they were, byte for byte.
    const std::string custom = readBytes(userFolder("Custom") / "var.ini");
    EXPECT_EQ(custom.rfind("; mine\r\n[Var_treil]\r\nrec_min_trans=30\r\nlayere=Sup\r\nch_artec=8\r\n", 0),
              0u)
        << custom;
    EXPECT_NE(custom.find("\r\n[Autre]\r\nx=1\r\n[Var_metal]\r\nxm_co_axes=5\r\n"), std::string::npos)
        << custom;
    EXPECT_EQ(readBytes(userFolder("Wide") / "var.ini").rfind("\xFF\xFE", 0), 0u);
}

TEST_F(OfficeStandard, ExportThenApplyToHimselfChangesNoByte) {
    makeUsers();
    // And one whose stored value his box would change were it typed (a colour's -3 is 3
    // once the box is left): his own standard carries it as stored and changes nothing.
    std::vector<User> users = users_;
    users.push_back({"Negative", "[Var_metal]\r\nxm_co_axes=-3\r\n"});
    fs::create_directories(userFolder("Negative"));
    writeBytes(userFolder("Negative") / "var.ini", users.back().varIni);
    for (const User& u : users) {
        SCOPED_TRACE(u.name);
        // His files as OK leaves them once he has used his editors (the first OK of the
        // welded-mesh editor on a make of its hidden group writes two make lines).
        for (int ok = 0; ok < 2; ++ok)
            ASSERT_EQ(run({"--write", "--user", u.name, "all"}), 0) << err_.str();
        const auto before = files(u.name);
        ASSERT_EQ(run({"--export", "--user", u.name, "all"}), 0) << err_.str();
        writeBytes(standardFile(), out_.str());
        if (std::string(u.name) == "Negative") {
            EXPECT_NE(out_.str().find("\r\nxm_co_axes=-3\r\n"), std::string::npos) << out_.str();
        }
        ASSERT_EQ(run({"--check", "--against", standardFile().string(), "--user", u.name}), 0) << out_.str();
        ASSERT_EQ(run({"--apply", standardFile().string(), "--user", u.name}), 0) << err_.str();
        EXPECT_EQ(files(u.name), before);
    }
}

TEST_F(OfficeStandard, CheckAgainstListsWhatDiffersPerUser) {
    makeUsers();
    writeBytes(standardFile(), "[Var_treil]\r\nrec_min_trans=44\r\nlayere=Sup\r\n");
    EXPECT_EQ(run({"--check", "--against", standardFile().string(), "--all-users"}), 1);
    const std::string out = out_.str();
    // Custom differs in layere only; Wide in both (41); Fresh has no var.ini: not a user.
    EXPECT_NE(out.find("Utilisateur Custom ("), std::string::npos) << out;
    EXPECT_NE(
        out.find(
            "VTreil [Var_treil] layere: \"Inf\" -> \"Sup\" (\"Nappe\" de l'onglet \"Générale\" (Frame1))"),
        std::string::npos)
        << out;
    EXPECT_EQ(out.find("rec_min_trans: \"44\""), std::string::npos) << out;
    EXPECT_NE(out.find("VTreil [Var_treil] rec_min_trans: \"41\" -> \"44\""), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(userFolder("Custom") / "VAR_TREI.LSP")); // nothing written

    // --keys narrows the comparison; the JSON lists the differences per user.
    EXPECT_EQ(run({"--check", "--json", "--against=" + standardFile().string(), "--keys=rec_min_trans",
                   "--all-users"}),
              1);
    const Json doc = json();
    EXPECT_EQ(doc["command"], "check-against");
    EXPECT_EQ(userIn(doc, "Custom")["status"], "ok");
    const Json wide = userIn(doc, "Wide");
    EXPECT_EQ(wide["status"], "found");
    ASSERT_EQ(wide["differences"].size(), 1u);
    EXPECT_EQ(wide["differences"][0]["old"], "41");
    EXPECT_EQ(wide["differences"][0]["standard"], "44");
    // The caption in the user's language (Wide reads English legends: none here, so the
    // French design caption).
    EXPECT_EQ(wide["differences"][0]["control"], "Text1");
}

// What stops a standard: before any user, a file that is not one; for a user, a value his
// editor refuses or a var.ini that cannot be read, named, with nothing written for him.
TEST_F(OfficeStandard, RefusalsStopTheUserAndNameTheBox) {
    makeUsers();
    const std::string file = standardFile().string();
    struct Case {
        std::string standard;
        std::vector<std::string> extra;
        const char* said;
    };
    const Case beforeAnyUser[] = {
        {"[Var_treil]\r\nrec_min_trans=30\r\n", {"--keys", "rec_min_long"}, "--keys nomme rec_min_long"},
        {"[Var_nothing]\r\nx=1\r\n", {}, "[Var_nothing] n'est la section d'aucun module"},
        {"[Var_treil]\r\nno_such_key=1\r\n", {}, "no_such_key n'est pas une clé de VTreil"},
        {"[Var_metal]\r\nxm_lay_metal=" + std::string(300, 'x') + "\r\n", {}, "dépasse les 254 caractères"},
        {"", {}, "ne contient aucune valeur"},
    };
    for (const Case& c : beforeAnyUser) {
        writeBytes(standardFile(), c.standard);
        std::vector<std::string> args = {"--apply", file, "--all-users"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(run(args), 2) << c.said;
        EXPECT_NE(err_.str().find(c.said), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str(), "") << c.said;
    }
    fs::remove(standardFile());
    EXPECT_EQ(run({"--apply", file}), 2);
    EXPECT_NE(err_.str().find("Impossible de lire " + file), std::string::npos) << err_.str();

    // Values the editor refuses: not a number in a number box, a choice it does not offer.
    const auto before = [&] {
        std::map<std::string, std::map<std::string, std::string>> all;
        for (const User& u : users_)
            all[u.name] = files(u.name);
        return all;
    }();
    writeBytes(standardFile(), "[Var_treil]\r\nrec_min_long=abc\r\nch_artec=x\r\nrec_min_trans=30\r\n");
    EXPECT_EQ(run({"--apply", file, "--all-users"}), 2);
    const std::string e = err_.str();
    // The standard's fault, said once before any user is touched: no user is named.
    EXPECT_EQ(e.rfind("zarvel-vars: VTreil : rien n'a été écrit : ", 0), 0u) << e;
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
    EXPECT_EQ(out_.str().find("Utilisateur "), std::string::npos) << out_.str();
    EXPECT_NE(e.find("rec_min_long = \"abc\" (\"Longitudinal [cm]\" de l'onglet \"Recouvrement\" (Text2)) : "
                     "pas un nombre"),
              std::string::npos)
        << e;
    EXPECT_NE(e.find("ch_artec = \"x\" (de l'onglet \"Marque\" (Option11)) : aucun de ses choix"),
              std::string::npos)
        << e;
    for (const User& u : users_)
        EXPECT_EQ(files(u.name), before.at(u.name)) << u.name;
    // --keys leaves the refused values out: the rest applies.
    EXPECT_EQ(run({"--apply", file, "--all-users", "--keys", "rec_min_trans"}), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Custom") / "VAR_TREI.LSP").find("(setq rec_min_trans 30) "),
              std::string::npos);

    // A var.ini that cannot be read stops its user alone, named.
    fs::remove(userFolder("Custom") / "var.ini");
    fs::create_directories(userFolder("Custom") / "var.ini");
    writeBytes(standardFile(), "[Var_treil]\r\nrec_min_trans=31\r\n");
    EXPECT_EQ(run({"--apply", file, "--all-users", "--json"}), 2);
    const Json doc = json();
    EXPECT_EQ(userIn(doc, "Custom")["status"], "failed");
    EXPECT_EQ(userIn(doc, "Wide")["status"], "ok");
    EXPECT_EQ(doc["errors"][0]["user"], "Custom");
    EXPECT_NE(readBytes(userFolder("Wide") / "VAR_TREI.LSP").find("(setq rec_min_trans 31) "),
              std::string::npos);
}

// A standard a UTF-8 editor saved (no byte-order mark) is read as UTF-8; --export writes
// into a file with -o, and only the keys named with --keys.
TEST_F(OfficeStandard, StandardsInUtf8IntoAFileAndOfSomeKeys) {
    makeUsers();
    writeBytes(standardFile(), "[Var_gene]\r\nx_lieu_bureau=Gen\xC3\xA8ve\r\n");
    ASSERT_EQ(run({"--apply", standardFile().string(), "--user", "Custom"}), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Custom") / "var.ini").find("x_lieu_bureau=Gen\xE8ve\r\n"), std::string::npos);
    // Windows-1252 stays Windows-1252 (a lone 0xE8 is no UTF-8).
    writeBytes(standardFile(), "[Var_gene]\r\nx_lieu_bureau=Gen\xE8ve 2\r\n");
    ASSERT_EQ(run({"--apply", standardFile().string(), "--user", "Custom"}), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Custom") / "var.ini").find("x_lieu_bureau=Gen\xE8ve 2\r\n"), std::string::npos);

    const fs::path exported = dir_.path() / "out" / "office.ini";
    fs::create_directories(exported.parent_path());
    writeBytes(exported, "old");
    ASSERT_EQ(run({"--export", "--user", "Custom", "-o", exported.string(), "--keys", "rec_min_trans,layere", "VTreil"}),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(), "");
    const std::string written = readBytes(exported);
    EXPECT_NE(written.find("\r\n[Var_Treil]\r\nrec_min_trans=44\r\nlayere=Inf\r\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("ch_artec"), std::string::npos) << written;
    // Applied to another user: those two keys.
    ASSERT_EQ(run({"--apply", exported.string(), "--user", "Fresh"}), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Fresh") / "VAR_TREI.LSP").find("(setq rec_min_trans 44) "), std::string::npos);
    // A key no module named saves is a usage error, with the one meant.
    EXPECT_EQ(run({"--export", "--user", "Custom", "--keys", "rec_min_tran", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("(vouliez-vous dire rec_min_trans ?)"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(run({"--check", "-o", exported.string(), "VTreil"}), 64);
}

// Every byte and time of the variables folder, hidden files and folders included.
std::map<std::string, std::pair<std::string, fs::file_time_type>> folderState(const fs::path& root) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> state;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        state[entry.path().string()] = {entry.is_regular_file() ? readBytes(entry.path()) : std::string(),
                                        entry.last_write_time()};
    return state;
}

// A dry run writes nothing (not a byte, not a time, no lock, no history) and gives the
// account a real run gives: per user, each value old -> new and the files replaced. A run
// over users already up to date touches nothing and says so; the users named or left out
// are those done; one user's modules go all together or not at all.
TEST_F(OfficeStandard, DryRunAndUpToDateUsersAreTouchedByNothing) {
    makeUsers();
    writeBytes(standardFile(), "[Var_Treil]\r\nrec_min_trans=25\r\n[Var_Metal]\r\nxm_co_axes=6\r\n");
    const std::string file = standardFile().string();
    const auto before = folderState(dir_.path() / "vars");
    ASSERT_EQ(run({"--apply", file, "--all-users", "--dry-run", "--json"}), 0) << err_.str();
    EXPECT_EQ(folderState(dir_.path() / "vars"), before);
    const Json trial = json();
    EXPECT_EQ(trial["counts"]["seen"], 4); // Fresh, Custom, Wide and Jean, both new
    EXPECT_EQ(trial["counts"]["new"], 2);
    const Json custom = userIn(trial, "Custom");
    const auto changes = [](const Json& user, const std::string& key) {
        std::vector<std::string> found;
        for (const Json& c : user.value("changes", Json::array()))
            if (c["key"] == key)
                found.push_back(c["module"].get<std::string>() + " " + c["old"].get<std::string>() + " -> " +
                                c["new"].get<std::string>());
        return found;
    };
    EXPECT_EQ(changes(custom, "rec_min_trans"), std::vector<std::string>{"VTreil 44 -> 25"}) << custom.dump();
    EXPECT_EQ(changes(custom, "xm_co_axes"), std::vector<std::string>{"VMetal 5 -> 6"}) << custom.dump();
    EXPECT_EQ(custom["changedFiles"].size(), 3u) << custom.dump(); // both LISP files and var.ini

    // The real run: the same account, and the files.
    ASSERT_EQ(run({"--apply", file, "--all-users", "--json"}), 0) << err_.str();
    EXPECT_EQ(userIn(json(), "Custom")["changes"], custom["changes"]);
    EXPECT_EQ(json()["counts"]["changed"], 4);
    EXPECT_NE(readBytes(userFolder("Custom") / "VAR_TREI.LSP").find("(setq rec_min_trans 25) "), std::string::npos);

    // Again (once more than that: the welded-mesh editor's first OK on a make of its hidden
    // group writes two make lines, the next one): every user already up to date, not a byte
    // nor a time changed.
    ASSERT_EQ(run({"--apply", file, "--all-users"}), 0) << err_.str();
    const auto applied = folderState(dir_.path() / "vars");
    ASSERT_EQ(run({"--apply", file, "--all-users"}), 0) << err_.str();
    EXPECT_EQ(folderState(dir_.path() / "vars"), applied);
    EXPECT_NE(out_.str().find("Déjà à jour : rien ne change dans " + userFolder("Custom").string()),
              std::string::npos)
        << out_.str();
    EXPECT_NE(out_.str().find("Utilisateurs : 4 vus, 0 changés, 4 déjà à jour, 0 nouveaux, 0 en échec"),
              std::string::npos)
        << out_.str();

    // The users named, and every user but one.
    writeBytes(standardFile(), "[Var_Treil]\r\nrec_min_trans=27\r\n");
    ASSERT_EQ(run({"--apply", file, "--user", "Custom", "--user", "Wide", "--json"}), 0) << err_.str();
    EXPECT_EQ(json()["users"].size(), 2u);
    EXPECT_EQ(readBytes(userFolder("Fresh") / "VAR_TREI.LSP"), applied.at((userFolder("Fresh") / "VAR_TREI.LSP").string()).first);
    ASSERT_EQ(run({"--apply", file, "--all-users", "--exclude", "Fresh", "--json"}), 0) << err_.str();
    EXPECT_EQ(json()["users"].size(), 3u);
    EXPECT_EQ(readBytes(userFolder("Fresh") / "VAR_TREI.LSP"), applied.at((userFolder("Fresh") / "VAR_TREI.LSP").string()).first);
    EXPECT_EQ(userIn(json(), "Custom")["status"], "up-to-date");
    EXPECT_EQ(run({"--apply", file, "--user", "Custom", "--exclude", "Wide"}), 64); // --exclude without --all-users
    EXPECT_EQ(run({"--export", "--user", "Custom", "--user", "Wide", "VTreil"}), 64);

    // One module that cannot be saved (its var.ini value would go into its LISP line as
    // code) keeps the user's other module from being written too.
    writeBytes(userFolder("Custom") / "var.ini", "[Var_metal]\r\nxm_co_axes=1) (command \"_quit\"\r\n");
    const auto custom2 = files("Custom");
    writeBytes(standardFile(), "[Var_Treil]\r\nrec_min_trans=28\r\n[Var_Metal]\r\nxm_lay_axes=Axes\r\n");
    EXPECT_EQ(run({"--apply", file, "--user", "Custom"}), 2);
    EXPECT_EQ(files("Custom"), custom2);
    EXPECT_NE(err_.str().find("tous ses modules ou aucun"), std::string::npos) << err_.str();
}

// A whole office: one command applies the standard to every user, one checks it.
TEST_F(OfficeStandard, FiftyUsersInOneCommandEach) {
    for (int i = 0; i < 50; ++i) {
        const std::string name = "User" + std::to_string(100 + i);
        fs::create_directories(userFolder(name));
        writeBytes(userFolder(name) / "var.ini",
                   "[Var_treil]\r\nrec_min_trans=" + std::to_string(20 + i % 7) +
                       "\r\n[Var_gene]\r\nx_ville=Town " + std::to_string(i) + "\r\n");
    }
    writeBytes(standardFile(), "[Var_treil]\r\nrec_min_trans=25\r\nlayere=Sup\r\n");
    EXPECT_EQ(run({"--check", "--against", standardFile().string(), "--all-users"}), 1);
    ASSERT_EQ(run({"--apply", standardFile().string(), "--all-users"}), 0) << err_.str();
    // Each user said, and his module written.
    const std::string said = out_.str();
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(said.find((userFolder("User" + std::to_string(100 + i)) / "VAR_TREI.LSP").string() +
                            " écrit, ainsi que la section Var_Treil"),
                  std::string::npos)
            << i;
    EXPECT_EQ(run({"--check", "--json", "--against", standardFile().string(), "--all-users"}), 0)
        << out_.str();
    const Json doc = json();
    // The fifty, and Jean, whose folder had no var.ini: a new user, given the standard too.
    EXPECT_EQ(doc["users"].size(), 51u);
    for (const Json& user : doc["users"])
        EXPECT_EQ(user["status"], "ok") << user.dump();
    EXPECT_NE(readBytes(userFolder("User149") / "var.ini").find("x_ville=Town 49\r\n"), std::string::npos);
    EXPECT_NE(readBytes(userFolder("Jean") / "VAR_TREI.LSP").find("(setq rec_min_trans 25) "), std::string::npos);
}

} // namespace
} // namespace zarvel
