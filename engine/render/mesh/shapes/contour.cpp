/*
 * Makes flat lines with normals, which the sweeps turn into surfaces, and cuts flat polygons into
 * triangles. `RoundedContour` first drops repeated points, since an edge without length has no
 * direction, and then gives each corner an arc, one smooth point or a sharp pair. What it stores
 * with a point lets `ContourPoint::Inset` shrink the line later without building it anew.
 * `Triangulate` works on plain points and returns indices into the caller's own list, even where
 * it skipped repeats.
 */
#include "engine/render/mesh/shapes/contour.h"

namespace engine {
namespace {

constexpr float kSmoothCornerLimit = 40 * kDegreesToRadians;
constexpr float kSamePoint = 1e-5f;

// Positive when `b` lies anticlockwise of `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 edge) {
    return Normalized(Vec2(edge.y, -edge.x));
}

/// `room` is how far along each edge the rounding may reach.
void AppendCorner(Contour& contour, Vec2 corner, Vec2 in, Vec2 out, float radius, float room,
                  const Tessellation& tessellation) {
    // `turn` is the signed angle between the two edges' normals: positive for a left turn, which
    // is an outer corner on an anticlockwise outline.
    const Vec2 before = RightOf(in);
    const Vec2 after = RightOf(out);
    const float turn = std::atan2(Cross(before, after), glm::dot(before, after));
    // For a right angle with normals (0, -1) and (1, 0) this is (1, -1), the way the corner moves
    // when both edges move out by one. The floor of 0.1 keeps it finite where the line doubles
    // back.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.1f);
    if (radius > 0 && std::abs(turn) > 0.01f) {
        // An arc uses up radius * tan(turn / 2) of both edges. At 90 degrees that is the radius
        // itself, so edges with a room of 1 allow a radius of at most 1.
        radius = std::min(radius, room / std::tan(std::abs(turn) / 2));
        // The sign puts the centre left of the line for a left turn and right of it for a right
        // turn, while the normals keep pointing right.
        const float toArc = radius * Sign(turn);
        const Vec2 center = corner - Normalized(in) * radius * std::tan(std::abs(turn) / 2) - before * toArc;
        const int steps = tessellation.Steps(radius, std::abs(turn));
        for (int i = 0; i <= steps; ++i) {
            const float angle = std::atan2(before.y, before.x) + turn * i / steps;
            const Vec2 normal(std::cos(angle), std::sin(angle));
            // Moving inwards shrinks an outer arc to its centre after `radius`, and from there the
            // mitre takes over. An inner arc grows instead, so it has no limit.
            contour.push_back({center + normal * toArc, normal, turn > 0 ? radius : kInfinity, mitre});
        }
    } else if (std::abs(turn) < kSmoothCornerLimit) {
        contour.push_back({corner, Normalized(before + after), 0, mitre});
    } else {
        // Two points in one place let the surfaces on both sides keep their own normal, which
        // shows as a hard edge.
        contour.push_back({corner, before, 0, mitre});
        contour.push_back({corner, after, 0, mitre});
    }
}

/// The indices of the points that are not where the one before them is.
std::vector<uint32_t> DistinctPoints(std::span<const Vec2> points, LineEnds ends) {
    std::vector<uint32_t> kept;
    const auto same = [&](uint32_t a, uint32_t b) { return glm::distance(points[a], points[b]) <= kSamePoint; };
    for (uint32_t i = 0; i < points.size(); ++i) {
        // Compares with the last point kept, not the last one seen, so a run of tiny steps cannot
        // slip through whole.
        if (kept.empty() || !same(kept.back(), i)) kept.push_back(i);
    }
    if (ends == LineEnds::Closed && kept.size() > 1 && same(kept.front(), kept.back())) kept.pop_back();
    return kept;
}

bool IsEar(std::span<const Vec2> polygon, std::span<const uint32_t> left, const std::array<uint32_t, 3>& ear) {
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    // A corner that bends inwards or lies on a straight line is no ear.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vec2 p = polygon[index];
        // Points are compared by place, not by index, so another point lying on a corner of the
        // ear does not block it.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

int Tessellation::Sides(float radius) const {
    // The count is even and within 4..96. A radius of 0.5 at detail 1 gives 14.1, rounded to 14
    // and doubled to 28.
    return 2 * Clamp(RoundToInt(Clamp(std::sqrt(std::abs(radius)) * 20, 5, 16) * detail), 2, 48);
}

int Tessellation::Steps(float radius, float radians) const {
    // A radius of 0.16 at detail 1 gives 3 steps a quarter, so 6 for half a circle.
    const float perQuarter = Clamp(std::sqrt(std::abs(radius)) * 7.5f, 1, 5) * detail;
    return Clamp(RoundToInt(perQuarter * radians / (kPi / 2)), 1, 48);
}

Contour RoundedContour(std::span<const Vec2> corners, LineEnds ends, float radius, const Tessellation& tessellation) {
    const std::vector<uint32_t> kept = DistinctPoints(corners, ends);
    const size_t count = kept.size();
    const bool open = ends == LineEnds::Open;
    Contour contour;
    // With fewer than two distinct points there is no direction to take, and the contour stays
    // empty.
    for (size_t i = 0; i < count && count > 1; ++i) {
        const Vec2 corner = corners[kept[i]];
        const Vec2 in = corner - corners[kept[(i + count - 1) % count]];
        const Vec2 out = corners[kept[(i + 1) % count]] - corner;
        if (open && (i == 0 || i == count - 1)) {
            contour.push_back({corner, RightOf(i == 0 ? out : in)});
            continue;
        }
        // An edge is shared with the next corner, unless it ends the line.
        const float room = std::min(glm::length(in) * (open && i == 1 ? 1 : 0.5f),
                                    glm::length(out) * (open && i == count - 2 ? 1 : 0.5f));
        AppendCorner(contour, corner, in, out, radius, room, tessellation);
    }
    return contour;
}

void AppendArc(Contour& contour, Vec2 center, float radius, float from, float to, int steps) {
    // `steps` must be at least 1, as it is a divisor.
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * i / steps;
        const Vec2 normal(std::cos(angle), std::sin(angle));
        contour.push_back({center + normal * radius, normal, radius});
    }
}

Contour SplitByHeight(const Contour& contour, float height) {
    Contour split;
    for (const ContourPoint& point : contour) {
        // A copy, because the `push_back` calls below may move the points that `back` refers to.
        // The first point is paired with itself and so adds nothing before it.
        const ContourPoint last = split.empty() ? point : split.back();
        const int steps = Clamp(RoundToInt(std::abs(point.position.y - last.position.y) / height), 1, 256);
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            // A rise of 1 with a `height` of 0.25 gets three new points, at 0.25, 0.5 and 0.75.
            // They carry no mitre and keep the default `reach`.
            split.push_back({Lerp(last.position, point.position, t), Normalized(Lerp(last.normal, point.normal, t))});
        }
        split.push_back(point);
    }
    return split;
}

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> left = DistinctPoints(polygon, LineEnds::Closed);
    std::vector<std::array<uint32_t, 3>> triangles;
    // Cuts off one corner at a time until two points are left, so n distinct points give n - 2
    // triangles. `tried` counts the failures since the last cut; once all remaining corners have
    // failed, the next one is cut as it is.
    for (size_t at = 0, tried = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        // A polygon that crosses itself runs out of ears. Cutting on regardless still ends, and leaves no hole.
        if (!IsEar(polygon, left, ear) && ++tried <= left.size()) continue;
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        tried = 0;
    }
    return triangles;
}

}  // namespace engine
