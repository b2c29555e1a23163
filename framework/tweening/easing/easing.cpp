/*
 * Computes the ease curves and lists them in one table by index and name. Small helpers give the
 * raw shapes, and the `In`, `Out` and `InOut` functions shift, mirror and scale them. An `InOut`
 * joins two half-size curves that meet at 0.5. The functions keep no state and do not clamp their
 * input.
 */
#include "framework/tweening/easing/easing.h"

#include "engine/base/math/scalar.h"

namespace framework::Easing {
namespace {

// Multiplies `Exponent - 1` times. An odd exponent keeps the sign of x and an even one drops it,
// which is why the `Out` forms below differ: cubic and quintic add 1, quartic subtracts from 1.
template <int Exponent>
float Power(float x) {
    float product = x;
    for (int i = 1; i < Exponent; ++i) product *= x;
    return product;
}

// The upper half of a unit circle; x must lie in -1..1, or the root is NaN.
float Arc(float x) {
    return std::sqrt(1 - x * x);
}

// A sine moved by a quarter period, so that it is -1 at x = 0. `Elastic::Out` relies on this to
// start at 1 - 1 = 0.
float Swing(float x) {
    constexpr float kPeriod = 0.4f;
    return std::sin((x - kPeriod / 4) * (2 * kPi) / kPeriod);
}

/// x²((s + 1)x - s), arranged to be exact at both ends.
float WindUp(float x, float s) {
    return x * x * (x + s * (x - 1));
}

// A parabola that reaches 1 at x = 0.3636, where the first piece of `Bounce::Out` ends.
float Hop(float x) {
    return 7.5625f * x * x;
}

}  // namespace

float Linear(float k) {
    return k;
}

float Quadratic::In(float k) {
    return k * k;
}
float Quadratic::Out(float k) {
    return k * (2 - k);
}
float Quadratic::InOut(float k) {
    const float j = 2 * k;
    // The second half at k = 0.75 has j = 1.5 and gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return j < 1 ? 0.5f * j * j : -0.5f * ((j - 1) * (j - 3) - 1);
}
// `control` 0 gives the same curve as `In`, 0.5 a straight line and 1 the same curve as `Out`.
float Quadratic::Bezier(float k, float control) {
    return k * k + (1 - k) * 2 * control * k;
}

float Cubic::In(float k) {
    return Power<3>(k);
}
float Cubic::Out(float k) {
    return Power<3>(k - 1) + 1;
}
float Cubic::InOut(float k) {
    const float j = 2 * k;
    // In the second half j - 2 runs from -1 to 0: k = 0.75 gives 0.5 * (-0.125 + 2) = 0.9375.
    return j < 1 ? 0.5f * Power<3>(j) : 0.5f * (Power<3>(j - 2) + 2);
}

float Quartic::In(float k) {
    return Power<4>(k);
}
float Quartic::Out(float k) {
    return 1 - Power<4>(k - 1);
}
float Quartic::InOut(float k) {
    const float j = 2 * k;
    // The fourth power is positive on both sides, so the second half is flipped: k = 0.75 gives
    // -0.5 * (0.0625 - 2) = 0.96875.
    return j < 1 ? 0.5f * Power<4>(j) : -0.5f * (Power<4>(j - 2) - 2);
}

float Quintic::In(float k) {
    return Power<5>(k);
}
float Quintic::Out(float k) {
    return Power<5>(k - 1) + 1;
}
float Quintic::InOut(float k) {
    const float j = 2 * k;
    return j < 1 ? 0.5f * Power<5>(j) : 0.5f * (Power<5>(j - 2) + 2);
}

float Sinusoidal::In(float k) {
    return 1 - std::cos(k * kPi / 2);
}
float Sinusoidal::Out(float k) {
    return std::sin(k * kPi / 2);
}
float Sinusoidal::InOut(float k) {
    return 0.5f * (1 - std::cos(k * kPi));
}

float Exponential::In(float k) {
    // The power alone would give 1/1024 at k = 0, so the start is set to exactly 0.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}
float Exponential::Out(float k) {
    // Likewise, the formula would end at 1 - 1/1024.
    return k == 1 ? 1 : 1 - std::exp2(-10 * k);
}
float Exponential::InOut(float k) {
    // Both ends would miss by 1/2048 without this.
    if (k == 0 || k == 1) return k;
    const float j = 2 * k;
    return j < 1 ? 0.5f * std::exp2(10 * (j - 1)) : 0.5f * (2 - std::exp2(-10 * (j - 1)));
}

float Circular::In(float k) {
    return 1 - Arc(k);
}
float Circular::Out(float k) {
    return Arc(k - 1);
}
float Circular::InOut(float k) {
    const float j = 2 * k;
    // Each half keeps the argument of `Arc` within -1..1 as long as k is in 0..1.
    return j < 1 ? -0.5f * (Arc(j) - 1) : 0.5f * (Arc(j - 2) + 1);
}

float Elastic::In(float k) {
    // The swing grows towards the end. At k = 0 the formula would give about -0.001, hence the
    // exact ends.
    return k == 0 || k == 1 ? k : -std::exp2(10 * (k - 1)) * Swing(k - 1);
}
float Elastic::Out(float k) {
    return k == 0 || k == 1 ? k : std::exp2(-10 * k) * Swing(k) + 1;
}
float Elastic::InOut(float k) {
    const float a = 2 * k - 1;
    // The halves meet at a = 0, where `Swing` is -1: the second gives 0.5 * -1 + 1 = 0.5, and the
    // first tends to the same value.
    return a < 0 ? -0.5f * std::exp2(10 * a) * Swing(a) : 0.5f * std::exp2(-10 * a) * Swing(a) + 1;
}

float Back::In(float k) {
    // Dips below 0 at first: k = 0.5 gives 0.25 * (0.5 - 0.85079), about -0.088.
    return WindUp(k, s);
}
float Back::Out(float k) {
    return 1 - WindUp(1 - k, s);
}
float Back::InOut(float k) {
    const float j = 2 * k;
    // Each half is scaled by 0.5, so the larger `s2` is what keeps the dip at about a tenth, as in
    // `In`.
    return j < 1 ? 0.5f * WindUp(j, s2) : 0.5f * (2 - WindUp(2 - j, s2));
}

float Bounce::In(float k) {
    return 1 - Out(1 - k);
}
// Four parabolas, each centred on its low point and meeting the next at a height of 1. The second
// bottoms out at 0.75 for k = 0.5455, and the later ones come ever closer to 1.
float Bounce::Out(float k) {
    if (k < 0.36363637f) return Hop(k);
    if (k < 0.72727275f) return Hop(k - 0.54545456f) + 0.75f;
    if (k < 0.90909094f) return Hop(k - 0.8181818f) + 0.9375f;
    return Hop(k - 0.95454544f) + 0.984375f;
}
float Bounce::InOut(float k) {
    return k < 0.5f ? 0.5f * In(2 * k) : 0.5f * Out(2 * k - 1) + 0.5f;
}

// Position ties the two arrays together: index 5 is `Cubic::Out` in the first and "Cubic.Out" in
// the second. A new ease needs both entries at the same place and a larger `kSize`.
const Table& FillAllEasingFunctions() {
    static constexpr Table kTable{
        {Linear,          Quadratic::In,    Quadratic::Out,     Quadratic::InOut,
         Cubic::In,       Cubic::Out,       Cubic::InOut,       Quartic::In,
         Quartic::Out,    Quartic::InOut,   Quintic::In,        Quintic::Out,
         Quintic::InOut,  Sinusoidal::In,   Sinusoidal::Out,    Sinusoidal::InOut,
         Exponential::In, Exponential::Out, Exponential::InOut, Circular::In,
         Circular::Out,   Circular::InOut,  Elastic::In,        Elastic::Out,
         Elastic::InOut,  Back::In,         Back::Out,          Back::InOut,
         Bounce::In,      Bounce::Out,      Bounce::InOut},
        {"Easing.Linear",    "Quadratic.In",   "Quadratic.Out",   "Quadratic.InOut",   "Cubic.In",
         "Cubic.Out",        "Cubic.InOut",    "Quartic.In",      "Quartic.Out",       "Quartic.InOut",
         "Quintic.In",       "Quintic.Out",    "Quintic.InOut",   "Sinusoidal.In",     "Sinusoidal.Out",
         "Sinusoidal.InOut", "Exponential.In", "Exponential.Out", "Exponential.InOut", "Circular.In",
         "Circular.Out",     "Circular.InOut", "Elastic.In",      "Elastic.Out",       "Elastic.InOut",
         "Back.In",          "Back.Out",       "Back.InOut",      "Bounce.In",         "Bounce.Out",
         "Bounce.InOut"}};
    return kTable;
}

}  // namespace framework::Easing
