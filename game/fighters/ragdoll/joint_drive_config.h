#pragma once

#include "engine/physics/joints/configurable_joint.h"
#include "game/game.h"

namespace game {

/// How hard a joint is turned towards its target.
struct JointDriveConfig {
    static void Describe(TypeBuilder<JointDriveConfig>& type);

    static JointDriveConfig Default() { return {1500, 10, std::numeric_limits<float>::max()}; }
    static JointDriveConfig Zero() { return {}; }
    static JointDriveConfig From(const JointDrive& drive) {
        return {drive.positionSpring, drive.positionDamper, drive.maximumForce};
    }

    operator JointDrive() const { return {positionSpring, positionDamper, maximumForce}; }
    JointDriveConfig operator*(float factor) const {
        return {positionSpring * factor, positionDamper * factor, maximumForce * factor};
    }
    bool operator==(const JointDriveConfig&) const = default;

    /// Sets all three angular drives, so that it holds whichever the joint uses.
    void Apply(ConfigurableJoint& joint) const;

    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = 0;
};

}  // namespace game
