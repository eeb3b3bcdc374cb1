/*
 * Tests LegendTable, which loads the text file of one language and hands out its lines by number.
 * The fixture writes such a file into a temporary folder, LoadLegends turns its lines into
 * records, and GetLegends returns a text by line position, not by the code at the start of the
 * line. Problems are put to the user through UserQuestions, so FakeQuestions records the questions
 * and plays back prepared answers. A failed load returns -1 and leaves one empty record, but the
 * table still names the wanted file in later questions. The last test checks the French file in
 * the source tree.
 */
#include "core/legends.h"

#include "core/platform/platform.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {
namespace {

// Records every question and answers from a queue (No when the queue is empty).
class FakeQuestions : public UserQuestions {
  public:
    struct Question {
        std::string title;
        std::string text;
    };

    bool askYesNo(const std::string& title, const std::string& text) override {
        asked.push_back({title, text});
        // front() on an empty deque is undefined, so a question no test prepared for counts as No.
        // It still shows up in asked.
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Only counts the call, so control returns to the code under test and the result it gives
    // after a Yes can be checked too.
    void endProgram() override { ++endCount; }

    std::deque<bool> answers;
    std::vector<Question> asked;
    int endCount = 0;
};

// Names no path, so the text is the same whichever folder or language failed to load.
const std::string kLoadQuestion = "Une erreur non gérée est survenue dans la procédure LoadLegends().\r\n"
                                  "Voulez-vous déboguer le code maintenant ?";

// The path is pasted in unchanged. With an empty path the second line starts directly with the
// blank before "non trouvé".
std::string getQuestion(const std::string& path) {
    return "Une erreur non gérée est survenue dans la procédure GetLegends().\r\n" + path +
           " non trouvé,\r\nvoulez-vous déboguer le code maintenant ?";
}

class LegendsTest : public ::testing::Test {
  protected:
    // The folder as the program passes it, without a final separator.
    std::string folder() const { return dir.file(""); }
    // Removes every trailing separator, so that legendPath can add exactly one.
    std::string folderWithoutSeparator() const {
        std::string f = folder();
        while (!f.empty() && f.back() == platform::pathSeparator())
            f.pop_back();
        return f;
    }
    // Has to match the path that LegendTable builds character for character, since the tests
    // compare it inside the question text as well as using it to write the file.
    std::string legendPath(const std::string& language) const {
        return folderWithoutSeparator() + platform::pathSeparator() + "ZarvelMsg_" + language + ".txt";
    }
    void writeLegendFile(const std::string& language, const std::string& bytes) const {
        test::writeBytes(platform::toPath(legendPath(language)), bytes);
    }
    int load(const std::string& language) { return table.LoadLegends(folder(), language, questions); }

    test::TempDir dir;
    FakeQuestions questions;
    LegendTable table;
};

// ---- file contents --------------------------------------------------------

struct ContentCase {
    const char* name;
    std::string bytes;
    // Expected both as the return value of the load and as the size of the table.
    int records;
    std::map<int, std::string> texts; // legend number -> GetLegends result
    std::map<int, std::string> codes; // legend number -> stored code
};

class LegendContentTest : public LegendsTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(LegendContentTest, LoadsEveryLineAsItsLegend) {
    const ContentCase& c = GetParam();
    writeLegendFile("FRA", c.bytes);

