#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"

namespace engine {

/// Where a cloud is at one moment.
struct CloudFrame {
    CloudFrame(const ParticleSettings& settings, const SceneObject& emitter);

    Vec3 PointToWorld(const Vec3& point) const;
    Vec3 VectorToWorld(const Vec3& vector) const;
    Vec3 PointToSpace(const Vec3& point) const;
    Vec3 VectorToSpace(const Vec3& vector) const;

    /// The object of the simulation space, or null for the world.
    const SceneObject* space;
    Quat spaceRotation;
    float spaceScale = 1;
    float emitterScale;
};

/// The live particles of one system, oldest first: their birth, their motion and their picture.
class ParticleCloud {
public:
    std::span<Particle> Particles() { return _particles; }
    size_t Count() const { return _particles.size(); }
    void Clear() { _particles.clear(); }

    /// Adds a particle at the origin of a world ray, heading along it.
    void Add(const ParticleSettings& settings, const CloudFrame& frame, const Ray& birth, RandomGenerator& random);
    /// Ages, moves and bounces the particles, drops the dead, and appends the hits.
    void Advance(const ParticleSettings& settings, const CloudFrame& frame, float seconds,
                 std::vector<ParticleCollision>& hits);
    /// Valid until the next call.
    std::span<const DrawInstance> Instances(const ParticleSettings& settings, const CloudFrame& frame);

private:
    std::vector<Particle> _particles;
    std::vector<DrawInstance> _instances;
    uint32_t _nextSerial = 0;
};

}  // namespace engine
