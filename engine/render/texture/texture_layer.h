#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class LayerShape { Fill, Rect, Circle, Polygon, Line, Stripes, Checker, Noise };

/// Which way a layer's colours run: up it, across it, or from its centre to its edge.
enum class LayerFade { Up, Right, Outward };

/// One coat of paint on a texture, as content writes it. The texture spans 0..1 from its bottom left. Widths and
/// radii are shares of its height, so that they are the same both ways.
struct TextureLayer {
    static void Describe(TypeBuilder<TextureLayer>& type);

    LayerShape shape = LayerShape::Fill;
    /// The centre and size of a rectangle or circle, and of the span of a fade.
    Vec2 at{0.5f, 0.5f};
    Vec2 size{1, 1};
    /// Degrees anticlockwise about `at`.
    float turn = 0;
    std::vector<Vec2> points;
    /// The radius of a rectangle's corners.
    float round = 0;
    /// Of a line, or to draw only the edge of another shape. For stripes, the painted share of each.
    std::optional<float> width;
    /// The width over which the edge fades, inwards.
    float soft = 0;
    /// Patterns: how many periods fit across and up. Other layers are tiled that often.
    Vec2 count{1, 1};

    Color color;
    /// Spread evenly along `fade`, and multiplied by `color`.
    std::vector<Color> colors;
    LayerFade fade = LayerFade::Up;
    /// Takes paint away instead of adding it.
    bool erase = false;
};

/// Paints the layers, the first at the back, over the whole of `bitmap`.
void PaintLayers(Bitmap& bitmap, std::span<const TextureLayer> layers);

}  // namespace engine