    EXPECT_EQ(load("FRA"), c.records);
    // Stops the test when the count is wrong, because the checks below look records up by number,
    // starting at 1.
    ASSERT_EQ(table.size(), c.records);
    for (const auto& [n, text] : c.texts) {
        EXPECT_EQ(table.GetLegends(n, questions), text) << "legend " << n;
        EXPECT_EQ(table.text(n), text) << "legend " << n; // the same text, read to measure it
    }
    for (const auto& [n, code] : c.codes)
        EXPECT_EQ(table.record(n).code, code) << "legend " << n;
    EXPECT_TRUE(questions.asked.empty());
}

// i is the column counted from 1, so the line is 300 characters long and column 6 holds the first
// letter after the prefix. The running alphabet makes a cut that is off by one column visible. The
// expected substr(5, 255) covers columns 6 to 260.
const std::string k300 = [] {
    std::string line = "0001 ";
    for (int i = 6; i <= 300; ++i)
        line += static_cast<char>('a' + i % 26);
    return line;
}();

// The first four characters of a line are its code, the fifth is dropped whatever it is, and the
// next 255 are the text. Outer spaces are trimmed from it, but tabs stay. So 00017Texte gives code
// 0001 and text Texte, and the 7 is lost. CRLF, LF and a lone CR each end a line, and a final
// break does not open another record: a file holding just "\r\n" has one legend, which is empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, LegendContentTest,
    ::testing::Values(
        ContentCase{"ThreeLines",
                    "0001 Un\r\n0002 OK\r\n0003 Trois\r\n",
                    3,
                    {{1, "Un"}, {2, "OK"}, {3, "Trois"}},
                    {{1, "0001"}, {2, "0002"}, {3, "0003"}}},
        ContentCase{
            "CodeIsNotLookedUp", "0790 deux\r\n0001 un\r\n", 2, {{1, "deux"}, {2, "un"}}, {{1, "0790"}}},
        ContentCase{"FifthCharacterSkippedWhateverItIs",
                    "00017Texte\r\n0002xAutre\r\n",
                    2,
                    {{1, "Texte"}, {2, "Autre"}},
                    {{1, "0001"}}},
        ContentCase{"OuterBlanksTrimmedInnerKept",
                    "0001   Facteur  d'insertion   \r\n0002 a \t b \r\n",
                    2,
                    {{1, "Facteur  d'insertion"}, {2, "a \t b"}},
                    {}},
        ContentCase{"TabAtEitherEndKeptBlanksAroundItRemoved",
                    "0001 \tGauche  \r\n0002   Droite\t\r\n0003  \t Deux \t  \r\n0004 \t\r\n",
                    4,
                    {{1, "\tGauche"}, {2, "Droite\t"}, {3, "\t Deux \t"}, {4, "\t"}},
                    {}},
        ContentCase{"LongLineKeepsCharacters6To260", k300 + "\r\n", 1, {{1, k300.substr(5, 255)}}, {}},
        ContentCase{"ShortLinesGiveEmptyTexts",
                    "0001\r\n00\r\n\r\n00041\r\n000A5 x\r\n",
                    5,
                    {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, "x"}},
                    {{1, "0001"}, {2, "00"}, {3, ""}, {4, "0004"}, {5, "000A"}}},
        ContentCase{"LastLineWithoutLineBreak", "0001 a\r\n0002 b", 2, {{1, "a"}, {2, "b"}}, {}},
        ContentCase{"LineFeedEndsALine", "0001 a\n0002 b\n", 2, {{1, "a"}, {2, "b"}}, {}},
        ContentCase{"LoneCarriageReturnEndsALine", "0001 a\r0002 b\r", 2, {{1, "a"}, {2, "b"}}, {}},
        ContentCase{"MixedLineEnds",
                    "0001 a\r\n0002 b\n0003 c\r0004 d",
                    4,
                    {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}},
                    {}},
        ContentCase{"LineFeedThenCarriageReturnAreTwoEnds",
                    "0001 a\n\r0003 c\r\n",
                    3,
                    {{1, "a"}, {2, ""}, {3, "c"}},
                    {}},
        ContentCase{
            "BlankLinesAreLegends", "\r\n\r\n0003 c\r\n\n", 4, {{1, ""}, {2, ""}, {3, "c"}, {4, ""}}, {}},
        ContentCase{"OnlyALineBreak", "\r\n", 1, {{1, ""}}, {}},
        ContentCase{"Windows1252Decoded",
                    "0457 Orientation\r\n0862 Facteur d'insertion \x80 \xe9\xe8\xe0\xe7\r\n",
                    2,
                    {{1, "Orientation"}, {2, "Facteur d'insertion € éèàç"}},
                    {}},
        ContentCase{"CutByBytesBeforeDecoding",
                    "\xc9\xc9\xc9\xc9\xc9" + std::string(300, '\xe9') + "\r\n",
                    1,
                    {{1,
                      [] {
                          // Each é is one byte in the file but two in the decoded string, so the
                          // expected text takes 510 bytes. Cutting to 255 after decoding would
                          // keep only half of it and split a character.
                          std::string s;
                          for (int i = 0; i < 255; ++i)
                              s += "é";
                          return s;
                      }()}},
                    {{1, "ÉÉÉÉ"}}}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// ---- finding the file -----------------------------------------------------

TEST_F(LegendsTest, FolderWithOrWithoutFinalSeparatorOpensTheSameFile) {
    writeLegendFile("FRA", "0001 a\r\n0002 b\r\n");
    const std::string bare = folderWithoutSeparator();

    // The count of 2 shows that the file was found, as a missing one would give -1.
    EXPECT_EQ(table.LoadLegends(bare, "FRA", questions), 2);
    EXPECT_EQ(table.LoadLegends(bare + platform::pathSeparator(), "FRA", questions), 2);
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(LegendsTest, LanguageNamesTheFile) {
    writeLegendFile("FRA", "0001 Annuler\r\n");
    writeLegendFile("ENG", "0001 Cancel\r\n0002 OK\r\n");

    EXPECT_EQ(load("ENG"), 2);
    EXPECT_EQ(table.GetLegends(1, questions), "Cancel");
    EXPECT_EQ(load("FRA"), 1);
    EXPECT_EQ(table.GetLegends(1, questions), "Annuler");
}

TEST_F(LegendsTest, QuestionNamesTheFileWithTheLanguageAsStored) {
    // The unusual case of the code must survive in the file name, in the opened path and in the
    // question. On a case-sensitive file system, changing it would also make the load fail.
    writeLegendFile("eNg", "0001 a\r\n");
    ASSERT_EQ(load("eNg"), 1);

    // The file has one line, so number 2 is the first one out of range and brings up the question.
    EXPECT_EQ(table.GetLegends(2, questions), "");
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, getQuestion(legendPath("eNg")));
}

TEST_F(LegendsTest, LanguageLeadingOutOfTheFolderCountsAsMissing) {
    // Each of these files exists, but only through a language code that is not a plain name.
    std::filesystem::create_directory(dir.path() / "ZarvelMsg_sub");
    test::writeBytes(dir.path() / "ZarvelMsg_sub" / "FRA.txt", "0001 a\r\n");
    test::writeBytes(dir.path() / "ZarvelMsg_..FRA.txt", "0001 a\r\n");
    // On Windows the backslash reaches into a folder, elsewhere it is part of the name.
    std::filesystem::create_directory(dir.path() / "ZarvelMsg_a");
    test::writeBytes(platform::toPath(folder() + "ZarvelMsg_a\\b.txt"), "0001 a\r\n");
    // As the files exist, -1 cannot come from a failed search on disk. The language code itself
    // has to be refused.
    for (const std::string language : {"sub/FRA", "..FRA", "a\\b"}) {
        SCOPED_TRACE(language);
        // A new recorder for each code keeps the count of one question separate for each pass.
        FakeQuestions asked;
        EXPECT_EQ(table.LoadLegends(folder(), language, asked), -1);
        ASSERT_EQ(asked.asked.size(), 1u);
        EXPECT_EQ(asked.asked[0].text, kLoadQuestion);
    }
}

// ---- load failures --------------------------------------------------------

struct LoadFailureCase {
    const char* name;
    bool fileExists; // an empty file when true
    bool answerYes;
};

class LoadFailureTest : public LegendsTest, public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(LoadFailureTest, AsksTheLoadQuestion) {
    const LoadFailureCase& c = GetParam();
    // Loads three records first, so the checks at the end can tell that a failed load discards the
    // old table and does not keep its texts.
    writeLegendFile("OLD", "0001 a\r\n0002 b\r\n0003 c\r\n");
    ASSERT_EQ(load("OLD"), 3);
    // An empty file has no line at all and fails like a missing one, whereas a file with a single
    // line break loads one empty legend.
    if (c.fileExists)
        writeLegendFile("FRA", "");
    questions.answers = {c.answerYes};

