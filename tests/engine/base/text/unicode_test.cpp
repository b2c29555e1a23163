/*
 * Converts text between UTF-8, UTF-16 and code points, including malformed input, and compares
 * letters without regard to case.
 */
#include "engine/base/text/unicode.h"

#include <gtest/gtest.h>

#include "engine/base/text/letters.h"

namespace engine {
namespace {

TEST(Unicode, ConvertsEveryLength) {
    // The four characters take one, two, three and four bytes in UTF-8, and the last needs a
    // surrogate pair in UTF-16.
    const std::string text = "a\u00e9\u20ac\U0001F600";
    EXPECT_EQ(ToUtf16(text), u"a\u00e9\u20ac\U0001F600");
    std::string encoded;
    for (const char32_t codePoint : ToCodePoints(text)) AppendUtf8(encoded, codePoint);
    EXPECT_EQ(encoded, text);
}

TEST(Unicode, ReplacesMalformedBytesOneByOne) {
    for (const std::string bytes : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        const std::u32string replaced(bytes.size(), kReplacementCharacter);
        EXPECT_EQ(ToCodePoints(bytes), replaced);
        // A valid letter right after the bad bytes must survive, so decoding may not swallow it as
        // part of the broken sequence.
        EXPECT_EQ(ToCodePoints(bytes + "z"), replaced + U"z");
    }
}

TEST(Letters, CompareWithoutCase) {
    EXPECT_TRUE(EqualsIgnoringCase("Zebra", "zEBRA"));
    // These two differ by 0x20, just as a letter's two cases do, but are not letters.
    EXPECT_FALSE(EqualsIgnoringCase("[", "{"));
    EXPECT_TRUE(ContainsIgnoringCase("Level WIN", "l w"));
    EXPECT_FALSE(ContainsIgnoringCase("win", "winner"));
}

}  // namespace
}  // namespace engine
