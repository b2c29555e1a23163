/*
 * Converts the rotation wanted for an object into the target rotation that a joint expects, which
 * is relative to the start and expressed in the joint's own axes. The two public setters differ
 * only in how they combine target and start; both hand the result to one helper for the change of
 * axes. Conjugates serve as inverses here, so the rotations passed in must be normalised.
 */
#include "framework/core/extensions/configurable_joint_ext.h"

#include "engine/base/log.h"

namespace framework {
namespace {

/// `turn` leads from the target back to the start, in the space that the joint's axes are given in.
void SetTargetRotationInternal(ConfigurableJoint& joint, const Quat& turn) {
    // The axes must not be parallel, or their cross product is zero and gives no direction. They
    // need not be perpendicular, since the up direction is derived again from forward and the main
    // axis. Axes (1, 0, 0) and (0, 1, 0) give forward (0, 0, 1) and up (0, 1, 0).
    const Vec3 forward = Normalized(glm::cross(joint.Axis(), joint.SecondaryAxis()));
    const Quat axes = LookRotation(forward, Normalized(glm::cross(forward, joint.Axis())));
    joint.SetTargetRotation(glm::conjugate(axes) * turn * axes);
}

}  // namespace

void ConfigurableJointExt::SetTargetRotationLocal(ConfigurableJoint& joint, const Quat& targetLocalRotation,
                                                  const Quat& startLocalRotation) {
    if (joint.IsConfiguredInWorldSpace()) {
        Log::Error(
            "SetTargetRotationLocal should not be used with joints that are configured in world space. "
            "For world space joints, use SetTargetRotation.");
    }
    SetTargetRotationInternal(joint, glm::conjugate(targetLocalRotation) * startLocalRotation);
}

void ConfigurableJointExt::SetTargetRotation(ConfigurableJoint& joint, const Quat& targetWorldRotation,
                                             const Quat& startWorldRotation) {
    if (!joint.IsConfiguredInWorldSpace()) {
        Log::Error(
            "SetTargetRotation must be used with joints that are configured in world space. "
            "For local space joints, use SetTargetRotationLocal.");
    }
    SetTargetRotationInternal(joint, startWorldRotation * glm::conjugate(targetWorldRotation));
}

void ConfigurableJointExt::SetupAsCharacterJoint(ConfigurableJoint& joint) {
    joint.SetLinearMotion(ConfigurableJoint::Motions::All(JointMotion::Locked));
    joint.SetAngularMotion(ConfigurableJoint::Motions::All(JointMotion::Limited));
    joint.SetBreakForce(kInfinity);
    joint.SetBreakTorque(kInfinity);
    joint.SetRotationDriveMode(RotationDriveMode::Slerp);

    // The drive is read, changed and set back, so its other settings stay as they were.
    JointDrive drive = joint.SlerpDrive();
    drive.maximumForce = kInfinity;
    joint.SetSlerpDrive(drive);
}

}  // namespace framework
