#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/base/math/vector.h"

namespace engine {

/// A rotation; the identity by default. Its constructor takes w first. All angles here are degrees.
using Quat = glm::quat;

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The inverse of `FromEuler`, each angle within 0..360.
Vec3 ToEuler(const Quat& rotation);

/// The identity when the axis has no length.
Quat AngleAxis(float degrees, const Vec3& axis);
/// Points z along `forward`, with y as near to `up` as it can be. The identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest turn that takes one direction to the other.
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// The angle between two rotations, 0..180.
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Blends along the shorter way. `Lerp` normalises a straight blend; `Slerp` turns at an even rate.
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Turns the direction at an even rate and blends the length. A straight blend when either vector has no length.
Vec3 SlerpUnclamped(const Vec3& a, const Vec3& b, float t);

/// A position and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;
};

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
