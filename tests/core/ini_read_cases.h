/*
 * Holds a table of small INI files as byte strings, each with the section and key to look up and
 * the text that must come back. The rows are plain data without any platform call, so a
 * parameterised test can run over them and take each row's name as its test name. File bytes are
 * Windows-1252, while the lookup arguments and the expected text are UTF-8. A section or key that
 * is not found and an empty value both expect the empty string, so a row cannot tell these cases
 * apart.
 */
#pragma once
// The read rules of the INI engine, one file and one read a row: the engine's own tests
// check the expected value, and on Windows the same files are read through
// GetPrivateProfileStringW as well.
#include <string>

namespace zarvel::test {

struct IniReadCase {
    // Ends up in a gtest name, so it must be unique in the table and made of letters and digits.
    // The Windows profile test also looks up its known Wine differences by this name, so a renamed
    // row loses its entry there.
    const char* name;
    // Raw bytes with their line breaks; a byte such as \xE9 is one Windows-1252 character, not
    // UTF-8.
    std::string file;
    std::string section;
    std::string key;
    std::string expected;
};

// Must stay above kIniReadCases, whose initialiser reads it. A read returns at most 254
// characters, so the cut falls within the 300 letters a and no b may appear.
inline const std::string kIniLongValue = std::string(300, 'a') + std::string(300, 'b');

// In FirstSectionOnly, b stands under [s], which repeats S in another case; the lookup stays in
// the first S, finds only a and gives the empty string.
inline const IniReadCase kIniReadCases[] = {
    // Sections
    {"Plain", "[Var_treil]\r\nlayere=3\r\n", "Var_treil", "layere", "3"},
    {"UpperCaseHeaderAndKey", "[VAR_TREIL]\r\nLAYERE=3\r\n", "Var_treil", "layere", "3"},
    {"MixedCaseArguments", "[var_treil]\r\nlayere=3\r\n", "Var_Treil", "LaYeRe", "3"},
    {"BlanksBeforeBracket", " \t [Sec]\r\nk=1\r\n", "Sec", "k", "1"},
    {"BlanksInsideBrackets", "[  Sec \t]\r\nk=1\r\n", "Sec", "k", "1"},
    {"HeaderWithoutClosingBracket", "[Sec\r\nk=1\r\n", "Sec", "k", "1"},
    {"HeaderWithoutBracketTrimmed", "[ Sec  \r\nk=1\r\n", "Sec", "k", "1"},
    {"TextAfterHeader", "[Sec] ; note\r\nk=1\r\n", "Sec", "k", "1"},
    {"NameEndsAtFirstBracket", "[Sec]x]\r\nk=1\r\n", "Sec", "k", "1"},
    {"NameEndsAtFirstBracketOnly", "[Sec]x]\r\nk=1\r\n", "Sec]x", "k", ""},
    {"BlanksAroundArguments", "[Sec]\r\nk=1\r\n", " Sec\t", "\tk ", "1"},
    {"AccentedNamesFolded", "[\xC9T\xC9]\r\n\xC9L\xC9MENT=2\r\n", "été", "élément", "2"},
    {"Cp1252CapitalsFolded", "[\x8C\x9F]\r\nk=2\r\n", "œÿ", "k", "2"},
    {"MultiplicationSignIsNotALetter", "[\xD7]\r\nk=2\r\n", "÷", "k", ""},
    {"FirstSectionOnly", "[S]\r\na=1\r\n[T]\r\n[s]\r\nb=3\r\n", "S", "b", ""},
    {"LaterSectionsOfOtherNames", "[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\nb=3\r\n", "T", "b", "2"},
    {"RepeatedHeaderEndsTheSection", "[S]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", ""},
    {"FirstKeyOnly", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"KeyOfAnotherSection", "[S]\r\na=1\r\n[T]\r\nk=2\r\n", "S", "k", ""},
    {"KeyBeforeAnySectionIgnored", "k=0\r\n[S]\r\nk=1\r\n", "S", "k", "1"},
    {"MissingSection", "[S]\r\nk=1\r\n", "T", "k", ""},
    {"MissingKey", "[S]\r\nk=1\r\n", "S", "j", ""},
    {"EmptyFile", "", "S", "k", ""},
    // Lines
    {"CommentLines", "[S]\r\n;k=1\r\n \t;k=2\r\nk=3\r\n", "S", "k", "3"},
    {"ValueStartingWithSemicolon", "[S]\r\nk=;x\r\n", "S", "k", ";x"},
    {"InlineSemicolonIsPartOfValue", "[S]\r\nk=1 ;c\r\n", "S", "k", "1 ;c"},
    {"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\nk=5\r\n", "S", "k", "5"},
    {"OnlyLineWithoutEquals", "[S]\r\nk\r\n", "S", "k", ""},
    {"KeyNameTrimmed", "[S]\r\n  k \t= 1\r\n", "S", "k", "1"},
    {"ValueAfterFirstEquals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"KeyWithBlankInside", "[S]\r\nmy key=1\r\n", "S", "my key", "1"},
    {"LfEndings", "[S]\nk=1\nj=2\n", "S", "j", "2"},
    {"LoneCrEndings", "[S]\rk=1\rj=2", "S", "j", "2"},
    {"MixedEndings", "[S]\r\nk=1\nj=2\rm=3", "S", "m", "3"},
    {"LastLineWithoutBreak", "[S]\r\nk=1", "S", "k", "1"},
    // Values
    {"EmptyValue", "[S]\r\nk=\r\n", "S", "k", ""},
    {"BlanksOnlyValue", "[S]\r\nk= \t\v \r\n", "S", "k", ""},
    {"BlanksAroundValue", "[S]\r\nk= \t\v30 \v\t\r\n", "S", "k", "30"},
    {"BlanksInsideValueKept", "[S]\r\nk=a  b\r\n", "S", "k", "a  b"},
    {"DoubleQuotesRemoved", "[S]\r\nk=\"  x \"\r\n", "S", "k", "  x "},
    {"SingleQuotesRemoved", "[S]\r\nk='x'\r\n", "S", "k", "x"},
    {"QuotesAfterBlanks", "[S]\r\nk=  \"x\"  \r\n", "S", "k", "x"},
    {"OnePairOnly", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "\"x\""},
    {"MismatchedQuotesKept", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
    {"QuoteAtOneEndKept", "[S]\r\nk=\"x\r\n", "S", "k", "\"x"},
    {"LoneQuoteKept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"EmptyQuotes", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
    {"QuotesInsideKept", "[S]\r\nk=a\"b\"\r\n", "S", "k", "a\"b\""},
    {"LongValueCut", "[S]\r\nk=" + kIniLongValue + "\r\n", "S", "k", kIniLongValue.substr(0, 254)},
    {"LongQuotedValueCut", "[S]\r\nk=\"" + kIniLongValue + "\"\r\n", "S", "k", kIniLongValue.substr(0, 254)},
    {"Exactly254Kept", "[S]\r\nk=" + std::string(254, 'z') + "\r\n", "S", "k", std::string(254, 'z')},
    {"Cp1252Decoded", "[S]\r\nk=R\xE9sum\xE9 \x80\r\n", "S", "k", "Résumé €"},
    {"UnassignedByteDecoded", "[S]\r\nk=\x81\x8D\r\n", "S", "k", "\u0081\u008D"},
    {"LongAccentedValueCutOnCharacters", "[S]\r\nk=" + std::string(300, '\xE9') + "\r\n", "S", "k",
     [] {
         std::string s;
         // The limit counts characters, not UTF-8 bytes: 300 bytes \xE9 in the file give 254 times
         // é, which is 508 bytes here.
         for (int i = 0; i < 254; ++i)
             s += "é";
         return s;
     }()},
};

} // namespace zarvel::test
