/*
 * Turns the joint's fields into what its constraint needs. The base class calls `LocalAxes` while
 * it takes a rest pose, and `Configure` from `Sync` once a setting has changed. A new axis
 * therefore takes the rest pose again, while a new limit, motion or drive only refreshes the
 * settings.
 */
#include "engine/physics/joints/configurable_joint.h"

#include "engine/physics/simulation/constraint.h"

namespace engine {
namespace {

const RegisterTypes<ConfigurableJoint> kTypes;

}  // namespace

void ConfigurableJoint::Motions::Describe(TypeBuilder<Motions>& type) {
    type.Field("x", &Motions::x).Field("y", &Motions::y).Field("z", &Motions::z);
    // One bare value in content stands for all three axes: `Locked` reads as x, y and z locked.
    type.Shorthand([](Motions& motions, const DataNode& node, ReadContext&) {
        motions = All(static_cast<JointMotion>(ReadEnumValue(EnumNames<JointMotion>(), node)));
    });
}

void ConfigurableJoint::AngularLimits::Describe(TypeBuilder<AngularLimits>& type) {
    type.Field("lowX", &AngularLimits::lowX).Field("highX", &AngularLimits::highX);
    type.Field("y", &AngularLimits::y).Field("z", &AngularLimits::z);
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type) {
    type.Base<Joint>();
    type.Field("_axis", &ConfigurableJoint::_axis);
    type.Field("_secondaryAxis", &ConfigurableJoint::_secondaryAxis);
    type.Field("_configuredInWorldSpace", &ConfigurableJoint::_configuredInWorldSpace);
    type.Field("_linearMotion", &ConfigurableJoint::_linearMotion);
    type.Field("_angularMotion", &ConfigurableJoint::_angularMotion);
    type.Field("_linearLimit", &ConfigurableJoint::_linearLimit);
    type.Field("_angularLimits", &ConfigurableJoint::_angularLimits);
    type.Field("_rotationDriveMode", &ConfigurableJoint::_rotationDriveMode);
    type.Field("_angularXDrive", &ConfigurableJoint::_angularXDrive);
    type.Field("_angularYZDrive", &ConfigurableJoint::_angularYZDrive);
    type.Field("_slerpDrive", &ConfigurableJoint::_slerpDrive);
    type.Field("_targetRotation", &ConfigurableJoint::_targetRotation);
}

void ConfigurableJoint::Configure(simulation::ConstraintSettings& settings) const {
    settings.linear = {_linearMotion.x, _linearMotion.y, _linearMotion.z};
    settings.angular = {_angularMotion.x, _angularMotion.y, _angularMotion.z};
    settings.linearLimit = _linearLimit;
    settings.twistLow = _angularLimits.lowX * kDegreesToRadians;
    settings.twistHigh = _angularLimits.highX * kDegreesToRadians;
    settings.swingLimits = Vec2(_angularLimits.y, _angularLimits.z) * kDegreesToRadians;
    // In slerp mode one drive fills both slots, and the separate x and yz drives have no effect.
    const bool isSlerp = _rotationDriveMode == RotationDriveMode::Slerp;
    settings.twistDrive = isSlerp ? _slerpDrive : _angularXDrive;
    settings.swingDrive = isSlerp ? _slerpDrive : _angularYZDrive;
    // The field holds the turn of the connected side, the constraint takes that of the own body,
    // hence the inverse. The conjugate is the inverse only at unit length, so the rotation is
    // normalized first. A target of 30 degrees about x is handed on as -30.
    settings.target = glm::conjugate(glm::normalize(_targetRotation));
}

Quat ConfigurableJoint::LocalAxes() const {
    // The x axis is kept exactly and the secondary axis gives way. With axis (1, 0, 0) and
    // secondary (1, 1, 0), forward is (0, 0, 1) and the resulting y axis is (0, 1, 0).
    const Vec3 forward = glm::cross(_axis, _secondaryAxis);
    // Parallel or zero axes have no cross product to look along, so then only the x axis is
    // aligned.
    const bool spansPlane = Normalized(forward) != Vec3(0);
    const Quat axes = spansPlane ? LookRotation(forward, glm::cross(forward, _axis)) : FromToRotation(kRight, _axis);
    // World axes are brought into the object's space with the rotation it has now, so later turns
    // of the object carry them along.
    return _configuredInWorldSpace ? glm::conjugate(Node().Rotation()) * axes : axes;
}

}  // namespace engine
