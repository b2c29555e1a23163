/*
 * Plays with shields and helmets as the player does, by tapping two points to rope them together.
 * The tests place a robot with its equipment, pull the piece off or kill the wearer, and check
 * that from then on piece and robot are treated apart: in ropes, damage and bounds.
 */
#include "game/fighters/equipment/shield.h"
#include "game/fighters/equipment/shield_character_controller.h"
#include "tests/support/piece_test.h"

namespace game {
namespace {

class EquipmentTest : public PieceTest {
protected:
    static constexpr Vec3 kFloorSpot{-2, 0, 11};
};

TEST_F(EquipmentTest, AShieldBlocksUntilItIsTornOff) {
    const Robot robot = PlaceRobot({0.5f, 0, 8}, "characters/shield_carrier");
    const DetachableEquipment& shield = robot.Get<Shield>().Equipment();
    robot.Activate();
    RunSeconds(1);
    EXPECT_NEAR(robot.Hips().z, 7.3f, 0.3f);
    // While the shield is held the body can't be hit, so a tap at the chest lands on the shield.
    for (const Collider* collider : robot.Rig().Colliders()) EXPECT_FALSE(collider->IsEnabled());

    TapAt(ChestOf(robot));
    EXPECT_FALSE(shield.IsDetached());
    // The second tap completes the rope, which tears the shield off and drags it to the floor.
    TapAt(kFloorSpot);
    RunSeconds(1.5f);
    EXPECT_LT(glm::distance(shield.Node().Position(), kFloorSpot), 1.5f);
    // The rope held the shield, so it is not one of the robot's, and the robot walks on
    // undisturbed.
    EXPECT_EQ(robot.Health().ConnectedRopesCount(), 0);
    EXPECT_TRUE(robot.Walker().KinematicEnabled());

    // The same tap now reaches the body, so it is the robot that is roped and turns into a
    // ragdoll.
    TapAt(ChestOf(robot));
    EXPECT_EQ(robot.Health().ConnectedRopesCount(), 1);
    EXPECT_FALSE(robot.Walker().KinematicEnabled());
}

TEST_F(EquipmentTest, ACarrierShrugsOffHitsButFallsWithItsShieldWhenKilled) {
    const Robot robot = PlaceRobot({0, 0, 8}, "characters/shield_carrier");
    robot.Health().TakeDamage({10, true, Vec3(0), nullptr, false});
    EXPECT_TRUE(robot.Walker().KinematicEnabled());

    robot.Health().TakeDamage(Damage::Infinity());
    RunSeconds(3);
    EXPECT_FALSE(robot.Get<ShieldCharacterController>().IsShielded());
    EXPECT_LT(glm::distance(robot.Hips(), Vec3(0, 0.2f, 8)), 1.5f);
    EXPECT_LT(robot.Hips().y, 0.5f);
    // Death has also removed the joint at the root, which would otherwise hold the body up.
    EXPECT_EQ(robot.root->GetComponent<FixedJoint>(), nullptr);
    EXPECT_EQ(&robot.Get<Shield>().Node().RequireComponent<Renderer>().SharedMaterial(),
              robot.Health().GetEquipmentMaterial());
}

TEST_F(EquipmentTest, AHelmetComesOffOnceSparingTheHeadAndLeavesItsBounds) {
    const Robot robot = PlaceRobot({0.5f, 0, 8}, "characters/helmeted_robot");
    SceneObject& helmet = robot.Get<DetachableEquipment>().Node();
    int detached = 0;
    DetachableEquipment::sDetached->Subscribe(&helmet,
                                              [&](DetachableEquipment&, const ConnectedPoint&) { ++detached; });
    // Measured anew on each call, because the helmet moves.
    const auto middle = [&] { return helmet.RequireComponent<Collider>().WorldBounds().center; };

    RopeTogether(middle(), kFloorSpot);
    RunSeconds(2);
    EXPECT_LT(glm::distance(middle(), kFloorSpot), 1);
    EXPECT_EQ(robot.Health().HealthNormalized(), 1);
    // What marks the robot stays on the robot.
    const Bone& head = *robot.Rig().TryGetBone(Head);
    EXPECT_FALSE(robot.Rig().Bounds().Contains(middle()));
    EXPECT_LT(glm::distance(head.GetBounds().center, head.Node->Position()), 0.5f);
    EXPECT_LT(glm::distance(robot.Rig().Top(), head.Node->Position()), 1);

    // Roping the loose helmet again must not raise the event a second time.
    RopeTogether(middle(), {-1, 0, 6});
    EXPECT_EQ(detached, 1);
}

}  // namespace
}  // namespace game
