/*
 * Simulates particles in a chosen space and turns them into draw instances in the world. A
 * `CloudFrame` holds the scales and the rotation of one moment, and birth, motion and picture each
 * use one to convert between space and world. Births are appended and the dead erased without
 * reordering, which keeps the oldest first. Collisions are worked out in the world and written
 * back into the space.
 */
#include "engine/particles/particle_cloud.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A particle that meets a surface more slowly than this lies or slides on it: it neither bounces nor counts as a hit.
constexpr float kLeastImpactSpeed = 0.5f;

// Takes x for the whole scale, so it suits objects scaled evenly. The absolute value keeps lengths
// positive for mirrored ones.
float ScaleOf(const SceneObject& object) {
    return std::abs(object.WorldScale().x);
}

const SceneObject* SpaceOf(const ParticleSettings& settings, const SceneObject& emitter) {
    if (settings.space == ParticleSpace::Local) return &emitter;
    return settings.space == ParticleSpace::Custom ? settings.customSpace.Get() : nullptr;
}

float Draw(const Vec2& range, RandomGenerator& random) {
    return random.Range(range.x, range.y);
}

Vec3 DrawAngles(const Vec2& range, bool everyAxis, RandomGenerator& random) {
    if (!everyAxis) return {0, 0, Draw(range, random)};
    return {Draw(range, random), Draw(range, random), Draw(range, random)};
}

/// Turns back a particle that has just moved from `before` into a collider.
void Collide(Particle& particle, const Vec3& before, const ParticleCollisionSettings& settings, const CloudFrame& frame,
             std::vector<ParticleCollision>& hits) {
    const Vec3 from = frame.PointToWorld(before);
    const Vec3 way = frame.PointToWorld(particle.position) - from;
    const float clearance = settings.radius * frame.emitterScale;
    // A particle that has not moved gives the ray no direction.
    if (Normalized(way) == Vec3(0)) return;
    // The ray reaches past the move by the clearance: a move of 0.1 with a clearance of 0.02 finds
    // surfaces up to 0.12 away.
    const auto hit = Physics::CastRay({from, Normalized(way)}, glm::length(way) + clearance, settings.layers);
    if (!hit) return;

    const Vec3 velocity = frame.VectorToWorld(particle.velocity);
    // The speed into the surface, negative when moving away. A velocity of (3, -2, 0) on a floor
    // with normal (0, 1, 0) gives 2; with friction and bounce at 0.3 the particle leaves with
    // (2.1, 0.6, 0).
    const float impact = -glm::dot(velocity, hit->normal);
    // Particles that a hit ends must end at a gentle touch too, so the least speed does not apply
    // to them.
    const bool isHit = impact >= kLeastImpactSpeed || settings.lifeLoss >= 1;
    const Vec3 sliding = (velocity + hit->normal * impact) * (1 - settings.friction);
    // Keeps a small gap even with a radius of 0, so that the next ray does not start on the
    // surface itself.
    particle.position = frame.PointToSpace(hit->point + hit->normal * std::max(clearance, 1e-3f));
    particle.velocity = frame.VectorToSpace(sliding + hit->normal * (isHit ? impact * settings.bounce : 0));
    particle.spin *= 1 - settings.friction;
    if (!isHit) return;
    // Measured against the whole life, not what is left: at a loss of 0.25, a particle born with 2
    // seconds pays 0.5 for each hit.
    particle.remainingLifetime -= settings.lifeLoss * particle.startLifetime;
    hits.push_back({hit->collider->Node(), hit->point, hit->normal});
}

}  // namespace

CloudFrame::CloudFrame(const ParticleSettings& settings, const SceneObject& emitter)
    : space(SpaceOf(settings, emitter)), emitterScale(ScaleOf(emitter)) {
    if (!space) return;
    spaceRotation = space->Rotation();
    spaceScale = ScaleOf(*space);
}

Vec3 CloudFrame::PointToWorld(const Vec3& point) const {
    return space ? space->PointToWorld(point) : point;
}

