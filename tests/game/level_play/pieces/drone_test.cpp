#include "game/level_play/pieces/drone.h"

#include "tests/support/piece_test.h"

namespace game {
namespace {

class DroneTest : public PieceTest {
protected:
    static constexpr Vec3 kPerch{-1, 3.5f, 9};
};

// A finished rope pulls hard enough to tear a robot that it lifts, so the drone takes off the part that is roped and
// the robot dies of it.
TEST_F(DroneTest, CarriesARobotOffAndLetsGo) {
    const SceneObject& drone = Place("pieces/drone", kPerch);
    const Robot robot = PlaceRobot({1, 0, 8});
    TapAt(kPerch);
    RunSeconds(1);
    EXPECT_EQ(drone.Position(), kPerch);

    // The yank tears the spine of a robot lifted by its chest, and the chest goes on up.
    const Rigidbody& chest = robot.Body(Chest);
    TapAt(ChestOf(robot));
    EXPECT_FALSE(drone.GetComponentInChildren<Collider>()->IsEnabled());
    EXPECT_TRUE(RunUntil([] { return Ropes().empty(); }, 5));
    EXPECT_GT(chest.Position().y, 15);
    EXPECT_TRUE(robot.Health().Dead());

    const Vec3 end = drone.Position();
    RunSeconds(1);
    EXPECT_EQ(drone.Position(), end);
}

TEST_F(DroneTest, LeavesAloneItsRopeOnceThatHoldsSomethingElse) {
    Place("pieces/drone", kPerch);
    RopeTogether(kPerch, {0, 0, 6});
    Rope* rope = Ropes().at(0);
    rope->DestroyConnectionAndReturnToPool();
    RopeTogether({-1, 0, 6}, {1, 0, 6});
    ASSERT_EQ(Ropes().at(0), rope);
    RunSeconds(6);
    EXPECT_TRUE(rope->IsFiniteConnection());
}

}  // namespace
}  // namespace game
