#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/label.h"

namespace engine {

/// Shows each particle of the particle system on its object as a copy of this label, whose em is the particle's size
/// and whose colour the particle's multiplies. On a canvas it is part of that. Anywhere else it stands in the world,
/// facing the main camera and in front of everything.
class ParticleText : public Label {
public:
    static void Describe(TypeBuilder<ParticleText>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Paint(const Painter& painter, const Rect& rect) const override;

private:
    void DrawInWorld(DrawQueue& queue);
    void PaintParticle(const Painter& painter, const Vec3& position, const DrawInstance& particle, float scale) const;

    Ref<ParticleSystem> _system;
    DrawList _worldList;
};

}  // namespace engine
