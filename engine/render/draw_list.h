#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math/rect.h"
#include "engine/render/bitmap.h"

namespace engine {

/// How a draw list's triangles are filled. Every style is anti-aliased at any scale.
enum class DrawStyle {
    /// The vertex colour times the texture.
    Plain,
    /// The texture's alpha is a distance field that rises inwards. Values above `DrawVertex::edge` take the vertex
    /// colour; those up to `outlineWidth` below it take the outline colour.
    DistanceField,
    /// As `Plain`, cut to a rectangle with round corners. The outermost `outlineWidth` takes the outline colour.
    RoundedRect,
};

/// Lengths are in the list's own units, except that `DistanceField` measures in values of its field.
struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    PackedColor color;

    PackedColor outlineColor;
    float outlineWidth = 0;
    /// The width over which the outer edge fades, for shadows and glows.
    float softness = 0;
    /// `DistanceField`: the value at the shape's edge. `RoundedRect`: the corner radius.
    float edge = 0.5f;

    /// `RoundedRect` only: where the vertex lies, measured from the rectangle's centre, and half the rectangle's size.
    /// The triangles may cover any part of it. They should reach a pixel beyond it, where its edge fades.
    Vec2 fromCenter;
    Vec2 halfSize;
};

/// What a run of triangles shares.
struct DrawState {
    DrawStyle style = DrawStyle::Plain;
    /// None is plain white.
    Ref<const Bitmap> texture;
    /// Nothing is drawn outside it. In the list's own units.
    std::optional<Rect> clip;
    /// Adds light to what lies behind, instead of covering it.
    bool additive = false;

    bool operator==(const DrawState&) const = default;
};

struct DrawCommand {
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Flat triangles that are drawn in the order they were added, from both sides: all interface drawing goes through
/// one. x is right and y is up. It needs no graphics context; `DrawQueue` takes it to the screen.
class DrawList {
public:
    /// Empties the list, keeping its memory.
    void Clear() {
        _vertices.clear();
        _indices.clear();
        _commands.clear();
    }

    /// `indices` count from the first of `vertices`. Successive calls with an equal state are drawn as one.
    void AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
    /// An upright rectangle showing the part `uv` of the texture. `look` gives every vertex its colours and widths.
    void AddRect(const DrawState& state, const Rect& rect, const DrawVertex& look, const Rect& uv = {0, 0, 1, 1});

    bool IsEmpty() const { return _indices.empty(); }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const DrawCommand> Commands() const { return _commands; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawCommand> _commands;
};

}  // namespace engine
