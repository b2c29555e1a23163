#pragma once

#include <optional>
#include <vector>

#include "engine/base/math/curve.h"
#include "engine/base/math/gradient.h"
#include "engine/particles/particle_shape.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material/material.h"

namespace engine {

class ParticleSystem;

/// The space that particles live in: they move along with its object.
enum class ParticleSpace { World, Local, Custom };

/// What happens when a system and all below it have finished and their last particle has died.
enum class ParticleStopAction { None, Notify, Deactivate, Destroy };

/// Particles born at once. In content, a bare number stands for `count`.
struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    int count = 0;
    /// Seconds into each cycle.
    float time = 0;
};

/// How particles meet the world's colliders, as points with a clearance of `radius`.
struct ParticleCollisionSettings {
    static void Describe(TypeBuilder<ParticleCollisionSettings>& type);

    LayerMask layers = LayerMask::All();
    float radius = 0.02f;
    /// The share of the speed into the surface that is kept, and that of the speed along it that is lost.
    float bounce = 0.3f;
    float friction = 0.3f;
    /// The share of its whole life that a hit costs a particle; 1 ends it.
    float lifeLoss = 0;
    /// A system that gets a particle at each hit, heading along the surface's normal, before any listener is told.
    Ref<ParticleSystem> spawn;
    bool notify = false;
};

/// What a particle system is made of. Each `Vec2` is a range that every particle draws from; one number fixes it.
/// Lengths, speeds and gravity grow with the scale of the system's object.
struct ParticleSettings {
    std::vector<ParticleBurst> bursts;
    /// Particles a second.
    float rate = 0;
    /// The seconds of one cycle, and those before the first. A system with only bursts is done after the last.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    ParticleShape shape;
    /// Births beyond this many live particles are dropped.
    int maxParticles = 256;
    /// By default a looping system plays when it is enabled, and any other waits for `Play`.
    std::optional<bool> playOnEnable;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool unscaledTime = false;
    ParticleSpace space = ParticleSpace::World;
    /// For `ParticleSpace::Custom`; none is the world.
    Ref<SceneObject> customSpace;

    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{0.1f};
    /// Degrees, and degrees a second: about the particle's z, or about all axes with `tumble`.
    Vec2 rotation{0};
    Vec2 spin{0};
    bool tumble = false;
    /// Turns the front of a quad, its -z, the way that it sets off: a splash lies on the surface that was hit.
    bool alignToDirection = false;
    /// Each particle takes one of them; none is white.
    std::vector<Color> colors;

    /// A multiple of the world's gravity.
    float gravity = 0;
    /// Speed decays by e to this power each second.
    float drag = 0;
    std::optional<ParticleCollisionSettings> collision;

    /// Multiply the size and the colour.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    /// The proportions of the quad or the mesh.
    Vec3 proportions{1};
    /// None is a quad.
    Ref<Mesh> mesh;
    /// None is a soft unlit dot for quads, and plain lit white for meshes.
    Ref<Material> material;
    /// Above 0, a quad is a streak along the way that it travels in that many seconds.
    float stretch = 0;
    int sortOrder = 0;
};

/// Meshes and aligned quads stand in the world, streaks are stretched, and other quads face the camera.
InstanceFacing FacingOf(const ParticleSettings& settings);

}  // namespace engine
