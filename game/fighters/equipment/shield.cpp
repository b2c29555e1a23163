/*
 * Gathers the colliders on and below its object once, at creation, so that they can be switched
 * together, and makes its body kinematic.
 */
#include "game/fighters/equipment/shield.h"

namespace game {
namespace {

const RegisterTypes<Shield> kTypes;

}  // namespace

void Shield::OnCreate() {
    _equipment = Node().RequireComponent<DetachableEquipment>();
    Node().CollectComponentsInChildren<Collider>(_colliders);
    Node().RequireComponent<Rigidbody>().SetKinematic(true);
}

void Shield::SetCollidersActive(bool active) {
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(active);
}

}  // namespace game
