#pragma once

#include <unordered_map>

#include "engine/base/math/rect.h"
#include "engine/render/bitmap.h"

namespace engine {

/// The distance fields of all glyphs in one bitmap, so that text of any size and outline is drawn in one go.
/// It is made when a run first draws, with every ASCII character and every icon, so that play does not stall on them
/// and a run without pictures never pays for it. Other characters are added when they are first shown.
class GlyphAtlas {
public:
    struct Glyph {
        /// In ems from the pen on the baseline, margin included. Of no size when there is nothing to show.
        Rect bounds;
        Rect uv;
    };

    /// How far the field reaches on each side of an outline, in ems. Its values run from 0 to 1 over twice that.
    static constexpr float kReach = 3.0f / 16;

    GlyphAtlas();
    static GlyphAtlas& Shared();

    /// A character for which no room is left is shown as a question mark.
    const Glyph& Find(char32_t code, bool isIcon);
    const Bitmap& Pixels() const { return _bitmap; }

private:
    Glyph Add(char32_t code, bool isIcon);
    /// Glyphs stand side by side on shelves, from the bottom up.
    std::optional<Vec2i> Reserve(Vec2i size);

    Bitmap _bitmap;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    Vec2i _shelfEnd;
    int _shelfHeight = 0;
};

}  // namespace engine
