#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/image.h"

namespace engine {

/// Shows each particle of the particle system on its object as a copy of this image, on the canvas and in hierarchy
/// order. The system's lengths are canvas units, and its colours multiply the image's. With an attractor, particles are
/// drawn ever nearer to it as they age, and reach it as they die.
class ParticleImage : public Image {
public:
    ParticleImage() { SetBlocksPointer(false); }
    static void Describe(TypeBuilder<ParticleImage>& type);

    void Play();
    void Stop();

    /// Any object, or none: on this canvas, on another, or in the main camera's view.
    const Ref<SceneObject>& Attractor() const { return _attractor; }
    void SetAttractor(const Ref<SceneObject>& attractor) { _attractor = attractor; }

    void OnCreate() override;
    void Paint(const Painter& painter, const Rect& rect) const override;

private:
    std::optional<Vec2> LocalAttractorPoint() const;

    Ref<SceneObject> _attractor;
    /// The share of the way to the attractor, over a particle's life.
    Curve _pull = Curve::EaseInOut(0.3f, 0, 1, 1);

    Ref<ParticleSystem> _system;
};

}  // namespace engine
