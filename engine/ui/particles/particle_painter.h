#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/paint/painter.h"

namespace engine {

/// The particle system on the object, which no longer draws itself. A failure when there is none.
ParticleSystem& TakeOverParticles(const SceneObject& object);

/// A painter whose origin is at `position` in the space of `painter`, turned and faded as the particle is, and scaled
/// so that `unit` there is as long as the particle's size.
Painter PainterForParticle(Painter painter, const Vec3& position, const DrawInstance& particle, float unit);

}  // namespace engine
