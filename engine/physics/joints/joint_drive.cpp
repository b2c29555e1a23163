/*
 * Names the spring, damper and torque limit, so that content can set them wherever a joint holds a
 * drive.
 */
#include "engine/physics/joints/joint_drive.h"

#include "engine/types/describe.h"

namespace engine {

void JointDrive::Describe(TypeBuilder<JointDrive>& type) {
    type.Field("positionSpring", &JointDrive::positionSpring);
    type.Field("positionDamper", &JointDrive::positionDamper);
    type.Field("maximumForce", &JointDrive::maximumForce);
}

}  // namespace engine
