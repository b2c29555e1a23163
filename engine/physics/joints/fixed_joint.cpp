/*
 * Locks all six motions, so that the constraint keeps the two frames as they were at rest.
 */
#include "engine/physics/joints/fixed_joint.h"

#include "engine/physics/simulation/constraint.h"

namespace engine {
namespace {

const RegisterTypes<FixedJoint> kTypes;

}  // namespace

void FixedJoint::Configure(simulation::ConstraintSettings& settings) const {
    settings.linear.fill(JointMotion::Locked);
    settings.angular.fill(JointMotion::Locked);
}

}  // namespace engine
