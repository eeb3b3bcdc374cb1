/*
 * Checks how INI bytes are read, changed and given back, both in memory and through files on disk.
 * Most tests build an IniDocument from a literal string, write to it, then compare its whole byte
 * content or read keys back, often from a second document parsed out of those bytes. Tables of
 * cases drive the read rules, the write rules and the comparison of names; the read and write
 * tables run once on a document and once through ReadIniText or WriteIniText in a temporary
 * folder. Later tests cover bytes that must survive, files that cannot be written, and odd, random
 * or very large input. Nothing is shared between tests but constant tables and small helpers, so
 * they can run in any order.
 */
#include "core/ini.h"

#include "core/encoding.h"
#include "core/ini_read_cases.h"
#include "core/module.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// gtest appends this text to the test's name, so a case name must be unique in its table and hold
// only letters, digits and underscores.
std::string paramName(const char* name) {
    return name;
}

// ---------------------------------------------------------------------------------------
// Reading

using ReadCase = test::IniReadCase;
const auto& kReadCases = test::kIniReadCases;

// One instance is made for each read case and test body; the case comes through GetParam(), so the
// fixture holds no state.
class IniRead : public testing::TestWithParam<ReadCase> {};

// The rule alone, with no file: bytes are parsed and one key is read.
TEST_P(IniRead, Document) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniDocument::fromBytes(c.file).read(c.section, c.key), c.expected);
}

// The same cases from disk, by the one-call read and by loading a document first. Both must give
// what the in-memory test expects, so a difference between them points at the file handling and
// not at the parsing.
TEST_P(IniRead, File) {
    const ReadCase& c = GetParam();
    TempDir dir;
    test::writeBytes(dir.file("var.ini"), c.file);
    EXPECT_EQ(ReadIniText(dir.file("var.ini"), c.section, c.key), c.expected);
    EXPECT_EQ(IniDocument::load(dir.file("var.ini")).read(c.section, c.key), c.expected);
}

// A module's load reads its whole catalog in one walk of the section: every key as a read of
// it alone gives it, in the file as read, after writes that added and changed lines, and in
// the Unicode encodings.
void expectManyAsOne(const IniDocument& doc, const std::string& section,
                     const std::vector<std::string_view>& keys) {
    // The answers come back in the order of the keys asked, one per key, including keys that are
    // absent or asked twice.
    const std::vector<IniDocument::Value> many = doc.readValues(section, keys);
    // Stops this helper before many[k] could go past the end when the counts differ. ASSERT only
    // returns from the helper; the calling test goes on.
    ASSERT_EQ(many.size(), keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const IniDocument::Value one = doc.readValue(section, keys[k]);
        EXPECT_EQ(many[k].text, one.text) << "[" << section << "] " << keys[k];
        // The length is compared apart from the text, so the two ways of reading must agree on
        // both.
        EXPECT_EQ(many[k].length, one.length) << "[" << section << "] " << keys[k];
    }
}

TEST_P(IniRead, ManyKeysAtOnce) {
    const ReadCase& c = GetParam();
    // Upper-cased byte by byte. The cast to unsigned char is needed because toupper is undefined
    // for a negative char, which an accented byte is where char is signed.
    std::string upper = c.key;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The list mixes the case's own key, its upper-case form, short names in both cases, a name
    // meant to be absent, and the first key again at the end: a walk that dropped a key once found
    // would leave the last entry empty. The views point into c.key and upper, which must outlive
    // the list.
    const std::vector<std::string_view> keys = {c.key, "k", upper, "a", "K", "b", "j", "m", "missing", c.key};
    // The second round puts the UTF-8 mark in front, so the same bytes are read as Unicode text
    // instead of Windows-1252.
    for (const std::string& bytes : {c.file, "\xEF\xBB\xBF" + c.file}) {
        IniDocument doc = IniDocument::fromBytes(bytes);
        expectManyAsOne(doc, c.section, keys);
        // One write for a key called added and one for k, which some files hold and others do not,
        // so the walk also meets lines that did not come from the parsed bytes.
        doc.write(c.section, "added", "1");
        doc.write(c.section, "k", "written");
        expectManyAsOne(doc, c.section, keys);
        // Blanks around a name and a name with accents must be matched by the walk exactly as a
        // single read matches them.
        expectManyAsOne(doc, c.section, {"added", "k", " added\t", "\xC3\xA9l\xC3\xA9ment"});
    }
}

// Runs the three IniRead bodies once for each read case.
INSTANTIATE_TEST_SUITE_P(Rules, IniRead, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return paramName(info.param.name);
                         });

// ---------------------------------------------------------------------------------------
// Writing

struct Write {
    // Section, key and value are passed on as they stand, blanks included. One table below reuses
    // the type for reads, where value is what the read must return.
    std::string section;
    std::string key;
    std::string value;
};

// The writes are applied in order to before, and the result must equal after byte for byte, line
// endings included.
struct WriteCase {
    const char* name;
    std::string before;
    std::vector<Write> writes;
    std::string after;
};

