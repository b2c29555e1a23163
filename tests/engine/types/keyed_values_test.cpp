/*
 * Loads one asset that spells the same curve value and the same colour in several notations, then
 * samples each at 0.25 and expects one answer.
 */
#include "tests/support/engine_test.h"

namespace engine {
namespace {

struct KeyedLook : Asset {
    static void Describe(TypeBuilder<KeyedLook>& type) {
        type.Field("curves", &KeyedLook::curves).Field("gradients", &KeyedLook::gradients);
    }

    std::vector<Curve> curves;
    std::vector<Gradient> gradients;
};

const RegisterTypes<KeyedLook> kTypes;

using KeyedValues = EngineTest;

TEST_F(KeyedValues, EveryWayOfWritingThemGivesTheSameValue) {
    WriteContent("look", R"(
type: KeyedLook
curves: [5, [0, 20], [[0, 4], [0.5, 6]], [[0, 0, 0, 0], [1, 32, 0, 0]]]
gradients: ["#ff0000", [[1, 0, 0], "#ff0000", "#00ff00"], [[0, "#00ff00"], [0.2, "#ff0000"]]])");
    const KeyedLook& look = Assets::Load<KeyedLook>("look");
    // The line from 0 to 20 gives 5 at 0.25; the last curve, flat at both keys, has risen by
    // 0.15625 of 32, also 5.
    for (const Curve& curve : look.curves) EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 5);
    // Three bare colours spread over 0, 0.5 and 1, so 0.25 lies between two reds; in the last
    // gradient it lies past the final key, which holds.
    for (const Gradient& gradient : look.gradients) EXPECT_THAT(gradient.Evaluate(0.25f), IsNear(Color{1, 0, 0}));
}

}  // namespace
}  // namespace engine
