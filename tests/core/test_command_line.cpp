// The command line: --write as OK would write, --check of stored values, usage errors.
#include "app/command_line.h"
#include "core/check.h"
#include "core/phrases.h"
#include "modules/metal/tables.h"
#include "modules/treillis/tables.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

std::string expected(const char* name) {
    return readBytes(fs::path(ZARVEL_TEST_DATA) / "gui" / name);
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(userFolder());
        // A whole installation: the French legend file in its place.
        fs::create_directories(dir_.path() / "install" / "Lang");
        fs::copy_file(fs::path(ZARVEL_SOURCE_DIR) / "data" / "Lang" / "ZarvelMsg_FRA.txt", legendFile());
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
    ASSERT_EQ(run({"--write", "--user", "Marie", "VTreil"}), 0) << err_.str();
    EXPECT_NE(readBytes(userFolder("Marie") / "VAR_TREI.LSP").find("(setq rec_min_trans 44) "),
              std::string::npos);
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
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
        EXPECT_EQ(err_.str(), "zarvel-vars: no user folder " + userFolder(user).string() + "\n") << args[1];
        EXPECT_EQ(out_.str(), args[1] == "--json" ? "[]\n" : "") << args[1];
        EXPECT_FALSE(fs::exists(userFolder(user)));
    }
    // An existing folder without var.ini: the defaults, and --check says it found none.
    fs::create_directories(userFolder());
    EXPECT_EQ(run({"--check", "all"}), 0);
    EXPECT_EQ(out_.str(), "No var.ini in " + userFolder().string() +
                              ": the editors show their defaults; nothing to report\n");
    EXPECT_EQ(run({"--check", "--json", "all"}), 0);
    EXPECT_EQ(out_.str(), "[]\n");
    EXPECT_NE(err_.str().find("No var.ini in"), std::string::npos);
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

TEST_F(CommandLine, UsageErrorsAreOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--write"},
        {"--check"},
        {"--write", "VAbout"}, // a window, not a module
        {"--write", "vtreil"}, // keywords are exact
        {"--write", "--check", "VTreil"},
        {"--write", "--json", "VTreil"},
        {"--write", "VTreil", "--user"},
        {"--write", "--user", "../other", "VTreil"},
        {"--check", "--user", "a/b", "VTreil"},
        {"--json"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(run(args), 2) << joined;
        EXPECT_EQ(out_.str(), "") << joined;
        const std::string e = err_.str();
        EXPECT_EQ(e.rfind("zarvel-vars: ", 0), 0u) << joined << e;
        EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << joined << e;
    }
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    EXPECT_FALSE(fs::exists(dir_.path() / "vars" / "other"));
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
    EXPECT_EQ(run({"--check", "all"}), 2);
    EXPECT_EQ(err_.str(), "zarvel-vars: no zarvel.ini: looked for " + looked +
                              " (the environment variable ZARVEL_WINDIR names the folder that holds it)\n");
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
        EXPECT_EQ(run({"--check", "--decimal-separator", bad, "VTreil"}), 2) << bad;
    EXPECT_EQ(run({"--check", "VTreil", "--decimal-separator"}), 2);
}

