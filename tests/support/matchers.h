/*
 * Lets tests compare vectors, colours and rotations with a tolerance and read them in failure
 * messages. `IsNear` goes through `IsWithin` to the `Difference` overload for the type.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/base/math/color.h"
#include "engine/base/math/rotation.h"

namespace glm {

// Stands in the namespace of the type, where GoogleTest's printer finds it by argument-dependent
// lookup.
template <int N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

inline void PrintTo(const quat& rotation, std::ostream* out) {
    *out << "euler " << testing::PrintToString(engine::ToEuler(rotation));
}

}  // namespace glm

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << testing::PrintToString(color.ToVec4());
}

template <int N>
float Difference(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}
inline float Difference(const Color& a, const Color& b) {
    return glm::distance(a.ToVec4(), b.ToVec4());
}
inline float Difference(const Quat& a, const Quat& b) {
    // Brings degrees to radians: a tolerance of 0.01 allows about 0.57 degrees.
    return Angle(a, b) * kDegreesToRadians;
}

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return Difference(arg, expected) <= tolerance;
}

/// Matches a vector or a colour within a distance, or a rotation within an angle in radians.
template <class T>
auto IsNear(const T& expected, float tolerance = 1e-4f) {
    return IsWithin(tolerance, expected);
}

}  // namespace engine
