#pragma once

#include <array>
#include <string_view>

#include "framework/framework.h"

/// The built-in ease functions. Each takes a raw progress, 0..1; `Elastic` and `Back` overshoot on the way.
namespace framework::Easing {

float Linear(float k);

struct Quadratic {
    static float In(float k), Out(float k), InOut(float k);
    /// A parabola from 0 to 1 that is drawn towards `control`. It is not in the table.
    static float Bezier(float k, float control);
};
struct Cubic {
    static float In(float k), Out(float k), InOut(float k);
};
struct Quartic {
    static float In(float k), Out(float k), InOut(float k);
};
struct Quintic {
    static float In(float k), Out(float k), InOut(float k);
};
struct Sinusoidal {
    static float In(float k), Out(float k), InOut(float k);
};
struct Exponential {
    static float In(float k), Out(float k), InOut(float k);
};
struct Circular {
    static float In(float k), Out(float k), InOut(float k);
};
struct Elastic {
    static float In(float k), Out(float k), InOut(float k);
};
struct Back {
    static float In(float k), Out(float k), InOut(float k);
    /// How far `In` and `Out` overshoot, and how far `InOut` does.
    static constexpr float s = 1.70158f;
    static constexpr float s2 = 2.5949095f;
};
struct Bounce {
    static float In(float k), Out(float k), InOut(float k);
};

using Function = float (*)(float);

/// Every ease with its name, such as "Cubic.Out". Content may store indexes into this, so the order is fixed.
struct Table {
    static constexpr int kSize = 31;

    std::array<Function, kSize> easingFuncs;
    std::array<std::string_view, kSize> easingFuncsNames;
};

/// The table is constant, so it is there before any start-up hook.
const Table& FillAllEasingFunctions();

}  // namespace framework::Easing
