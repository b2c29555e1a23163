/*
 * Names the fields of bursts and collisions for content, and decides from the other settings how a
 * system's instances are turned.
 */
#include "engine/particles/particle_settings.h"

#include "engine/particles/particle_system.h"

namespace engine {

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("count", &ParticleBurst::count).Field("time", &ParticleBurst::time).Shorthand("count");
}

void ParticleCollisionSettings::Describe(TypeBuilder<ParticleCollisionSettings>& type) {
    using Settings = ParticleCollisionSettings;
    type.Field("layers", &Settings::layers).Field("radius", &Settings::radius);
    type.Field("bounce", &Settings::bounce).Field("friction", &Settings::friction);
    type.Field("lifeLoss", &Settings::lifeLoss).Field("spawn", &Settings::spawn).Field("notify", &Settings::notify);
}

InstanceFacing FacingOf(const ParticleSettings& settings) {
    // Goes before the stretch, so a mesh or an aligned quad with a `stretch` above 0 still stands
    // in the world. `ParticleCloud::Instances` adds the space's rotation on this answer.
    if (settings.mesh || settings.alignToDirection) return InstanceFacing::World;
    return settings.stretch > 0 ? InstanceFacing::Stretched : InstanceFacing::Camera;
}

}  // namespace engine