    EXPECT_EQ(load("FRA"), -1);

    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, "MainModule");
    EXPECT_EQ(questions.asked[0].text, kLoadQuestion);
    // A Yes ends the program once, yet the load still returns -1 and resets the table, just as
    // after a No.
    EXPECT_EQ(questions.endCount, c.answerYes ? 1 : 0);
    // The old table is gone: one empty record is left.
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table.record(1).code, "");
    // Number 1 is in range thanks to the empty record, so this gives an empty text without another
    // question, and the count below stays at one.
    EXPECT_EQ(table.GetLegends(1, questions), "");
    EXPECT_EQ(questions.asked.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Failures, LoadFailureTest,
                         ::testing::Values(LoadFailureCase{"MissingFileNo", false, false},
                                           LoadFailureCase{"MissingFileYes", false, true},
                                           LoadFailureCase{"EmptyFileNo", true, false},
                                           LoadFailureCase{"EmptyFileYes", true, true}),
                         [](const ::testing::TestParamInfo<LoadFailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LegendsTest, MissingFolderAsksTheLoadQuestion) {
    EXPECT_EQ(table.LoadLegends(dir.file("absent"), "FRA", questions), -1);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, kLoadQuestion);
}

TEST_F(LegendsTest, FolderNamedLikeTheFileAsksTheLoadQuestion) {
    // The name exists but is a folder, so testing for existence alone would not be enough to
    // detect the failure.
    std::filesystem::create_directory(platform::toPath(legendPath("FRA")));
    EXPECT_EQ(load("FRA"), -1);
    EXPECT_EQ(questions.asked.size(), 1u);
}

// ---- legends out of range -------------------------------------------------

