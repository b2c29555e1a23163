#pragma once

#include <optional>

#include "engine/base/math/color.h"

namespace engine {

/// The way in which an element's children follow each other.
enum class ElementFlow {
    Column,
    /// Side by side, made narrower when they do not fit.
    Row,
    /// Side by side, going on in a new line when they do not fit.
    WrappingRow,
};

/// How an element is laid out and drawn. What is not set is left to earlier rules. Lengths are density-independent
/// points.
struct ElementStyle {
    /// Takes every value that `later` sets.
    void Apply(const ElementStyle& later);

    /// A hidden element takes no room and no touches.
    std::optional<bool> hidden;
    std::optional<ElementFlow> flow;
    /// Its share of the room that is left over along its parent's flow.
    std::optional<float> grow;
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    /// Left and right, and above and below.
    std::optional<Vec2> padding;
    /// Between children.
    std::optional<float> gap;

    /// An element with a background keeps touches from the game.
    std::optional<Color> background;
    std::optional<float> radius;
    /// With it the element has a thin border.
    std::optional<Color> borderColor;

    /// These two are passed down to children.
    std::optional<Color> textColor;
    std::optional<float> textSize;
    /// 0 is left, 0.5 centred and 1 right.
    std::optional<float> textAlignment;
};

}  // namespace engine
