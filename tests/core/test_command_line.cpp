// The command line: --write as OK would write, --check of stored values, usage errors.
#include "app/command_line.h"
#include "core/check.h"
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
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                       "\r\nVariables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n");
    }
    fs::path userFolder(const std::string& user = "Jean") const { return dir_.path() / "vars" / user; }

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

TEST_F(CommandLine, NothingIsWrittenForAModuleWhoseCommitFails) {
    fs::remove_all(userFolder());
    EXPECT_EQ(run({"--write", "VTreil"}), 2);
    EXPECT_NE(err_.str().find("VAR_TREI.LSP"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("VTreil"), std::string::npos);
    EXPECT_FALSE(fs::exists(userFolder()));

    // A read-only LISP file: that module fails, the other is still written.
    fs::create_directories(userFolder());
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
    EXPECT_NE(out_.str().find("--write"), std::string::npos);
    EXPECT_NE(out_.str().find("VTreil"), std::string::npos);
    EXPECT_EQ(run({"--version"}), 0);
    EXPECT_EQ(out_.str().rfind("zarvel-vars ", 0), 0u);

    fs::remove(dir_.path() / "windows" / "zarvel.ini");
    EXPECT_EQ(run({"--check", "all"}), 2);
    EXPECT_NE(err_.str().find("zarvel.ini"), std::string::npos);
}

TEST(CommandLineWords, OnlyDoubleDashStartsTheCommandLine) {
    EXPECT_TRUE(app::isCommandLine({"--write", "VTreil"}));
    EXPECT_FALSE(app::isCommandLine({"VTreil"}));
    EXPECT_FALSE(app::isCommandLine({"-write"}));
    EXPECT_FALSE(app::isCommandLine({}));
}

// ---- --check ------------------------------------------------------------------------------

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
    EXPECT_EQ(run({"--check", "VTreil", "VMetal"}), 1);
    const std::string report = "\n" + out_.str();
    const char* lines[] = {
        "VTreil [Var_treil] ch_artec = \"x\": matches none of its choices; OK would write \"8\"",
        "VTreil [Var_treil] layere = \"xyz\": matches none of its choices; OK would write \"Sup\"",
        "VTreil [Var_treil] cotat_tr = \"2\": matches none of its choices; OK would write \"1\"",
        "VTreil [Var_treil] rec_min_trans = \"-5\": its box (Text1) turns it into \"5\"",
        "VTreil [Var_treil] rec_min_long = \"abc\": not a number: its box (Text2) refuses it",
        "VTreil [Var_treil] fact_ins_tpast = \".5\": its box (Text3) turns it into \"0.5\"",
        "VMetal [Var_metal] xm_co_axes = \"-3\": its box (Text6) turns it into \"3\"",
        "VMetal [Var_metal] xm_tl_vu holds 300 characters: only the first 254 are read",
    };
    for (const char* line : lines)
        EXPECT_NE(report.find(std::string("\n") + line), std::string::npos) << line << "\nin:\n" << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 9) << report;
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
    EXPECT_NE(json.find(R"({"module": "VTreil", "section": "Var_treil", "key": "ch_artec", "control": "", )"
                        R"("finding": "choice", "stored": "q\\", "result": "8", )"),
              std::string::npos)
        << json;
    EXPECT_NE(
        json.find(R"("key": "rec_min_trans", "control": "Text1", "finding": "blocks-save", "stored": "abc", )"
                  R"("result": null)"),
        std::string::npos)
        << json;

    fs::remove(userFolder() / "var.ini");
    EXPECT_EQ(run({"--check", "--json", "all"}), 0);
    EXPECT_EQ(out_.str(), "[]\n");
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
        out_.str().find("rec_min_long = \"50 ; cm\": not a number: its box (Text2) refuses it, and OK and "
                        "--write save nothing"),
        std::string::npos)
        << out_.str();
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
        "",                                        // empty
        "[Users]\r\nactuel=Jean\r\n",              // no Variables
        "[Chemins]\r\nVariables=" + vars + "\r\n", // no actuel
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
    // "Default" names the variables folder itself.
    writeBytes(dir_.path() / "windows" / "zarvel.ini",
               "[Chemins]\r\nVariables=" + vars + "\r\n[Users]\r\nactuel=Default\r\n");
    EXPECT_EQ(run({"--write", "VTreil"}), 0) << err_.str();
    EXPECT_TRUE(fs::exists(dir_.path() / "vars" / "VAR_TREI.LSP"));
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
