#pragma once

#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// How glyphs look besides their colour. Lengths are in ems, so one look suits every size.
struct GlyphLook {
    /// The width of an outline round the glyph; at most 0.16.
    float outline = 0;
    Color outlineColor{0.11f, 0.14f, 0.3f};
    /// How far a sharp shadow of the glyph and its outline is dropped.
    float shadow = 0;
    /// None is the outline's colour.
    std::optional<Color> shadowColor;
    /// How much darker the bottom of a glyph is than its top, 0..1.
    float shade = 0;
};

/// `color` is for the glyphs that have none of their own, and its alpha fades all of them.
void PaintGlyphs(const Painter& painter, std::span<const PlacedGlyph> glyphs, const GlyphLook& look,
                 const Color& color);

}  // namespace engine
