/*
 * Checks the functions that turn values into lines of Lisp source, and those lines into the bytes
 * of a file. PathForLisp and quotedLine escape text, composedLine inserts a value as it stands,
 * listLine builds a whole list assignment, and lispFileBytes encodes the finished lines. The
 * table-driven tests pair an input with the exact text expected. PathForLisp also leaves its
 * result in the VariableStore it is given, so its test checks both places.
 */
#include "core/lisp_file.h"
#include "core/store.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// The name becomes the suffix of the test's name, so it has to be unique in its table and made of
// letters, digits or underscores.
struct PathCase {
    const char* name;
    std::string text;
    std::string doubled;
};

class PathForLispTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathForLispTest, DoublesEveryBackslashIntoLispPathText) {
    const PathCase& c = GetParam();
    VariableStore store;
    // Old text is put in first so that a call which left the field alone would show, even in the
    // Empty case.
    store.lispPathText = "left from before";
    const std::string original = c.text;
    EXPECT_EQ(PathForLisp(store, c.text), c.doubled);
    EXPECT_EQ(store.lispPathText, c.doubled);
    EXPECT_EQ(c.text, original);
}

// Backslashes are doubled one by one, with no look at their neighbours: the two in a\\b become
// four, so text that is already doubled is doubled again.
INSTANTIATE_TEST_SUITE_P(
    Examples, PathForLispTest,
    ::testing::Values(
        PathCase{"ThreeBackslashes", R"(C:\Zarvel\Gabarits\Liste.dwt)", R"(C:\\Zarvel\\Gabarits\\Liste.dwt)"},
        PathCase{"NetworkPath", R"(\\serveur\partage\logo.bmp)", R"(\\\\serveur\\partage\\logo.bmp)"},
        PathCase{"TwoInARow", R"(a\\b)", R"(a\\\\b)"},
        PathCase{"TrailingBackslash", R"(C:\Blocs\)", R"(C:\\Blocs\\)"},
        PathCase{"NoBackslash", "Metal_coupe", "Metal_coupe"},
        PathCase{"Slashes", "C:/Blocs/a.dwg", "C:/Blocs/a.dwg"},
        PathCase{"Accented", R"(D:\Dessins\Modèle)", R"(D:\\Dessins\\Modèle)"}, PathCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuotedCase {
    const char* name;
    std::string value;
    std::string line;
};

class QuotedLineTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedLineTest, QuotesAndEscapesTheValue) {
    const QuotedCase& c = GetParam();
    EXPECT_EQ(quotedLine("(setq x_no_plot ", c.value, ") ;Gabarit"), c.line);
}

// In QuoteAndBackslash the value a\"b gives a\\\"b: two backslashes for the one in the value, then
// one more for the quote. Escaping quotes first and doubling backslashes afterwards would give
// four and leave the quote unescaped.
INSTANTIATE_TEST_SUITE_P(
    Values, QuotedLineTest,
    ::testing::Values(QuotedCase{"Plain", "Inf", R"((setq x_no_plot "Inf") ;Gabarit)"},
                      QuotedCase{"Empty", "", R"((setq x_no_plot "") ;Gabarit)"},
                      QuotedCase{"Path", R"(C:\Gabarits\Liste.dwt)",
                                 R"((setq x_no_plot "C:\\Gabarits\\Liste.dwt") ;Gabarit)"},
                      QuotedCase{"Quote", R"(Metal "coupe")",
                                 R"((setq x_no_plot "Metal \"coupe\"") ;Gabarit)"},
                      QuotedCase{"QuoteAndBackslash", R"(a\"b)", R"((setq x_no_plot "a\\\"b") ;Gabarit)"},
                      QuotedCase{"BlanksKept", " 12,5 ", R"((setq x_no_plot " 12,5 ") ;Gabarit)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds because none of these paths contains a double quote, which quotedLine escapes as well.
TEST(QuotedLine, PathComesOutAsPathForLispDoublesIt) {
    VariableStore store;
    for (const std::string path : {R"(C:\Gabarits\Liste.dwt)", R"(\\srv\a\\b\)", "logo.bmp"}) {
        const std::string doubled = PathForLisp(store, path);
        EXPECT_EQ(quotedLine("(", path, ")"), "(\"" + doubled + "\")") << path;
    }
}

TEST(ComposedLine, JoinsPrefixValueSuffixUnchanged) {
    EXPECT_EQ(
        composedLine("(setq rec_min_trans ", "30", ") ;Recouvrement minimum entre plaques transversalement"),
        "(setq rec_min_trans 30) ;Recouvrement minimum entre plaques transversalement");
    // The value's own leading blank adds to the prefix's, hence two blanks, and the decimal comma
    // is not turned into a point.
    EXPECT_EQ(composedLine("(setq enrob_arm ", " 2,5", ")  ;x"), "(setq enrob_arm  2,5)  ;x");
    EXPECT_EQ(composedLine("(setq a ", "", ")"), "(setq a )");
}

struct ListCase {
    const char* name;
    std::vector<std::string> entries;
    std::string line;
};

class ListLineTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListLineTest, QuotesEachEntryFollowedByABlank) {
    const ListCase& c = GetParam();
    EXPECT_EQ(listLine("lst_comm_a", c.entries), c.line);
}

// The blank after each entry also follows the last one, so it stands before the closing
// parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Entries, ListLineTest,
    ::testing::Values(
        ListCase{"Aucun", {"Aucun"}, R"((setq lst_comm_a (list "Aucun" )))"},
        ListCase{"Several",
                 {"Attentes", "B. dalle", "Voir A-A", "Extérieur"},
                 R"((setq lst_comm_a (list "Attentes" "B. dalle" "Voir A-A" "Extérieur" )))"},
        ListCase{"EmptyEntry", {"a", "", "b"}, R"((setq lst_comm_a (list "a" "" "b" )))"},
        ListCase{"Escaped", {R"(dit "x")", R"(C:\a)"}, R"((setq lst_comm_a (list "dit \"x\"" "C:\\a" )))"},
        ListCase{"SemicolonKept", {"a;b"}, R"((setq lst_comm_a (list "a;b" )))"},
        ListCase{"NoEntry", {}, "(setq lst_comm_a (list ))"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LispFileBytes, EndsEveryLineWithCrLfInWindows1252) {
    const std::vector<std::string> lines = {
        "(setq choi_mod_tnum 0) ;Orientation du numéro de la pastille - Normale",
        ";Liste des commantaires proposés",
        "(setq cotat_tr 1) ;Cotation entre plaque - Active",
    };
    // A hex escape runs on while hex digits follow, so \xE9 ends here only because r and s are not
    // hex digits; before a letter from a to f the literal would have to be split.
    const std::string expected =
        "(setq choi_mod_tnum 0) ;Orientation du num\xE9ro de la pastille - Normale\r\n"
        ";Liste des commantaires propos\xE9s\r\n"
        "(setq cotat_tr 1) ;Cotation entre plaque - Active\r\n";
    EXPECT_EQ(lispFileBytes(lines), expected);
}

TEST(LispFileBytes, EdgeCases) {
    EXPECT_EQ(lispFileBytes({}), "");
    // A single line still ends with CR LF, and nothing follows it.
    EXPECT_EQ(lispFileBytes({"(setq a 1)"}), "(setq a 1)\r\n");
    // An empty line written by the program is kept as an empty line.
    EXPECT_EQ(lispFileBytes({"a", "", "b"}), "a\r\n\r\nb\r\n");
    // "é" is one byte 233, "€" is 0x80, and a character outside the code page becomes "?".
    const std::string bytes = lispFileBytes({"é€Ω"});
    EXPECT_EQ(bytes, std::string("\xE9\x80?\r\n"));
    // Where char is signed this byte is -23, so it is compared as unsigned.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 233);
}

} // namespace
} // namespace zarvel
