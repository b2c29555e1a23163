/*
 * Checks the two constraints that place objects after others, by running frames on small scenes
 * and comparing world positions with ones worked out by hand.
 */
#include "engine/animation/constraints/parent_constraint.h"
#include "engine/animation/constraints/two_bone_ik.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ConstraintTest = EngineTest;

TEST_F(ConstraintTest, ALegReachesItsTargetAndLetsGoAgain) {
    LoadObjects(R"([
      {name: hip, position: [0, 2, 0], scale: 2, children: [
        {name: knee, position: [0, -0.5, 0], children: [{name: foot, position: [0, -0.5, 0]}]}]},
      {name: ik, position: [0, 0.8, 0], rotation: [10, 20, 30], components: [{TwoBoneIk: {tip: /hip/knee/foot}}]}])");
    const SceneObject& foot = At("hip/knee/foot");

    RunFrames();
    EXPECT_THAT(foot.Position(), IsNear(Vec3(0, 0.8f, 0)));
    EXPECT_THAT(foot.Rotation(), IsNear(At("ik").Rotation(), 1e-3f));
    // The hip's scale makes each bone 1 long. The target is 1.2 below the hip, so the knee lies
    // 0.6 down and, by Pythagoras, 0.8 out.
    EXPECT_THAT(At("hip/knee").Position(), IsNear(Vec3(0, 1.4f, 0.8f)));

    At<TwoBoneIk>("ik").SetWeight(0.5f);
    RunFrames(5);
    // Halfway between the unconstrained foot at 0 and the target at 0.8. Five frames show that the
    // half weight does not add up from frame to frame.
    EXPECT_THAT(foot.Position(), IsNear(Vec3(0, 0.4f, 0)));

    At<TwoBoneIk>("ik").SetWeight(1);
    At("ik").SetPosition({9, 2, 0});
    RunFrames();
    EXPECT_THAT(foot.Position(), IsNear(Vec3(2, 2, 0))) << "out of reach";

    At<TwoBoneIk>("ik").SetWeight(0);
    RunFrames();
    EXPECT_THAT(foot.Position(), IsNear(Vec3(0)));
}

TEST_F(ConstraintTest, AParentConstraintTakesTheWeightedMean) {
    LoadObjects(R"([{name: a}, {name: b, position: [4, 0, 0], rotation: [0, 80, 0]},
      {name: held, position: [0, 5, 0], components: [{ParentConstraint: {sources: [/a, {object: /b, weight: 3}]}}]}])");
    RunFrames(2);
    // With weights 1 and 3, x is 4 * 3/4 and the turn 80 * 3/4. The object's own height of 5 does
    // not count.
    EXPECT_THAT(At("held").Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(At("held").Rotation(), IsNear(FromEuler({0, 60, 0}), 1e-3f));
}

}  // namespace
}  // namespace engine