// A write looks only at the first section of that name. In NewKeyBeforeRepeatedHeader, b exists
// only under the second [s], so b=3 is added to the first one, after a=1 and ahead of the blank
// line, and the old b=2 stays. A replaced line keeps its own line ending and the spelling of the
// key in the file, but loses its spacing. An added line ends with CR LF even in an LF file. A lone
// CR counts as a full line ending, so "a=1\r" is followed directly by k=3. Characters outside
// Windows-1252 become one question mark apiece.
const WriteCase kWriteCases[] = {
    // An existing key
    {"ReplaceKeepsPlaceAndNameCase",
     "[Var_treil]\r\nLAYERE=1\r\nx=2\r\n",
     {{"Var_Treil", "layere", "5"}},
     "[Var_treil]\r\nLAYERE=5\r\nx=2\r\n"},
    {"UpperCaseSectionUpdatedInPlace",
     "[VAR_TREIL]\r\nLAYERE=1\r\n\r\n[Var_arm]\r\nk=1\r\n",
     {{"Var_Treil", "layere", "0"}},
     "[VAR_TREIL]\r\nLAYERE=0\r\n\r\n[Var_arm]\r\nk=1\r\n"},
    {"ReplacedLineLosesItsSpacing", "[S]\r\n  k \t=  1  \r\n", {{"S", "k", "9"}}, "[S]\r\nk=9\r\n"},
    {"ReplacedLineKeepsLf", "[S]\nk=1\nj=2\n", {{"S", "k", "9"}}, "[S]\nk=9\nj=2\n"},
    {"ReplacedLineKeepsLoneCr", "[S]\rk=1\rj=2", {{"S", "k", "9"}}, "[S]\rk=9\rj=2"},
    {"ReplacedLastLineStaysWithoutBreak", "[S]\r\nk=1", {{"S", "k", "9"}}, "[S]\r\nk=9"},
    {"NewKeyBeforeRepeatedHeader",
     "[S]\r\na=1\r\n\r\n[s]\r\nb=2\r\n",
     {{"S", "b", "3"}},
     "[S]\r\na=1\r\nb=3\r\n\r\n[s]\r\nb=2\r\n"},
    {"FirstOfDuplicateKeys", "[S]\r\nk=1\r\nK=2\r\n", {{"S", "k", "9"}}, "[S]\r\nk=9\r\nK=2\r\n"},
    {"FirstOfDuplicateSections",
     "[S]\r\na=1\r\n[T]\r\n[s]\r\nk=old\r\n",
     {{"S", "k", "new"}},
     "[S]\r\na=1\r\nk=new\r\n[T]\r\n[s]\r\nk=old\r\n"},
    {"AccentedSectionMatched", "[\xC9t\xE9]\r\nk=1\r\n", {{"ÉTÉ", "K", "2"}}, "[\xC9t\xE9]\r\nk=2\r\n"},
    {"ArgumentsTrimmed", "[S]\r\nk=1\r\n", {{" S ", "\tk ", "2"}}, "[S]\r\nk=2\r\n"},
    // A new key in an existing section
    {"NewKeyAfterLastLineBlankLinesStay",
     "[S]\r\na=1\r\n\r\n  \r\n[T]\r\nb=2\r\n",
     {{"S", "k", "3"}},
     "[S]\r\na=1\r\nk=3\r\n\r\n  \r\n[T]\r\nb=2\r\n"},
    {"NewKeyAfterCommentClosingSection",
     "[S]\r\na=1\r\n;note\r\n\r\n[T]\r\n",
     {{"S", "k", "3"}},
     "[S]\r\na=1\r\n;note\r\nk=3\r\n\r\n[T]\r\n"},
    {"NewKeyInEmptySection", "[S]\r\n\r\n[T]\r\n", {{"S", "k", "3"}}, "[S]\r\nk=3\r\n\r\n[T]\r\n"},
    {"NewKeyInSectionWithoutBracket", "[S\r\na=1\r\n", {{"S", "k", "3"}}, "[S\r\na=1\r\nk=3\r\n"},
    {"NewKeyAtEndWithoutFinalBreak", "[S]\r\na=1", {{"S", "k", "3"}}, "[S]\r\na=1\r\nk=3\r\n"},
    {"NewKeyAfterHeaderWithoutFinalBreak", "[S]", {{"S", "k", "3"}}, "[S]\r\nk=3\r\n"},
    {"NewKeyAfterFinalLoneCr", "[S]\r\na=1\r", {{"S", "k", "3"}}, "[S]\r\na=1\rk=3\r\n"},
    {"NewKeyInLfFileEndsWithCrLf", "[S]\na=1\n", {{"S", "k", "3"}}, "[S]\na=1\nk=3\r\n"},
    {"NewKeyBeforeTrailingBlankLines",
     "[S]\r\na=1\r\n\r\n\r\n",
     {{"S", "k", "3"}},
     "[S]\r\na=1\r\nk=3\r\n\r\n\r\n"},
    {"CommentedKeyIsNotTheKey", "[S]\r\n;k=1\r\n", {{"S", "k", "2"}}, "[S]\r\n;k=1\r\nk=2\r\n"},
    {"KeyBeforeAnySectionNotTouched", "k=0\r\n[S]\r\n", {{"S", "k", "1"}}, "k=0\r\n[S]\r\nk=1\r\n"},
    {"NewKeysKeepTheirOrder",
     "[S]\r\na=1\r\n\r\n[T]\r\n",
     {{"S", "b", "2"}, {"S", "c", "3"}},
     "[S]\r\na=1\r\nb=2\r\nc=3\r\n\r\n[T]\r\n"},
    {"NewKeyNamedAsPassed", "[S]\r\n", {{"S", " MyKey ", "1"}}, "[S]\r\nMyKey=1\r\n"},
    // A new section
    {"NewSectionAppended",
     "[S]\r\na=1\r\n",
     {{"Var_Treil", "layere", "3"}},
     "[S]\r\na=1\r\n[Var_Treil]\r\nlayere=3\r\n"},
    {"NewSectionAfterFileWithoutFinalBreak", "[S]\r\na=1", {{"T", "k", "3"}}, "[S]\r\na=1\r\n[T]\r\nk=3\r\n"},
    {"NewSectionAfterBlankLastLineWithoutBreak",
     "[S]\r\n  ",
     {{"T", "k", "3"}},
     "[S]\r\n  \r\n[T]\r\nk=3\r\n"},
    {"NewSectionAfterTrailingBlankLines",
     "[S]\r\na=1\r\n\r\n",
     {{"T", "k", "3"}},
     "[S]\r\na=1\r\n\r\n[T]\r\nk=3\r\n"},
    {"NewSectionInLfFile", "[S]\na=1\n", {{"T", "k", "3"}}, "[S]\na=1\n[T]\r\nk=3\r\n"},
    {"NewSectionInEmptyFile", "", {{"T", "k", "3"}}, "[T]\r\nk=3\r\n"},
    {"NewSectionThenMoreKeys",
     "",
     {{"Var_Arm", "a", "1"}, {"Var_Arm", "b", "2"}, {"var_arm", "A", "9"}},
     "[Var_Arm]\r\na=9\r\nb=2\r\n"},
    {"TwoNewSections",
     "; top\r\n",
     {{"A", "x", "1"}, {"B", "y", "2"}, {"A", "z", "3"}},
     "; top\r\n[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n"},
    // Values
    {"ValueVerbatimWithBlanks", "[S]\r\n", {{"S", "k", " 30 "}}, "[S]\r\nk= 30 \r\n"},
    {"EmptyValueWritesKeyAndEquals", "[S]\r\nk=1\r\n", {{"S", "k", ""}}, "[S]\r\nk=\r\n"},
    {"QuotesWrittenAsGiven", "[S]\r\n", {{"S", "k", "\"x\""}}, "[S]\r\nk=\"x\"\r\n"},
    {"PathKeepsSingleBackslashes", "[S]\r\n", {{"S", "k", "C:\\Zarvel\\x"}}, "[S]\r\nk=C:\\Zarvel\\x\r\n"},
    {"ValueEncodedToCp1252", "[S]\r\n", {{"S", "k", "Résumé €Ω😀"}}, "[S]\r\nk=R\xE9sum\xE9 \x80??\r\n"},
    {"NamesEncodedToCp1252", "", {{"Été", "clé", "1"}}, "[\xC9t\xE9]\r\ncl\xE9=1\r\n"},
};

