#include "engine/base/math/path/bezier_path.h"

#include "engine/base/failure.h"

namespace engine {
namespace {

/// How far a control point lies from its point, as a share of the distance to the neighbouring point.
constexpr float kControlReach = 0.3f;

/// The direction in which the curve passes a point: half way between arriving and leaving.
Vec3 Heading(const Vec3& before, const Vec3& point, const Vec3& after) {
    return Normalized(Normalized(point - before) + Normalized(after - point));
}

BezierSegment Between(const Vec3& before, const Vec3& start, const Vec3& end, const Vec3& after) {
    const float reach = glm::distance(start, end) * kControlReach;
    return {start, start + Heading(before, start, end) * reach, end - Heading(start, end, after) * reach, end};
}

}  // namespace

Vec3 BezierSegment::PointAt(float t) const {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

Vec3 BezierSegment::DirectionAt(float t) const {
    const float u = 1 - t;
    const Vec3 direction = Normalized(u * u * (startControl - start) + 2 * u * t * (endControl - startControl) +
                                      t * t * (end - endControl));
    return direction != Vec3(0) ? direction : Normalized(end - start);
}

BezierPath::BezierPath(std::span<const Vec3> points, bool closed) {
    if (points.empty()) throw ArgumentFailure("A path needs at least one point");
    if (!std::ranges::all_of(points, [](const Vec3& point) { return IsFinite(point); })) {
        throw ArgumentFailure("The points of a path must be finite");
    }
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) { return points[closed ? (index + count) % count : Clamp(index, 0, count - 1)]; };
    const int segmentCount = closed ? count : std::max(count - 1, 1);
    for (int i = 0; i < segmentCount; ++i) _segments.push_back(Between(at(i - 1), at(i), at(i + 1), at(i + 2)));
}

}  // namespace engine
