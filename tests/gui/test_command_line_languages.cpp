// The command line in the program's four languages, through the program's own translators
// (the Qt translations built into it): each failure and --check line wholly in the run's
// language (--lang, else the session's), whatever the language of the user whose files it
// reads.
#include "app/command_line.h"
#include "core/test_support.h"
#include "ui/translations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::writeBytes;

struct Language {
    const char* code;
    // Words of this language's sentences that no line of another language holds.
    std::vector<std::string> words;
};

const Language kLanguages[] = {
    {"FRA", {"rien", "écrit", "impossible", "fichier", "nombre", "case", "onglet", "dossier", "écrirait"}},
    {"ENG", {"nothing", "written", "cannot", "number", "box", "tab", "would", "none", "folder"}},
    {"DEU", {"nichts", "geschrieben", "Datei", "Zahl", "Feld", "Registerkarte", "würde", "keine", "Ordner"}},
    {"ITA", {"nulla", "scritto", "impossibile", "numero", "casella", "scheda", "scriverebbe", "cartella"}},
};

// A line's words: letters and digits, bytes of UTF-8 characters included.
std::set<std::string> wordsOf(const std::string& line) {
    std::set<std::string> words;
    std::string word;
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.insert(word);
    return words;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

class CommandLineLanguages : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program's translations carry the command line's sentences: without them an
        // English, German or Italian user reads French.
        for (const std::string& code : test::translatedLanguageCodes())
            ASSERT_NE(ui::languageTranslator(code)("zarvel", "Permission refusée."), "Permission refusée.")
                << "the program's " << code
                << " translations lack the core's and the command line's sentences";
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(userFolder());
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\n" + test::installLegends(dir_.path() / "install") +
                       "Variables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n");
    }
    fs::path userFolder() const { return dir_.path() / "vars" / "Jean"; }

    int run(std::vector<std::string> args, const char* language = nullptr) {
        out_.str({});
        err_.str({});
        if (language)
            args.insert(args.begin(), {"--lang", language});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_,
                                   ui::languageTranslator);
    }

    // Every line said (standard output and errors) holds no word of another language.
    void expectOneLanguage(const char* code) {
        for (const std::string& line : linesOf(out_.str() + err_.str())) {
            const std::set<std::string> words = wordsOf(line);
            for (const Language& other : kLanguages) {
                if (std::string(other.code) == code)
                    continue;
                for (const std::string& w : other.words)
                    EXPECT_EQ(words.count(w), 0u)
                        << code << " line with the " << other.code << " word \"" << w << "\":\n"
                        << line;
            }
        }
    }

    test::TempDir dir_;
    std::ostringstream out_, err_;
};

// A write that fails, a refused value and --check's findings, said in each language, for a
// user whose windows speak another one.
TEST_F(CommandLineLanguages, EveryFailureAndCheckLineIsWhollyInTheRunsLanguage) {
    struct Case {
        const char* code;
        const char* failedWrite; // %F: the LISP file
        const char* users;       // the user's own x_lang
    } cases[] = {
        {"FRA",
         "zarvel-vars: VTreil : rien n'a été écrit : Impossible d'écrire le fichier %F - Un dossier porte "
         "le nom de ce fichier.",
         "ENG"},
        {"ENG",
         "zarvel-vars: VTreil: nothing written: Cannot write the file %F - A folder stands where this file "
         "should be.",
         "DEU"},
        {"DEU",
         "zarvel-vars: VTreil: nichts geschrieben: Die Datei %F kann nicht geschrieben werden - An der "
         "Stelle dieser Datei steht ein Ordner.",
         "ITA"},
        {"ITA",
         "zarvel-vars: VTreil: non è stato scritto nulla: Impossibile scrivere il file %F - Al posto di "
         "questo file c'è una cartella.",
         "FRA"},
    };
    const fs::path lisp = userFolder() / "VAR_TREI.LSP";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string language = "[Var_gene]\r\nx_lang=" + std::string(c.users) + "\r\n";
        // A folder in the place of the LISP file.
        fs::create_directory(lisp);
        writeBytes(userFolder() / "var.ini", language);
        EXPECT_EQ(run({"--write", "VTreil"}, c.code), 2);
        std::string said = c.failedWrite;
        said.replace(said.find("%F"), 2, lisp.string());
        EXPECT_EQ(err_.str(), said + "\n");
        expectOneLanguage(c.code);
        fs::remove(lisp);

        // A value that would be LISP code: refused, naming its box.
        writeBytes(userFolder() / "var.ini", language + "[Var_treil]\r\nrec_min_trans=4) (x\r\n");
        EXPECT_EQ(run({"--write", "VTreil"}, c.code), 2);
        EXPECT_NE(err_.str(), "");
        expectOneLanguage(c.code);

        // --check: a choice outside the list, a box that repairs, one that refuses, one
        // kept off the window.
        writeBytes(userFolder() / "var.ini", "[Var_gene]\r\nx_lang=" + std::string(c.users) +
                                                 "\r\nx_ht_gcc=3.5 ; mm\r\n[Var_treil]\r\nch_artec=x\r\n"
                                                 "rec_min_trans=-5\r\nrec_min_long=abc\r\n");
        EXPECT_EQ(run({"--check", "VTreil", "VGene"}, c.code), 1);
        EXPECT_GE(linesOf(out_.str()).size(), 4u) << out_.str();
        expectOneLanguage(c.code);

        // Nothing to report.
        writeBytes(userFolder() / "var.ini", language);
        EXPECT_EQ(run({"--check", "VTreil"}, c.code), 0);
        expectOneLanguage(c.code);
    }
}

// Without --lang the session's language; a server's C locale and a language the program
// does not speak give English. A usage error too is said in the run's language.
TEST_F(CommandLineLanguages, TheSessionsLanguageElseEnglish) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives its display language, not the locale variables";
#else
    writeBytes(userFolder() / "var.ini", "[Var_gene]\r\nx_lang=ITA\r\n[Var_treil]\r\nrec_min_trans=-5\r\n");
    const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* v : variables)
        saved.push_back(std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);
    const struct {
        const char* lcAll;
        const char* lang;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "fr_FR", "DEU"}, {nullptr, "fr_FR.UTF-8", "FRA"},
                 {"C", "de_DE", "ENG"},          {nullptr, "pt_BR.UTF-8", "ENG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        test::setEnvironment("LC_ALL", c.lcAll);
        test::setEnvironment("LC_MESSAGES", nullptr);
        test::setEnvironment("LANG", c.lang);
        EXPECT_EQ(run({"--check", "VTreil"}), 1);
        expectOneLanguage(c.code);
        EXPECT_EQ(run({"--write", "VNothing"}), 64);
        expectOneLanguage(c.code);
    }
    test::setEnvironment("LC_ALL", "C");
    EXPECT_EQ(run({"--write", "VNothing"}), 64);
    EXPECT_EQ(err_.str().rfind("zarvel-vars: unknown module 'VNothing'; this version has ", 0), 0u)
        << err_.str();
    EXPECT_NE(err_.str().find("(see zarvel-vars --help)"), std::string::npos) << err_.str();
    EXPECT_EQ(run({"--write", "VNothing"}, "DEU"), 64);
    EXPECT_EQ(err_.str().find("unknown module"), std::string::npos) << err_.str();
    expectOneLanguage("DEU");
    for (std::size_t i = 0; i < saved.size(); ++i)
        test::setEnvironment(variables[i], saved[i] ? saved[i]->c_str() : nullptr);
#endif
}

} // namespace
} // namespace zarvel
