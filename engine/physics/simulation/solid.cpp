/*
 * Builds convex Bullet shapes at their full outer size and answers overlap and sweep questions
 * about them. The queries rest on one measure, the distance between two cores less both skins, and
 * a missing result means that the cores themselves meet. A sweep repeats that measure while it
 * advances a sphere along a ray. Sizes are raised to a small minimum, so flat or empty input still
 * gives a usable shape.
 */
#include "engine/physics/simulation/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::simulation {
namespace {

constexpr float kSmallestExtent = 0.001f;
constexpr float kCastTolerance = 0.0005f;
constexpr int kMostCastAdvances = 32;

/// Bullet sees a shape as a core with a rounded skin. The skin lies inside the wanted size.
float SkinFor(const Vec3& extents) {
    // Never more than half the thinnest extent, so a core is always left inside the skin.
    return std::min(0.02f, 0.5f * std::min({extents.x, extents.y, extents.z}));
}

float SphereVolume(float radius) {
    return 4 * kPi / 3 * radius * radius * radius;
}

/// The gap between two shapes, with the nearest point of the first and its normal there. None when they overlap
/// deeper than their skins.
std::optional<Solid::Hit> Gap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                              const btTransform& placeB) {
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, btVector3(1, 0, 0), cores)) return std::nullopt;
    // The normal comes in the first shape's space, and points towards it.
    const Vec3 normal = -FromBullet(placeA.getBasis() * cores.normal);
    // The witness lies on the core, so it is moved out by the margin to reach the real surface.
    const Vec3 point = FromBullet(cores.witnesses[0]) + normal * a.getMargin();
    // Cores 0.05 apart with skins of 0.02 each leave a gap of 0.01. The result goes negative while
    // only the skins overlap.
    return Solid::Hit{cores.distance - a.getMargin() - b.getMargin(), point, normal};
}

std::optional<Solid::Hit> GapToSphere(const btConvexShape& shape, const btTransform& place, const Vec3& center,
                                      float radius) {
    // Bullet treats a sphere as a point whose margin is the radius, so the result is missing only
    // once the centre itself gets into the other shape's core.
    return Gap(shape, place, btSphereShape(radius), ToBullet(Pose{center, {}}));
}

}  // namespace

Solid Solid::Box(const Vec3& size) {
    // Half sizes, with mirrored sizes made positive: (2, -1, 0) becomes (1, 0.5, 0.001).
    const Vec3 extents = glm::max(glm::abs(size) * 0.5f, kSmallestExtent);
    auto box = std::make_unique<btBoxShape>(ToBullet(extents));
    // btBoxShape shrinks its core to suit a new margin, so the outer size stays as given.
    box->setMargin(SkinFor(extents));
    return {std::move(box), 8 * extents.x * extents.y * extents.z};
}

Solid Solid::Sphere(float radius) {
    radius = std::max(radius, kSmallestExtent);
    return {std::make_unique<btSphereShape>(radius), SphereVolume(radius)};
}

Solid Solid::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, kSmallestExtent);
    // Bullet wants the straight part alone: radius 0.5 and height 2 leave 1. When the caps use up
    // the height, a sphere remains.
    const float length = height - 2 * radius;
    if (length < kSmallestExtent) return Sphere(radius);
    const float volume = SphereVolume(radius) + kPi * radius * radius * length;
    if (axis == 0) return {std::make_unique<btCapsuleShapeX>(radius, length), volume};
    if (axis == 1) return {std::make_unique<btCapsuleShape>(radius, length), volume};
    return {std::make_unique<btCapsuleShapeZ>(radius, length), volume};
}

Solid Solid::Hull(std::span<const Vec3> points) {
    Vec3 extents(kSmallestExtent);
    for (const Vec3& point : points) extents = glm::max(extents, glm::abs(point));
    const float skin = SkinFor(extents);

    btConvexHullShape whole;
    whole.setMargin(0);
    // Points are drawn in per axis so that the skin brings them back out: with an extent of 1 and
    // a skin of 0.02, a point at 1 goes to 0.98. As the skin is at most half of any extent, the
    // factor never falls below 0.5.
    for (const Vec3& point : points) whole.addPoint(ToBullet(point * (extents - skin) / extents), false);
    whole.recalcLocalAabb();
    btShapeHull corners(&whole);
    // The empty case is tested first, so no hull is built from nothing. The box that stands in has
    // the largest absolute coordinates as half sizes, 0.001 each for an empty list.
    if (points.empty() || !corners.buildHull(0) || corners.numVertices() == 0) return Box(extents * 2.0f);

    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(skin);
    for (int i = 0; i < corners.numVertices(); ++i) hull->addPoint(corners.getVertexPointer()[i], false);
    hull->recalcLocalAabb();
    // The volume is that of the box around the origin that holds all the points, an upper bound
    // for the hull.
    return {std::move(hull), 8 * extents.x * extents.y * extents.z};
}

Vec3 Solid::UnitInertia() const {
    btVector3 inertia(0, 0, 0);
    _shape->calculateLocalInertia(1, inertia);
    return FromBullet(inertia);
}

Bounds Solid::BoundsAt(const Pose& pose) const {
    btVector3 min, max;
    // A hull's quick bounds count its skin twice.
    if (_shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        _shape->getAabbSlow(ToBullet(pose), min, max);
        const Vec3 skin(_shape->getMargin());
        return Bounds::FromMinMax(FromBullet(min) + skin, FromBullet(max) - skin);
    }
    _shape->getAabb(ToBullet(pose), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

bool Solid::Overlaps(const btTransform& place, const Solid& other, const btTransform& otherPlace) const {
    const auto gap = Gap(*_shape, place, *other._shape, otherPlace);
    // No gap means that the cores meet, the deepest kind of overlap, so it counts as true; bare
    // touching counts too.
    return !gap || gap->distance <= 0;
}

bool Solid::OverlapsSphere(const Pose& pose, const Vec3& center, float radius) const {
    const auto gap = GapToSphere(*_shape, ToBullet(pose), center, radius);
    return !gap || gap->distance <= 0;
}

// Each advance goes to the plane that touches the solid at its nearest point, which a convex solid never crosses.
std::optional<Solid::Hit> Solid::Cast(const Pose& pose, const Ray& ray, float radius, float maxDistance) const {
    const btTransform place = ToBullet(pose);
    auto gap = GapToSphere(*_shape, place, ray.origin, radius);
    if (!gap || gap->distance < 0) return std::nullopt;
    float travelled = 0;
    for (int i = 0; i < kMostCastAdvances; ++i) {
        const float approach = -glm::dot(gap->normal, ray.direction);
        // A sphere that moves along the plane or away from it can never reach the solid behind it.
        if (approach < 1e-6f) return std::nullopt;
        // The gap closes at the rate of approach: a gap of 1 met at a slant of 0.5 takes 2 of
        // travel.
        travelled += gap->distance / approach;
        if (travelled > maxDistance) return std::nullopt;
        const Vec3 center = ray.PointAt(travelled);
        // If an advance lands too deep to be measured, the previous gap is kept, and its normal
        // serves for the hit.
        if (const auto next = GapToSphere(*_shape, place, center, radius)) {
            gap = next;
            if (gap->distance > kCastTolerance) continue;
        }
        return Hit{travelled, center - gap->normal * radius, gap->normal};
    }
    // A sweep that has not come within the tolerance after the last advance counts as a miss.
    return std::nullopt;
}

}  // namespace engine::simulation
