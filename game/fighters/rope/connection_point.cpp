/*
 * Records where a rope end is tied as a point in its holder's space, so that WorldPoint follows
 * the holder as it moves. The factories look up the agent and character first and then share one
 * constructor. Holder picks the body or the parent, and both the constructor and WorldPoint go
 * through it.
 */
#include "game/fighters/rope/connection_point.h"

#include "game/fighters/character/character.h"

namespace game {

ConnectionPoint::ConnectionPoint(const Vec3& worldPoint, Ref<engine::Rigidbody> rigidbody, Ref<SceneObject> parent,
                                 const Vec3& normal, Ref<IRopeAgent> agent, Ref<game::Character> character)
    : Agent(agent), Character(character), IsDynamic(rigidbody), Rigidbody(rigidbody), Normal(normal), Parent(parent) {
    // Set in the body because LocalPoint is the first member declared: in the initializer list it
    // would run before IsDynamic, Rigidbody and Parent, which Holder reads.
    LocalPoint = Ref(Holder())->PointToLocal(worldPoint);
}

ConnectionPoint ConnectionPoint::Static(SceneObject& parent, const Vec3& worldPosition, const Vec3& normal) {
    const FoundAgent found = GetRopeAgent(parent);
    return {worldPosition, nullptr, parent, normal, found.agent, found.character};
}

ConnectionPoint ConnectionPoint::Dynamic(engine::Rigidbody& rigidbody, const Vec3& worldPosition, const Vec3& normal) {
    const FoundAgent found = GetRopeAgent(rigidbody.Node());
    return {worldPosition, rigidbody, nullptr, normal, found.agent, found.character};
}

ConnectionPoint ConnectionPoint::FromHit(const CastHit& hit, float normalOffset) {
    // The normal is normalized first, so the offset is a distance: a hit at y = 2 with normal (0,
    // 3, 0) and offset 0.1 gives y = 2.1.
    const Vec3 position = hit.point + Normalized(hit.normal) * normalOffset;
    return hit.body ? Dynamic(*hit.body, position, hit.normal) : Static(hit.collider->Node(), position, hit.normal);
}

ConnectionPoint::FoundAgent ConnectionPoint::GetRopeAgent(const SceneObject& target) {
    IRopeAgentProvider* provider = target.GetComponentInParents<IRopeAgentProvider>();
    return provider ? FoundAgent{provider->GetRopetAgent(), provider->GetBoneOwner()} : FoundAgent{};
}

// IsDynamic is fixed at construction, so a point whose body has been destroyed gives null here
// instead of passing for a static one.
SceneObject* ConnectionPoint::Holder() const {
    if (!IsDynamic) return Parent.Get();
    return Rigidbody ? &Rigidbody->Node() : nullptr;
}

Vec3 ConnectionPoint::WorldPoint() const {
    return Ref(Holder())->PointToWorld(LocalPoint);
}

}  // namespace game
