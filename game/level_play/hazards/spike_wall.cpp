/*
 * Remembers the victim of each damage result, and in every physics step pushes the bodies of all
 * victims towards the plane.
 */
#include "game/level_play/hazards/spike_wall.h"

#include "engine/base/math/plane.h"

namespace game {
namespace {

const RegisterTypes<SpikeWall> kTypes;

}  // namespace

void SpikeWall::Describe(TypeBuilder<SpikeWall>& type) {
    type.Field("_damageDealer", &SpikeWall::_damageDealer);
    type.Field("_normalPlane", &SpikeWall::_normalPlane);
    type.Field("_attractForce", &SpikeWall::_attractForce);
    type.Field("_forceMode", &SpikeWall::_forceMode);
}

void SpikeWall::OnCreate() {
    _damageDealer->DamagedDealt.Subscribe(this, &SpikeWall::OnDamageDealt);
}

void SpikeWall::OnPhysicsStep() {
    _rigidbodiesCache.clear();
    for (const Ref<IDamagable>& damagable : _damagables) {
        // `IDamagable` gives no way to the node here, so a victim that is no component is skipped.
        if (const auto* victim = dynamic_cast<const Component*>(damagable.Get()))
            victim->Node().CollectComponentsInChildren<Rigidbody>(_rigidbodiesCache);
    }
    const Plane plane(_normalPlane->Forward(), _normalPlane->Position());
    for (Rigidbody* body : _rigidbodiesCache)
        body->AddForce(Normalized(plane.ClosestPoint(body->Position()) - body->Position()) * _attractForce, _forceMode);
}

}  // namespace game
