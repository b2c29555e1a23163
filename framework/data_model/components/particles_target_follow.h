#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/data_model/references/component_reference.h"

namespace framework {

/// Pulls the particles of the system on its object to a target in the later part of their lives, as coins fly to a
/// counter. It works after the particles have moved and before they are drawn.
class ParticlesTargetFollow : public Component {
public:
    enum class OverrideType {
        /// The target's world position.
        None,
        /// What `PositionOverride` makes of the target.
        Scripted,
        /// The point that camera B sees where camera A sees the target.
        CameraToCamera,
        /// The target as camera B sees it, on the plane through this object.
        CameraProjection,
    };

    /// It is given the target, which may be null.
    using TargetPositionOverride = std::function<Vec3(SceneObject*)>;

    static constexpr int MAX_PARTICLES_COUNT = 512;

    static void Describe(TypeBuilder<ParticlesTargetFollow>& type);

    /// The point that has the same place and depth in the view of `cameraB` as `worldPos` has in that of `cameraA`.
    static Vec3 ConvertWorldPositionBetweenCameras(const Vec3& worldPos, const Camera& cameraA, const Camera& cameraB);
    /// The same, but at the depth of `projectionDistanceSource`.
    static Vec3 ConvertWorldPositionBetweenCameras(const Vec3& worldPos, const Camera& cameraA, const Camera& cameraB,
                                                   const Vec3& projectionDistanceSource);

    void Play() { TargetedParticleSystem().Play(); }
    /// Emits so many at once.
    void Play(int count) { TargetedParticleSystem().Emit(count); }
    ParticleSystem& TargetedParticleSystem() const { return Node().RequireComponent<ParticleSystem>(); }

    SceneObject* Target() const { return _target; }
    void SetTarget(SceneObject* target) { _target.SetDirectReference(target); }
    Camera* CameraA() const { return _cameraA; }
    void SetCameraA(Camera* camera) { _cameraA.SetDirectReference(camera); }
    Camera* CameraB() const { return _cameraB; }
    void SetCameraB(Camera* camera) { _cameraB.SetDirectReference(camera); }

    OverrideType PositionOverrideType() const { return _positionOverrideType; }
    void SetPositionOverrideType(OverrideType type) { _positionOverrideType = type; }
    const TargetPositionOverride& PositionOverride() const { return _positionOverride; }
    /// Also switches to `Scripted`, or for an empty function to `None`.
    void SetPositionOverride(TargetPositionOverride positionOverride);

    /// Only so many of the oldest particles follow.
    int MaxParticlesCount() const { return _maxParticlesCount; }
    void SetMaxParticlesCount(int count);
    /// The share of its life from which a particle follows.
    float FollowFromLifetime() const { return _followFromLifetime; }
    void SetFollowFromLifetime(float share) { _followFromLifetime = Clamp01(share); }
    /// How far along the way it is, over the rest of its life.
    const Curve& PositionOverLifetime() const { return _positionOverLifetime; }
    void SetPositionOverLifetime(Curve curve) { _positionOverLifetime = std::move(curve); }

    bool HasValidPositionSource() const;
    /// In world space.
    Vec3 FinalTargetPosition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where a particle was when it began to follow. It goes by serial, because indices shift as older ones die.
    struct Start {
        uint32_t serial;
        Vec3 position;
    };

    void ApplyLimits();
    void Follow();
    void Pull(std::span<Particle> particles, const Vec3& target);
    void MirrorInLinkedSystem(std::span<const Particle> particles);

    ComponentReference<SceneObject> _target;
    OverrideType _positionOverrideType = OverrideType::None;
    ComponentReference<Camera> _cameraA;
    ComponentReference<Camera> _cameraB;
    /// For `CameraToCamera`: at this object's depth, instead of the target's.
    bool _keepProjectionDistance = false;
    int _maxParticlesCount = 50;
    float _followFromLifetime = 0.2f;
    Curve _positionOverLifetime = Curve::EaseInOut(0, 0, 1, 1);
    /// Its particles take the positions and remaining lifetimes of the followers.
    Ref<ParticleSystem> _linkedParticleSystem;

    TargetPositionOverride _positionOverride;
    std::vector<Start> _startPositions;
    std::vector<Start> _previousStarts;
};

}  // namespace framework
