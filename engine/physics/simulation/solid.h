#pragma once

#include <memory>
#include <optional>
#include <span>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/base/math/bounds.h"
#include "engine/base/math/ray.h"
#include "engine/physics/simulation/bullet_math.h"

namespace engine::simulation {

/// Convex geometry at its final size, centred on its own origin. It has no place: every question names a pose.
class Solid {
public:
    struct Hit {
        float distance;
        Vec3 point;
        Vec3 normal;
    };

    static Solid Box(const Vec3& size);
    static Solid Sphere(float radius);
    /// `height` includes the caps; `axis` is 0, 1 or 2.
    static Solid Capsule(float radius, float height, int axis);
    /// A close convex wrap of points that lie around the origin.
    static Solid Hull(std::span<const Vec3> points);

    btConvexShape& BulletShape() const { return *_shape; }
    float Volume() const { return _volume; }
    /// About its own axes, for a mass of one.
    Vec3 UnitInertia() const;
    Bounds BoundsAt(const Pose& pose) const;

    bool Overlaps(const btTransform& place, const Solid& other, const btTransform& otherPlace) const;
    bool OverlapsSphere(const Pose& pose, const Vec3& center, float radius) const;
    /// Where a sphere that travels along `ray` first touches. None when it overlaps at its start.
    std::optional<Hit> Cast(const Pose& pose, const Ray& ray, float radius, float maxDistance) const;

private:
    Solid(std::unique_ptr<btConvexShape> shape, float volume) : _shape(std::move(shape)), _volume(volume) {}

    std::unique_ptr<btConvexShape> _shape;
    float _volume;
};

}  // namespace engine::simulation
