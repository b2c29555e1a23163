/*
 * Paints a box as a stack of rounded rectangles from back to front: shadow, lip with border, face,
 * gloss. Each is a `Layer`, which `Paint` turns into one quad whose vertices carry the radius,
 * border and softness. The order matters, since later layers cover earlier ones. `PaintSliced`
 * stands apart and lays out nine textured quads.
 */
#include "engine/ui/paint/box_painting.h"

namespace engine {
namespace {

constexpr float kLipDarkness = 0.5f;
constexpr float kBorderDarkness = 0.95f;

/// One of the rounded rectangles that a box is stacked from.
struct Layer {
    Rect rect;
    float radius = 0;
    Color top;
    Color bottom;
    float softness = 0;
    float border = 0;
    Color borderColor;
    const Bitmap* texture = nullptr;
    /// The height at which it is cut off, and by which its border has faded away.
    float reach = kInfinity;

    bool HasPlainEdge() const { return radius <= 0 && softness <= 0 && border <= 0; }
};

void Paint(const Painter& painter, const Layer& layer) {
    const Rect& rect = layer.rect;
    if (rect.width <= 0 || rect.height <= 0) return;
    // Half of a soft edge lies outside the rectangle, so the quad is grown to hold it. A plain
    // edge gets no margin, or it would be painted too large.
    const Vec2 margin(layer.HasPlainEdge() ? 0 : painter.pixel + layer.softness / 2);
    const DrawVertex look{.outlineColor = layer.border > 0 ? layer.borderColor : layer.top,
                          .outlineWidth = layer.border,
                          .softness = layer.softness,
                          .edge = Clamp(layer.radius, 0, std::min(rect.width, rect.height) / 2),
                          .halfSize = rect.Size() / 2.0f};
    // The texture coordinates grow by the same share, so the margin does not shrink the picture:
    // with a width of 100 and a margin of 2, u runs from -0.02 to 1.02.
    auto corners = QuadCorners(Rect::FromMinMax(rect.Min() - margin, rect.Max() + margin),
                               Rect::FromMinMax(-margin / rect.Size(), 1.0f + margin / rect.Size()), look);
    for (DrawVertex& corner : corners) {
        if (corner.position.y > rect.y + layer.reach) {
            corner.position.y = rect.y + layer.reach;
            corner.outlineColor.a = 0;
        }
        // Measured after the cut, so that the shape is cropped and not squashed.
        corner.fromCenter = Vec2(corner.position) - rect.Center();
        corner.color = corner.fromCenter.y > 0 ? layer.top : layer.bottom;
    }
    painter.Quad({layer.HasPlainEdge() ? DrawStyle::Plain : DrawStyle::RoundedRect, layer.texture}, corners);
}

void PaintShadow(const Painter& painter, const Rect& rect, const BoxLook& look, float opacity) {
    // `Quad` multiplies by the painter's opacity once more. With both opacities at 0.5 the fade
    // here is 0.125 * 0.25, about 0.031.
    const Color color = look.shadowColor.WithAlpha(look.shadowColor.a * painter.ShadowFade(opacity));
    const Rect moved = Rect::FromMinMax(rect.Min() + look.shadowOffset, rect.Max() + look.shadowOffset);
    Paint(painter, {moved, look.radius, color, color, look.shadow});
}

Rect InsideBorder(const Rect& rect, const BoxLook& look) {
    return Rect::FromMinMax(rect.Min() + look.border, rect.Max() - look.border);
}

/// The lip, and the border round both it and the face.
void PaintLip(const Painter& painter, const Rect& rect, const BoxLook& look, const Color& lip, const Color& border) {
    if (lip.a * painter.opacity >= 1) {
        return Paint(painter, {rect, look.radius, lip, lip, look.softness, look.border, border});
    }
    // Through a fading face it would show, so only bands along the edge are painted.
    const Color clear = lip.WithAlpha(0);
    if (look.border > 0) Paint(painter, {rect, look.radius, clear, clear, look.softness, look.border, border});
    // Capped before the border is taken off, so that the inner curve follows the outer one: radius
    // 30 on a 100 by 40 box with a border of 4 gives 20 - 4 = 16.
    const float radius = std::max(std::min({look.radius, rect.width / 2, rect.height / 2}) - look.border, 0.0f);
    // The lip is painted as a border that fades out up the sides: a lip of 8 and a radius of 16
    // end at a height of 8 + 24 = 32.
    Paint(painter,
          {InsideBorder(rect, look), radius, clear, clear, 0, look.lip, lip, nullptr, look.lip + radius * 1.5f});
}

void PaintGloss(const Painter& painter, const Rect& face, const BoxLook& look, float opacity) {
    const float side = std::min(face.width, face.height);
    const float inset = look.border + side * 0.07f;
    const float radius = std::min(look.radius, side / 2);
    // With the inset this makes half the shorter side, so on a wide box the highlight ends at the
    // middle.
    const float height = side * 0.5f - inset;
    // A highlight too low to follow the corners is drawn in from the sides instead.
    const float sideInset = inset + std::max(0.0f, radius - inset - height / 2) * 0.6f;
    const Rect rect{face.x + sideInset, face.Max().y - inset - height, face.width - 2 * sideInset, height};
    const float strength = look.gloss * opacity;
    Paint(painter, {rect, radius - inset, kWhite.WithAlpha(strength), kWhite.WithAlpha(strength * 0.15f)});
}

}  // namespace

Color BoxLook::BorderColorOn(const Color& color) const {
    return borderColor.value_or(Darkened(color, kBorderDarkness));
}

Color Darkened(const Color& color, float amount) {
    // Weak channels lose more than strong ones, so yellow turns orange instead of olive.
    const float strongest = std::max({color.r, color.g, color.b, 1e-3f});
    const auto darken = [&](float channel) {
        // The strongest channel loses 0.45 of `amount`. For (1, 0.8, 0) and 0.5, red falls to
        // 0.775 and green, with a loss of 0.73, to 0.508.
        const float loss = std::min(0.45f + 1.4f * (1 - channel / strongest), 1.0f);
        return channel * Clamp01(1 - amount * loss);
    };
    return {darken(color.r), darken(color.g), darken(color.b), color.a};
}

void PaintBox(const Painter& painter, const Rect& rect, const BoxLook& look, const Color& color,
              const Bitmap* texture) {
    const Color bottom = look.bottomColor.value_or(Darkened(color, look.shade));
    const Color borderColor = look.BorderColorOn(color);
    Layer face{rect, look.radius, color, bottom, look.softness, look.border, borderColor, texture};

    if (look.shadow > 0) PaintShadow(painter, rect, look, color.a);
    if (look.lip > 0) {
        PaintLip(painter, rect, look, Darkened(bottom, kLipDarkness), borderColor);
        // `PaintLip` has painted the border, so the face shrinks to fit inside it: a 100 by 50 box
        // with a lip of 8 and a border of 2 leaves 96 by 38.
        face.rect = InsideBorder({rect.x, rect.y + look.lip, rect.width, rect.height - look.lip}, look);
        face.radius -= look.border;
        face.border = 0;
    }
    Paint(painter, face);
    if (look.gloss > 0) PaintGloss(painter, rect, look, color.a);
}

void PaintSliced(const Painter& painter, const Rect& rect, const Bitmap& texture, float inset, const Color& color) {
    // Capped at half the size, so that opposite edges do not cross in a small rectangle: an inset
    // of 16 on a height of 20 gives two rows of 10 and an empty middle.
    const Vec2 edge = glm::min(Vec2(inset), rect.Size() / 2.0f);
    const Vec2 uvEdge = glm::min(inset / Vec2(texture.Size()), 0.5f);
    const std::array<Vec2, 4> cuts{rect.Min(), rect.Min() + edge, rect.Max() - edge, rect.Max()};
    const std::array<Vec2, 4> uvCuts{Vec2(0), uvEdge, 1.0f - uvEdge, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Quad({.texture = texture}, QuadCorners(cell(cuts, x, y), cell(uvCuts, x, y), {.color = color}));
        }
    }
}

}  // namespace engine
