/*
 * Answers queries by walking through the current world's colliders, and passes gravity and
 * collision rules on to it. Each query filters by layer and trigger first, then by bounds, and
 * runs the exact shape test only on what remains. Poses and bounds come from `Shown`, the geometry
 * from the simulated collider.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world/physics_world.h"

namespace engine {
namespace {

bool IsWanted(const ColliderLink& link, LayerMask mask, Triggers triggers) {
    return mask.Contains(link.Owner().Node().GetLayer()) &&
           (triggers == Triggers::Include || !link.Owner().IsTrigger());
}

/// Whether the first `length` of the ray comes within `radius` of the box, judged along each axis.
bool PassesNear(const Bounds& bounds, const Ray& ray, float length, float radius) {
    // Narrows the stretch from `enter` to `length` axis by axis until it is empty or all three
    // have passed. For a ray from the origin along x and a box at (5, 0, 0) with extents 1 and
    // radius 0.5, the x axis leaves 3.5 to 6.5.
    const Vec3 offset = bounds.center - ray.origin;
    const Vec3 reach = bounds.Extents() + radius;
    float enter = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = std::abs(ray.direction[axis]);
        const float ahead = offset[axis] * Sign(ray.direction[axis]);
        // Multiplying by the speed, rather than dividing, keeps this valid for an axis along which
        // the ray stands still.
        if (ahead + reach[axis] < enter * speed || ahead - reach[axis] > length * speed) return false;
        // An infinite length times zero speed is NaN, which slips through the comparison above, so
        // this case has its own check.
        if (speed == 0 && ahead > reach[axis]) return false;
        if (speed == 0) continue;
        enter = std::max(enter, (ahead - reach[axis]) / speed);
        length = std::min(length, (ahead + reach[axis]) / speed);
    }
    return true;
}

}  // namespace

Vec3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics::SetGravity(const Vec3& gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

std::optional<CastHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // A ray is a sphere of radius zero.
    return CastSphere(ray, 0, maxDistance, mask, triggers);
}

std::optional<CastHit> Physics::CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                           Triggers triggers) {
    // Infinity or NaN in either vector survives the sum, so one check covers both.
    if (!IsFinite(ray.origin + ray.direction)) return std::nullopt;
    std::optional<CastHit> nearest;
    for (ColliderLink* link : PhysicsWorld::Current().Colliders()) {
        if (!IsWanted(*link, mask, triggers)) continue;
        const ColliderLink::Placement& placement = link->Shown();
        if (!PassesNear(placement.bounds, ray, maxDistance, radius)) continue;
        const auto hit = link->Simulated().Geometry().Cast(placement.pose, ray, radius, maxDistance);
        if (!hit) continue;
        // Each hit shortens the cast, so a later one can only replace it from within that
        // distance. After a hit at 3, a box that begins at 8 is dropped by its bounds alone.
        maxDistance = hit->distance;
        nearest = CastHit{hit->point, hit->normal, hit->distance, link->Owner(), link->Owner().AttachedBody()};
    }
    return nearest;
}

std::span<Collider*> Physics::FindOverlaps(const Vec3& center, float radius, std::span<Collider*> buffer,
                                           LayerMask mask, Triggers triggers) {
    size_t count = 0;
    for (ColliderLink* link : PhysicsWorld::Current().Colliders()) {
        // An empty buffer ends the search at once. When it fills up, the world's order decides who
        // is in it, not the distance.
        if (count == buffer.size()) break;
        if (!IsWanted(*link, mask, triggers)) continue;
        const ColliderLink::Placement& placement = link->Shown();
        const bool isNear = glm::distance(placement.bounds.ClosestPoint(center), center) <= radius;
        if (isNear && link->Simulated().Geometry().OverlapsSphere(placement.pose, center, radius)) {
            buffer[count++] = &link->Owner();
        }
    }
    return buffer.first(count);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    ColliderLink::Of(a).Simulated().SetIgnored(ColliderLink::Of(b).Simulated(), ignore);
}

bool Physics::IsCollisionIgnored(Collider& a, Collider& b) {
    return ColliderLink::Of(a).Simulated().Ignores(ColliderLink::Of(b).Simulated());
}

void Physics::IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
    PhysicsWorld::Current().IgnoreLayers(layer, others, ignore);
}

std::vector<Rigidbody*> Physics::Bodies() {
    std::vector<Rigidbody*> bodies;
    // The caller gets its own list, which does not follow later changes, of pointers that it does
    // not own.
    for (const BodyLink* link : PhysicsWorld::Current().Bodies()) bodies.push_back(&link->Owner());
    return bodies;
}

}  // namespace engine
