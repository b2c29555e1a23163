#pragma once

#include "engine/ui/paint/painter.h"

namespace engine {

/// How a rounded box looks besides its colour. The defaults give a plain rectangle. Lengths are canvas units.
struct BoxLook {
    /// Anything beyond half the shorter side gives a pill or a disc.
    float radius = 0;
    /// A band along the inside of the edge.
    float border = 0;
    /// None is a darker shade of the box's colour.
    std::optional<Color> borderColor;
    /// How much darker the bottom is than the top, 0..1.
    float shade = 0;
    /// The colour at the bottom, in place of a shade of the box's own.
    std::optional<Color> bottomColor;
    /// The height of a darker strip along the bottom, which makes the box look thick.
    float lip = 0;
    /// The strength of a highlight on the upper part, 0..1.
    float gloss = 0;
    /// The width over which the box's own edge fades, for glows and vignettes.
    float softness = 0;
    /// The blur of a drop shadow; 0 is no shadow.
    float shadow = 0;
    Vec2 shadowOffset{0, -10};
    Color shadowColor{0.04f, 0.06f, 0.2f, 0.35f};

    /// The border's colour on a box of that colour.
    Color BorderColorOn(const Color& color) const;
};

/// A darker and richer shade; `amount` is 0..1.
Color Darkened(const Color& color, float amount);

/// `texture`, which may be null, is stretched over the box's face.
void PaintBox(const Painter& painter, const Rect& rect, const BoxLook& look, const Color& color, const Bitmap* texture);

/// Stretches the middle of `texture` only. Its outer `inset` pixels keep a width of one unit each.
void PaintSliced(const Painter& painter, const Rect& rect, const Bitmap& texture, float inset, const Color& color);

}  // namespace engine