// Shared by the three bodies below, which look at the same case as bytes, as a file and as a
// document read again.
class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, Document) {
    const WriteCase& c = GetParam();
    IniDocument doc = IniDocument::fromBytes(c.before);
    for (const Write& w : c.writes)
        doc.write(w.section, w.key, w.value);
    // Comparing all the bytes, and not just the key written, also catches a change to a
    // neighbouring line.
    EXPECT_EQ(doc.bytes(), c.after);
}

// Unlike the in-memory test, each write here is a separate call given only the path, so a later
// write must find the earlier ones in the file. Case NewSectionThenMoreKeys needs this: its third
// write replaces the a=1 that the first one put there.
TEST_P(IniWrite, File) {
    const WriteCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("var.ini");
    // An empty before means no file at all, so those cases also check that the first write creates
    // it.
    if (!c.before.empty())
        test::writeBytes(path, c.before);
    for (const Write& w : c.writes)
        EXPECT_TRUE(WriteIniText(path, w.section, w.key, w.value));
    EXPECT_EQ(test::readBytes(path), c.after);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// What a document holds after writes is what a fresh read of its bytes finds.
TEST_P(IniWrite, DocumentAgreesWithItsBytes) {
    const WriteCase& c = GetParam();
    IniDocument doc = IniDocument::fromBytes(c.before);
    for (const Write& w : c.writes)
        doc.write(w.section, w.key, w.value);
    // The document's own idea of its lines after a write could drift from its bytes without any
    // byte comparison noticing. Parsing the bytes afresh gives an independent answer to hold it
    // against.
    const IniDocument reread = IniDocument::fromBytes(doc.bytes());
    for (const Write& w : c.writes)
        EXPECT_EQ(doc.read(w.section, w.key), reread.read(w.section, w.key)) << w.section << "/" << w.key;
}

// Runs the three IniWrite bodies once for each write case.
INSTANTIATE_TEST_SUITE_P(Rules, IniWrite, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             return paramName(info.param.name);
                         });

// The file keeps a value as written while a read tidies it: outer blanks go, one matching pair of
// single or double quotes goes, and at most 254 characters come back. So " 30 " is read as 30, and
// 300 letters v as 254.
TEST(IniWriteThenRead, ValuesComeBackAsTheReadRulesGiveThem) {
    struct Case {
        std::string written;
        std::string read;
    } cases[] = {
        {"30", "30"},
        {" 30 ", "30"},
        {"", ""},
        {"   ", ""},
        {"\"x y\"", "x y"},
        {"'q'", "q"},
        {";x", ";x"},
        {"a=b", "a=b"},
        {"Résumé €", "Résumé €"},
        {"Ω", "?"},
        {std::string(300, 'v'), std::string(254, 'v')},
    };
    for (const Case& c : cases) {
        IniDocument doc = IniDocument::fromBytes("[Var_treil]\r\nrec_min_trans=1\r\n");
        // The three writes take the three routes a write has: replacing a line, adding one to an
        // existing section, and adding a new section. The value read must not depend on the route.
        doc.write("Var_Treil", "rec_min_trans", c.written);
        doc.write("Var_Treil", "new_key", c.written);
        doc.write("Var_New", "new_key", c.written);
        const IniDocument reread = IniDocument::fromBytes(doc.bytes());
        // The written document is asked as well as the fresh one: Ω must already read as a
        // question mark there, before the bytes are parsed again. The cast gives both pointers one
        // type, without which the list could not be deduced.
        for (const IniDocument* d : {static_cast<const IniDocument*>(&doc), &reread}) {
            EXPECT_EQ(d->read("Var_treil", "rec_min_trans"), c.read) << c.written;
            EXPECT_EQ(d->read("Var_treil", "new_key"), c.read) << c.written;
            EXPECT_EQ(d->read("var_new", "NEW_KEY"), c.read) << c.written;
        }
    }
}

