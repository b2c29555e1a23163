#pragma once

#include <optional>

#include "engine/base/math/ray.h"

namespace engine {

/// The points p with dot(normal, p) + offset = 0.
struct Plane {
    Plane() = default;
    Plane(const Vec3& facing, const Vec3& point) : normal(Normalized(facing)), offset(-glm::dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vec3& point) const { return glm::dot(normal, point) + offset; }
    Vec3 ClosestPoint(const Vec3& point) const { return point - normal * SignedDistance(point); }

    /// How far along `ray` it meets the plane; none when it runs parallel or away.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = -glm::dot(normal, ray.direction);
        if (std::abs(approach) < 1e-8f) return std::nullopt;
        const float distance = SignedDistance(ray.origin) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }

    Vec3 normal = kUp;
    float offset = 0;
};

}  // namespace engine
