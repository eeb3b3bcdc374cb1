// The program's own messages in the user's language: the table of phrases, and the
// command line speaking the language of the user whose files it writes.
#include "app/command_line.h"
#include "core/phrases.h"

#include "core/test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// The texts put in ("%1"...) that a phrase carries, in order of number.
std::multiset<std::string> placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(std::string(text.substr(i, 2)));
    return found;
}

TEST(Phrases, EachHasItsThreeTranslationsCarryingTheSameTextsPutIn) {
    std::set<std::string_view> seen;
    for (const PhraseEntry& p : phraseTable()) {
        SCOPED_TRACE(p.french);
        EXPECT_TRUE(seen.insert(p.french).second) << "twice in the table";
        for (const char* translation : {p.english, p.german, p.italian}) {
            ASSERT_NE(translation, nullptr);
            EXPECT_NE(std::string_view(translation), "");
            EXPECT_NE(std::string_view(translation), std::string_view(p.french));
            EXPECT_EQ(placeholders(translation), placeholders(p.french)) << translation;
        }
    }
}

TEST(Phrases, TextsPutInAreNotReadAsPlaceholders) {
    setMessageLanguage(Language::German);
    // A file name holding "%2" stays as it is.
    EXPECT_EQ(phrase("Verrou %1 : %2", {"C:\\%2\\lock", "x"}), "Sperre C:\\%2\\lock: x");
    setMessageLanguage(Language::French);
    EXPECT_EQ(phrase("Verrou %1 : %2", {"a", "b"}), "Verrou a : b");
}

class CommandLineLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "windows");
        fs::create_directories(user());
        writeBytes(dir_.path() / "windows" / "zarvel.ini",
                   "[Chemins]\r\nZarvel=" + (dir_.path() / "install").string() +
                       "\r\nVariables=" + (dir_.path() / "vars").string() + "\r\n[Users]\r\nactuel=Jean\r\n");
    }
    fs::path user() const { return dir_.path() / "vars" / "Jean"; }
    int run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return app::runCommandLine(args, (dir_.path() / "windows").string(), '.', out_, err_);
    }
    TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(CommandLineLanguage, AFailedWriteSaysTheWindowsPhraseInTheUserLanguage) {
    struct Case {
        const char* varIni;
        const char* said; // the message, after "VTreil: nothing written: "
    } cases[] = {
        {"[Var_gene]\r\nx_lang=DEU\r\n", "Die Datei %F kann nicht geschrieben werden - An der Stelle dieser Datei "
                                          "steht ein Ordner."},
        {"[Var_gene]\r\nx_lang=ITA\r\n", "Impossibile scrivere il file %F - Al posto di questo file c'è una cartella."},
        {"[var_GENE]\r\nX_LANG=FRA\r\n", "Impossible d'écrire le fichier %F - Un dossier porte le nom de ce fichier."},
        {"[Var_gene]\r\nx_lang=ENG\r\n", "Cannot write the file %F - A folder stands where this file should be."},
        // No language known: English.
        {"[Var_gene]\r\nx_lang=ESP\r\n", "Cannot write the file %F - A folder stands where this file should be."},
        {"[Var_treil]\r\nrec_min_trans=44\r\n", "Cannot write the file %F - A folder stands where this file should be."},
    };
    // A folder in the place of the LISP file.
    const fs::path lisp = user() / "VAR_TREI.LSP";
    fs::create_directory(lisp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.varIni);
        writeBytes(user() / "var.ini", c.varIni);
        setMessageLanguage(Language::Italian); // what the program spoke before
        EXPECT_EQ(run({"--write", "VTreil"}), 2);
        std::string said = c.said;
        said.replace(said.find("%F"), 2, lisp.string());
        EXPECT_EQ(err_.str(), "zarvel-vars: VTreil: nothing written: " + said + "\n");
        EXPECT_EQ(readBytes(user() / "var.ini"), c.varIni);
        // The program speaks as before once the command line is done.
        EXPECT_EQ(messageLanguage(), Language::Italian);
    }
    setMessageLanguage(Language::French);
}

} // namespace
} // namespace zarvel
