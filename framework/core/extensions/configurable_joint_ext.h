#pragma once

#include "engine/physics/joints/configurable_joint.h"
#include "framework/framework.h"

namespace framework {

/// Aims a joint's drives by the rotation that its object should have, given the one that it had at rest.
struct ConfigurableJointExt {
    /// For a joint configured in local space. On any other it logs an error, and goes on.
    static void SetTargetRotationLocal(ConfigurableJoint& joint, const Quat& targetLocalRotation,
                                       const Quat& startLocalRotation);
    /// For a joint configured in world space. On any other it logs an error, and goes on.
    static void SetTargetRotation(ConfigurableJoint& joint, const Quat& targetWorldRotation,
                                  const Quat& startWorldRotation);

    /// Makes it an unbreakable ball joint with angular limits and a slerp drive of unlimited force.
    static void SetupAsCharacterJoint(ConfigurableJoint& joint);
};

}  // namespace framework
