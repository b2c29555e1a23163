/*
 * Turns a string into placed glyphs in stages: parsing into characters, breaking into lines,
 * shrinking if asked, and placing. The stages share the member vectors, so their order matters:
 * placing reads the lines, extent and size that the last line breaking left behind. Characters
 * hold a scale rather than a final size, which lets shrinking break the same characters again
 * without parsing the text anew.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.25f;
// Each step halves the range between 0.25 and 1 of the format's size. For size 48 that range is 36
// wide, and seven steps narrow it to about 0.28.
constexpr int kShrinkSteps = 7;
/// Keeps a text that was measured to fit its box exactly from wrapping over a rounding error.
constexpr float kSlack = 0.01f;

bool IsBlank(const StyledCharacter& character) {
    return character.code <= ' ';
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format, const Rect& box) {
    _format = format;
    if (format.richText) {
        ParseRichText(text, format.size, _characters);
    } else {
        ParsePlainText(text, _characters);
    }
    BreakLines(format.size, box.width);
    if (format.shrinkToFit && !Fits(box.Size())) Shrink(box.Size());
    Place(box);
}

void TextLayout::BreakLines(float size, float width) {
    _size = size;
    _lines.clear();
    _extent = Vec2(0);
    _splitsWord = false;
    for (size_t next = 0; next < _characters.size();) next = BreakLine(next, _format.wrap ? width : kInfinity);
}

size_t TextLayout::BreakLine(size_t begin, float width) {
    size_t wordBegin = begin;
    float pen = 0;
    for (size_t i = begin; i < _characters.size(); ++i) {
        const StyledCharacter& character = _characters[i];
        if (character.code == '\n') {
            AddLine(begin, i);
            return i + 1;
        }
        pen += AdvanceOf(character);
        // A blank never causes a break itself, so blanks may run past the width. AddLine cuts them
        // off before measuring.
        if (IsBlank(character)) {
            wordBegin = i + 1;
        } else if (pen > width + kSlack && i > begin) {
            // No blank since the line began means that the word itself is too wide and is cut
            // before character i. Requiring i > begin leaves at least one character on a line, so
            // the loop in BreakLines always advances, even in a box of no width.
            _splitsWord |= wordBegin == begin;
            const size_t end = wordBegin > begin ? wordBegin : i;
            AddLine(begin, end);
            return end;
        }
    }
    AddLine(begin, _characters.size());
    return _characters.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    while (end > begin && IsBlank(_characters[end - 1])) --end;
    // A line without visible characters still takes the height of the base size, so an empty line
    // between two newlines keeps its room.
    Line line{begin, end, 0, begin == end ? _size : 0};
    for (size_t i = begin; i < end; ++i) {
        line.width += AdvanceOf(_characters[i]);
        line.size = std::max(line.size, _characters[i].scale * _size);
    }
    _extent = Vec2(std::max(_extent.x, line.width), _extent.y + line.size * _format.lineHeight);
    _lines.push_back(line);
}

bool TextLayout::Fits(Vec2 room) const {
    // A split word counts as not fitting, so Shrink goes on until whole words fit the width.
    return !_splitsWord && _extent.x <= room.x + kSlack && _extent.y <= room.y + kSlack;
}

void TextLayout::Shrink(Vec2 room) {
    float fitting = _format.size * kSmallestShare;
    float tooLarge = _format.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        // BreakLines stores the tried size in _size, which then becomes the new lower or upper
        // bound. From 48 the first try is 30; if that fits, the next is 39.
        BreakLines((fitting + tooLarge) / 2, room.x);
        (Fits(room) ? fitting : tooLarge) = _size;
    }
    // The last try may have been too large, so the lines are broken once more at the best size
    // known to fit, or at the smallest share if none did.
    BreakLines(fitting, room.x);
}

void TextLayout::Place(const Rect& box) {
    _glyphs.clear();
    const float capHeight = Font::Letters().CapHeight();
    // Heights grow upwards, and lines are placed from the top down. With a box 100 high, an extent
    // of 40 and alignment 0.5, the top lies 70 above the box's bottom.
    float top = box.y + (box.height - _extent.y) * _format.alignment.y + _extent.y;
    for (const Line& line : _lines) {
        const float middle = top - line.size * _format.lineHeight / 2;
        float x = box.x + (box.width - line.width) * _format.alignment.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = _characters[i];
            const float size = character.scale * _size;
            // An icon fills the em square above its baseline.
            const float baseline = middle - (character.isIcon ? size : line.size * capHeight) / 2;
            // Half of the spacing goes before the glyph and half after it, which keeps the line
            // centred.
            const Vec2 pen(x + _format.letterSpacing * size / 2, baseline);
            if (!IsBlank(character)) _glyphs.push_back({character, pen, size});
            x += AdvanceOf(character);
        }
        top -= line.size * _format.lineHeight;
    }
}

float TextLayout::AdvanceOf(const StyledCharacter& character) const {
    Font& font = character.isIcon ? Font::Icons() : Font::Letters();
    const float ems = font.Advance(IsBlank(character) ? U' ' : character.code) + _format.letterSpacing +
                      (character.bold ? 2 * kBoldGrowth : 0);
    return ems * character.scale * _size;
}

}  // namespace engine
