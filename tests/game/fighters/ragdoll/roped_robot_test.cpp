/*
 * Plays rope shots against robots and waits, within a time limit, for what physics makes of them.
 * A first tap fixes one end of a rope to a robot and a second tap fixes the other end, after which
 * the rope pulls. RunUntil tells whether the condition came true in time, so the tests read its
 * result both ways: as an event that must happen or as one that must not.
 */
#include "tests/support/fight_test.h"

namespace game {
namespace {

using robots::AddBlock;
using RopedRobotTest = FightTest;

TEST_F(RopedRobotTest, AHalfRopeNeitherTopplesNorBreaks) {
    for (const HumanoidBone bone : {Head, Chest, LeftLowerArm, RightLowerLeg}) {
        SCOPED_TRACE(BoneName(bone));
        StartGame();
        const Robot robot = AddRobot({0, 0, 10});
        robot.Activate();
        RunSeconds(1);
        TapOn(robot, bone);
        // If the tap had missed, the wait below would pass for a robot that was never roped.
        ASSERT_EQ(robot.Health().ConnectedRopesCount(), 1);
        // False means that the full four seconds went by with the head above 1.1 and no bone lost.
        EXPECT_FALSE(RunUntil([&] { return robot.Body(Head).Position().y < 1.1f || robot.LostBones() > 0; }, 4));
    }
}

TEST_F(RopedRobotTest, TyingAWalkerBreaksNothingUntilTheRopePulls) {
    // Frames 30, 36 and so on up to 78 tie the rope at nine different moments of the walk.
    for (int frames = 30; frames < 84; frames += 6) {
        StartGame();
        const Robot robot = AddRobot({0, 0, 9});
        robot.Activate();
        RunFrames(frames);
        // The pull is switched off before the next frame runs, so the rope is tied at both ends
        // but only hangs there.
        robots::Tie(robot.PointOn(Head), robots::FixedPoint({3, 1, 8})).SetAttractionEnabled(false);
        RunSeconds(2);
        EXPECT_EQ(robot.LostBones(), 0) << frames;
    }
}

TEST_F(RopedRobotTest, AnArmRopedToAWallTakesTheRobotThereAndSmashesIt) {
    AddBlock({2.5f, 2, 9}, {1, 4, 4});
    const Robot robot = AddRobot({-2, 0, 9});
    TapOn(robot, LeftUpperArm);
    // The block is 1 wide around x = 2.5, so this point lies on its near face.
    TapAt({2, 1.3f, 9});
    EXPECT_TRUE(RunUntil([&] { return robot.Hips().x > 1; }, 2.5f));
    EXPECT_TRUE(RunUntil([&] { return robot.Health().Dead(); }, 2));
}

TEST_F(RopedRobotTest, TwoRopedTogetherCollide) {
    const Robot left = AddRobot({-2, 0, 9}), right = AddRobot({2, 0, 9});
    TapOn(left, Chest);
    TapOn(right, Chest);
    const auto gap = [&] { return glm::distance(left.Body(Chest).Position(), right.Body(Chest).Position()); };
    // The robots start 4 apart, so a gap under 1.1 means that they have met.
    EXPECT_TRUE(RunUntil([&] { return gap() < 1.1f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return left.Health().Dead() || right.Health().Dead(); }, 2));
}

TEST_F(RopedRobotTest, TwoRopesPullingApartTakeALimbOff) {
    // The inner faces are at x = -2.5 and 2.5, where the second tap of each rope lands.
    for (const float side : {-1.0f, 1.0f}) AddBlock({side * 3, 2, 10}, {1, 4, 4});
    const Robot robot = AddRobot({0, 0, 10});
    TapOn(robot, LeftUpperArm);
    TapAt({2.5f, 1.3f, 10});
    TapOn(robot, RightUpperArm);
    TapAt({-2.5f, 1.3f, 10});
    // Which arm gives way first is left open, so either one counts.
    EXPECT_TRUE(RunUntil([&] { return !robot.Has(LeftUpperArm) || !robot.Has(RightUpperArm); }, 3));
}

TEST_F(RopedRobotTest, ARopedHeadComesOffAsACriticalKill) {
    const Robot robot = AddRobot({0, 0, 8});
    bool critical = false;
    robot.Health().Died.Subscribe(&robot.Health(), [&](const DamageResult& hit) { critical = hit.Damage.IsCritical; });
    TapOn(robot, Head);
    TapAt({2, 0, 8});
    EXPECT_TRUE(RunUntil([&] { return critical; }, 1));
    // Just the head may come off; a second lost bone would mean that the pull had torn more of the
    // body.
    EXPECT_EQ(robot.LostBones(), 1);
}

TEST_F(RopedRobotTest, SpikesKillWhatIsPulledIntoThem) {
    LoadObjects(R"(
      - {name: spikes, position: [2.5, 1, 9], layer: hazards, components: [BoxCollider: {_size: [1, 2, 3]}, DamageDealer]})");
    const Robot robot = AddRobot({-1, 0, 9});
    TapOn(robot, Chest);
    TapAt({2, 1.2f, 9});
    EXPECT_TRUE(RunUntil([&] { return robot.Health().Dead(); }, 2.5f));
    EXPECT_EQ(robot.Health().Health().Value(), 0);
    // The robot began at x = -1, so this shows that it died near the spikes and not where it
    // stood.
    EXPECT_GT(robot.Hips().x, 0.8f);
}

TEST_F(RopedRobotTest, ARobotPulledOffTheEdgeDies) {
    // The box is 6 high around y = -6 and so reaches from -9 to -3. A robot touches it only after
    // falling well below the floor.
    LoadObjects(R"(
      - {name: abyss, position: [0, -6, 10], layer: triggers,
         components: [Rigidbody, BoxCollider: {_size: [60, 6, 60]}, DeathWall: {_rigidbody: ., _collider: .}]})");
    // Stands beyond the edge to give the rope something to pull towards. Its front face is at z =
    // 18.5, the depth of the second tap.
    AddBlock({0, 0, 19}, {4, 3, 1});
    const Robot robot = AddRobot({1, 0, 14});
    TapOn(robot, Hips);
    TapAt({-1, 0.3f, 18.5f});
    EXPECT_TRUE(RunUntil([&] { return robot.Health().Dead(); }, 4));
    EXPECT_GT(robot.Hips().z, 16);
}

}  // namespace
}  // namespace game
