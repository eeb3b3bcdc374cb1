// The program's own messages in the user's language: the table of phrases.
#include "core/phrases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zarvel {
namespace {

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

} // namespace
} // namespace zarvel
