/*
 * Starts as a kinematic body that ignores its wearer's colliders and becomes a free one when a
 * rope pulls it off. RegisterRope decides whether a connection is enough, and Detach makes the
 * change once and then tells the listeners.
 */
#include "game/fighters/equipment/detachable_equipment.h"

#include "engine/physics/physics.h"
#include "game/fighters/character/character.h"
#include "game/fighters/rope/connection.h"
#include "game/fighters/rope/static_rope_mesh.h"

namespace game {
namespace {

const RegisterTypes<DetachableEquipment> kTypes;

}  // namespace

void DetachableEquipment::Describe(TypeBuilder<DetachableEquipment>& type) {
    type.Field("_detachOnFiniteConnection", &DetachableEquipment::_detachOnFiniteConnection);
    type.Field("_connectionConfig", &DetachableEquipment::_connectionConfig);
}

void DetachableEquipment::OnCreate() {
    _rigidbody = Node().RequireComponent<Rigidbody>();
    _rigidbody->SetKinematic(true);
}

// A kinematic body that touched the bones which carry it would drive them through the air.
void DetachableEquipment::OnStart() {
    const Character* wearer = Node().GetComponentInParents<Character>();
    if (!wearer) return;
    // The pairs are set up only here, so inactive colliders are included in case they are switched
    // on later.
    const auto wearersColliders = wearer->Node().GetComponentsInChildren<Collider>(Search::IncludeInactive);
    for (Collider* own : Node().GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        for (Collider* other : wearersColliders) {
            // The search from the wearer also finds this object's own colliders, and none may be
            // paired with itself.
            if (other != own) Physics::IgnoreCollision(*own, *other);
        }
    }
}

void DetachableEquipment::RegisterRope(Rope&, const Connection& connection, const ConnectedPoint& point) {
    Extenstions::TrySpawnSmallMesh(point);
    // With the flag off, the first rope detaches it. With the flag on, a connection that is not
    // finite leaves it worn.
    if (!_detachOnFiniteConnection || connection.IsFinite) Detach(point);
}

void DetachableEquipment::Detach(const ConnectedPoint& point) {
    // The flag is set before the events are raised, so a listener that calls Detach again returns
    // here.
    if (std::exchange(_isDetached, true)) return;
    _rigidbody->SetKinematic(false);
    Node().SetParent(nullptr);
    Detached.Raise(*this, point);
    sDetached->Raise(*this, point);
}

}  // namespace game
