/*
 * Keeps a set of its own colliders and a set of ignored ones, and switches collision off or on for
 * the pairs between them. OnCreate gathers the first set once, so colliders added below later are
 * not covered.
 */
#include "game/fighters/ragdoll/colliders_ignorer.h"

#include "engine/base/collections/pooled.h"
#include "engine/physics/physics.h"

namespace game {
namespace {
const RegisterTypes<CollidersIgnorer> kTypes;
}

void CollidersIgnorer::Describe(TypeBuilder<CollidersIgnorer>& type) {
    type.ExecutionOrder(-200);
}

void CollidersIgnorer::OnCreate() {
    PooledList<Collider*> colliders;
    Node().CollectComponentsInChildren<Collider>(colliders);
    for (Collider* collider : colliders) _ownColliders.Add(collider);
}

void CollidersIgnorer::SetCollidersIgnoreMatrix(std::span<Collider* const> colliders, bool resetPrevious) {
    if (resetPrevious) ResetIgnoreMatrixAndClearColliders();
    for (Collider* collider : colliders) {
        if (collider) _ignoredColliders.Add(collider);
    }
    SetAllIgnored(true);
}

void CollidersIgnorer::SetColliderIgnore(Collider& collider, bool ignore) {
    for (const Ref<Collider>& own : _ownColliders) {
        // The sets are not pruned, so an entry may have become empty since it was stored.
        if (own) Physics::IgnoreCollision(*own, collider, ignore);
    }
}

void CollidersIgnorer::ResetIgnoreMatrixAndClearColliders() {
    // Must come before the clearing: once the set is empty, nothing tells which pairs to switch
    // back on.
    SetAllIgnored(false);
    _ignoredColliders.Clear();
}

void CollidersIgnorer::SetAllIgnored(bool ignore) {
    for (const Ref<Collider>& collider : _ignoredColliders) {
        if (collider) SetColliderIgnore(*collider, ignore);
    }
}

}  // namespace game
