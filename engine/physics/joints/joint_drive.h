#pragma once

#include <limits>

namespace engine {

template <class T>
class TypeBuilder;

/// What a joint allows along, or about, one of its axes.
enum class JointMotion { Locked, Limited, Free };

/// Which drives turn a joint: one for its x axis and one for the other two, or one for the whole rotation.
enum class RotationDriveMode { XAndYZ, Slerp };

/// A damped spring that turns a joint towards its target rotation. Stable at any stiffness.
struct JointDrive {
    /// Newton metres per radian.
    float positionSpring = 0;
    /// Newton metres per radian per second.
    float positionDamper = 0;
    /// The most torque about each axis. May be infinite.
    float maximumForce = std::numeric_limits<float>::max();

    static void Describe(TypeBuilder<JointDrive>& type);
    bool operator==(const JointDrive&) const = default;
};

}  // namespace engine
