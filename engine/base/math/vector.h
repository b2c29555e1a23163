#pragma once

#include <glm/glm.hpp>

#include "engine/base/math/scalar.h"

namespace engine {

/// Space is left-handed: x right, y up, z forward. Vectors start at zero and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// The direction of `v`, or the zero vector when it is 1e-5 long or less.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <int N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxDelta) {
    const float distance = glm::distance(current, target);
    return distance <= maxDelta || distance == 0 ? target : current + (target - current) * (maxDelta / distance);
}

inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The part of `v` along `onto`; zero when `onto` has no length.
Vec3 Project(const Vec3& v, const Vec3& onto);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
/// Some unit vector at right angles to `v`.
Vec3 AnyPerpendicular(const Vec3& v);

/// Degrees, 0..180; 0 when either vector has no length.
float Angle(const Vec3& from, const Vec3& to);
/// As `Angle`, negative when from x to points away from `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

}  // namespace engine
