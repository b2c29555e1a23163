#pragma once

#include <vector>

#include "engine/base/math/bounds.h"
#include "engine/base/math/path/bezier_path.h"

namespace engine {

/// A bezier path sampled into straight pieces. Time runs from 0 to 1 in step with distance, and is clamped. Everything
/// it answers is in world space, as the path was placed when it was made.
class VertexPath {
public:
    /// A vertex is placed wherever the curve has turned by more than `maxAngleError` degrees, but no sooner than
    /// `minVertexDistance` after the last one. The points that the bezier path was given are always vertices.
    explicit VertexPath(const BezierPath& bezier, const Mat4& localToWorld = Mat4(1), float maxAngleError = 0.3f,
                        float minVertexDistance = 0);

    Vec3 PointAtTime(float time) const;
    /// A unit vector; zero on a path of no length.
    Vec3 DirectionAtTime(float time) const;

    /// The time of the path's point nearest to `position`: the earliest of equals, and 0 on a path of no length.
    float ClosestTime(const Vec3& position) const;
    Vec3 ClosestPoint(const Vec3& position) const { return PointAtTime(ClosestTime(position)); }

    float Length() const { return _distances.back(); }
    const Bounds& WorldBounds() const { return _bounds; }
    /// The vertices in order; at least one.
    const std::vector<Vec3>& Points() const { return _points; }

private:
    /// A place between two neighbouring vertices.
    struct Place {
        size_t from;
        size_t to;
        float share;
    };

    void AddSegment(const BezierSegment& segment, float maxAngleError, float minVertexDistance);
    void AddVertex(const Vec3& point, const Vec3& direction);
    Place PlaceAt(float time) const;

    std::vector<Vec3> _points;
    std::vector<Vec3> _directions;
    std::vector<float> _distances;
    Bounds _bounds;
};

}  // namespace engine
