/*
 * Turns one 64-bit state into numbers, points and rotations. Every draw goes through NextBits,
 * which advances the state, so the calls made before decide what a later call returns. The shared
 * generator sits in a RunScoped cell, so each run starts again from state 0 until it is seeded.
 */
#include "engine/base/random.h"

#include "engine/base/run_scoped.h"

namespace engine {
namespace {

RunScoped<RandomGenerator> sGenerator;

/// Draws from the enclosing cube until a point falls inside, which needs no trigonometry and so no maths library.
template <int N>
glm::vec<N, float> InBall(RandomGenerator& generator) {
    glm::vec<N, float> point;
    // The number of draws varies: about 79% of points are kept in two dimensions and 52% in three.
    do {
        for (int i = 0; i < N; ++i) point[i] = generator.Range(-1, 1);
    } while (LengthSquared(point) > 1);
    return point;
}

template <int N>
glm::vec<N, float> OnBall(RandomGenerator& generator) {
    while (true) {
        const auto point = InBall<N>(generator);
        // A point at the very centre has no direction, and Normalized would turn it into zero.
        if (LengthSquared(point) > 1e-4f) return Normalized(point);
    }
}

}  // namespace

uint64_t RandomGenerator::NextBits() {
    // The SplitMix64 algorithm: any seed is good, and neighbouring seeds give unrelated streams.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest draw, 16777215, divides to exactly 1.
    constexpr float kLargestDraw = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / kLargestDraw;
}

float RandomGenerator::Range(float min, float max) {
    // The difference is taken in double because max - min can overflow a float.
    return static_cast<float>(min + (static_cast<double>(max) - min) * Value());
}

int RandomGenerator::RangeInt(int min, int maxExclusive) {
    return maxExclusive > min ? RangeInclusive(min, maxExclusive - 1) : min;
}

int RandomGenerator::RangeInclusive(int min, int max) {
    if (max < min) return min;
    // Counted in 64 bits, since the full int range has 2^32 values.
    const auto count = static_cast<uint64_t>(int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

Vec2 RandomGenerator::InCircle() {
    return InBall<2>(*this);
}

Vec2 RandomGenerator::OnCircle() {
    return OnBall<2>(*this);
}

Vec3 RandomGenerator::InSphere() {
    return InBall<3>(*this);
}

Vec3 RandomGenerator::OnSphere() {
    return OnBall<3>(*this);
}

Quat RandomGenerator::Rotation() {
    const Vec4 point = OnBall<4>(*this);
    return {point.w, point.x, point.y, point.z};
}

RandomGenerator& Random::Generator() {
    return *sGenerator;
}

}  // namespace engine
