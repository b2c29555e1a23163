/*
 * Checks the physical robot: that it stands, turns, walks, collapses and loses its limbs as it
 * should. Robots start out kinematic, so tests of balance first switch that off and then let
 * physics run. The tests of limbs break single joints and look at what the rig, the health
 * component and the lost parts still know of each other.
 */
#include "tests/support/robot_test.h"

namespace game {
namespace {

using ActiveRagdollTest = RobotTest;

TEST_F(ActiveRagdollTest, StandsAMinuteOnItsSpotAtAnySize) {
    std::vector<std::pair<Robot, Vec3>> standing;
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        // Spaced by their size, at x = 3, 6 and 12, so that they don't touch.
        const Robot robot = AddRobot({scale * 6, 0, 0}, "", scale);
        robot.Walker().SetKinematicEnabled(false);
        standing.emplace_back(robot, robot.Hips());
    }
    RunSeconds(60);
    for (const auto& [robot, spot] : standing) {
        SCOPED_TRACE(robot.root->LocalScale().x);
        EXPECT_LT(glm::distance(robot.Hips(), spot), 0.05f);
        EXPECT_TRUE(robot.Ragdoll().Grounded());
        EXPECT_EQ(robot.LostBones(), 0);
    }
}

TEST_F(ActiveRagdollTest, BalancesOnlyOnTheGroundAndTurnsToAYaw) {
    // Starts one unit above the ground, so that the first frames are spent in the air.
    const Robot robot = AddRobot({0, 1, 0});
    robot.Walker().SetKinematicEnabled(false);
    const ConfigurableJoint& hips = *robot.Rig().Hips().Joint;
    RunFrames(5);
    // In the air the drive that keeps the hips upright is off.
    EXPECT_EQ(hips.SlerpDrive().positionSpring, 0);

    robot.Ragdoll().SetTargetRotation(FromEuler({30, 100, 20}));
    RunSeconds(4);
    // Only the turn about the vertical is kept; the 30 and 20 degrees of tilt are dropped.
    EXPECT_LT(Angle(robot.Ragdoll().TargetRotation(), AngleAxis(100, kUp)), 0.1f);
    EXPECT_LT(Angle(hips.Node().Rotation(), AngleAxis(100, kUp)), 10);
}

TEST_F(ActiveRagdollTest, ALimbLeavesWholeAndOnlyOnce) {
    const Robot robot = AddRobot();
    std::vector<std::pair<HumanoidBone, float>> breaks;
    robot.Rig().BoneBreaked.Subscribe(
        &robot.Rig(), [&](BoneComponent& part, float force) { breaks.emplace_back(part.Bone().BoneType, force); });
    robot.Break(LeftUpperArm);
    robot.Break(LeftLowerArm);
    robot.Break(LeftUpperArm);

    // The upper arm left with the forearm on it, then the forearm broke from it and is reported
    // with infinite force. Breaking the upper arm again adds nothing.
    EXPECT_EQ(breaks, (decltype(breaks){{LeftUpperArm, 1000}, {LeftLowerArm, kInfinity}}));
    EXPECT_EQ(robot.Part(LeftLowerArm).Node().Parent(), &At("dead_limbs"));
    EXPECT_EQ(robot.Part(LeftUpperArm).GetDamagable(), nullptr);
    EXPECT_EQ(robot.LostBones(), 2);
    RunSeconds(1);
}

TEST_F(ActiveRagdollTest, WhatALimbTakesAlongIsNoLongerTheRobots) {
    // A multiplier of 1 keeps the loss of an arm from killing, so the robot under test is alive.
    const Robot robot = AddRobot({}, "DamagableCharacter._bonesCountMultiplier: 1");
    robot.Break(RightUpperArm);
    ASSERT_FALSE(robot.Health().Dead());
    // Its own joint still holds, yet it no longer passes damage to the robot, because it hangs on
    // a part that is lost.
    EXPECT_FALSE(robot.Part(RightLowerArm).Breaked());
    for (const HumanoidBone lost : {RightUpperArm, RightLowerArm}) EXPECT_EQ(robot.Part(lost).GetDamagable(), nullptr);

    robots::Tie(robot.PointOn(RightLowerArm), robots::FixedPoint({3, 1, 0}));
    EXPECT_EQ(robot.Health().ConnectedRopesCount(), 0);
}

TEST_F(ActiveRagdollTest, HasOnePinHoweverOftenItsModeChanges) {
    const Robot robot = AddRobot();
    for (const bool physics : {true, false, true}) robot.Ragdoll().SetPhysicsEnabled(physics);
    // Switching physics on again must not add a second joint to the one that is there.
    EXPECT_EQ(robot.root->GetComponentsInChildren<FixedJoint>().size(), 1u);
}

TEST_F(ActiveRagdollTest, CollapsesWhenItStopsFollowingTheAnimation) {
    const Robot robot = AddRobot();
    robot.Walker().SetKinematicEnabled(false);
    robot.Ragdoll().SetAlignToAnimations(false);
    RunSeconds(4);
    EXPECT_LT(robot.Hips().y, 0.55f);
}

TEST_F(ActiveRagdollTest, TheWalkGivesGripToOneFootAtATime) {
    const Robot robot = AddRobot();
    const auto grip = [&](HumanoidBone foot) {
        const PhysicsMaterial* material = robot.Rig().TryGetBone(foot)->Colliders[0]->GetMaterial();
        // A foot without a material counts as having no friction.
        return material ? material->friction : 0;
    };
    robot.Activate();
    EXPECT_TRUE(RunUntil([&] { return grip(LeftFoot) > grip(RightFoot); }, 1));
    // Waiting for one foot to have more grip and then the other shows that it alternates.
    EXPECT_TRUE(RunUntil([&] { return grip(LeftFoot) < grip(RightFoot); }, 1));
}

}  // namespace
}  // namespace game
