/*
 * Prepares a particle system and a painter for elements that paint themselves once per particle.
 */
#include "engine/ui/particles/particle_painter.h"

namespace engine {

ParticleSystem& TakeOverParticles(const SceneObject& object) {
    auto& system = object.RequireComponent<ParticleSystem>();
    system.SetDrawsItself(false);
    return system;
}

Painter PainterForParticle(Painter painter, const Vec3& position, const DrawInstance& particle, float unit) {
    const Vec3 scale = particle.size / std::max(std::abs(unit), 1e-9f);
    painter.toList *= ComposeMatrix(position, particle.rotation, scale);
    // A pixel covers less of an enlarged particle's space, so soft edges need less room there.
    painter.pixel /= std::max(std::min(scale.x, scale.y), 0.01f);
    painter.opacity *= particle.color.a;
    return painter;
}

}  // namespace engine
