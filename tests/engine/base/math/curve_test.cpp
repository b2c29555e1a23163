/*
 * Checks curves and gradients at single points against values worked out by hand, with keys out of
 * order, times outside the keys, and empty or single-key input.
 */
#include "engine/base/math/curve.h"

#include "engine/base/math/gradient.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

TEST(Curve, FollowsItsKeysAndTangents) {
    // Outside its keys a curve holds the end value, and of two keys at one time the later counts.
    // The ease at 0.25 is 3 * 0.0625 - 2 * 0.015625. An infinite tangent holds the value until the
    // next key.
    const struct {
        Curve curve;
        float time;
        float expected;
    } cases[] = {
        {Curve(), 1, 0},
        {Curve::Linear(1, 10, 3, 20), 1.5f, 12.5f},
        {Curve::Linear(1, 10, 3, 20), -5, 10},
        {Curve::Linear(1, 10, 3, 20), kInfinity, 20},
        {Curve::Linear(1, 10, 1, 20), 1, 20},
        {Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {Curve::Constant(0.7f), 0.3f, 0.7f},
        {Curve{{2, 8, 12, 12}, {0, 0, 0, 0}}, 0.5f, 0.125f},  // The cube, keyed out of order.
        {Curve{{0, 1, 0, kInfinity}, {1, 5}}, 0.99f, 1},
    };
    for (const auto& [curve, time, expected] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
}

TEST(Curve, WrapsEachSideItsOwnWay) {
    Curve curve = Curve::Linear(1, 0, 3, 1);
    curve.SetWrap(Curve::Wrap::PingPong, Curve::Wrap::Loop);
    // Mirrored at the first key, 0.5 becomes 1.5. On the other side 4.5 loops back to 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.5f), 0.75f);
    // The last key itself is not wrapped to the start.
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 1);
}

TEST(Gradient, BlendsColourAndAlphaSeparately) {
    const Gradient gradient({{{0, 1, 0}, 0.2f}, {{1, 0, 0}, 0}}, {{1, 0}, {0, 1}});
    // Halfway between the colour keys at 0 and 0.2, but only a tenth along the alpha keys.
    EXPECT_THAT(gradient.Evaluate(0.1f), IsNear(Color{0.5f, 0.5f, 0, 0.9f}));
    EXPECT_THAT(gradient.Evaluate(2), IsNear(Color{0, 1, 0, 0}));
    EXPECT_THAT(Gradient::Through({kWhite, kBlack, kClear}).Evaluate(0.75f), IsNear(Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(Gradient::Through({kBlack}).Evaluate(0.5f), kBlack);
    EXPECT_EQ(Gradient().Evaluate(0.5f), kWhite);
}

}  // namespace
}  // namespace engine
