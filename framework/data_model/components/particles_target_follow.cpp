/*
 * Draws living particles from where they were towards a target, along a curve over their lifetime.
 * In each layout stage `Follow` works out the target position, converts it to the space that the
 * particles move in and lets `Pull` blend them, then copies the result to a linked system if there
 * is one. Since `Pull` overwrites positions, the starts are remembered between frames by particle
 * serial.
 */
#include "framework/data_model/components/particles_target_follow.h"

#include "engine/base/log.h"
#include "engine/base/math/plane.h"
#include "engine/scene/frame_stages.h"

namespace framework {
namespace {

const RegisterTypes<ParticlesTargetFollow> kTypes;

}  // namespace

void ParticlesTargetFollow::Describe(TypeBuilder<ParticlesTargetFollow>& type) {
    using Self = ParticlesTargetFollow;
    type.Field("_target", &Self::_target);
    type.Field("_positionOverrideType", &Self::_positionOverrideType);
    type.Field("_cameraA", &Self::_cameraA);
    type.Field("_cameraB", &Self::_cameraB);
    type.Field("_keepProjectionDistance", &Self::_keepProjectionDistance);
    type.Field("_maxParticlesCount", &Self::_maxParticlesCount);
    type.Field("_followFromLifetime", &Self::_followFromLifetime);
    type.Field("_positionOverLifetime", &Self::_positionOverLifetime);
    type.Field("_linkedParticleSystem", &Self::_linkedParticleSystem);
    type.Method("Play", static_cast<void (Self::*)()>(&Self::Play));
    type.AfterLoad(&Self::ApplyLimits);
}

Vec3 ParticlesTargetFollow::ConvertWorldPositionBetweenCameras(const Vec3& worldPos, const Camera& cameraA,
                                                               const Camera& cameraB) {
    // The viewport point is passed on whole, so its depth carries over; the other overload drops
    // the depth and takes it from a source point.
    return cameraB.ViewportToWorldPoint(cameraA.WorldToViewportPoint(worldPos));
}

Vec3 ParticlesTargetFollow::ConvertWorldPositionBetweenCameras(const Vec3& worldPos, const Camera& cameraA,
                                                               const Camera& cameraB,
                                                               const Vec3& projectionDistanceSource) {
    const Ray ray = cameraB.ViewportPointToRay(Vec2(cameraA.WorldToViewportPoint(worldPos)));
    // The plane passes through the source point and faces camera B.
    const Plane plane(-cameraB.Node().Forward(), projectionDistanceSource);
    // Not a ray cast: a plane behind the camera counts too.
    const float approach = -glm::dot(plane.normal, ray.direction);
    // With the source 10 units ahead of the camera, the signed distance is 10, and a ray with an
    // approach of 0.8 meets the plane after 12.5. A ray parallel to the plane stays at its origin.
    return ray.PointAt(approach != 0 ? plane.SignedDistance(ray.origin) / approach : 0);
}

void ParticlesTargetFollow::ApplyLimits() {
    SetMaxParticlesCount(_maxParticlesCount);
    SetFollowFromLifetime(_followFromLifetime);
}

void ParticlesTargetFollow::SetPositionOverride(TargetPositionOverride positionOverride) {
    _positionOverride = std::move(positionOverride);
    // An empty function resets the mode to `None`, even if a camera mode was set before.
    _positionOverrideType = _positionOverride ? OverrideType::Scripted : OverrideType::None;
}

void ParticlesTargetFollow::SetMaxParticlesCount(int count) {
    _maxParticlesCount = Clamp(count, 0, MAX_PARTICLES_COUNT);
    // Both lists get the room because `Pull` swaps them. It stores at most this many starts, so
    // neither has to grow during a frame.
    _startPositions.reserve(_maxParticlesCount);
    _previousStarts.reserve(_maxParticlesCount);
}

bool ParticlesTargetFollow::HasValidPositionSource() const {
    switch (_positionOverrideType) {
        case OverrideType::Scripted: return bool(_positionOverride);
        case OverrideType::CameraToCamera: return Target() && CameraA() && CameraB();
        case OverrideType::CameraProjection: return Target() && CameraB();
        default: return Target() != nullptr;
    }
}

Vec3 ParticlesTargetFollow::FinalTargetPosition() const {
    // For this mode only the function is checked beforehand, so the target it receives may be
    // null.
    if (_positionOverrideType == OverrideType::Scripted) return _positionOverride(Target());
    const Vec3 position = _target->Position();
    if (_positionOverrideType == OverrideType::CameraProjection) {
        // Camera B serves at both ends: the target keeps its place in that view but moves to the
        // depth of this object.
        return ConvertWorldPositionBetweenCameras(position, *_cameraB, *_cameraB, Node().Position());
    }
    if (_positionOverrideType != OverrideType::CameraToCamera) return position;
    return _keepProjectionDistance
               ? ConvertWorldPositionBetweenCameras(position, *_cameraA, *_cameraB, Node().Position())
               : ConvertWorldPositionBetweenCameras(position, *_cameraA, *_cameraB);
}

void ParticlesTargetFollow::OnEnable() {
    ApplyLimits();
    // `OnLateFrame` comes before the particles move, which would carry them off their path again.
    FrameStages::On(FrameStage::Layout).Subscribe(this, [this] { Guarded([this] { Follow(); }); });
}

void ParticlesTargetFollow::OnDisable() {
    FrameStages::On(FrameStage::Layout).UnsubscribeAll(this);
    // Particles still alive at the next enabling start afresh from the positions they have then.
    _startPositions.clear();
}

void ParticlesTargetFollow::Follow() {
    ParticleSystem& system = TargetedParticleSystem();
    if (system.ParticleCount() == 0 || !HasValidPositionSource()) return _startPositions.clear();

    const Vec3 target = FinalTargetPosition();
    const SceneObject* space = system.SimulationSpace();
    // Particles beyond the limit are left on their own paths.
    const std::span<Particle> particles =
        system.Particles().first(std::min(system.ParticleCount(), _maxParticlesCount));
    Pull(particles, space ? space->PointToLocal(target) : target);
    if (_linkedParticleSystem) MirrorInLinkedSystem(particles);
}

void ParticlesTargetFollow::Pull(std::span<Particle> particles, const Vec3& target) {
    // Last frame's starts become the list to search, and the older buffer is reused with its
    // capacity.
    std::swap(_startPositions, _previousStarts);
    _startPositions.clear();
    // One pass matches both lists, which needs the particles in ascending order of serial. With
    // known serials 3, 4, 7 and particles 4, 7, 9, the 3 is skipped, 4 and 7 match, and 9 counts
    // as new.
    auto known = _previousStarts.begin();
    for (Particle& particle : particles) {
        while (known != _previousStarts.end() && known->serial < particle.serial) ++known;
        // Up to the follow age, the start is simply the current position, so the last one recorded
        // there becomes the fixed start of the pull.
        Vec3 start = particle.position;
        if (particle.Age() > _followFromLifetime) {
            if (known != _previousStarts.end() && known->serial == particle.serial) start = known->position;
            // Following from 0.2, an age of 0.6 reads the curve at 0.5.
            const float share = _positionOverLifetime.Evaluate(InverseLerp(_followFromLifetime, 1, particle.Age()));
            // The curve may overshoot: a share of 1.2 lands a fifth of the way past the target.
            particle.position = LerpUnclamped(start, target, Clamp(share, -2, 2));
        }
        // The start is stored, not the moved position; otherwise each frame's pull would add to
        // the one before.
        _startPositions.push_back({particle.serial, start});
    }
}

void ParticlesTargetFollow::MirrorInLinkedSystem(std::span<const Particle> particles) {
    const std::span<Particle> linked = _linkedParticleSystem->Particles();
    // Pairs go by index, not by serial, and end with the shorter list.
    for (size_t i = 0; i < std::min(particles.size(), linked.size()); ++i) {
        linked[i].position = particles[i].position;
        linked[i].remainingLifetime = particles[i].remainingLifetime;
    }
}

}  // namespace framework
