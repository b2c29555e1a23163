/*
 * Describes the spring for content and hands it to the constraint as a tether, without touching
 * the motions or limits.
 */
#include "engine/physics/joints/spring_joint.h"

#include "engine/physics/simulation/constraint.h"

namespace engine {
namespace {

const RegisterTypes<SpringJoint> kTypes;

}  // namespace

void SpringJoint::Describe(TypeBuilder<SpringJoint>& type) {
    type.Base<Joint>();
    type.Field("_spring", &SpringJoint::_spring);
    type.Field("_damper", &SpringJoint::_damper);
    type.Field("_minDistance", &SpringJoint::_minDistance);
    type.Field("_maxDistance", &SpringJoint::_maxDistance);
}

void SpringJoint::Configure(simulation::ConstraintSettings& settings) const {
    // The upper distance never falls below the lower: a minimum of 3 with a maximum of 0 gives 3
    // to 3.
    settings.tether = {_spring, _damper, _minDistance, std::max(_minDistance, _maxDistance)};
}

}  // namespace engine
