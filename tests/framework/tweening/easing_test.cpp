/*
 * Pins the preset easings by position, name and value, and then how an aggregator stores a preset
 * or a curve. The position of a row is the number by which a preset is selected, so reordering the
 * table changes what a given number means.
 */
#include <gtest/gtest.h>

#include "framework/tweening/easing/ease_aggregator.h"

namespace framework {
namespace {

TEST(Easing, TheTableKeepsItsOrderAndValues) {
    // Two points lie in each half, so both halves of the InOut functions are tried.
    constexpr float kAt[] = {0.05f, 0.33f, 0.62f, 0.85f};
    // The size is that of the table under test: a row too many does not compile, and a missing one
    // leaves an empty name that fails the comparison.
    const struct {
        std::string_view name;
        float values[4];
    } kCases[Easing::Table::kSize] = {
        {"Easing.Linear", {0.05000f, 0.33000f, 0.62000f, 0.85000f}},
        {"Quadratic.In", {0.00250f, 0.10890f, 0.38440f, 0.72250f}},
        {"Quadratic.Out", {0.09750f, 0.55110f, 0.85560f, 0.97750f}},
        {"Quadratic.InOut", {0.00500f, 0.21780f, 0.71120f, 0.95500f}},
        {"Cubic.In", {0.00013f, 0.03594f, 0.23833f, 0.61412f}},
        {"Cubic.Out", {0.14263f, 0.69924f, 0.94513f, 0.99662f}},
        {"Cubic.InOut", {0.00050f, 0.14375f, 0.78051f, 0.98650f}},
        {"Quartic.In", {0.00001f, 0.01186f, 0.14776f, 0.52201f}},
        {"Quartic.Out", {0.18549f, 0.79849f, 0.97915f, 0.99949f}},
        {"Quartic.InOut", {0.00005f, 0.09487f, 0.83319f, 0.99595f}},
        {"Quintic.In", {0.00000f, 0.00391f, 0.09161f, 0.44371f}},
        {"Quintic.Out", {0.22622f, 0.86499f, 0.99208f, 0.99992f}},
        {"Quintic.InOut", {0.00001f, 0.06262f, 0.87322f, 0.99879f}},
        {"Sinusoidal.In", {0.00308f, 0.13137f, 0.43792f, 0.76655f}},
        {"Sinusoidal.Out", {0.07846f, 0.49546f, 0.82708f, 0.97237f}},
        {"Sinusoidal.InOut", {0.00616f, 0.24548f, 0.68406f, 0.94550f}},
        {"Exponential.In", {0.00138f, 0.00962f, 0.07179f, 0.35355f}},
        {"Exponential.Out", {0.29289f, 0.89847f, 0.98640f, 0.99724f}},
        {"Exponential.InOut", {0.00098f, 0.04737f, 0.90527f, 0.99609f}},
        {"Circular.In", {0.00125f, 0.05602f, 0.21540f, 0.47322f}},
        {"Circular.Out", {0.31225f, 0.74236f, 0.92499f, 0.98869f}},
        {"Circular.InOut", {0.00251f, 0.12437f, 0.82496f, 0.97697f}},
        {"Elastic.In", {-0.00098f, -0.00437f, 0.06828f, -0.25000f}},
        {"Elastic.Out", {0.50000f, 0.95391f, 1.01294f, 0.99805f}},
        {"Elastic.InOut", {0.00000f, 0.02784f, 1.07664f, 1.00000f}},
        {"Back.In", {-0.00392f, -0.08822f, -0.01023f, 0.42972f}},
        {"Back.Out", {0.21941f, 0.95130f, 1.09747f, 1.02917f}},
        {"Back.InOut", {-0.01118f, -0.04841f, 0.96037f, 1.06824f}},
        {"Bounce.In", {0.01547f, 0.13269f, 0.04298f, 0.82984f}},
        {"Bounce.Out", {0.01891f, 0.82356f, 0.79203f, 0.94516f}},
        {"Bounce.InOut", {0.00594f, 0.06289f, 0.71780f, 0.96531f}},
    };
    for (int index = 0; const auto& [name, values] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Easing::FillAllEasingFunctions().easingFuncsNames[index], name);
        const TweenDelegates::Ease ease = EaseAggregator(index++);
        // The expected values are rounded to five decimals, which the tolerance allows for.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(ease(kAt[i]), values[i], 2e-5);
        // This one misses 0 and 1 by about 0.00049 at its ends, and abs accepts a miss on either
        // side. The others must hit both exactly.
        if (name == "Elastic.InOut") {
            EXPECT_NEAR(std::abs(ease(0)), 0.00049, 1e-5);
            EXPECT_NEAR(std::abs(ease(1) - 1), 0.00049, 1e-5);
        } else {
            EXPECT_EQ(ease(0), 0);
            EXPECT_EQ(ease(1), 1);
        }
    }
}

TEST(Easing, AnAggregatorStoresAPresetOrACurve) {
    // Easing.Linear is 0, the three Quadratic ones are 1 to 3 and Cubic.In is 4.
    EXPECT_EQ(EaseAggregator(Easing::Cubic::Out).PresetIndex(), 5);
    // A function that is not in the table gets index 0, the row of Easing.Linear. The plus turns
    // the lambda into a plain function pointer.
    EXPECT_EQ(EaseAggregator(+[](float k) { return -k; }).PresetIndex(), 0);
    // The line runs from 2 at time 0 to 4 at time 1, so halfway it gives 3.
    const TweenDelegates::Ease curved = EaseAggregator(Curve::Linear(0, 2, 1, 4));
    EXPECT_FLOAT_EQ(curved(0.5f), 3);
    // Ten families of three and Easing.Linear make 31 rows, so the valid indexes are 0 to 30.
    EXPECT_THROW(EaseAggregator(31).func(), RangeFailure);
    EXPECT_THROW(EaseAggregator(-1).func(), RangeFailure);
}

}  // namespace
}  // namespace framework
