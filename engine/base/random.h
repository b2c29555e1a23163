#pragma once

#include <cstdint>

#include "engine/base/math/rotation.h"

namespace engine {

/// A stream of random numbers that depends on its seed alone, whatever the standard library. Things that are only
/// seen own one, so that drawing them or not never changes what happens in the game.
class RandomGenerator {
public:
    RandomGenerator() = default;
    explicit RandomGenerator(uint64_t seed) : _state(seed) {}

    uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1], both ends included.
    float Value();
    /// Between `min` and `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but not including `maxExclusive`; `min` when that leaves nothing.
    int RangeInt(int min, int maxExclusive);
    /// From `min` to `max`, both included; `min` when that leaves nothing.
    int RangeInclusive(int min, int max);

    Vec2 InCircle();
    Vec2 OnCircle();
    Vec3 InSphere();
    Vec3 OnSphere();
    Quat Rotation();

private:
    uint64_t _state = 0;
};

/// The run's one source of chance. Circles and spheres have radius 1, and every distribution is even. Main thread only.
class Random {
public:
    static RandomGenerator& Generator();
    static void Seed(uint64_t seed) { Generator() = RandomGenerator(seed); }

    /// In [0, 1], both ends included.
    static float Value() { return Generator().Value(); }
    /// Between `min` and `max`, both included.
    static float Range(float min, float max) { return Generator().Range(min, max); }
    /// From `min` up to but not including `maxExclusive`; `min` when that leaves nothing.
    static int RangeInt(int min, int maxExclusive) { return Generator().RangeInt(min, maxExclusive); }

    static Vec2 InCircle() { return Generator().InCircle(); }
    static Vec2 OnCircle() { return Generator().OnCircle(); }
    static Vec3 InSphere() { return Generator().InSphere(); }
    static Vec3 OnSphere() { return Generator().OnSphere(); }
    static Quat Rotation() { return Generator().Rotation(); }
};

}  // namespace engine
