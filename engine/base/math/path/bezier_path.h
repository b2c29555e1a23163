#pragma once

#include <span>
#include <vector>

#include "engine/base/math/vector.h"

namespace engine {

/// One cubic piece, from `start` at t = 0 to `end` at t = 1.
struct BezierSegment {
    Vec3 start;
    Vec3 startControl;
    Vec3 endControl;
    Vec3 end;

    Vec3 PointAt(float t) const;
    /// A unit vector; zero when the piece has no length.
    Vec3 DirectionAt(float t) const;
};

/// A smooth curve through given points, whose control points are placed automatically. A point that is listed twice in
/// a row makes a corner. To move along the curve at an even speed, sample it into a `VertexPath`.
class BezierPath {
public:
    /// At least one point is needed.
    explicit BezierPath(std::span<const Vec3> points, bool closed = false);

    /// Never empty: a single point gives one piece of no length.
    const std::vector<BezierSegment>& Segments() const { return _segments; }

private:
    std::vector<BezierSegment> _segments;
};

}  // namespace engine
