/*
 * Extends RigConfig with JointDriveConfig values and scales each processed value by the rig's
 * multiplier.
 */
#pragma once

#include "game/fighters/ragdoll/joint_drive_config.h"
#include "game/fighters/ragdoll/rig_config.h"

namespace game {

/// How hard each joint follows the animation.
class RigDriveConfig final : public RigConfig<JointDriveConfig> {
public:
    using RigConfig::RigConfig;

    static RigDriveConfig Default() {
        return RigDriveConfig(JointDriveConfig::Default(), {Override::Default(JointDriveConfig::Default())});
    }
    static RigDriveConfig Zero() { return RigDriveConfig(JointDriveConfig::Zero()); }

private:
    // The bone plays no part here, so one multiplier scales all joints alike; differences between
    // bones have to come from the values passed in.
    JointDriveConfig ProcessConfig(const JointDriveConfig& original, HumanoidBone) const override {
        return original * multiplier;
    }
};

}  // namespace game