TEST_F(CommandLine, AllUsersRunsEachUserFolderInNameOrder) {
    // Three users with a var.ini (one of them with a value that keeps its save from being
    // written), a folder without var.ini and a file: only the three are users.
    for (const char* user : {"Zoe", "Anna", "Marc"})
        fs::create_directories(userFolder(user));
    fs::create_directories(userFolder("Empty"));
    writeBytes(dir_.path() / "vars" / "notes.txt", "x");
    writeBytes(userFolder("Zoe") / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    writeBytes(userFolder("Anna") / "var.ini", "[Var_treil]\r\nrec_min_trans=4) (command \"_quit\"\r\n");
    writeBytes(userFolder("Marc") / "var.ini", "");
    fs::remove_all(userFolder()); // the current user has no folder: it does not count here

    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), 2);
    const std::string out = out_.str();
    const std::size_t anna = out.find("User Anna ("), marc = out.find("User Marc ("),
                      zoe = out.find("User Zoe (");
    ASSERT_NE(anna, std::string::npos) << out;
    ASSERT_NE(marc, std::string::npos) << out;
    ASSERT_NE(zoe, std::string::npos) << out;
    EXPECT_LT(anna, marc);
    EXPECT_LT(marc, zoe);
    EXPECT_EQ(out.find("Empty"), std::string::npos);
    EXPECT_NE(err_.str().find("nothing written"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find((userFolder("Anna") / "var.ini").string()), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(userFolder("Anna") / "VAR_TREI.LSP"));
    EXPECT_EQ(readBytes(userFolder("Marc") / "VAR_TREI.LSP"), expected("treillis_fresh.lsp"));
    EXPECT_NE(readBytes(userFolder("Zoe") / "VAR_TREI.LSP").find("(setq rec_min_trans 44) "),
              std::string::npos);
    EXPECT_FALSE(fs::exists(userFolder("Empty") / "VAR_TREI.LSP"));

    // --check: the worst status of the three, one JSON array naming each finding's user.
    EXPECT_EQ(run({"--check", "--json", "--all-users", "all"}), 1);
    const std::string json = out_.str();
    EXPECT_EQ(json.front(), '[');
    EXPECT_NE(
        json.find(R"({"user": "Anna", "module": "VTreil", "section": "Var_treil", "key": "rec_min_trans")"),
        std::string::npos)
        << json;
    EXPECT_EQ(json.find("\"user\": \"Zoe\""), std::string::npos) << json;
    EXPECT_EQ(json.find("User "), std::string::npos) << json;

    // Without findings the status is 0; an unreadable var.ini is a file error, the others
    // are still checked.
    writeBytes(userFolder("Anna") / "var.ini", "");
    EXPECT_EQ(run({"--check", "--all-users", "VTreil"}), 0) << out_.str();
    fs::remove(userFolder("Anna") / "var.ini");
    fs::create_directories(userFolder("Anna") / "var.ini");
    EXPECT_EQ(run({"--check", "--all-users", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("cannot read " + (userFolder("Anna") / "var.ini").string()), std::string::npos)
        << err_.str();
    EXPECT_NE(out_.str().find("Nothing to report in " + (userFolder("Zoe") / "var.ini").string()),
              std::string::npos)
        << out_.str();

    EXPECT_EQ(run({"--check", "--all-users", "--user", "Zoe", "VTreil"}), 2);
    fs::remove_all(dir_.path() / "vars");
    fs::create_directories(dir_.path() / "vars");
    EXPECT_EQ(run({"--write", "--all-users", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("no user folder with a var.ini"), std::string::npos) << err_.str();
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
        {"missing", [&] { fs::remove(file); }, " not found: "},
        {"a folder", [&] { fs::remove(file), fs::create_directories(file); }, " cannot be read: "},
        {"empty", [&] { fs::remove_all(file), writeBytes(file, ""); }, " cannot be read: "},
        {"short", [&] { writeBytes(file, "0001 a\r\n0002 b\r\n"); },
         " has only 2 lines where the editors need "},
    };
    for (const Case& c : cases) {
        c.make();
        for (const bool json : {false, true}) {
            std::vector<std::string> args = {"--check", "VTreil"};
            if (json)
                args.insert(args.begin() + 1, "--json");
            EXPECT_EQ(run(args), 1) << c.what;
            const std::string said = json ? err_.str() : out_.str();
            const std::string line = "Installation: " + file.string() + c.said;
            EXPECT_EQ(said.find(line), 0u) << c.what << "\n" << said;
            EXPECT_EQ(said.find("Installation: ", 1), std::string::npos) << c.what << "\n" << said;
            if (json) {
                EXPECT_EQ(out_.str(), "[]\n") << c.what;
            }
        }
    }
    // A whole file: nothing to say.
    fs::remove(file);
    fs::copy_file(fs::path(ZARVEL_SOURCE_DIR) / "data" / "Lang" / "ZarvelMsg_FRA.txt", file);
    EXPECT_EQ(run({"--check", "VTreil"}), 0) << out_.str();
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
    EXPECT_EQ(run({"--check", "VTreil", "VMetal"}), 1);
    const std::string report = "\n" + out_.str();
    // Without a legend file the captions and tab titles are the windows' French design ones.
    const char* lines[] = {
        "VTreil [Var_treil] ch_artec = \"x\": matches none of its choices (tab \"Marque\", Option11); OK "
        "would "
        "write \"8\"",
        "VTreil [Var_treil] layere = \"xyz\": matches none of its choices (\"Nappe\", tab \"Générale\", "
        "Frame1); "
        "OK would write \"Sup\"",
        "VTreil [Var_treil] cotat_tr = \"2\": matches none of its choices (\"Cotation entre plaques lors de "
        "la "
        "pose par champ\", tab \"Générale\", Check1); OK would write \"1\"",
        "VTreil [Var_treil] rec_min_trans = \"-5\": its box \"Transversal [cm]\" on tab \"Recouvrement\" "
        "(Text1) "
        "turns it into \"5\"",
        "VTreil [Var_treil] rec_min_long = \"abc\": not a number: its box \"Longitudinal [cm]\" on tab "
        "\"Recouvrement\" (Text2) refuses it",
        "VTreil [Var_treil] fact_ins_tpast = \".5\": its box \"Facteur d'insertion\" on tab \"Pastille\" "
        "(Text3) "
        "turns it into \"0.5\"",
        "VMetal [Var_metal] xm_co_axes = \"-3\": its box on tab \"Général\" (Text6) turns it into \"3\"",
        "VMetal [Var_metal] xm_tl_vu on tab \"Général\" (Text11) holds 300 characters: only the first 254 "
        "are "
        "read",
    };
    for (const char* line : lines)
        EXPECT_NE(report.find(std::string("\n") + line), std::string::npos) << line << "\nin:\n" << report;
    // The missing legend file is said once, before the findings, as the installation's fault.
    EXPECT_EQ(report.find("\nInstallation: "), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 10) << report;
    EXPECT_EQ(readBytes(userFolder() / "var.ini"), ini); // nothing written
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
}

TEST_F(CommandLine, CheckUsesTheUsersDecimalSeparator) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=2,5\r\nrec_min_long=2.5\r\n");
    EXPECT_EQ(run({"--check", "VTreil"}, ','), 1);
    EXPECT_EQ(out_.str().find("rec_min_trans"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("rec_min_long = \"2.5\": not a number"), std::string::npos) << out_.str();
    EXPECT_EQ(run({"--check", "VTreil"}, '.'), 1);
    EXPECT_NE(out_.str().find("rec_min_trans = \"2,5\": not a number"), std::string::npos) << out_.str();
}

TEST_F(CommandLine, CheckAsJson) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nch_artec=\"q\\\"\r\nrec_min_trans=abc\r\n");
    EXPECT_EQ(run({"--check", "--json", "VTreil"}), 1);
    const std::string json = out_.str();
    EXPECT_EQ(json.front(), '[');
    EXPECT_EQ(json.substr(json.size() - 2), "]\n");
    // The quotes around the value go with the INI read; the backslash is escaped.
    EXPECT_NE(json.find(R"({"user": "Jean", "module": "VTreil", "section": "Var_treil", "key": "ch_artec", )"
                        R"("control": "Option11", "tab": "Marque", "caption": "", "shown": true, )"
                        R"("finding": "choice", "stored": "q\\", "result": "8", "offered": null, )"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("key": "rec_min_trans", "control": "Text1", "tab": "Recouvrement", )"
                        R"("caption": "Transversal [cm]", "shown": true, "finding": "blocks-save", )"
                        R"("stored": "abc", "result": null, "offered": null, )"),
              std::string::npos)
        << json;

    fs::remove(userFolder() / "var.ini");
    EXPECT_EQ(run({"--check", "--json", "all"}), 0);
    EXPECT_EQ(out_.str(), "[]\n");
}

TEST_F(CommandLine, CheckNamesBoxesInTheUsersLanguageAndSaysWhatTheEditorDoesNotShow) {
    // An English legend file whose line n reads "Ln": the user's x_lang chooses it.
    std::string legends;
    for (int n = 1; n <= 2200; ++n)
        legends += "0000 L" + std::to_string(n) + "\r\n";
    fs::create_directories(dir_.path() / "install" / "Lang");
    writeBytes(dir_.path() / "install" / "Lang" / "ZarvelMsg_ENG.txt", legends);
    writeBytes(userFolder() / "var.ini", "[Var_gene]\r\nx_lang=ENG\r\nx_ht_gcc=3.5 ; mm\r\nx_color_gcc=-4\r\n"
                                         "[Var_treil]\r\nrec_min_trans=-5\r\nlayere=xyz\r\n");
    EXPECT_EQ(run({"--check", "VTreil", "VGene"}, ','), 1);
    const std::string report = out_.str();
    for (const char* line : {
             "VTreil [Var_treil] rec_min_trans = \"-5\": its box \"L977\" on tab \"L968\" (Text1) turns it "
             "into "
             "\"5\" when left",
             "VTreil [Var_treil] layere = \"xyz\": matches none of its choices (\"L420\", tab \"L315\", "
             "Frame1)",
             // Boxes kept off the window: the user cannot correct them there; OK offers the
             // built-in default in place of a value it may not write.
             "VGene [Var_gene] x_ht_gcc = \"3.5 ; mm\": not a number; the editor carries it without showing "
             "it "
             "(Text4): --write saves nothing, and OK offers to put back its built-in default \"3,5\"",
             "VGene [Var_gene] x_color_gcc = \"-4\": the editor carries it without showing it (Text19); its "
             "box "
             "would turn it into \"4\", and OK writes it back as stored",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;

    EXPECT_EQ(run({"--check", "--json", "VGene"}, ','), 1);
    EXPECT_NE(out_.str().find(
                  R"("key": "x_ht_gcc", "control": "Text4", "tab": "", "caption": "", "shown": false, )"
                  R"("finding": "blocks-save", "stored": "3.5 ; mm", "result": null, "offered": "3,5", )"),
              std::string::npos)
        << out_.str();
    EXPECT_NE(out_.str().find(R"("key": "x_color_gcc", "control": "Text19", "tab": "", "caption": "", )"
                              R"("shown": false, "finding": "repaired", "stored": "-4", "result": "4", )"
                              R"("offered": null, )"),
              std::string::npos)
        << out_.str();
}

// ---- hostile or broken files ---------------------------------------------------------------

TEST_F(CommandLine, WriteRefusesAModuleWhoseLispLineWouldCarryCode) {
    const std::string ini = "[Var_treil]\r\nrec_min_trans=30) (startapp \"calc.exe\") (setq x 0\r\n"
                            "rec_min_long=50 ; cm\r\n";
    writeBytes(userFolder() / "var.ini", ini);
    EXPECT_EQ(run({"--write", "all"}), 2);
    const std::string e = err_.str();
    EXPECT_NE(e.find("VTreil: nothing written"), std::string::npos) << e;
    EXPECT_NE(e.find("rec_min_trans"), std::string::npos) << e;
    EXPECT_NE(e.find("rec_min_long"), std::string::npos) << e;
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
    EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
    // The other module is written; var.ini keeps the hostile values untouched.
    EXPECT_TRUE(fs::exists(userFolder() / "VAR_MET.LSP"));
    EXPECT_EQ(readBytes(userFolder() / "var.ini").find("[Var_Treil]"), std::string::npos);

    EXPECT_EQ(run({"--check", "VTreil"}), 1);
    EXPECT_NE(
        out_.str().find("rec_min_long = \"50 ; cm\": not a number: its box \"Longitudinal [cm]\" on tab "
                        "\"Recouvrement\" (Text2) refuses it, and OK and --write save nothing"),
        std::string::npos)
        << out_.str();
}

// A failed save says the window's phrase, in the language of the user whose files these
// are; English when his var.ini names none the program speaks.
TEST_F(CommandLine, AFailedWriteSaysTheWindowsPhraseInTheUserLanguage) {
    struct Case {
        const char* varIni;
        const char* said; // the message, after "VTreil: nothing written: "
    } cases[] = {
        {"[Var_gene]\r\nx_lang=DEU\r\n",
         "Die Datei %F kann nicht geschrieben werden - An der Stelle dieser Datei steht ein Ordner."},
        {"[Var_gene]\r\nx_lang=ITA\r\n",
         "Impossibile scrivere il file %F - Al posto di questo file c'è una cartella."},
        {"[var_GENE]\r\nX_LANG=FRA\r\n",
         "Impossible d'écrire le fichier %F - Un dossier porte le nom de ce fichier."},
        {"[Var_gene]\r\nx_lang=ENG\r\n",
         "Cannot write the file %F - A folder stands where this file should be."},
        // No language known: English.
        {"[Var_gene]\r\nx_lang=ESP\r\n",
         "Cannot write the file %F - A folder stands where this file should be."},
        {"[Var_treil]\r\nrec_min_trans=44\r\n",
         "Cannot write the file %F - A folder stands where this file should be."},
    };
    // A folder in the place of the LISP file.
    const fs::path lisp = userFolder() / "VAR_TREI.LSP";
    fs::create_directory(lisp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.varIni);
        writeBytes(userFolder() / "var.ini", c.varIni);
        setMessageLanguage(Language::Italian); // what the program spoke before
        EXPECT_EQ(run({"--write", "VTreil"}), 2);
        std::string said = c.said;
        said.replace(said.find("%F"), 2, lisp.string());
        EXPECT_EQ(err_.str(), "zarvel-vars: VTreil: nothing written: " + said + "\n");
        EXPECT_EQ(readBytes(userFolder() / "var.ini"), c.varIni);
        // The program speaks as before once the command line is done.
        EXPECT_EQ(messageLanguage(), Language::Italian);
    }
    setMessageLanguage(Language::French);
}

TEST_F(CommandLine, ReadOnlyVarIniStillGetsTheLispFileWrittenAndSaysSo) {
    writeBytes(userFolder() / "var.ini", "[Var_treil]\r\nrec_min_trans=44\r\n");
    fs::permissions(userFolder() / "var.ini", fs::perms::owner_read);
    EXPECT_EQ(run({"--write", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("VTreil: var.ini not updated"), std::string::npos) << err_.str();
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
            EXPECT_EQ(run({mode, "all"}), 2) << zarvelIni;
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
        writeBytes(dir_.path() / "windows" / "zarvel.ini", "[Chemins]\r\nVariables=" + vars + "\r\n" + users);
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
        EXPECT_EQ(run({"--check", "all"}), 2);
        EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
        fs::remove(zarvelIni);
        writeBytes(zarvelIni, good);

        make(userFolder() / "var.ini");
        EXPECT_EQ(run({"--check", "all"}), 2);
        EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
        EXPECT_EQ(run({"--write", "VTreil"}), 2);
        EXPECT_NE(err_.str().find("nothing written"), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(userFolder() / "VAR_TREI.LSP"));
        fs::remove(userFolder() / "var.ini");
    }
}

} // namespace
} // namespace zarvel
