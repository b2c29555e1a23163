#pragma once

#include "engine/particles/particle_system.h"
#include "framework/core/pools/pool_element.h"

namespace framework {

/// A pooled effect that gives itself back when its particles are gone, so its taker only places and plays it.
/// Its object must have a particle system.
class PoolableParticle : public PoolElementBehaviour, public IParticleListener {
public:
    ParticleSystem& GetParticleSystem() const { return *_particleSystem; }

    void OnCreate() override;
    void OnGetInPool() override { _released = false; }
    void OnReleaseInPool() override { _released = true; }
    void OnParticlesStopped() override;

private:
    bool _released = false;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace framework
