/*
 * When the drips hit something, pairs the reported contacts with particles at the end of the
 * splatter list and turns each of those to lie against the surface it met. It only edits particles
 * that exist, so the splatters must have been spawned before the callback runs.
 */
#include "game/fighters/effects/driping_blood_fx.h"

namespace game {
namespace {

const RegisterTypes<DripingBloodFX> kTypes;

}  // namespace

void DripingBloodFX::Describe(TypeBuilder<DripingBloodFX>& type) {
    type.Field("_drips", &DripingBloodFX::_drips);
    type.Field("_splatters", &DripingBloodFX::_splatters);
    type.Field("_maxParticles", &DripingBloodFX::_maxParticles);
}

void DripingBloodFX::OnParticleCollision(SceneObject& other) {
    _collisionEvents.clear();
    _drips->CollectCollisions(other, _collisionEvents);
    const std::span<Particle> particles = _splatters->Particles();
    // A negative limit would wrap to a huge size_t, so it is raised to 0, which turns nothing.
    const size_t size = std::min<size_t>(particles.size(), std::max(_maxParticles, 0));
    const SceneObject* space = _splatters->SimulationSpace();
    // With 3 contacts and 10 splatters, contacts 0, 1 and 2 go to particles 9, 8 and 7.
    for (size_t i = 0; i < std::min(_collisionEvents.size(), size); ++i) {
        const Vec3& normal = _collisionEvents[i].normal;
        Particle& splatter = particles[size - 1 - i];
        // A quad's front is its -z. The shortest turn keeps its random roll.
        const Quat rotation = FromEuler(splatter.rotation);
        const Quat tilt = FromToRotation(rotation * -kForward, space ? space->DirectionToLocal(normal) : normal);
        splatter.rotation = ToEuler(tilt * rotation);
    }
}

}  // namespace game
