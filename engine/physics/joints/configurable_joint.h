#pragma once

#include "engine/physics/joints/joint.h"
#include "engine/physics/joints/joint_drive.h"

namespace engine {

/// A joint whose six motions are each locked, limited or free (the default), with drives towards a target rotation.
/// Its x axis is `Axis()`, and its y axis is as near to `SecondaryAxis()` as it can be.
class ConfigurableJoint final : public Joint {
public:
    /// Along, or about, the joint's three axes. In content also one value for all three.
    struct Motions {
        static void Describe(TypeBuilder<Motions>& type);
        static constexpr Motions All(JointMotion motion) { return {motion, motion, motion}; }
        bool operator==(const Motions&) const = default;

        JointMotion x = JointMotion::Free;
        JointMotion y = JointMotion::Free;
        JointMotion z = JointMotion::Free;
    };

    /// How far the joint's own body may turn from rest, in degrees, in the sense of `AngleAxis`. The limits about y
    /// and z hold both ways, and together make an elliptic cone.
    struct AngularLimits {
        static void Describe(TypeBuilder<AngularLimits>& type);
        bool operator==(const AngularLimits&) const = default;

        float lowX = 0;
        float highX = 0;
        float y = 0;
        float z = 0;
    };

    static void Describe(TypeBuilder<ConfigurableJoint>& type);

    /// In the space of the joint's object, or in the world's as of the rest pose when it is configured there.
    const Vec3& Axis() const { return _axis; }
    void SetAxis(const Vec3& axis) { Reframe(_axis, axis); }
    const Vec3& SecondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const Vec3& axis) { Reframe(_secondaryAxis, axis); }
    bool IsConfiguredInWorldSpace() const { return _configuredInWorldSpace; }
    void SetConfiguredInWorldSpace(bool inWorldSpace) { Reframe(_configuredInWorldSpace, inWorldSpace); }

    const Motions& LinearMotion() const { return _linearMotion; }
    void SetLinearMotion(const Motions& motions) { Change(_linearMotion, motions); }
    const Motions& AngularMotion() const { return _angularMotion; }
    void SetAngularMotion(const Motions& motions) { Change(_angularMotion, motions); }
    /// Metres, both ways along each limited axis.
    float LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(float limit) { Change(_linearLimit, limit); }
    const AngularLimits& GetAngularLimits() const { return _angularLimits; }
    void SetAngularLimits(const AngularLimits& limits) { Change(_angularLimits, limits); }

    RotationDriveMode GetRotationDriveMode() const { return _rotationDriveMode; }
    void SetRotationDriveMode(RotationDriveMode mode) { Change(_rotationDriveMode, mode); }
    const JointDrive& AngularXDrive() const { return _angularXDrive; }
    void SetAngularXDrive(const JointDrive& drive) { Change(_angularXDrive, drive); }
    const JointDrive& AngularYZDrive() const { return _angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& drive) { Change(_angularYZDrive, drive); }
    const JointDrive& SlerpDrive() const { return _slerpDrive; }
    void SetSlerpDrive(const JointDrive& drive) { Change(_slerpDrive, drive); }
    /// The wanted turn of the *connected* side against the joint's own body, from rest and in the joint's axes: the
    /// own body turns by its inverse. The drives follow a change at no more than 10 radians a second.
    const Quat& TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const Quat& rotation) { Change(_targetRotation, rotation); }

private:
    void Configure(simulation::ConstraintSettings& settings) const override;
    Quat LocalAxes() const override;

    Vec3 _axis = kRight;
    Vec3 _secondaryAxis = kUp;
    bool _configuredInWorldSpace = false;
    Motions _linearMotion;
    Motions _angularMotion;
    float _linearLimit = 0;
    AngularLimits _angularLimits;
    RotationDriveMode _rotationDriveMode = RotationDriveMode::XAndYZ;
    JointDrive _angularXDrive;
    JointDrive _angularYZDrive;
    JointDrive _slerpDrive;
    Quat _targetRotation;
};

}  // namespace engine
