/*
 * Builds, compares and blends rotations, taking and giving degrees while glm works in radians.
 * Most results are normalised again, so that rounding does not build up when they are fed back in.
 * Inputs that leave no axis to turn about, such as zero, parallel or opposite vectors, are handled
 * apart, because normalising or dividing would fail on them.
 */
#include "engine/base/math/rotation.h"

namespace engine {
namespace {

/// Wraps into 0..360, but leaves rounding noise just below zero at zero instead of making it 360.
float PositiveDegrees(float radians) {
    const float degrees = radians * kRadiansToDegrees;
    // The angles come from `atan2`, so they lie within -180..180 and adding 360 once is enough:
    // -90 becomes 270.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    // The rightmost factor acts first. `ToEuler` reads its angles from the matrix of exactly this
    // order, so the two must change together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

// Gives an equal rotation, not always the same numbers. Pitch is kept within 90 degrees of level,
// so (100, 0, 0) returns as (80, 180, 180), and straight down (90, 50, 20) returns as (90, 30, 0).
Vec3 ToEuler(const Quat& rotation) {
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, cosPitch);
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (cosPitch < 1e-4f) return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    // The cosine of the pitch is a positive factor in both arguments of these two calls, so it
    // cancels out.
    return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(m[2].x, m[2].z)),
            PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` lies along `up`, which leaves the roll open; the shortest turn settles it.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    // Crossing z with x gives a y at right angles to both, even when `up` leans towards `forward`.
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the sum and the cross product below both vanish, so a half turn
    // about some perpendicular axis is used.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising halves the angle as a quaternion needs: for a right angle, w and the axis part
    // are both 1 and become cos 45 and sin 45. A zero vector gives the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the result
    // to 180 at most.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `maxDegrees` is negative. With 90 degrees to
    // go and 30 allowed, the share is a third.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
    // Flipping `b` when the two point apart keeps the blend on the shorter way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Vec3 SlerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    const Vec3 from = Normalized(a);
    const Vec3 to = Normalized(b);
    if (from == Vec3(0) || to == Vec3(0)) return LerpUnclamped(a, b, t);
    const Vec3 normal = glm::cross(from, to);
    // Parallel vectors have no normal. For equal directions the angle is 0 and the axis does not
    // matter; for opposite ones any perpendicular gives a valid half turn.
    const Vec3 axis = Normalized(normal) != Vec3(0) ? normal : AnyPerpendicular(from);
    const float degrees = std::atan2(glm::length(normal), glm::dot(from, to)) * kRadiansToDegrees;
    // Half way from (2, 0, 0) to (0, 4, 0) this turns by 45 degrees and gives a length of 3.
    return AngleAxis(degrees * t, axis) * from * LerpUnclamped(glm::length(a), glm::length(b), t);
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies the scale along the object's own axes, before it
    // is turned.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
