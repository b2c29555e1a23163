#pragma once

#include <span>
#include <vector>

#include "engine/particles/emission_clock.h"
#include "engine/particles/particle_cloud.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Emits, moves and draws particles, after `OnLateFrame`. An effect is a system together with those on the active
/// objects below it: they play, stop and clear as one. Disabling a system empties it, without its stop action, and an
/// idle one costs nothing. Its chance is its own, and never touches `Random`.
class ParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// They may be changed at any time.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    void SetStopAction(ParticleStopAction action) { _settings.stopAction = action; }
    /// Has particles born on the surface of `source`.
    void SetShapeSource(Ref<MeshRenderer> source);
    /// The object in whose space the particles are, or null for the world.
    const SceneObject* SimulationSpace() const { return CloudFrame(_settings, Node()).space; }

    /// Starts the effect's emission from the beginning; live particles stay. The first are born later in this frame,
    /// so the object may still be placed. Nothing happens on an inactive object.
    void Play();
    /// Ends the effect's emission; live particles live out their time.
    void Stop();
    /// Removes the effect's live particles.
    void Clear();
    /// Whether this system itself is still to emit or has live particles.
    bool IsPlaying() const { return _clock.IsRunning() || _cloud.Count() > 0; }

    /// Adds particles to this system at once: from its shape, or at a world point heading one way.
    void Emit(int count);
    void EmitAt(const Vec3& point, const Vec3& direction);

    /// The live particles, oldest first, to read and change in place. Valid until the system next emits or advances.
    std::span<Particle> Particles() { return _cloud.Particles(); }
    /// How they look now, in world space and in the same order. Valid until the next call.
    std::span<const DrawInstance> Instances() { return _cloud.Instances(_settings, CloudFrame(_settings, Node())); }
    /// Switched off by whatever draws the particles in its own way.
    void SetDrawsItself(bool draws) { _drawsItself = draws; }
    int ParticleCount() const { return static_cast<int>(_cloud.Count()); }
    /// Appends this frame's hits on `other`, in the order in which they spawned particles.
    void CollectCollisions(const SceneObject& other, std::vector<ParticleCollision>& found) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;

    static void DescribeEmission(TypeBuilder<ParticleSystem>& type);
    static void DescribeParticles(TypeBuilder<ParticleSystem>& type);

    void StartEmission();
    int Room() const { return std::max(_settings.maxParticles, 0) - ParticleCount(); }

    void Advance();
    void ReportCollisions();
    void FinishIfOver();
    void Submit(DrawQueue& queue);
    float FrameSeconds() const;

    ParticleSettings _settings;

    bool _drawsItself = true;
    EmissionClock _clock;
    ParticleCloud _cloud;
    RandomGenerator _random;
    std::vector<ParticleCollision> _collisions;
};

}  // namespace engine