TEST_F(LegendsTest, OutOfRangeAsksEachTimeAndGivesEmptyText) {
    writeLegendFile("FRA", "0001 a\r\n0002 b\r\n");
    ASSERT_EQ(load("FRA"), 2);

    // With two records the valid numbers are 1 and 2, so 0 and 3 are the nearest misses on either
    // side. 3 comes twice to show that an earlier question does not silence the next.
    for (int n : {0, 3, -1, 3}) {
        SCOPED_TRACE(n);
        questions.asked.clear();
        EXPECT_EQ(table.GetLegends(n, questions), "");
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(questions.asked[0].title, "MainModule");
        EXPECT_EQ(questions.asked[0].text, getQuestion(legendPath("FRA")));
    }
    EXPECT_EQ(questions.endCount, 0);
    // The failed lookups must not have disturbed the table.
    EXPECT_EQ(table.GetLegends(2, questions), "b");

    // Read only to measure a caption, a legend out of range is empty and asks nothing.
    questions.asked.clear();
    for (int n : {0, 3, -1})
        EXPECT_EQ(table.text(n), "") << n;
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(LegendsTest, OutOfRangeAnsweredYesEndsTheProgram) {
    // Nothing has been loaded here, so 5 is out of range. The call still returns an empty text
    // after asking for the program to end.
    questions.answers = {true};
    EXPECT_EQ(table.GetLegends(5, questions), "");
    EXPECT_EQ(questions.endCount, 1);
}

TEST_F(LegendsTest, BeforeAnyLoadTheQuestionNamesNoFolder) {
    EXPECT_EQ(table.GetLegends(2, questions), "");
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, getQuestion(""));
}

TEST_F(LegendsTest, AfterAFailedLoadTheQuestionNamesTheMissingFile) {
    ASSERT_EQ(load("ITA"), -1);
    questions.asked.clear();

    // The failed load left a single record, so this number is out of range. The question must name
    // the ITA file, which means the table keeps the folder and language even when nothing could be
    // read.
    EXPECT_EQ(table.GetLegends(854, questions), "");
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, getQuestion(legendPath("ITA")));
}

TEST_F(LegendsTest, NewLanguageReplacesTheWholeTable) {
    writeLegendFile("FRA", "0001 Oui\r\n0002 Non\r\n0003 Annuler\r\n");
    writeLegendFile("ENG", "0001 Yes\r\n0002 No\r\n");
    ASSERT_EQ(load("FRA"), 3);

    ASSERT_EQ(load("ENG"), 2);
    EXPECT_EQ(table.GetLegends(2, questions), "No");
    EXPECT_TRUE(questions.asked.empty());
    // Number 3 existed in the French table. It must now be out of range and not fall back to
    // "Annuler" from the earlier load.
    EXPECT_EQ(table.GetLegends(3, questions), "");
    EXPECT_EQ(questions.asked.size(), 1u);
}

TEST_F(LegendsTest, LoadFromBytesAsksWhenThereIsNoLine) {
    EXPECT_EQ(table.loadFromBytes("", questions), -1);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, kLoadQuestion);
    // The table can be loaded again after a failure, and a last line without a break counts as a
    // line.
    EXPECT_EQ(table.loadFromBytes("0001 a\n0002 b", questions), 2);
}

// ---- the French legend file installed with the program ---------------------

TEST(InstalledFrenchLegends, HoldTheCaptionsOfTheForms) {
    FakeQuestions questions;
    LegendTable table;
    const std::string folder = zarvel::test::sourceDir().string() + "/data/Lang";
    // Legends are found by line position, so a line added to or removed from the file would shift
    // every caption after it. The exact count catches that, and it has to change together with the
    // file.
    ASSERT_EQ(table.LoadLegends(folder, "FRA", questions), 2150);

    const std::pair<int, std::string> cases[] = {
        {300, "Annuler"},
        {457, "Orientation"},
        {520, "Choisir"},
        {702, "Zarvel  version"},
        {790, "Veuillez entrer une valeur numérique."},
        {791, "Valeur incorrecte"},
        {862, "Facteur d'insertion"},
        {1934, "Armature préfabriquées"},
        {2150, "Anciennes versions"},
        {973, ""},
    };
    // Number 973 is a blank legend inside the range, so it must give an empty text without a
    // question, unlike a number past the end.
    for (const auto& [n, text] : cases)
        EXPECT_EQ(table.GetLegends(n, questions), text) << "legend " << n;
    // At the start, in the middle and at the end, the code must equal the line number. This shows
    // that the file's numbering and the lookup by position are in step.
    for (const auto& [n, code] : {std::pair{1, "0001"}, std::pair{790, "0790"}, std::pair{2150, "2150"}})
        EXPECT_EQ(table.record(n).code, code);
    EXPECT_TRUE(questions.asked.empty());
}

} // namespace
} // namespace zarvel
