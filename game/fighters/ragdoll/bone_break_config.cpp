/*
 * Blends two pairs of break thresholds and writes one pair to a joint, force and torque kept apart
 * throughout.
 */
#include "game/fighters/ragdoll/bone_break_config.h"

namespace game {

void BoneBreakConfig::Describe(TypeBuilder<BoneBreakConfig>& type) {
    type.Field("breakForce", &BoneBreakConfig::breakForce);
    type.Field("breakTorque", &BoneBreakConfig::breakTorque);
}

// Halfway between {500, 250} and {1000, 500} lies {750, 375}.
BoneBreakConfig BoneBreakConfig::Lerp(const BoneBreakConfig& a, const BoneBreakConfig& b, float t) {
    return {engine::Lerp(a.breakForce, b.breakForce, t), engine::Lerp(a.breakTorque, b.breakTorque, t)};
}

void BoneBreakConfig::Apply(Joint& joint) const {
    joint.SetBreakForce(breakForce);
    joint.SetBreakTorque(breakTorque);
}

}  // namespace game
