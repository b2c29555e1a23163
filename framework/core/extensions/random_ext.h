#pragma once

#include "engine/base/random.h"
#include "framework/framework.h"

namespace framework {

/// Draws from a given source.
struct RandomExt {
    /// From `min` towards `max`.
    static float NextFloat(RandomGenerator& random, float min, float max) {
        return static_cast<float>(min + random.NextDouble() * (static_cast<double>(max) - min));
    }
    static bool NextBool(RandomGenerator& random) { return random.NextDouble() >= 0.5; }
};

}  // namespace framework