Vec3 CloudFrame::VectorToWorld(const Vec3& vector) const {
    return space ? space->VectorToWorld(vector) : vector;
}

Vec3 CloudFrame::PointToSpace(const Vec3& point) const {
    return space ? space->PointToLocal(point) : point;
}

Vec3 CloudFrame::VectorToSpace(const Vec3& vector) const {
    return space ? space->VectorToLocal(vector) : vector;
}

void ParticleCloud::Add(const ParticleSettings& settings, const CloudFrame& frame, const Ray& birth,
                        RandomGenerator& random) {
    Particle& particle = _particles.emplace_back();
    particle.serial = _nextSerial++;
    particle.position = frame.PointToSpace(birth.origin);
    particle.velocity = frame.VectorToSpace(birth.direction * Draw(settings.speed, random) * frame.emitterScale);
    // Stored in the units of the space, as `Instances` multiplies by `spaceScale` again. A size of
    // 0.1 from an emitter of scale 2 in a space of scale 4 is stored as 0.05 and drawn as 0.2. A
    // space of scale 0 must not be divided by.
    particle.size = Draw(settings.size, random) * (frame.spaceScale > 0 ? frame.emitterScale / frame.spaceScale : 1);
    particle.startLifetime = particle.remainingLifetime = Draw(settings.lifetime, random);
    particle.rotation = DrawAngles(settings.rotation, settings.tumble, random);
    particle.spin = DrawAngles(settings.spin, settings.tumble, random);
    if (settings.alignToDirection) {
        // The direction is in the world, so the space's rotation is taken out here; `Instances`
        // puts it back. The drawn rotation is applied first, about the quad's own axes.
        const Quat aligned = glm::conjugate(frame.spaceRotation) * LookRotation(-birth.direction);
        particle.rotation = ToEuler(aligned * FromEuler(particle.rotation));
    }
    const int colorCount = static_cast<int>(settings.colors.size());
    if (colorCount > 0) particle.color = settings.colors[static_cast<size_t>(random.RangeInt(0, colorCount))];
}

void ParticleCloud::Advance(const ParticleSettings& settings, const CloudFrame& frame, float seconds,
                            std::vector<ParticleCollision>& hits) {
    const Vec3 gravity = settings.gravity != 0 ? Physics::Gravity() * settings.gravity * frame.emitterScale : Vec3(0);
    const Vec3 gained = frame.VectorToSpace(gravity) * seconds;
    // Exponential, so that the frame rate does not change the loss: at a drag of 1, two steps of
    // half a second keep as much as one of a second.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        const Vec3 before = particle.position;
        const Vec3 velocity = particle.velocity * kept + gained;
        // Moves by the mean of the old and new velocity, which is exact under gravity alone. From
        // rest to a speed of 2 within one second makes a way of 1.
        particle.position += (particle.velocity + velocity) * (seconds / 2);
        particle.velocity = velocity;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
        // Follows the move and the ageing, and may shorten the life further, so the dead are
        // dropped only after the loop.
        if (settings.collision) Collide(particle, before, *settings.collision, frame, hits);
    }
    // Written as a negation so that a lifetime that is not a number is dropped as well.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });
}

std::span<const DrawInstance> ParticleCloud::Instances(const ParticleSettings& settings, const CloudFrame& frame) {
    // Only instances that stand in the world turn with the space; the others keep just their own
    // angles.
    const Quat turn = FacingOf(settings) == InstanceFacing::World ? frame.spaceRotation : Quat();
    _instances.clear();
    for (const Particle& particle : _particles) {
        const float age = particle.Age();
        const float size = particle.size * frame.spaceScale * settings.sizeOverLife.Evaluate(age);
        _instances.push_back({.position = frame.PointToWorld(particle.position),
                              .rotation = turn * FromEuler(particle.rotation),
                              .size = settings.proportions * size,
                              .color = particle.color * settings.colorOverLife.Evaluate(age),
                              .stretch = frame.VectorToWorld(particle.velocity) * settings.stretch});
    }
    return _instances;
}

}  // namespace engine
