#pragma once

#include <cstdint>

#include "engine/base/math/color.h"
#include "engine/base/ref.h"

namespace engine {

class SceneObject;

/// One live particle. Position, velocity, rotation and size are in its system's simulation space.
struct Particle {
    /// The share of its life that has passed, 0..1.
    float Age() const { return startLifetime > 0 ? Clamp01(1 - remainingLifetime / startLifetime) : 1; }

    Vec3 position;
    Vec3 velocity;
    /// Euler angles, and degrees a second. Particles that face the camera turn about z only.
    Vec3 rotation;
    Vec3 spin;
    /// Before the system's curves over life.
    float size = 1;
    Color color;
    float startLifetime = 1;
    float remainingLifetime = 1;
    /// Counts the system's particles from 0. Unlike the index, it stays the same when older ones die.
    uint32_t serial = 0;
};

/// A particle hitting a collider, in world space.
struct ParticleCollision {
    Ref<SceneObject> other;
    Vec3 point;
    Vec3 normal;
};

/// Implemented by enabled components on the object of a particle system.
class IParticleListener {
public:
    virtual ~IParticleListener() = default;

    /// With `ParticleStopAction::Notify`: the system and all below it have finished, and their last particle has died.
    virtual void OnParticlesStopped() {}
    /// With `notify` in the collision settings: once a frame for each object that particles have hit.
    virtual void OnParticleCollision(SceneObject& /*other*/) {}
};

}  // namespace engine