// Writes jump back and forth, to C, A, D, B and D again, with reads between them. Lines added to A
// and B move everything below them, so a position remembered from an earlier read or write must
// not be used stale.
TEST(IniDocumentUse, ReadsAndWritesInAnyOrder) {
    IniDocument doc = IniDocument::fromBytes("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nz=3\r\n");
    EXPECT_EQ(doc.read("B", "y"), "2");
    doc.write("C", "z2", "4");
    doc.write("A", "x", "5");
    EXPECT_EQ(doc.read("A", "x"), "5");
    doc.write("A", "x2", "6");
    doc.write("D", "w", "7");
    doc.write("B", "y2", "8");
    doc.write("D", "w2", "9");
    // By now x2 and y2 have been inserted above this section, and its keys must still be found.
    EXPECT_EQ(doc.read("C", "z"), "3");
    EXPECT_EQ(doc.read("C", "z2"), "4");
    EXPECT_EQ(doc.read("D", "w2"), "9");
    EXPECT_EQ(doc.bytes(), "[A]\r\nx=5\r\nx2=6\r\n\r\n[B]\r\ny=2\r\ny2=8\r\n\r\n[C]\r\nz=3\r\nz2=4\r\n"
                           "[D]\r\nw=7\r\nw2=9\r\n");
}

// A copy must own its content. It is changed in the three ways a write can change a document, and
// the original may show none of them.
TEST(IniDocumentUse, CopiesAreIndependent) {
    IniDocument original = IniDocument::fromBytes("[S]\r\nk=1\r\n");
    IniDocument copy = original;
    copy.write("S", "k", "2");
    copy.write("S", "j", "3");
    copy.write("T", "k", "4");
    EXPECT_EQ(original.read("S", "k"), "1");
    EXPECT_EQ(original.read("S", "j"), "");
    EXPECT_EQ(original.bytes(), "[S]\r\nk=1\r\n");
    EXPECT_EQ(copy.read("S", "k"), "2");
    EXPECT_EQ(copy.read("T", "k"), "4");
    // Assignment over a document that has already been read must replace all it knew: j, which
    // read as empty a few lines above, is now found.
    original = copy;
    EXPECT_EQ(original.bytes(), copy.bytes());
    EXPECT_EQ(original.read("S", "j"), "3");
}

