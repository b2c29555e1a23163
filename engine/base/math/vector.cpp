/*
 * Projects vectors and measures angles between them, with length checks ahead of the divisions so
 * that zero-length input gives a fixed result instead of NaN.
 */
#include "engine/base/math/vector.h"

namespace engine {

Vec3 Project(const Vec3& v, const Vec3& onto) {
    const float lengthSquared = LengthSquared(onto);
    return lengthSquared > 1e-30f ? onto * (glm::dot(v, onto) / lengthSquared) : Vec3(0);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - Project(v, normal);
}

Vec3 AnyPerpendicular(const Vec3& v) {
    const Vec3 direction = Normalized(v);
    if (direction == Vec3(0)) return kRight;
    // Crossing nearly parallel vectors leaves almost no length to normalise, so a steep direction
    // (y of 0.95) is crossed with right instead.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kRight, direction));
}

float Angle(const Vec3& from, const Vec3& to) {
    const float lengths = std::sqrt(LengthSquared(from) * LengthSquared(to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)) * kRadiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

}  // namespace engine
