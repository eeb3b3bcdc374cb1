// Slots of the variable store and the loader pattern.
#include "core/platform/platform.h"
#include "core/store.h"
#include "core/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zarvel {
namespace {

// Text comes back untouched, so "05" keeps its zero, while a number's decimal point is written as
// the separator: 2.5 with ',' gives "2,5". A slot that was never set renders as "", just as empty
// text would.
TEST(Slot, RendersTextAsIsAndNumbersWithTheSeparator) {
    EXPECT_EQ(Slot::text("Inf").render('.'), "Inf");
    EXPECT_EQ(Slot::text("05").render(','), "05");
    EXPECT_EQ(Slot::number(30).render('.'), "30");
    EXPECT_EQ(Slot::number(0.7).render('.'), "0.7");
    EXPECT_EQ(Slot::number(2.5).render(','), "2,5");
    EXPECT_EQ(Slot().render('.'), "");
}

// Text is compared by the number it reads as: "01", " 1 " and "1.0" all equal 1. Text that is no
// number, empty text and an unset slot equal no number here, not even 0.
TEST(Slot, NumericComparison) {
    struct Case {
        Slot slot;
        double n;
        bool equal;
    };
    const std::array cases{
        Case{Slot::text("01"), 1, true},   Case{Slot::text("0"), 0, true}, Case{Slot::text(" 1 "), 1, true},
        Case{Slot::text("abc"), 0, false}, Case{Slot::text(""), 0, false}, Case{Slot::number(0), 0, true},
        Case{Slot::number(2), 1, false},   Case{Slot(), 0, false},         Case{Slot::text("1.0"), 1, true},
        Case{Slot::text("1,0"), 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.slot.equalsNumber(c.n, '.'), c.equal) << c.slot.render('.') << " vs " << c.n;
    // The separator decides how text is read: "1,0" is 1 with ',' but was no match for 1 with '.'
    // in the table above.
    EXPECT_TRUE(Slot::text("1,0").equalsNumber(1, ','));
}

TEST(VariableStore, SlotsAreFoundWithoutRegardToCase) {
    VariableStore store;
    store.set("Var_treil", "layere", Slot::text("Sup"));
    EXPECT_EQ(store.slot("VAR_TREIL", "LAYERE").render('.'), "Sup");
    // Looking up a name that was never set gives an unset slot, not an error.
    EXPECT_TRUE(store.slot("Var_treil", "other").isUnset());
}

// A store's names are told apart as their ASCII letters' case aside, and nothing else: each
// byte at each place of a chunk of the hash, a capital found as its small letter and no
// other byte taken for another (the "@" and "`" of the case bit, bytes beyond ASCII).
TEST(VariableStore, NamesDifferByTheCaseOfAsciiLettersOnly) {
    for (int b = 1; b < 256; ++b)
        for (std::size_t at = 0; at < 11; ++at) {
            std::string key = "k_0123456789";
            key[at] = static_cast<char>(b);
            // Folding is done by hand so that it covers A to Z alone, whatever the locale: 'A'
            // (65) becomes 'a' (97), and a byte above 127 stays as it is.
            const char lower = b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : static_cast<char>(b);
            std::string folded = key;
            folded[at] = lower;
            std::string other = key;
            other[at] = static_cast<char>(b ^ 0x20);
            // Each round needs its own store: the round for '@' sets a key which the round for '`'
            // expects to find unset.
            VariableStore store;
            store.set("Sec", key, Slot::text("v"));
            EXPECT_EQ(store.slot("sEC", folded).render('.'), "v") << b << " at " << at;
            // Letters are left out because flipping bit 0x20 only gives their other case, which
            // must be found. For other bytes the flip gives a different name: '@' (0x40) becomes
            // '`' (0x60).
            if (lower == static_cast<char>(b) && !(b >= 'a' && b <= 'z'))
                EXPECT_TRUE(store.slot("Sec", other).isUnset()) << b << " at " << at;
        }
}

constexpr CatalogEntry kCatalog[] = {
    {"a_text", textDefault("Inf")},
    {"a_number", numberDefault(30)},
    {"a_real", numberDefault(0.5)},
    {"no_default", noDefault()},
    {"bars", installSubfolderDefault("Barres")},
    {"present", numberDefault(1)},
};
constexpr ModuleInfo kModule{"Var_test", "Var_Test", "VAR_TEST.LSP", kCatalog};

TEST(LoadModuleVariables, PresentValuesStayEmptyOnesTakeTheirDefaults) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "user");
    // The keys cover the ways a value can be lacking: nothing after the sign, blanks only, no line
    // at all (a_real), or a line only in another section (no_default).
    test::writeBytes(
        dir.path() / "user" / "var.ini",
        "[VAR_TEST]\r\na_text=\r\na_number=   \r\npresent= 07 \r\nbars=\r\n[Other]\r\nno_default=x\r\n");
    VariableStore store;
    store.env.variablesFolder = dir.path().string();
    store.env.currentUser = "user";
    store.env.installFolder = "inst";
    // Set before the load, to show that the file's value replaces what the store already held.
    store.set("Var_test", "present", Slot::text("stale"));
    loadModuleVariables(store, kModule);

    EXPECT_EQ(store.slot("Var_test", "a_text").kind(), Slot::Kind::Text);
    EXPECT_EQ(store.slot("Var_test", "a_text").render('.'), "Inf");
    EXPECT_EQ(store.slot("Var_test", "a_number").kind(), Slot::Kind::Number);
    EXPECT_EQ(store.slot("Var_test", "a_number").render('.'), "30");
    EXPECT_EQ(store.slot("Var_test", "a_real").render(','), "0,5");
    EXPECT_EQ(store.slot("Var_test", "no_default").render('.'), "");
    // A key with neither value nor default is still set by the load, to something that renders as
    // "", so it can be told from one never loaded.
    EXPECT_FALSE(store.slot("Var_test", "no_default").isUnset());
    EXPECT_EQ(store.slot("Var_test", "bars").render('.'),
              std::string("inst") + platform::pathSeparator() + "Barres");
    // The blanks around the value are dropped but its leading zero is kept; the catalog's default
    // of 1 plays no part.
    EXPECT_EQ(store.slot("Var_test", "present").render('.'), "07");
    EXPECT_TRUE(store.slot("Var_test", "present").equalsNumber(7, '.'));
}

TEST(LoadModuleVariables, MissingFileGivesEveryDefault) {
    test::TempDir dir;
    VariableStore store;
    store.env.variablesFolder = dir.file("missing");
    loadModuleVariables(store, kModule);
    EXPECT_EQ(store.slot("Var_test", "a_text").render('.'), "Inf");
    EXPECT_EQ(store.slot("Var_test", "present").render('.'), "1");
}

} // namespace
} // namespace zarvel
