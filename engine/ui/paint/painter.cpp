/*
 * Turns quads into triangles in a draw list. `Painter::Quad` tones the corners, cuts the quad down
 * to the partial fill, if there is one, and only then moves it to the list's space, because the
 * fill is given in the element's space. The clip is in the list's space already and travels with
 * the draw state.
 */
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

// Whatever is not blended here, such as the outline's colour, is copied from `a`.
DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    DrawVertex vertex = a;
    vertex.position = Lerp(a.position, b.position, t);
    vertex.uv = Lerp(a.uv, b.uv, t);
    vertex.fromCenter = Lerp(a.fromCenter, b.fromCenter, t);
    vertex.color = Lerp(a.color.Unpacked(), b.color.Unpacked(), t);
    return vertex;
}

/// What is left of a quad after at most two straight cuts.
class Polygon {
public:
    explicit Polygon(const std::array<DrawVertex, 4>& corners) { std::ranges::copy(corners, _vertices.begin()); }

    /// Keeps what lies on the side of `point` that `inwards` points to.
    void Cut(Vec2 point, Vec2 inwards) {
        // The cut reads from a copy, since the kept vertices overwrite the array from its start.
        const Polygon whole = *this;
        _count = 0;
        for (size_t i = 0; i < whole._count; ++i) {
            const DrawVertex& from = whole._vertices[i];
            const DrawVertex& to = whole._vertices[(i + 1) % whole._count];
            const float fromDepth = glm::dot(Vec2(from.position) - point, inwards);
            const float toDepth = glm::dot(Vec2(to.position) - point, inwards);
            if (fromDepth >= 0) Add(from);
            // One depth is negative and the other is not, so the divisor is not zero. Depths of 3
            // and -1 put the new vertex at 3 / 4 of the way.
            if ((fromDepth >= 0) != (toDepth >= 0)) Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }

    void AddTo(DrawList& list, const DrawState& state, const Mat4& toList) {
        // Each cut adds at most one vertex to a convex shape, so there are at most six, or four
        // triangles. Five vertices use the first nine indices.
        static constexpr std::array<uint32_t, 12> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
        if (_count < 3) return;
        const std::span vertices(_vertices.data(), _count);
        for (DrawVertex& vertex : vertices) vertex.position = Vec3(toList * Vec4(vertex.position, 1));
        list.AddTriangles(state, vertices, std::span(kFan).first((_count - 2) * 3));
    }

private:
    void Add(const DrawVertex& vertex) {
        if (_count < _vertices.size()) _vertices[_count++] = vertex;
    }

    std::array<DrawVertex, 6> _vertices;
    size_t _count = 4;
};

Color Toned(const Color& color, const Painter& painter) {
    // Black becomes a level of 0.12 and white one of 0.92, so greyed content keeps some contrast
    // but no extremes.
    const float level = 0.12f + 0.8f * (0.3f * color.r + 0.55f * color.g + 0.15f * color.b);
    const Color grey{level * 0.96f, level, level * 1.1f};
    return Lerp(color, grey, painter.greying).WithAlpha(color.a * painter.opacity);
}

Vec2 GrowthOf(FillDirection direction) {
    switch (direction) {
        case FillDirection::Left: return {-1, 0};
        case FillDirection::Up: return {0, 1};
        case FillDirection::Down: return {0, -1};
        default: return {1, 0};
    }
}

Polygon CutStraight(Polygon polygon, const PartialFill& fill) {
    const Vec2 growth = GrowthOf(fill.direction);
    // The cut is placed from the centre: growing right over a width of 200, an amount of 0.75 cuts
    // 50 past the centre, which keeps 150.
    polygon.Cut(fill.rect.Center() + growth * fill.rect.Size() * (fill.amount - 0.5f), -growth);
    return polygon;
}

/// `from` and `to` are shares of a full turn, at most a half apart.
Polygon CutWedge(Polygon polygon, const PartialFill& fill, float from, float to) {
    const float side = fill.direction == FillDirection::Clockwise ? 1 : -1;
    // The direction in which a clock hand at `turn` is moving: clockwise, that is right at 0 and
    // down at 0.25. The wedge lies onwards of `from` and short of `to`.
    const auto onwards = [side](float turn) {
        return Vec2(side * std::cos(turn * 2 * kPi), -std::sin(turn * 2 * kPi));
    };
    polygon.Cut(fill.rect.Center(), onwards(from));
    polygon.Cut(fill.rect.Center(), -onwards(to));
    return polygon;
}

}  // namespace

Rect PartialFill::FilledRect() const {
    // Growing right over 200 with an amount of 0.75 gives -50, which pulls in the right edge.
    // Growing left gives +50, which pushes in the left one.
    const Vec2 cut = GrowthOf(direction) * rect.Size() * (amount - 1);
    return Rect::FromMinMax(rect.Min() + glm::max(cut, 0.0f), rect.Max() + glm::min(cut, 0.0f));
}

void Painter::Quad(DrawState state, std::array<DrawVertex, 4> corners) const {
    state.clip = clip;
    if (opacity != 1 || greying > 0) {
        for (DrawVertex& corner : corners) {
            corner.color = Toned(corner.color.Unpacked(), *this);
            corner.outlineColor = Toned(corner.outlineColor.Unpacked(), *this);
        }
    }
    Polygon quad(corners);
    if (!fill) {
        quad.AddTo(*_list, state, toList);
    } else if (!fill->IsRadial()) {
        CutStraight(quad, *fill).AddTo(*_list, state, toList);
    } else {
        // Two cuts can only bound a wedge of up to half a turn, so an amount of 0.75 is painted as
        // 0 to 0.5 and 0.5 to 0.75, both cut from the whole quad.
        CutWedge(quad, *fill, 0, std::min(fill->amount, 0.5f)).AddTo(*_list, state, toList);
        if (fill->amount > 0.5f) CutWedge(quad, *fill, 0.5f, fill->amount).AddTo(*_list, state, toList);
    }
}

std::array<DrawVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, const DrawVertex& look) {
    const auto corner = [&](Vec2 share) {
        DrawVertex vertex = look;
        vertex.position = Vec3(rect.Min() + rect.Size() * share, 0);
        vertex.uv = uv.Min() + uv.Size() * share;
        return vertex;
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

}  // namespace engine
