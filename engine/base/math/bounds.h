/*
 * Keeps a box as centre and full size and works out its corners on demand; growing it goes through
 * the corners and back.
 */
#pragma once

#include "engine/base/math/vector.h"

namespace engine {

/// An axis-aligned box, given by its centre and its full size.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }

    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    // Clamping leaves a point unchanged only if it is inside or on a face, so the faces count as
    // inside.
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const {
        // On each axis the centres may be as far apart as both half sizes together, so boxes that
        // just touch intersect.
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), Extents() + other.Extents()));
    }

    void Encapsulate(const Vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The box that encloses this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute values keep negative axis parts from shrinking the box: a quarter turn about z
        // makes size (2, 4, 6) into (4, 2, 6).
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return {Vec3(matrix * Vec4(center, 1)), reach * size};
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
