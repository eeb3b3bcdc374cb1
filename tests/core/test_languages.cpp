// The table of the program's languages and what reads it: each language has its
// translations and its legend file, the command line takes its code and the session's
// language chooses it, the general editor marks it, switches to it and writes it back.
// Every check goes over the whole table, so that a language added to it (docs/languages.md)
// is held to all of them; tests/language_recipe.sh adds one in a copy of the sources and
// runs this program there, with ZARVEL_NEW_LANGUAGE naming it.
#include "core/languages.h"

#include "app/command_line.h"
#include "cli/options.h"
#include "core/form_state.h"
#include "core/save.h"
#include "modules/general/catalog.h"
#include "modules/general/tables.h"

#include "core/editor_tables_fixture.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

namespace zarvel {
namespace {

namespace fs = std::filesystem;

bool allOf(std::string_view text, int (*kind)(int)) {
    for (const char c : text)
        if (!kind(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

TEST(LanguageTable, OneRowALanguageFrenchFirst) {
    ASSERT_GE(languages().size(), 4u);
    EXPECT_EQ(sourceLanguage().code, "FRA");
    EXPECT_EQ(&sourceLanguage(), &languages()[0]);
    std::set<std::string_view> codes, names;
    std::set<int> legends;
    for (const Language& language : languages()) {
        SCOPED_TRACE(std::string(language.code));
        // The add-on's codes are three capitals; Qt's names, two or three small letters.
        EXPECT_EQ(language.code.size(), 3u);
        EXPECT_TRUE(allOf(language.code, isupper));
        EXPECT_TRUE(allOf(language.qtName, islower));
        EXPECT_TRUE(codes.insert(language.code).second) << "code given twice";
        EXPECT_TRUE(names.insert(language.qtName).second) << "Qt name given twice";
        if (language.captionLegend != 0) {
            EXPECT_TRUE(legends.insert(language.captionLegend).second) << "caption legend given twice";
        }
        EXPECT_NE(language.caption, nullptr);
        EXPECT_GT(std::string_view(language.caption).size(), 0u);
        // The LISP line closes the setq: ")" then the comment.
        EXPECT_EQ(language.lispComment.substr(0, 1), ")");
        EXPECT_NE(language.lispComment.find(';'), std::string_view::npos);
        EXPECT_EQ(languageOfCode(language.code), &language);
        EXPECT_EQ(languageOfQtName(language.qtName), &language);
    }
    // In tests/language_recipe.sh's copy of the sources, the language it added.
    if (const char* added = std::getenv("ZARVEL_NEW_LANGUAGE")) {
        EXPECT_NE(languageOfCode(added), nullptr) << added;
    }
}

TEST(LanguageTable, LookUpsAreExact) {
    struct Case {
        const char* code;
        const char* qtName; // null: none
    } cases[] = {
        {"FRA", "fr"}, {"DEU", "de"}, {"fra", nullptr}, {"Eng", nullptr}, {"", nullptr}, {"FRAN", nullptr},
    };
    for (const Case& c : cases) {
        const Language* language = languageOfCode(c.code);
        EXPECT_EQ(language ? std::optional<std::string_view>(language->qtName) : std::nullopt,
                  c.qtName ? std::optional<std::string_view>(c.qtName) : std::nullopt)
            << c.code;
    }
    EXPECT_EQ(languageOfQtName("DE"), nullptr);
    EXPECT_EQ(languageOfQtName(""), nullptr);
    EXPECT_EQ(legendFileName("ENG"), "ZarvelMsg_ENG.txt");
    EXPECT_EQ(legendFileName("eng"), "ZarvelMsg_eng.txt"); // the code as stored
}

TEST(LanguageTable, TheCodesForASentence) {
    const CodeList list = languageCodeList();
    std::string all;
    for (const Language& language : languages())
        all += (all.empty() ? "" : " ") + std::string(language.code);
    std::string joined = list.allButLast + " " + list.last;
    for (std::size_t comma; (comma = joined.find(", ")) != std::string::npos;)
        joined.replace(comma, 2, " ");
    EXPECT_EQ(joined, all);
    EXPECT_EQ(list.last, languages().back().code);
    if (languages().size() == 4) {
        EXPECT_EQ(list.allButLast, "FRA, ENG, DEU");
    }
}

// The files of a folder whose names are prefix + name + suffix: the names.
std::set<std::string> namesIn(const fs::path& folder, const std::string& prefix, const std::string& suffix) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > prefix.size() + suffix.size() && file.rfind(prefix, 0) == 0 &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.insert(file.substr(prefix.size(), file.size() - prefix.size() - suffix.size()));
    }
    return names;
}

// The program's translations and the table go together: a language without its .ts would
// speak French where it has no legend; a .ts without its row is built in for nobody.
TEST(LanguageTable, EachLanguageButFrenchHasItsTranslationsAndEachTranslationItsLanguage) {
    const fs::path folder = test::sourceDir() / "translations";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::set<std::string> expected;
    for (const Language& language : languages())
        if (&language != &sourceLanguage())
            expected.insert(std::string(language.qtName));
    EXPECT_EQ(namesIn(folder, "zarvel_", ".ts"), expected)
        << "translations/zarvel_<name>.ts for each language of src/core/languages.h but French "
           "(docs/languages.md)";
    for (const std::string& name : expected) {
        // lupdate writes the language it was made for.
        const std::string ts = test::readBytes(folder / ("zarvel_" + name + ".ts"));
        EXPECT_NE(ts.find("<TS version=\"2.1\" language=\"" + name), std::string::npos) << name;
        EXPECT_NE(ts.find("sourcelanguage=\"fr"), std::string::npos) << name;
    }
}

// The installation the program ships (data/Lang) has each language's legend file.
TEST(LanguageTable, EachLanguageHasItsLegendFileAndEachLegendFileItsLanguage) {
    std::set<std::string> expected;
    for (const Language& language : languages())
        expected.insert(std::string(language.code));
    EXPECT_EQ(namesIn(test::sourceDir() / "data" / "Lang", "ZarvelMsg_", ".txt"), expected);
}

// ---- the command line ------------------------------------------------------------------

class CommandLineLanguages : public ::testing::Test {
  protected:
    ~CommandLineLanguages() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i)
            test::setEnvironment(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    // The status of a run with these arguments in a folder without zarvel.ini (3 when the
    // options are right), and its error stream in err.
    int run(std::vector<std::string> arguments, const app::Translators& translators = {}) {
        err_.str({});
        std::ostringstream out;
        return app::runCommandLine(arguments, dir_.path().string(), '.', out, err_, translators);
    }

    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3] = {
        std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt,
        std::getenv("LC_MESSAGES") ? std::optional<std::string>(std::getenv("LC_MESSAGES")) : std::nullopt,
        std::getenv("LANG") ? std::optional<std::string>(std::getenv("LANG")) : std::nullopt};
    test::TempDir dir_;
    std::ostringstream err_;
};

TEST_F(CommandLineLanguages, LangTakesEachLanguageOfTheTableAndNoOther) {
    for (const Language& language : languages()) {
        const std::string code(language.code);
        EXPECT_NE(run({"--check", "--lang", code, "VGene"}), 64) << code << ": " << err_.str();
        EXPECT_EQ(err_.str().find("--lang"), std::string::npos) << code << ": " << err_.str();
        EXPECT_NE(run({"--check", "--lang=" + code, "VGene"}), 64) << code << ": " << err_.str();
        EXPECT_EQ(app::cli::reportLanguage({"--lang", code}, true), code);
        EXPECT_EQ(app::cli::reportLanguage({"--lang=" + code}, false), code);
        // A code nearly right is refused, with the one it nearly is.
        std::string lower = code;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(run({"--check", "--lang", lower, "VGene"}), 64) << lower;
        EXPECT_NE(err_.str().find("(vouliez-vous dire " + code + " ?)"), std::string::npos) << err_.str();
    }
    // The refusal names every language.
    EXPECT_EQ(run({"--check", "--lang", "XYZ", "VGene"}), 64);
    const CodeList codes = languageCodeList();
    EXPECT_NE(err_.str().find("--lang prend " + codes.allButLast + " ou " + codes.last), std::string::npos)
        << err_.str();
    // The usage lists them too.
    EXPECT_NE(app::cli::helpText().find(codes.last), std::string::npos);
}

#ifndef _WIN32 // Windows gives its display language, not these variables
TEST_F(CommandLineLanguages, TheSessionsLanguageChoosesItsRowElseEnglish) {
    for (const Language& language : languages()) {
        const std::string locale = std::string(language.qtName) + "_ZZ.UTF-8";
        test::setEnvironment("LC_ALL", nullptr);
        test::setEnvironment("LC_MESSAGES", locale.c_str());
        test::setEnvironment("LANG", "C");
        EXPECT_EQ(app::cli::reportLanguage({}, true), language.code) << locale;
        // The run asks that language's translator for the whole of what it says.
        std::vector<std::string> asked;
        const app::Translators marking = [&asked](std::string_view code) -> Translator {
            asked.emplace_back(code);
            return frenchText;
        };
        run({"--check", "VGene"}, marking);
        EXPECT_EQ(asked, std::vector<std::string>{std::string(language.code)}) << locale;
        // Without translators the program speaks French.
        EXPECT_EQ(app::cli::reportLanguage({}, false), "FRA");
    }
    test::setEnvironment("LC_MESSAGES", "xx_XX.UTF-8"); // none of the program's
    EXPECT_EQ(app::cli::reportLanguage({}, true), "ENG");
    test::setEnvironment("LC_MESSAGES", "C");
    EXPECT_EQ(app::cli::reportLanguage({}, true), "ENG");
}
#endif

// ---- the general editor ----------------------------------------------------------------

class GeneralLanguages : public test::EditorTablesFixture {
  protected:
    GeneralLanguages() : EditorTablesFixture(general::editor().tables(), general::LoadVarGene, "Var_gene") {}
};

TEST_F(GeneralLanguages, OneOptionALanguageInTheTablesOrder) {
    ASSERT_EQ(general::kLanguages.size(), languages().size());
    for (std::size_t i = 0; i < languages().size(); ++i) {
        const general::LanguageOption& option = general::kLanguages[i];
        EXPECT_EQ(option.control, "Option5_" + std::to_string(i));
        EXPECT_EQ(option.code, languages()[i].code);
        EXPECT_EQ(option.legend, languages()[i].captionLegend);
        EXPECT_STREQ(option.caption, languages()[i].caption);
        // A click on the option switches to its language.
        EXPECT_EQ(general::languageCode(int(i)), languages()[i].code);
    }
    // An index without an option: French.
    for (const int index : {-1, int(languages().size()), 99})
        EXPECT_EQ(general::languageCode(index), "FRA") << index;
    // Each option's caption has its legend on the tab of the languages, once.
    for (const general::LanguageOption& option : general::kLanguages) {
        int bound = 0;
        for (const LegendBinding& binding : general::editor().tabLegends[4])
            bound += binding.control == option.control ? 1 : 0;
        EXPECT_EQ(bound, option.legend != 0 ? 1 : 0) << option.control;
    }
}

// A user of any language who opens the editor and presses OK keeps his language: the load
// marks his option, and the save writes his code with its comment, in the LISP file and in
// var.ini, and nothing else for x_lang.
TEST_F(GeneralLanguages, OKKeepsEachLanguageStored) {
    for (std::size_t i = 0; i < languages().size(); ++i) {
        const Language& language = languages()[i];
        SCOPED_TRACE(std::string(language.code));
        const std::string code(language.code);
        const FormState state = load({{"x_lang", code.c_str()}});
        for (const general::LanguageOption& option : general::kLanguages)
            EXPECT_EQ(state.chosen(option.control), option.code == language.code) << option.control;
        const SavePlan plan = save(state);
        const std::string line =
            "(setq x_lang \"" + std::string(language.code) + "\"" + std::string(language.lispComment);
        EXPECT_EQ(std::count(plan.lines.begin(), plan.lines.end(), line), 1);
        EXPECT_EQ(writesOf(plan, "x_lang"), std::vector<std::string>{std::string(language.code)});
        std::size_t languageLines = 0;
        for (const std::string& written : plan.lines)
            languageLines += written.rfind("(setq x_lang ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(languageLines, 1u);
    }
    // A code the table does not have keeps the design's French, as OK writes it.
    const SavePlan plan = save(load({{"x_lang", "XYZ"}}));
    EXPECT_EQ(writesOf(plan, "x_lang"), std::vector<std::string>{"FRA"});
}

} // namespace
} // namespace zarvel
