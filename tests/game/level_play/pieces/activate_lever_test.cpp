/*
 * Pulls a lever by roping its knob to the floor and checks the walls it drives, its retraction and
 * what becomes of the rope. Build loads a lever with two walls of different duration, and the
 * tests then tap or rope and wait for times chosen around these durations. The last test puts a
 * lever and a drone into a level section and checks that both still answer there.
 */
#include "game/level_play/pieces/activate_lever.h"

#include "game/level_play/pieces/moving_wall.h"
#include "game/level_play/sections/level_section.h"
#include "tests/support/piece_test.h"

namespace game {
namespace {

class LeverTest : public PieceTest {
protected:
    static constexpr Vec3 kFloorSpot{0, 0, 5};

    /// The lever drives a wall that crosses the floor 10 ahead, and a slower one further off.
    void Build(std::string_view leverFields = "_retract: true") {
        // The second wall takes 3.5 seconds, so it decides when everything the lever drives is
        // done.
        LoadObjects(fmt::format(R"(
- {{name: wall, from: pieces/moving_wall, position: [-2.4, 0, 10]}}
- {{name: slow, from: pieces/moving_wall, position: [-2.4, 0, 14], set: {{MovingWall._tweenData.duration: 3.5}}}}
- {{name: lever, from: pieces/lever, position: [1, 0, 6], set: {{ActivateLever: {{_activatable: [/wall, /slow], {}}}}}}}
)",
                                leverFields));
        RunFrames(3);
    }

    static ActivateLever& Lever() { return At<ActivateLever>("lever"); }
    // Computed from the arm on each call, so it follows the arm as it tilts and can show whether
    // it came back.
    static Vec3 Knob() { return At("lever/arm").PointToWorld({0, 1.1f, 0}); }
    static bool IsHintShown() { return At("lever/arm/world_hint/canvas").IsActive(); }
};

TEST_F(LeverTest, DrivesAWallIntoRobots) {
    Build();
    const Robot robots[] = {PlaceRobot({-0.5f, 0, 9.2f}), PlaceRobot({1.5f, 0, 10.8f}),
                            PlaceRobot({0.7f, 0, 10}, "characters/shield_carrier")};
    Activate(At("lever"));
    EXPECT_TRUE(IsHintShown());

    TapAt(Knob());
    // One end of a rope is enough to hide the hint, but the lever needs the second end before
    // anything pulls it.
    RunSeconds(0.5f);
    EXPECT_FALSE(IsHintShown());
    EXPECT_FALSE(Lever().IsPressed());

    TapAt(kFloorSpot);
    RunSeconds(1.2f);
    for (const Robot& robot : robots) {
        EXPECT_TRUE(robot.Health().Dead());
        EXPECT_GT(robot.Hips().x, 2.4f);
    }
}

TEST_F(LeverTest, RetractsAndLetsGoEachTimeOnceAllItDrivesIsDone) {
    Build();
    const Vec3 rest = Knob();
    for (int round = 0; round < 2; ++round) {
        RopeTogether(Knob(), kFloorSpot);
        // After 3.4 seconds the slow wall is still moving, so lever and rope must hold. At 4.1 it
        // is done and both are let go. The second round shows that the lever can be used again.
        RunSeconds(3.4f);
        EXPECT_TRUE(Lever().IsPressed());
        EXPECT_EQ(Ropes().size(), 1u);
        RunSeconds(0.7f);
        EXPECT_FALSE(Lever().IsPressed());
        EXPECT_TRUE(Ropes().empty());
        EXPECT_THAT(Knob(), IsNear(rest, 0.01f));
        EXPECT_THAT(At("wall/ram").LocalPosition(), IsNear(Vec3(0), 0.01f));
    }
}

TEST_F(LeverTest, WorksOnceUnlessItRetracts) {
    Build("_retract: false");
    RopeTogether(Knob(), kFloorSpot);
    RunSeconds(5);
    // The first run is long over. If this second pull drove the wall again, the ram would be away
    // from its start after one second.
    RopeTogether(Knob(), kFloorSpot);
    RunSeconds(1);
    EXPECT_TRUE(Lever().IsPressed());
    EXPECT_THAT(At("wall/ram").LocalPosition(), IsNear(Vec3(0), 0.01f));
}

TEST_F(LeverTest, LeavesAloneItsRopeOnceThatHoldsSomethingElse) {
    Build();
    RopeTogether(Knob(), kFloorSpot);
    Rope* rope = Ropes().at(0);
    // Returns the rope to the pool while the walls still move, so the next shot gets the same
    // object back, as asserted below. The lever must not release it when the walls are done,
    // because it now holds something else.
    rope->DestroyConnectionAndReturnToPool();
    RopeTogether({-1, 0, 5}, kFloorSpot);
    ASSERT_EQ(Ropes().at(0), rope);
    RunSeconds(5);
    EXPECT_FALSE(Lever().IsPressed());
    EXPECT_TRUE(rope->IsFiniteConnection());
}

TEST_F(LeverTest, AnOvershootStretchesTheRodButNotTheWallsTravel) {
    Build();
    // Progress goes past 1 here. The ram has to stop at its target, while the rod grows on to 0.3
    // + 4.6 * 1.5 = 7.2.
    At<MovingWall>("wall").SetProgress(1.5f);
    RunFrames(5);
    EXPECT_THAT(At("wall/ram").LocalPosition(), IsNear(At("wall/target").LocalPosition(), 0.01f));
    EXPECT_NEAR(At("wall/rod").LocalScale().x, 0.3f + 4.6f * 1.5f, 0.01f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A section's trigger is a body, and whatever stands in it without a body of its own is part of that one.
TEST_F(PieceTest, ALeverAndADroneInASectionShowTheirHintsAndAnswerTheirRopes) {
    LoadObjects(R"(
- name: section
  from: level/section
  children:
    - {name: lever, from: pieces/lever, position: [1, 0, 6]}
    - {name: drone, from: pieces/drone, position: [-1, 3.5, 9]}
)");
    RunFrames(3);
    // Activates the section and not the pieces, so both hints show only if the section passes this
    // on to its children.
    At<LevelSection>("section").ActivateActors();
    EXPECT_TRUE(At("section/lever/arm/world_hint/canvas").IsActive());
    EXPECT_TRUE(At("section/drone/model/world_hint/canvas").IsActive());

    TapAt(At("section/lever/arm").PointToWorld({0, 1.1f, 0}));
    TapAt({0, 0, 5});
    EXPECT_TRUE(At<ActivateLever>("section/lever").IsPressed());

    // Kept from before the ropes, as the drone must climb more than 1 unit above it within two
    // seconds.
    const Vec3 perch = At("section/drone").Position();
    TapAt(perch);
    TapAt({-1, 0, 7});
    RunSeconds(2);
    EXPECT_GT(At("section/drone").Position().y, perch.y + 1);
}

}  // namespace
}  // namespace game
