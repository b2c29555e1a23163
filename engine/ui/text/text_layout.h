#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math/rect.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

/// How a text is set in its box. Lengths are in the units of the box unless they say ems.
struct TextFormat {
    float size = 48;
    /// Where the lines sit in the box: (0, 0) bottom left, (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    /// Breaks lines between words, or inside a word that is wider than the box.
    bool wrap = false;
    /// Makes a text that does not fit smaller, down to a quarter of its size.
    bool shrinkToFit = false;
    bool richText = true;
    /// From baseline to baseline, in ems.
    float lineHeight = 1.15f;
    /// Added between characters, in ems.
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A visible character at its place.
struct PlacedGlyph {
    StyledCharacter character;
    /// Where its baseline begins.
    Vec2 pen;
    /// Its em.
    float size = 0;
};

/// Sets text in lines. It needs the fonts' measures only, and keeps its memory from one text to the next.
/// Capital letters and icons are centred on their line, so a centred label looks centred.
class TextLayout {
public:
    void Set(std::string_view text, const TextFormat& format, const Rect& box);

    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// The widest line, and the height of all lines.
    Vec2 Extent() const { return _extent; }
    /// The size that the text got: less than the format's when it had to shrink.
    float Size() const { return _size; }

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        /// Its largest em.
        float size = 0;
    };

    void BreakLines(float size, float width);
    /// Adds the line that begins at `begin`, and tells where the next one does.
    size_t BreakLine(size_t begin, float width);
    void AddLine(size_t begin, size_t end);
    void Shrink(Vec2 room);
    bool Fits(Vec2 room) const;
    void Place(const Rect& box);
    float AdvanceOf(const StyledCharacter& character) const;

    TextFormat _format;
    std::vector<StyledCharacter> _characters;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    Vec2 _extent;
    float _size = 0;
    bool _splitsWord = false;
};

/// How far a bold glyph's outline moves outwards, in ems.
inline constexpr float kBoldGrowth = 0.02f;

}  // namespace engine
