#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math/vector.h"

namespace engine {

/// A glyph as one byte a pixel, rows from the bottom up.
struct GlyphBitmap {
    Vec2i size;
    /// The bottom left corner, in pixels from the pen on the baseline.
    Vec2i origin;
    std::vector<uint8_t> pixels;
};

/// One font file. Measures are in ems, so multiply them by the size of the text. A character that the font lacks is
/// measured and drawn as its placeholder glyph.
class Font {
public:
    /// Fails when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// The interface's two fonts, each opened on its first use in a run.
    static Font& Letters();
    static Font& Icons();

    /// How far the pen moves after the character.
    float Advance(char32_t code);
    /// The height of a capital letter above the baseline.
    float CapHeight() const { return _capHeight; }

    /// How much of each pixel the character covers. Of no size for a blank.
    GlyphBitmap Rasterize(char32_t code, int pixelsPerEm);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
    float _capHeight = 1;
};

}  // namespace engine
