/*
 * Deals infinite damage to the damagable found from any collider that enters its trigger, and
 * itself refuses all damage.
 */
#include "game/level_play/hazards/death_wall.h"

namespace game {
namespace {

const RegisterTypes<DeathWall> kTypes;

}  // namespace

void DeathWall::Describe(TypeBuilder<DeathWall>& type) {
    type.Field("_rigidbody", &DeathWall::_rigidbody);
    type.Field("_collider", &DeathWall::_collider);
}

void DeathWall::OnCreate() {
    _rigidbody->SetKinematic(true);
    _collider->SetTrigger(true);
}

void DeathWall::OnTriggerBegin(Collider& other) {
    // The collider may sit on a child of the victim; without a damagable, nothing happens.
    if (IDamagable* victim = other.Node().GetComponentInParents<IDamagable>())
        victim->TakeDamage({kInfinity, true, victim->GetDamagablePosition(), this, false});
}

}  // namespace game
