#pragma once

#include <string>

#include "engine/base/math/vector.h"
#include "framework/core/extensions/random_ext.h"

namespace framework {

/// For vectors of floats and of integers. The forms that take a variable write the result back as well as returning it.
struct VectorExt {
    /// A number from `range.x` towards `range.y`.
    static float GetRandom(const Vec2& range, RandomGenerator& random = Random::Generator()) {
        return RandomExt::NextFloat(random, range.x, range.y);
    }
    /// Both ends are included.
    static int GetRandom(const Vec2i& range, RandomGenerator& random = Random::Generator()) {
        return random.RangeInclusive(range.x, range.y);
    }

    /// The components with `digits` decimals each, joined by spaces.
    static std::string ToString(const Vec3& vector, int digits);
    static Vec3 ToVector3(const Vec2& xy, float z) { return {xy, z}; }

    /// Drops each component's fraction.
    template <int N>
    static glm::vec<N, int> ToInt(const glm::vec<N, float>& vector) {
        glm::vec<N, int> result;
        for (int i = 0; i < N; ++i) result[i] = engine::ToInt(vector[i]);
        return result;
    }

    template <int N, class T>
    static glm::vec<N, T> Clamp(glm::vec<N, T>& vector, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        for (int i = 0; i < N; ++i) vector[i] = engine::Clamp(vector[i], min, max);
        return vector;
    }
    template <int N, class T>
    static glm::vec<N, T> Clamp1(glm::vec<N, T>& vector) {
        return Clamp(vector, -1, 1);
    }

    template <int N, class T>
    static glm::vec<N, T> Abs(glm::vec<N, T>& vector) {
        return vector = AbsNoRef(vector);
    }
    template <int N, class T>
    static glm::vec<N, T> AbsNoRef(const glm::vec<N, T>& vector) {
        // The lowest integer has no opposite, so it is raised by one first.
        return glm::abs(glm::max(vector, glm::vec<N, T>(-std::numeric_limits<T>::max())));
    }

    /// True when every component differs by less than `tolerance`.
    template <int N>
    static bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float tolerance) {
        return glm::all(glm::lessThan(glm::abs(a - b), glm::vec<N, float>(tolerance)));
    }

    /// The quadratic curve from `start` (t = 0) to `end` (t = 1). It leans towards `highest` without reaching it.
    static Vec3 ParabolaUclamped(const Vec3& start, const Vec3& highest, const Vec3& end, float t);
    static Vec3 Parabola(const Vec3& start, const Vec3& highest, const Vec3& end, float t);
};

}  // namespace framework
