#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/bullet_math.h"

namespace engine::simulation {

class Constraint;
class Shape;

struct BodySettings {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    float maxAngularSpeed = kInfinity;
    float minGyrationRadius = 0.15f;
    int iterations = 1;
    bool usesGravity = true;
    bool isKinematic = true;
    /// 1 for each world axis that it may move along, 0 for a frozen one.
    Vec3 movingAxes{1};
    /// 1 for each of its own axes that it may turn about, 0 for a frozen one.
    Vec3 turningAxes{1};
};

/// The mass and motion of one rigid thing. Poses are those of its origin, which need not be its centre of mass.
/// It starts kinematic.
class Body {
public:
    Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    const BodySettings& Settings() const { return _settings; }
    void SetSettings(const BodySettings& settings);
    /// Brings the centre of mass and the inertia up to date with the settings and the shapes.
    void UpdateMass();

    Pose OriginPose() const { return {CenterOfMass() - _rotation * _localCenter, _rotation}; }
    const Quat& Rotation() const { return _rotation; }
    Vec3 CenterOfMass() const { return FromBullet(_rigid.getCenterOfMassPosition()); }
    const Vec3& LocalCenter() const { return _localCenter; }
    /// From the centre of mass to a point that is given before scaling, in world axes.
    Vec3 LeverTo(const Vec3& localPoint) const { return _rotation * (localPoint * _scale - _localCenter); }
    /// Puts it somewhere else without passing what lies between.
    void Place(const Pose& pose);
    /// Makes a kinematic body travel to `pose` during the next step.
    void Aim(const Pose& pose) { _aim = pose; }
    const Vec3& Scale() const { return _scale; }
    void SetScale(const Vec3& scale) { _scale = scale; }

    Vec3 Velocity() const { return FromBullet(_rigid.getLinearVelocity()); }
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const { return FromBullet(_rigid.getAngularVelocity()); }
    void SetAngularVelocity(const Vec3& velocity);
    /// The change of angular velocity that an angular impulse makes.
    Vec3 SpinFrom(const Vec3& impulse) const;
    /// Adds accelerations that last for the next step.
    void Accelerate(const Vec3& linear, const Vec3& angular);
    void Halt();

    bool IsDynamic() const { return !_settings.isKinematic; }
    /// Dynamic, in a simulation and not asleep.
    bool IsAwake() const { return _isSimulated && IsDynamic() && !_isAsleep; }
    bool IsAsleep() const { return _isAsleep; }
    /// Awake, or moved from outside since the last step.
    bool IsStirring() const { return _wasMoved || IsAwake(); }
    /// Awake, or on its way to where it was aimed.
    bool IsTravelling() const { return _aim || IsAwake(); }
    bool IsSimulated() const { return _isSimulated; }
    void Wake();

    bool IsJoinedWithoutCollisionTo(const Body& other) const;
    /// Has the broad phase ask again what its shapes may touch.
    void RefilterShapes();
    btRigidBody& Rigid() { return _rigid; }

private:
    friend class Constraint;
    friend class Islands;
    friend class Shape;
    friend class Simulation;

    void BeginStep(float seconds);
    void PrepareSubstep(const Vec3& gravity, float seconds, int substeps);
    void Integrate(float seconds);
    void EndStep(float seconds);
    void SetTransform(const Pose& centerOfMass);
    void MeasureShapes();

    btRigidBody _rigid;
    BodySettings _settings;
    Quat _rotation;
    Vec3 _scale{1};
    Vec3 _localCenter;
    Vec3 _unitInertia;
    Vec3 _acceleration;
    Vec3 _angularAcceleration;
    std::optional<Pose> _aim;
    std::vector<Shape*> _shapes;
    std::vector<Constraint*> _constraints;

    /// The shares of speed and spin that drag leaves after a substep; worked out on first use.
    std::optional<Vec2> _keptByDrag;
    float _restSeconds = 0;
    size_t _awakeIndex = 0;
    bool _isSimulated = false;
    bool _isAsleep = false;
    bool _wasMoved = false;
    bool _massChanged = true;
    bool _shapesChanged = true;
};

}  // namespace engine::simulation