// Names and values that do not make one plain line are written as given, like the
// platform does; reads then find what the written text says.
TEST(IniWriteOddText, WrittenVerbatimAndReadAsTheFileSays) {
    // Each write is one call, but its text may parse as something else. The key a=b gives the line
    // a=b=v, which belongs to key a; reading a still gives 1 because the earlier line wins, and no
    // read can ever match a=b. The section name A]B ends at its first closing bracket, so its key
    // is found under A. The key [T starts a header even without a closing bracket.
    struct Case {
        const char* name;
        Write write;
        std::string after;
        std::vector<Write> reads; // section, key and the value read there
    } cases[] = {
        {"LineBreakInValue",
         {"S", "k", "x\r\ny=2"},
         "[S]\r\na=1\r\nk=x\r\ny=2\r\n",
         {{"S", "k", "x"}, {"S", "y", "2"}}},
        {"LineBreakInReplacedValue",
         {"S", "a", "x\ny=2"},
         "[S]\r\na=x\ny=2\r\n",
         {{"S", "a", "x"}, {"S", "y", "2"}}},
        {"EqualsInKey", {"S", "a=b", "v"}, "[S]\r\na=1\r\na=b=v\r\n", {{"S", "a", "1"}, {"S", "a=b", ""}}},
        {"KeyLooksLikeComment", {"S", ";k", "v"}, "[S]\r\na=1\r\n;k=v\r\n", {{"S", ";k", ""}}},
        {"KeyLooksLikeHeader",
         {"S", "[T", "v"},
         "[S]\r\na=1\r\n[T=v\r\n",
         {{"S", "[T", ""}, {"S", "a", "1"}}},
        {"BracketInSection",
         {"A]B", "k", "v"},
         "[S]\r\na=1\r\n[A]B]\r\nk=v\r\n",
         {{"A", "k", "v"}, {"A]B", "k", ""}}},
        {"EmptyKey", {"S", "", "v"}, "[S]\r\na=1\r\n=v\r\n", {{"S", "", "v"}}},
        {"EmptySection", {"", "k", "v"}, "[S]\r\na=1\r\n[]\r\nk=v\r\n", {{"", "k", "v"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document per case, since an odd header or line break left by one would change
        // where the next one lands.
        IniDocument doc = IniDocument::fromBytes("[S]\r\na=1\r\n");
        doc.write(c.write.section, c.write.key, c.write.value);
        EXPECT_EQ(doc.bytes(), c.after);
        for (const Write& r : c.reads)
            EXPECT_EQ(doc.read(r.section, r.key), r.value) << r.section << "/" << r.key;
    }
}

// ---------------------------------------------------------------------------------------
// Bytes kept as they were

// Comments, blank lines, odd spacing, every line ending, duplicate sections, all bytes
// of the code page (the unassigned ones too) and a NUL byte.
std::string messyFile() {
    // Bytes 0x80 to 0xFF. The counter is an int because a char could not go past 0xFF to end the
    // loop.
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    // The file opens with the UTF-8 mark yet carries bytes that are not valid UTF-8, and these
    // must survive too. The NUL is added as a separate one-character string, because a literal
    // converted to std::string would end there. The last line has no line break, which the cases
    // that write after it depend on.
    return std::string("\xEF\xBB\xBF; made by hand\r\n") + "   \r\n" + "[ Var_arm ]   trailing\n" +
           "  Ind_Pos   =   3   \r\n" + "; " + high + "\r\n" + "junk line without equals\r" + "\t\r\n" +
           "dup=1\r\n" + "DUP = 2\n" + "\n" + "[VAR_ARM]\r\n" + "dup=3\r\n" + "[Other]\r\n" +
           "quoted = \"x\" \r\n" + "nul=a" + std::string(1, '\0') + "b\r\n" +
           "accents=\xE9\xE8\x80\x81\x8D\x8F\x90\x9D\r\n" + "last=1";
}

// Parsing and giving back without a write must be exact, also for an empty file and for files that
// are nothing but line breaks in unusual orders, such as LF followed by a lone CR.
TEST(IniPreserve, UntouchedDocumentGivesBackItsBytes) {
    for (const std::string& file :
         {messyFile(), std::string(), std::string("\r\n\r\n"), std::string("\n\r"), std::string("x"),
          std::string("\r\r\n\n"), std::string("a\r"), std::string("\r")}) {
        EXPECT_EQ(IniDocument::fromBytes(file).bytes(), file);
    }
}

// The expected file is made from the original by swapping one piece of text, so the rest is proved
// unchanged. For the key new, the line goes after "DUP = 2", the last line with text in the first
// Var_arm section, and the repeated section further down is left as it is. For nul, the whole line
// is replaced, including what stood after the NUL.
TEST(IniPreserve, OnlyTheWrittenLinesChange) {
    const std::string before = messyFile();
    struct Case {
        Write write;
        std::string from; // the text in before that changes
        std::string to;
    } cases[] = {
        {{"Var_Arm", "ind_pos", "4"}, "  Ind_Pos   =   3   \r\n", "Ind_Pos=4\r\n"},
        {{"var_arm", "dup", "9"}, "dup=1\r\n", "dup=9\r\n"},
        {{"Var_Arm", "new", "5"}, "DUP = 2\n", "DUP = 2\nnew=5\r\n"},
        {{"Other", "last", "2"}, "last=1", "last=2"},
        {{"Other", "nul", "z"}, std::string("nul=a") + '\0' + "b\r\n", "nul=z\r\n"},
        {{"Other", "quoted", "\"y\""}, "quoted = \"x\" \r\n", "quoted=\"y\"\r\n"},
        {{"Third", "k", "1"}, "last=1", "last=1\r\n[Third]\r\nk=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write.key);
        std::string expected = before;
        // Finds the first occurrence only, so from must be long enough to be unique, or at least
        // first, in the messy file.
        const auto at = expected.find(c.from);
        ASSERT_NE(at, std::string::npos);
        expected.replace(at, c.from.size(), c.to);

        IniDocument doc = IniDocument::fromBytes(before);
        doc.write(c.write.section, c.write.key, c.write.value);
        EXPECT_EQ(doc.bytes(), expected);

        // The same change through a real file must give the same bytes as the document did.
        TempDir dir;
        test::writeBytes(dir.file("var.ini"), before);
        EXPECT_TRUE(WriteIniText(dir.file("var.ini"), c.write.section, c.write.key, c.write.value));
        EXPECT_EQ(test::readBytes(dir.file("var.ini")), expected);
    }
}

// What a read returns can be written back without loss, including bytes that Windows-1252 leaves
// unassigned. The range starts at 0x21 because a space at the edge would be trimmed, and because
// lower bytes include line breaks and NUL.
TEST(IniPreserve, EveryByteReadAndWrittenBackIsUnchanged) {
    std::string value;
    for (int b = 0x21; b <= 0xFF; ++b)
        value += static_cast<char>(b);
    // The range holds 223 bytes. Past 254 the read would be cut short and the write could not
    // restore the line.
    ASSERT_LE(value.size(), 254u);
    const std::string file = "[S]\r\nk=" + value + "\r\n";

    IniDocument doc = IniDocument::fromBytes(file);
    const std::string text = doc.read("S", "k");
    // The double quote is the second character, not the first, so no pair of quotes encloses the
    // value and none is stripped.
    EXPECT_EQ(text.substr(0, 3), "!\"#");
    // Byte 0x80 comes back as the euro sign in UTF-8: the text was really decoded, and the write
    // below has to encode it again.
    EXPECT_NE(text.find("€"), std::string::npos);
    doc.write("S", "k", text);
    EXPECT_EQ(doc.bytes(), file);
}

TEST(IniPreserve, WritingTheSameValueKeepsTheFile) {
    TempDir dir;
    const std::string path = dir.file("var.ini");
    const std::string before = "[S]\r\nk=1\r\n";
    test::writeBytes(path, before);
    // The time is put back one hour so that a rewrite would show; with the current time, a rewrite
    // within the clock's resolution could go unnoticed. Whole hours keep the value one the file
    // system can store exactly.
    const auto stamp = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, stamp);
    EXPECT_TRUE(WriteIniText(path, "S", "k", "1"));
    EXPECT_EQ(test::readBytes(path), before);
    EXPECT_EQ(fs::last_write_time(path), stamp);
}

// ---------------------------------------------------------------------------------------
// Files

TEST(IniFile, MissingFileReadsEmpty) {
    TempDir dir;
    EXPECT_EQ(ReadIniText(dir.file("none.ini"), "S", "k"), "");
    EXPECT_EQ(ReadIniText(dir.file("no_folder/var.ini"), "S", "k"), "");
    EXPECT_EQ(IniDocument::load(dir.file("none.ini")).bytes(), "");
}

// A folder with the file's name reads as empty, and a write to it must report failure.
TEST(IniFile, FolderIsNoFile) {
    TempDir dir;
    fs::create_directory(dir.path() / "var.ini");
    EXPECT_EQ(ReadIniText(dir.file("var.ini"), "S", "k"), "");
    EXPECT_FALSE(WriteIniText(dir.file("var.ini"), "S", "k", "v"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "var.ini"));
    // Still one entry: the failed write leaves no working file beside the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(IniFile, MissingFileIsCreated) {
    TempDir dir;
    EXPECT_TRUE(WriteIniText(dir.file("var.ini"), "Var_Treil", "layere", "3"));
    EXPECT_EQ(test::readBytes(dir.path() / "var.ini"), "[Var_Treil]\r\nlayere=3\r\n");
}

// A write creates the file but not the folders above it; it returns false instead.
TEST(IniFile, MissingFolderIsNotCreated) {
    TempDir dir;
    EXPECT_FALSE(WriteIniText(dir.file("user/var.ini"), "S", "k", "v"));
    EXPECT_FALSE(fs::exists(dir.path() / "user"));
}

TEST(IniFile, ReadOnlyFileIsLeftAsItWas) {
    TempDir dir;
    const std::string path = dir.file("var.ini");
    const std::string before = "[S]\r\nk=1\r\n";
    test::writeBytes(path, before);
    // Takes the write permission from everyone. On POSIX, replacing a file by a rename needs
    // rights on the folder and not on the file, so such a writer has to respect the file's own
    // permission for the checks below to hold.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A replaced key, a new key and a new section: the refusal must not depend on the kind of
    // write.
    for (const Write& w : {Write{"S", "k", "2"}, Write{"S", "j", "2"}, Write{"T", "k", "2"}})
        EXPECT_FALSE(WriteIniText(path, w.section, w.key, w.value));
    EXPECT_EQ(test::readBytes(path), before);
    EXPECT_EQ(ReadIniText(path, "S", "k"), "1");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Reads and writes alternate on one path. The names are spelt differently in the file and in the
// calls; the file's spelling stays for existing lines, and the new tag line goes ahead of the
// blank line that closes the section.
TEST(IniFile, LoaderAndWriterOnOneFile) {
    TempDir dir;
    const std::string path = dir.file("var.ini");
    test::writeBytes(path, "[VAR_TREIL]\r\nLAYERE=\r\nrec_min_trans=  \r\n\r\n[Var_gene]\r\nx_lang=ENG\r\n");
    EXPECT_EQ(ReadIniText(path, "Var_treil", "layere"), "");
    EXPECT_EQ(ReadIniText(path, "Var_treil", "rec_min_trans"), "");
    EXPECT_EQ(ReadIniText(path, "Var_gene", "x_lang"), "ENG");
    EXPECT_TRUE(WriteIniText(path, "Var_Treil", "layere", "1"));
    EXPECT_TRUE(WriteIniText(path, "Var_Treil", "rec_min_trans", " 40 "));
    EXPECT_TRUE(WriteIniText(path, "Var_Treil", "tag", "Inf"));
    EXPECT_EQ(test::readBytes(path),
              "[VAR_TREIL]\r\nLAYERE=1\r\nrec_min_trans= 40 \r\ntag=Inf\r\n\r\n[Var_gene]\r\nx_lang=ENG\r\n");
    // The file holds " 40 " with its blanks, and the read trims them.
    EXPECT_EQ(ReadIniText(path, "Var_treil", "rec_min_trans"), "40");
}

// ---------------------------------------------------------------------------------------
// Robustness

TEST(IniRobust, NulBytes) {
    const std::string nul(1, '\0');
    // NUL bytes stand as a line of their own, inside a value and as a key name. None of them may
    // end the parsing early, or k on the last line would be lost.
    const std::string file = "[S]\r\n" + nul + nul + "\r\nv=a" + nul + "b\r\n" + nul + "=x\r\nk=1\r\n";
    IniDocument doc = IniDocument::fromBytes(file);
    EXPECT_EQ(doc.bytes(), file);
    EXPECT_EQ(doc.read("S", "k"), "1");
    // The platform's reads end a value at NUL: what follows never comes back.
    EXPECT_EQ(doc.read("S", "v"), "a");
    doc.write("S", "k", "2");
    EXPECT_EQ(IniDocument::fromBytes(doc.bytes()).read("S", "k"), "2");
}

// A value ends at its first NUL byte, as the platform's profile reads end it, so that
// nothing after it (LISP code, say) reaches the LISP file; the line itself is kept.
TEST(IniRobust, ValueEndsAtNul) {
    // The cut at NUL comes before the tidying. "k= 30 " followed by NUL gives 30 with its blanks
    // trimmed, while a quoted value cut in the middle keeps its opening quote, as the closing one
    // is gone.
    const std::string nul(1, '\0');
    struct Case {
        std::string line;
        std::string value;
    } cases[] = {
        {"k=30" + nul + ") (startapp \"calc.exe\")", "30"},
        {"k=" + nul + "30", ""},
        {"k= 30 " + nul + "x", "30"},
        {"k=\"a" + nul + "b\"", "\"a"},
        {"k=" + std::string(300, 'x') + nul + "y", std::string(254, 'x')},
    };
    for (const Case& c : cases) {
        const std::string file = "[S]\r\n" + c.line + "\r\n";
        IniDocument doc = IniDocument::fromBytes(file);
        EXPECT_EQ(doc.read("S", "k"), c.value) << c.line;
        EXPECT_EQ(doc.bytes(), file);
        TempDir dir;
        test::writeBytes(dir.file("var.ini"), file);
        EXPECT_EQ(ReadIniText(dir.file("var.ini"), "S", "k"), c.value) << c.line;
    }
}

TEST(IniRobust, HugeLines) {
    // Four MiB, used as a comment, as a value and as a line with no equals sign. The key after
    // them must still be found.
    const std::string huge(4 << 20, 'x');
    const std::string file = "; " + huge + "\r\n[S]\r\nbig=" + huge + "\r\n" + huge + "\r\nk=1";
    IniDocument doc = IniDocument::fromBytes(file);
    EXPECT_EQ(doc.read("S", "k"), "1");
    EXPECT_EQ(doc.read("S", "big"), huge.substr(0, 254));
    doc.write("S", "big", "small");
    EXPECT_EQ(doc.read("S", "big"), "small");
    // Only the value of big changed: its 4 MiB went and the five letters of small came.
    EXPECT_EQ(doc.bytes().size(), file.size() - huge.size() + 5);
}

// On a single line, everything after the header's bracket is ignored, so k=1 there is no key; and
// a key ahead of any header belongs to no section.
TEST(IniRobust, NoLineBreakAtAll) {
    EXPECT_EQ(IniDocument::fromBytes("[S] k=1").read("S", "k"), "");
    EXPECT_EQ(IniDocument::fromBytes("k=1").read("S", "k"), "");
    IniDocument doc = IniDocument::fromBytes(std::string(1 << 20, '='));
    EXPECT_EQ(doc.read("S", ""), "");
    doc.write("S", "k", "v");
    // A last line without a break is first given one, so the new header starts on its own line.
    EXPECT_EQ(doc.bytes(), std::string(1 << 20, '=') + "\r\n[S]\r\nk=v\r\n");
}

TEST(IniRobust, RandomBytes) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 20; ++round) {
        std::string junk(64 * 1024, '\0');
        // About one byte in eight is drawn from the characters that have a meaning in the format;
        // purely random bytes would seldom form headers, keys and quotes.
        for (char& c : junk)
            c = static_cast<char>(random() % 8 == 0 ? "[]=;\r\n \""[random() % 8] : random() % 256);
        IniDocument doc = IniDocument::fromBytes(junk);
        EXPECT_EQ(doc.bytes(), junk);
        doc.write("Var_Arm", "key", "value");
        doc.write("Var_Arm", "other", "2");
        // The two writes must be found whatever came before them, in the document and again in its
        // bytes parsed afresh.
        EXPECT_EQ(doc.read("var_arm", "KEY"), "value");
        const IniDocument reread = IniDocument::fromBytes(doc.bytes());
        EXPECT_EQ(reread.read("var_arm", "KEY"), "value");
        EXPECT_EQ(reread.read("var_arm", "other"), "2");
    }
}

// The walk that reads many keys at once agrees with a read of each on files of names that
// differ by case, by letters beyond ASCII that fold (\xC9, the Kelvin sign), by blanks, in
// repeated sections and repeated keys.
TEST(IniRobust, ManyKeysAtOnceOnRandomFiles) {
    // The list holds é and É both as UTF-8 and as single Windows-1252 bytes, so whichever way a
    // file is read, some of its names are well formed and others are stray bytes.
    const std::vector<std::string> names = {"k",        "K",        "kk",   " k",   "\xE2\x84\xAA",
                                            "\xC3\xA9", "\xC3\x89", "\xE9", "\xC9", "a",
                                            "A",        "key",      "KEY",  "Key ", "\xCE\xA3"};
    const std::vector<std::string> lines = {"[S]", "[s]", "[T]", " [ S ]", ";k=0", "", "junk", "=x"};
    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        // Every third file starts with the UTF-8 mark; the others are read without it.
        std::string file = round % 3 == 0 ? "\xEF\xBB\xBF" : "";
        for (int i = 0; i < 30; ++i) {
            // About a quarter of the lines are headers, comments, blanks or junk. The others take
            // their line number as value, so an answer taken from the wrong duplicate shows: with
            // K=4 ahead of k=9 in one section, both spellings must give 4.
            if (random() % 4 == 0)
                file += lines[random() % lines.size()];
            else
                file += names[random() % names.size()] + "=" + std::to_string(i);
            file += random() % 5 == 0 ? "\n" : "\r\n";
        }
        IniDocument doc = IniDocument::fromBytes(file);
        const std::vector<std::string_view> keys = {"k", "K", "kk", "a", "key", "KEY", "none", "k"};
        // S and s name the same section, and U never occurs, so the walk also has to answer for a
        // section that is not there.
        for (const char* section : {"S", "s", "T", "U"})
            expectManyAsOne(doc, section, keys);
        doc.write("S", "kk", "w");
        doc.write("S", "new", "n");
        expectManyAsOne(doc, "S", {"kk", "new", "k", "KK"});
    }
}

// A module loader reads about a hundred keys and OK writes them back, into a file that
// may be large; the keys must still land in their own section.
TEST(IniRobust, LargeDocument) {
    std::string file;
    for (int s = 0; s < 100; ++s) {
        file += "[Sec" + std::to_string(s) + "]\r\n";
        // A value is the section number times 1000 plus the key number, so no two lines share one:
        // key7 of Sec50 holds 50007, and a read that strays into another section is caught.
        for (int k = 0; k < 1000; ++k)
            file += "key" + std::to_string(k) + "=" + std::to_string(s * 1000 + k) + "\r\n";
        file += "\r\n";
    }
    IniDocument doc = IniDocument::fromBytes(file);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(doc.read("sec50", "KEY" + std::to_string(i * 7)), std::to_string(50000 + i * 7));
    // Replacements and insertions alternate in the middle of the file, so the place for the next
    // new key moves down while earlier lines change.
    for (int i = 0; i < 100; ++i) {
        doc.write("Sec50", "key" + std::to_string(i), "w");
        doc.write("Sec50", "new" + std::to_string(i), "n");
    }
    const std::string out = doc.bytes();
    const IniDocument reread = IniDocument::fromBytes(out);
    EXPECT_EQ(reread.read("Sec50", "key99"), "w");
    EXPECT_EQ(reread.read("Sec50", "key100"), "50100");
    EXPECT_EQ(reread.read("Sec50", "new99"), "n");
    // New keys follow the section's last old key in the order they were written, and the next
    // check shows the blank line still standing between them and Sec51.
    EXPECT_NE(out.find("key999=50999\r\nnew0=n\r\nnew1=n\r\n"), std::string::npos);
    EXPECT_NE(out.find("new99=n\r\n\r\n[Sec51]\r\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Names: one rule for the files and for the program

struct NameCase {
    const char* a;
    const char* b;
    // Whether the two UTF-8 names count as one; the other tests of names take their expected
    // answer from here.
    bool same;
    bool inCp1252; // both names have a Windows-1252 form
};

// Names as the program holds them (UTF-8).
const NameCase kNameCases[] = {
    {"Var_Treil", "var_TREIL", true, true},
    {"a b", "ab", false, true}, // blanks inside a name count (the reads trim those around it)
    {"ab", "abc", false, true},
    {"e", "é", false, true}, // accents count
    {"Été", "éTÉ", true, true},
    {"×", "÷", false, true}, // the multiplication sign is no letter
    {"ŠŒŽŸ", "šœžÿ", true, true},
    {"Ā", "ā", true, false},
    {"Ł", "ł", true, false},
    {"ΩΣ", "ωσ", true, false},
    {"Σ", "ς", false, false}, // the final sigma is a letter of its own
    {"ЖЀ", "жѐ", true, false},
    {"İ", "i", false, false},
    {"K", "\u212A", false, false}, // the Kelvin sign
    {"\xE9", "\xC9", false, false}, // bytes of no character are only themselves
    {"\xE9", "\xE9", true, false},
};

TEST(IniNames, SameInUtf8AsTheTableSays) {
    for (const NameCase& c : kNameCases) {
        // Asked in both directions, since the answer must not depend on which name comes first.
        EXPECT_EQ(sameIniName(c.a, c.b, IniNameText::Utf8), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sameIniName(c.b, c.a, IniNameText::Utf8), c.same) << c.b << " / " << c.a;
    }
}

TEST(IniNames, SameInWindows1252AsInUtf8) {
    for (const NameCase& c : kNameCases) {
        if (!c.inCp1252)
            continue;
        EXPECT_EQ(sameIniName(encodeCp1252(c.a), encodeCp1252(c.b), IniNameText::Windows1252), c.same)
            << c.a << " / " << c.b;
    }
    // Every Windows-1252 byte against every other: the same there as in UTF-8.
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            // All 65,536 pairs of bytes. ASSERT ends the test at the first difference, which keeps
            // a broken table from printing thousands of lines.
            const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
            ASSERT_EQ(sameIniName(a, b, IniNameText::Windows1252),
                      sameIniName(decodeCp1252(a), decodeCp1252(b), IniNameText::Utf8))
                << x << " / " << y;
        }
}

// Folded forms must be equal when the names are the same and differ when they are not. Either
// failure would make a lookup by folded name disagree with a direct comparison.
TEST(IniNames, FoldedNamesAreEqualExactlyForTheSameNames) {
    for (const NameCase& c : kNameCases)
        EXPECT_EQ(foldedIniName(c.a) == foldedIniName(c.b), c.same) << c.a << " / " << c.b;
    // A stray byte that forms no character passes through the fold untouched.
    EXPECT_EQ(foldedIniName("Var_Treil Été ΩЖ \xE9"), "var_treil été ωж \xE9");
}

TEST(IniNames, TheFoldKeepsEveryCharactersLength) {
    // Names of different lengths are told apart by their length alone.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // All code points are tried, one at a time. The table of names agrees with this rule: the
        // Kelvin sign takes three bytes in UTF-8 and k takes one, so the two are different names.
        std::string name = "x";
        appendUtf8(name, c);
        if (foldedIniName(name).size() != name.size()) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
            // One report is enough; a wrong rule could otherwise fail for a great many characters.
            break;
        }
    }
}

// Three answers must match the table: the program's own comparison, its folded names, and what a
// read finds in a file.
TEST(IniNames, TheProgramComparesNamesAsTheFilesReadThem) {
    for (const NameCase& c : kNameCases) {
        EXPECT_EQ(sameName(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(foldedName(c.a) == foldedName(c.b), c.same) << c.a << " / " << c.b;
        // The first name serves as both section and key, and the read asks for the second name in
        // both places, so 1 comes back only if both comparisons succeed.
        const std::string file = std::string("[") + c.a + "]\r\n" + c.a + "=1\r\n";
        // A Unicode file (UTF-8, and UTF-16 as its text is held alike); a Windows-1252 one
        // for the names it can hold.
        EXPECT_EQ(IniDocument::fromBytes("\xEF\xBB\xBF" + file).read(c.b, c.b) == "1", c.same)
            << c.a << " / " << c.b;
        if (c.inCp1252) {
            // The file is encoded but the names asked for stay in UTF-8, so the read itself has to
            // bridge the two encodings.
            EXPECT_EQ(IniDocument::fromBytes(encodeCp1252(file)).read(c.b, c.b) == "1", c.same)
                << c.a << " / " << c.b;
        }
    }
}

} // namespace
} // namespace zarvel
