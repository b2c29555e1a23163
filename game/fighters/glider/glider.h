#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/math/curve.h"
#include "engine/physics/rigidbody.h"
#include "game/fighters/rope/rope_agent.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class Character;

/// A hovering platform that swings between two points and leans into its motion, until `BecameNonKinematic` drops it.
/// The points must not be below it in the hierarchy.
class Glider : public Component, public ILevelActor, public IRopeAgent {
public:
    static void Describe(TypeBuilder<Glider>& type);

    /// While paused it brakes and hovers. It starts so.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    /// The yaw that its model turns to, in degrees.
    float TargetYRotation() const { return _targetYRotation; }
    void SetTargetYRotation(float degrees) { _targetYRotation = degrees; }

    void MountCharacter(Character& character);
    void BecameNonKinematic() { _rigidbody->SetKinematic(false); }

    void OnActorActivated() override { _paused = false; }
    void OnActorDeactivated() override { _paused = true; }

    game::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// For finite ropes only.
    CallbackList<const Connection&> RopeConntected;

private:
    float PathLength() const;
    Vec3 PointOnPath(float share) const;
    Vec3 Travel(float step);
    Quat Float(const Vec3& position, float step);

    Ref<SceneObject> _characterMountPoint;
    float _accelerationGrowRate = 5;
    float _accelerationDecreaseRate = 10;
    float _maxAcceleration = 5;
    game::ConnectionConfig _connectionConfig{false, 0.5f};
    /// A factor on the speed, by the share of the path's length that has been travelled.
    Curve _moveSpeedCurve = Curve::Constant(1);
    float _startPositionOnPath = 0.5f;
    float _tiltAngleGrowRate = 2;
    float _tiltAngleDecreaceRate = 6;
    Ref<SceneObject> _yRotationModel;
    Ref<SceneObject> _pointA;
    Ref<SceneObject> _pointB;

    Ref<Rigidbody> _rigidbody;
    /// Twice the path's length is one swing there and back.
    float _distanceTraveled = 0;
    /// How fast `_distanceTraveled` grows.
    float _acceleration = 0;
    Vec3 _lastPosition;
    /// What is added to the world's up to give its own.
    Vec3 _currentMoveAmount;
    bool _paused = true;
    float _targetYRotation = 0;
};

}  // namespace game
