/*
 * Writes the same spring, damper and force limit to a joint's slerp, X and YZ drives, each through
 * the conversion to JointDrive.
 */
#include "game/fighters/ragdoll/joint_drive_config.h"

namespace game {

void JointDriveConfig::Describe(TypeBuilder<JointDriveConfig>& type) {
    type.Field("positionSpring", &JointDriveConfig::positionSpring);
    type.Field("positionDamper", &JointDriveConfig::positionDamper);
    type.Field("maximumForce", &JointDriveConfig::maximumForce);
}

void JointDriveConfig::Apply(ConfigurableJoint& joint) const {
    joint.SetSlerpDrive(*this);
    joint.SetAngularYZDrive(*this);
    joint.SetAngularXDrive(*this);
}

}  // namespace game
