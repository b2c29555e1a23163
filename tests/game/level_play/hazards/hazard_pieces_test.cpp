/*
 * Places the shipped hazard pieces in a running game, ropes robots to them by taps and checks who
 * dies. One parameterized test covers what the hazards share, and separate tests cover the rope
 * coils on the saw and the steadiness of the fan.
 */
#include "game/fighters/rope/static_rope_mesh.h"
#include "tests/support/piece_test.h"

namespace game {
namespace {

struct Hazard {
    const char* name;
    /// Of the point to tap, from the piece's origin.
    Vec3 handle;
};

class HazardPieceTest : public PieceTest, public testing::WithParamInterface<Hazard> {};

TEST_P(HazardPieceTest, KillsARobotOfAnySizeThatIsRopedToItAndNoOther) {
    // The game starts anew for each kind, so a body or rope from the last round can't affect the
    // next one.
    for (const char* kind : {"characters/robot", "characters/giant", "characters/small_robot"}) {
        SCOPED_TRACE(kind);
        StartGame();
        const SceneObject& piece = Place(fmt::format("pieces/{}", GetParam().name), {-1.8f, 0, 11});
        const Robot robot = PlaceRobot({1.5f, 0, 8}, kind);
        // Stands more than five units away from the first robot, out of the path of the rope, and
        // has to survive.
        const Robot bystander = PlaceRobot({3, 0, 13});
        RopeTogether(ChestOf(robot), piece.PointToWorld(GetParam().handle));
        EXPECT_TRUE(Dies(robot, 3));
        EXPECT_FALSE(bystander.Health().Dead());
    }
}

// The name does double duty: it completes the content path under pieces/ and becomes the test's
// suffix, so it must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, HazardPieceTest,
                         testing::Values(Hazard{"saw", {0, 1.5f, 0}}, Hazard{"fan", {0, 2.1f, 0}},
                                         Hazard{"spike_wall", {0, 1.8f, 0}}),
                         [](const auto& row) { return row.param.name; });

using SawTest = PieceTest;

TEST_F(SawTest, WindsACoilForEachEndUntilTheRopeGoes) {
    SceneObject& saw = Place("pieces/saw", {0, 0, 8});
    // Counts anew on each call, because coils come and go under the hub.
    const auto coils = [&] { return saw.Find("**/hub")->GetComponentsInChildren<StaticRopeMesh>().size(); };
    // The taps hit the disc half a unit to either side of its centre. The first coil must appear
    // with the first tap, before the rope has its second end.
    TapAt({-0.5f, 1.5f, 8});
    EXPECT_EQ(coils(), 1u);
    TapAt({0.5f, 1.5f, 8});
    RunFrames();
    EXPECT_EQ(coils(), 2u);

    ASSERT_EQ(Ropes().size(), 1u);
    EXPECT_FALSE(Ropes()[0]->CurrentConnection()->PointA.ConnectedAnchor->DisplayModel().IsActiveSelf());
    Ropes()[0]->DestroyConnectionAndReturnToPool();
    // The coils are only expected to be gone after a frame.
    RunFrames();
    EXPECT_EQ(coils(), 0u);
}

using FanTest = PieceTest;

TEST_F(FanTest, KeepsItsPlaceAndSpeedWithARobotOnABlade) {
    auto& rotor = Place("pieces/fan", {0, 0, 10}, "rotation: [0, 25, 0]").Find("rotor")->RequireComponent<Rigidbody>();
    const Robot robot = PlaceRobot({-2, 0, 8});
    RunSeconds(1);
    TapAt(ChestOf(robot));
    TapAt(rotor.Node().PointToWorld({0.8f, 0.15f, -0.1f}));
    // Makes sure that the second tap hit the rotor and not something behind it. Otherwise the
    // checks below would prove nothing.
    ASSERT_EQ(Ropes().at(0)->CurrentConnection()->PointA.OriginalPoint.Rigidbody, &rotor);

    EXPECT_TRUE(Dies(robot, 4));
    RunSeconds(3);
    EXPECT_THAT(rotor.Position(), IsNear(Vec3(0, 2.1f, 10), 0.02f));
    // The rotor turns around its own forward axis, so this direction must stay at the 25 degrees
    // it was placed with, however far the blades have turned.
    EXPECT_THAT(rotor.Node().Forward(), IsNear(AngleAxis(25, kUp) * kForward, 0.05f));
    // Allows a speed between 3.5 and 6.5, so the robot's weight may disturb the fan but neither
    // stop it nor race it.
    EXPECT_NEAR(glm::length(rotor.AngularVelocity()), 5, 1.5f);
}

}  // namespace
}  // namespace game
