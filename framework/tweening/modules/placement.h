#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace framework {

/// Flags: the axes that a module leaves untouched.
enum class Axis : uint8_t { None = 0, X = 1, Y = 2, Z = 4 };

constexpr Axis operator|(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// `value`, but for the `untouched` axes, which are those of `current`.
inline Vec3 KeepAxes(Vec3 value, const Vec3& current, Axis untouched) {
    for (int axis = 0; axis < 3; ++axis) {
        if (static_cast<uint8_t>(untouched) >> axis & 1) value[axis] = current[axis];
    }
    return value;
}

/// Whether a module places the object itself, or has the physics move its rigid body there.
enum class TranslationTarget { Transform, Rigidbody };

/// `Local` is the space of the object's parent.
enum class SpaceMode { World, Local };

inline Vec3 PositionIn(SpaceMode space, const SceneObject& object) {
    return space == SpaceMode::Local ? object.LocalPosition() : object.Position();
}

inline Quat RotationIn(SpaceMode space, const SceneObject& object) {
    return space == SpaceMode::Local ? object.LocalRotation() : object.Rotation();
}

}  // namespace framework
