#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math/ray.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// Whether a query finds trigger colliders.
enum class Triggers { Ignore, Include };

/// What a cast met first.
struct CastHit {
    /// On the collider's surface, in world space.
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, had travelled.
    float distance = 0;
    Ref<Collider> collider;
    /// None for a collider without a body.
    Ref<Rigidbody> body;
};

/// The run's physics as a whole. Queries see the enabled colliders where their objects are at that moment: straight
/// after a move or an activation too, and between steps where they are drawn. They allocate nothing.
class Physics {
public:
    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);

    /// A collider that the cast starts inside is passed over.
    static std::optional<CastHit> CastRay(const Ray& ray, float maxDistance = kInfinity,
                                          LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);
    static std::optional<CastHit> CastSphere(const Ray& ray, float radius, float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);
    /// Fills `buffer` with as many of the colliders that reach into the sphere as fit, and returns the filled part.
    static std::span<Collider*> FindOverlaps(const Vec3& center, float radius, std::span<Collider*> buffer,
                                             LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);

    /// An ignored pair neither touches nor triggers. It stays so through deactivation, until either is destroyed.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool IsCollisionIgnored(Collider& a, Collider& b);
    static void IgnoreLayers(Layer layer, LayerMask others, bool ignore = true);

    /// The active bodies, in the order of their creation.
    static std::vector<Rigidbody*> Bodies();
};

}  // namespace engine
