#pragma once

#include "engine/base/math/vector.h"

namespace engine {

/// A half line. Its direction is a unit vector, or zero when it was given none.
struct Ray {
    Ray() = default;
    Ray(const Vec3& from, const Vec3& along) : origin(from), direction(Normalized(along)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = kForward;
};

}  // namespace engine
