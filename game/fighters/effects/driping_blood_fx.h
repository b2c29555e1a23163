#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/game.h"

namespace game {

/// Lays each new splatter flat on the surface that its drip has hit. It goes on the object of the drips, whose
/// collisions must notify, and spawn the splatters.
class DripingBloodFX : public Component, public IParticleListener {
public:
    static void Describe(TypeBuilder<DripingBloodFX>& type);

    void OnParticleCollision(SceneObject& other) override;

private:
    Ref<ParticleSystem> _drips;
    Ref<ParticleSystem> _splatters;
    /// Splatters beyond this many are left as they are.
    int _maxParticles = 50;

    std::vector<ParticleCollision> _collisionEvents;
};

}  // namespace game
