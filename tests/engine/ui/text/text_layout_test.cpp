/*
 * Checks the steps from marked up text to drawable glyphs. Rich text is parsed into styled
 * characters, a layout breaks and places them as glyphs, and a glyph bitmap is turned into a
 * distance field. The parser and the distance field are called as plain functions; the layout is
 * one object that each Set fills anew.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/run_scoped.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/icons.h"

namespace engine {
namespace {

// Parses with a base size of 20, which a character's scale is relative to: a size tag of 40 gives
// a scale of 2.
std::vector<StyledCharacter> Parsed(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, 20, characters);
    return characters;
}

std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const StyledCharacter& character : Parsed(text)) shown += character.code;
    return shown;
}

TEST(RichText, NestedTagsRestoreTheOuterStyle) {
    const auto text = Parsed("<color=#ff0000>a<color=blue><size=40><b>b</b></size></color>c</color><i><icon=coin>");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{0, 0, 1}));
    EXPECT_TRUE(text[1].bold && text[1].scale == 2);
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_TRUE(!text[2].bold && text[2].scale == 1);
    // Both colours are closed by now, so the icon has none at all. The italic tag applies although
    // it is never closed.
    EXPECT_TRUE(text[3].isIcon && text[3].italic && !text[3].color);
    EXPECT_EQ(text[3].code, FindIcon("coin"));
}

TEST(RichText, WhatIsNoTagStaysText) {
    // A known tag with a bad value, an unknown tag and one cut off by the end are all shown letter
    // by letter.
    EXPECT_EQ(Shown("1 < 2 <u> <size=nan><color=#12><icon=nope><b"), U"1 < 2 <u> <size=nan><color=#12><icon=nope><b");
    // Closing tags with nothing to close vanish. The two letters take two and three bytes in UTF-8
    // and must come out as one code each.
    EXPECT_EQ(Shown("</b></color>\u00e9\u20ac"), U"\u00e9\u20ac");
}

class TextLayoutTest : public testing::Test {
protected:
    // Measures the text on one line in the default style. It overwrites the layout, so measure
    // before the Set under test.
    float WidthOf(std::string_view text) {
        layout.Set(text, {}, {});
        return layout.Extent().x;
    }

    // Declared before the layout, so it exists first and is destroyed last.
    RunScope scope;
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndAlignsEachLine) {
    const float last = WidthOf("three");
    const float width = WidthOf("one two");
    layout.Set("one two three", {.alignment = {1, 1}, .wrap = true}, {0, 0, width, 500});
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_NEAR(layout.Glyphs()[0].pen.x, 0, 1e-3);
    // Spaces make no glyphs, so index 6 is the first letter of the third word. The rectangle is
    // just as wide as the first two words, which pushes that word onto a line of its own, aligned
    // right.
    EXPECT_NEAR(layout.Glyphs()[6].pen.x, width - last, 1e-3);
    EXPECT_NEAR(layout.Glyphs()[0].pen.y - layout.Glyphs()[6].pen.y, 48 * 1.15f, 1e-3);

    layout.Set("abc\n\nd", {.wrap = true}, {});
    // With no width each letter gets its own line: three letters, the empty line and the last
    // letter make five.
    EXPECT_EQ(layout.LineCount(), 5);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWord) {
    const float width = WidthOf("Unbreakable") / 2;
    layout.Set("Unbreakable", {.wrap = true, .shrinkToFit = true}, {0, 0, width, 500});
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_LE(layout.Extent().x, width + 0.01f);
    // Half the width calls for half the default size of 48; the tolerance leaves room for how the
    // size is found.
    EXPECT_NEAR(layout.Size(), 24, 0.5f);
}

TEST(DistanceField, FollowsTheDistanceFromASquare) {
    const GlyphBitmap square{{40, 40}, {-3, 5}, std::vector<uint8_t>(1600, 255)};
    const GlyphBitmap field = MakeDistanceField(square, 2, 8);
    // The 40 pixel square is halved to 20, with its lower edge at 5 / 2 = 2.5, so row 12 runs
    // through its middle and the left edge is the nearest one.
    const int row = (12 - field.origin.y) * field.size.x;
    for (int x = 0; x < 15; ++x) {
        // The left edge lies at -3 / 2 = -1.5, so this is the distance from it to the pixel's
        // centre, negative outside.
        const float inside = static_cast<float>(field.origin.x + x) + 0.5f + 1.5f;
        // A byte spans -8 to 8 with the edge at one half: 2 pixels inside gives 0.5 + 2 / 16 =
        // 0.625, about 159. Further out than 8 it stays at 0.
        EXPECT_NEAR((field.pixels[row + x] / 255.0f - 0.5f) * 16, std::max(inside, -8.0f), 0.3f) << x;
    }
}

}  // namespace
}  // namespace engine
