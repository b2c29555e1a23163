#include "engine/ui/paint/text_painting.h"

#include "engine/ui/paint/box_painting.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kFieldPerEm = 0.5f / GlyphAtlas::kReach;
/// A little short of the field's reach, which leaves room for the edge to fade.
constexpr float kWidestGrowth = 0.165f;
constexpr float kItalicSlant = 0.2f;
/// How far an outline reaches under its glyph, so that no background shows between the two.
constexpr float kOutlineOverlap = 0.03f;

/// One coat of paint on a glyph. Lengths are ems.
struct Coat {
    Color top;
    Color bottom;
    /// How far it reaches beyond the glyph's own edge.
    float growth = 0;
    float drop = 0;
    /// Leaves the inside of the glyph clear, so that fading text does not darken.
    bool hollow = false;
};

DrawVertex LookOf(const Coat& coat, bool bold) {
    const float weight = bold ? kBoldGrowth : 0;
    const float outerEdge = 0.5f - std::min(weight + coat.growth, kWidestGrowth) * kFieldPerEm;
    if (!coat.hollow) return {.outlineColor = coat.top, .edge = outerEdge};
    const float innerEdge = 0.5f - (weight - kOutlineOverlap) * kFieldPerEm;
    return {.outlineColor = coat.top, .outlineWidth = innerEdge - outerEdge, .edge = innerEdge};
}

void Paint(const Painter& painter, const PlacedGlyph& glyph, const Coat& coat) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const StyledCharacter& character = glyph.character;
    const GlyphAtlas::Glyph& shape = atlas.Find(character.code, character.isIcon);
    if (shape.bounds.width <= 0) return;

    auto corners = QuadCorners(shape.bounds, shape.uv, LookOf(coat, character.bold));
    for (DrawVertex& corner : corners) {
        const Vec2 ems(corner.position);
        const Vec2 shift(character.italic ? ems.y * kItalicSlant : 0, -coat.drop);
        corner.position = Vec3(glyph.pen + (ems + shift) * glyph.size, 0);
        corner.color = coat.hollow ? coat.top.WithAlpha(0) : Lerp(coat.bottom, coat.top, ems.y / 0.8f);
    }
    painter.Quad({DrawStyle::DistanceField, atlas.Pixels()}, corners);
}

}  // namespace

void PaintGlyphs(const Painter& painter, std::span<const PlacedGlyph> glyphs, const GlyphLook& look,
                 const Color& color) {
    const Color fade = kWhite.WithAlpha(color.a);
    // Coat by coat, so that no outline covers the glyph before it.
    if (look.shadow != 0) {
        const Color shadow =
            look.shadowColor.value_or(look.outlineColor) * kWhite.WithAlpha(painter.ShadowFade(color.a));
        for (const PlacedGlyph& glyph : glyphs) Paint(painter, glyph, {shadow, shadow, look.outline, look.shadow});
    }
    if (look.outline > 0) {
        const Color outline = look.outlineColor * fade;
        for (const PlacedGlyph& glyph : glyphs) Paint(painter, glyph, {outline, outline, look.outline, 0, true});
    }
    for (const PlacedGlyph& glyph : glyphs) {
        const Color top = glyph.character.color ? *glyph.character.color * fade : color;
        Paint(painter, glyph, {top, Darkened(top, look.shade)});
    }
}

}  // namespace engine
