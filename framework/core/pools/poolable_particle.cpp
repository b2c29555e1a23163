/*
 * Returns a particle effect to its pool once it stops.
 */
#include "framework/core/pools/poolable_particle.h"

namespace framework {
namespace {

const RegisterTypes<PoolableParticle> kTypes;

}  // namespace

void PoolableParticle::OnCreate() {
    _particleSystem = Node().RequireComponent<ParticleSystem>();
    _particleSystem->SetStopAction(ParticleStopAction::Notify);
}

void PoolableParticle::OnParticlesStopped() {
    // An effect released early is already free, and must not be released again.
    if (!_released) ReturnToPool();
}

}  // namespace framework
