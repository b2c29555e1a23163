#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"

namespace engine {

/// The way in which a partly filled picture grows.
enum class FillDirection {
    Right,
    Left,
    Up,
    Down,
    /// Round the centre, from twelve o'clock.
    Clockwise,
    CounterClockwise,
};

/// The part of a rectangle that shows.
struct PartialFill {
    Rect rect;
    FillDirection direction = FillDirection::Right;
    float amount = 1;

    bool IsRadial() const { return direction >= FillDirection::Clockwise; }
    /// What a straight fill leaves of the rectangle.
    Rect FilledRect() const;
};

/// Adds quads in one element's own space to the draw list of its canvas. A copy paints into the same list, so
/// settings are passed down the hierarchy by value.
class Painter {
public:
    explicit Painter(DrawList& list) : _list(&list) {}

    /// The corners go round the quad.
    void Quad(DrawState state, std::array<DrawVertex, 4> corners) const;

    /// Multiplies the alpha of a shadow under something of that alpha. It fades sooner, or it would show through.
    float ShadowFade(float alpha) const { return alpha * alpha * alpha * opacity * opacity; }

    /// From the element's space to the list's.
    Mat4 toList;
    /// Multiplies every alpha.
    float opacity = 1;
    /// How far colours are turned to a pale grey, 0..1. Textures keep theirs.
    float greying = 0;
    /// In the list's space.
    std::optional<Rect> clip;
    /// In the element's space.
    std::optional<PartialFill> fill;
    /// About how long a pixel is in the element's space: the room that soft edges need.
    float pixel = 1;

private:
    DrawList* _list;
};

/// The corners of `rect` showing the part `uv` of a texture, from the bottom left clockwise, otherwise like `look`.
std::array<DrawVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, const DrawVertex& look);

}  // namespace engine
