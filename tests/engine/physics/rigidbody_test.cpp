/*
 * Checks how bodies fall, take forces, spin, rest, slide and follow their scene objects. Crates
 * are cubes of 1 m and 1 kg, which keeps the expected numbers short, while bare bodies serve where
 * no contact is wanted. Velocity changes from impulses can be read at once, so some tests never
 * run a step.
 */
#include "engine/base/failure.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using RigidbodyTest = PhysicsTest;
using rigs::AddBody;

TEST_F(RigidbodyTest, FallsFreelyAndSlowsByDrag) {
    Rigidbody& falling = AddBody({0, 0, 0}, 3);
    Rigidbody& dragged = AddBody({5, 0, 0}, 3);
    dragged.SetUsesGravity(false);
    dragged.SetDrag(10);
    dragged.SetVelocity(kRight);
    Simulate(0.2f);
    // Drag divides the speed by 1 + 10 * 0.02 = 1.2 in each of ten steps, leaving 0.16.
    EXPECT_NEAR(dragged.Velocity().x, std::pow(1 + 10 * 0.02f, -10), 1e-4);
    Simulate(1.8f);
    EXPECT_NEAR(falling.Velocity().y, -kGravity * 2, 1e-3);
    // Moving by the end speed of each step would give -19.82 instead of -19.62 and miss the
    // tolerance.
    EXPECT_NEAR(falling.Position().y, -kGravity * 2 * 2 / 2, 0.06);
}

TEST_F(RigidbodyTest, ForceModesActAsNamed) {
    Physics::SetGravity(Vec3(0));
    // The gain is the speed that a unit push gives. Force acts for one step of 0.02 s on 4 kg,
    // Impulse is only divided by the mass, and the other two ignore mass. It also spaces the
    // crates so that they do not touch.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.02f / 4},
                                                 {ForceMode::Acceleration, 0.02f},
                                                 {ForceMode::Impulse, 0.25f},
                                                 {ForceMode::VelocityChange, 1}};
    for (const auto& [mode, gain] : cases) {
        Rigidbody& body = AddCrate(Vec3(0, gain * 1000, 0));
        body.SetMass(4);
        body.SetAngularDrag(0);
        body.SetRotation(AngleAxis(90, kUp));
        body.AddForce(kUp, mode);
        body.AddRelativeTorque(kForward, mode);
        Simulate(0.1f);
        const bool feelsInertia = mode == ForceMode::Force || mode == ForceMode::Impulse;
        EXPECT_THAT(body.Velocity(), IsNear(kUp * gain));
        // After the quarter turn the crate's z axis points along world x. A cube's inertia is mass
        // / 6, so modes that feel it give six times the gain: 0.25 * 6 = 1.5 for an impulse.
        EXPECT_THAT(body.AngularVelocity(), IsNear(kRight * gain * (feelsInertia ? 6.0f : 1.0f)));
    }
    EXPECT_THROW(AddBody({}, 1).AddForce(Vec3(kInfinity)), ArgumentFailure);
}

TEST_F(RigidbodyTest, AnExplosionFadesWithDistanceFromWhereTheBodyIsNow) {
    Rigidbody& near = AddCrate({100, 0, 0});
    Rigidbody& far = AddCrate({9, 0, 0});
    // No step follows this move, yet the new place must count. Distance is taken to the nearest
    // face: 2 out of 8 leaves 10 * 0.75 = 7.5, while the other crate's face at 8.5 is out of
    // reach.
    near.SetPosition({2.5f, 0, 0});
    for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(10, Vec3(0), 8, 0, ForceMode::Impulse);
    EXPECT_THAT(near.Velocity(), IsNear(Vec3(7.5f, 0, 0)));
    EXPECT_EQ(far.Velocity(), Vec3(0));
}

TEST_F(RigidbodyTest, FrozenAxesAndTheSpinCapHold) {
    Rigidbody& fan = AddCrate({0, 2, 0});
    fan.SetRotation(AngleAxis(90, kUp));
    fan.SetFrozen(FrozenAxes::Position | FrozenAxes::RotationX | FrozenAxes::RotationY);
    fan.SetMaxAngularVelocity(5);
    // The torque is (9, -18, 9). The one free axis, the body's own z, lies along world x after the
    // turn; there 9 over an inertia of 1/6 asks for 54 rad/s, and the cap leaves 5.
    fan.AddForceAtPosition({9, 9, 9}, {1, 2, -1}, ForceMode::Impulse);
    Simulate(0.1f);
    EXPECT_THAT(fan.Position(), IsNear(Vec3(0, 2, 0)));
    EXPECT_THAT(fan.AngularVelocity(), IsNear(kRight * 5.0f, 0.05f));
}

TEST_F(RigidbodyTest, ScaledChildCollidersMakeOneBodyThatRestsSleepsAndWakes) {
    LoadObjects(R"(
- {name: floor, position: [0, -0.5, 0], components: [{BoxCollider: {_size: [20, 1, 20]}}]}
- name: table
  position: [0, 3, 0]
  scale: 2
  components: [Rigidbody]
  children:
    - {name: left, position: [-1, -0.5, 0], components: [BoxCollider]}
    - {name: right, position: [2, -0.5, 0], components: [BoxCollider]}
)");
    auto& table = At<Rigidbody>("table");
    // Scale 2 puts the box centres at x -2 and 4, 1 m below the table's origin, so their mean is
    // (1, 2, 0). The boxes are 2 m high and stand on the floor when the origin is at 2.
    EXPECT_THAT(table.WorldCenterOfMass(), IsNear(Vec3(1, 2, 0)));
    Simulate(3);
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 2, 0), 0.02f));
    EXPECT_TRUE(table.IsAsleep());

    At("floor").SetActive(false);
    Simulate(1);
    EXPECT_LT(table.Position().y, -2);
}

TEST_F(RigidbodyTest, ASleepingStackFallsWhenItsSupportIsMovedAway) {
    SceneObject& shelf = rigs::AddObject(Vec3(0));
    shelf.AddComponent<BoxCollider>();
    AddCrate(kUp);
    Rigidbody& top = AddCrate(kUp * 2.0f);
    Simulate(2);
    ASSERT_TRUE(top.IsAsleep());
    // The shelf has no Rigidbody, and no call here wakes the crates: the move itself must do it.
    shelf.SetPosition(kRight * 50.0f);
    Simulate(1);
    EXPECT_NEAR(top.Position().y, 2 - kGravity / 2, 0.05);
}

TEST_F(RigidbodyTest, SurfacesDecideSlidingAndBouncing) {
    AddFloor();
    Rigidbody& crate = AddCrate({0, 0.5f, 0});
    crate.SetVelocity(kRight * 4.0f);
    auto& rubber = CreateAsset<PhysicsMaterial>();
    rubber.bounciness = 0.5f;
    Rigidbody& ball = AddBody({0, 0.7f, 5}, 1);
    ball.Node().AddComponent<SphereCollider>().SetMaterial(&rubber);
    ball.SetUsesGravity(false);
    ball.SetVelocity(-kUp);
    Simulate(1.5f);
    // Friction of 0.6 stops 4 m/s after 16 / (2 * 0.6 * 9.81) = 1.36 m. The ball meets the floor
    // after 0.2 m and, free of gravity, keeps its bounced speed.
    EXPECT_NEAR(crate.Position().x, 4 * 4 / (2 * 0.6f * kGravity), 0.05);
    EXPECT_NEAR(ball.Velocity().y, 0.5f, 0.03);
}

TEST_F(RigidbodyTest, AMovedKinematicBodyCarriesWhatSleepsOnIt) {
    Rigidbody& platform = AddCrate({0, 0, 0});
    platform.SetKinematic(true);
    platform.Node().SetLocalScale({5, 1, 5});
    Rigidbody& crate = AddCrate({0, 1, 0});
    Simulate(1);
    ASSERT_TRUE(crate.IsAsleep());
    for (int step = 1; step <= 100; ++step) {
        // At 0.01 m per step the platform moves at 0.5 m/s, slowly enough for friction to take the
        // crate along once it wakes.
        platform.MovePosition(kRight * (step * 0.01f));
        Simulate(0.02f);
    }
    EXPECT_NEAR(platform.Position().x, 1, 1e-3);
    EXPECT_NEAR(crate.Position().x, 1, 0.05);
}

TEST_F(RigidbodyTest, NestedBodiesAreDrawnSmoothlyAndMoveOnlyByThemselves) {
    Physics::SetGravity(Vec3(0));
    Rigidbody& child = AddBody({0, 1, 0}, 1);
    Rigidbody& resting = AddBody({0, 2, 0}, 1);
    Rigidbody& parent = AddBody({0, 0, 0}, 1);
    parent.Node().SetLocalScale(Vec3(2));
    child.Node().SetParent(&parent.Node());
    resting.Node().SetParent(&parent.Node());
    parent.SetVelocity(kRight);
    parent.SetAngularVelocity(kUp);
    child.SetVelocity(kForward);
    RunFrames(20, 0.003f);
    // Frames of 0.003 s are shorter than a step, so poses are blended between steps. The child
    // must advance evenly although its parent moves and turns, and also after leaving it at frame
    // 250.
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 250) child.Node().SetParent(nullptr);
        const Vec3 before = child.Position();
        RunFrames(1, 0.003f);
        ASSERT_THAT(child.Position() - before, IsNear(kForward * 0.003f));
        ASSERT_THAT(resting.Position(), IsNear(Vec3(0, 2, 0)));
    }
    EXPECT_TRUE(resting.IsAsleep());

    // Placing the parent by hand, unlike its simulated motion, takes the attached body along: 2 +
    // 10 = 12.
    parent.SetPosition(parent.Position() + kUp * 10.0f);
    RunFrames(20, 0.003f);
    EXPECT_NEAR(parent.Position().y, 10, 1e-4);
    EXPECT_NEAR(resting.Position().y, 12, 1e-4);
    EXPECT_THAT(parent.Velocity(), IsNear(kRight));
    EXPECT_THAT(Physics::Bodies(), testing::ElementsAre(&child, &resting, &parent));
}

struct EarlyPusher : Component {
    // Runs while the object is still being built. Collider and Rigidbody are listed after this
    // component, yet the cast must find the one and the impulse must use the other's mass: 4 / 2 =
    // 2 m/s.
    void OnCreate() override {
        Node().RequireComponent<Rigidbody>().AddForce(kUp * 4.0f, ForceMode::Impulse);
        sawItself = Physics::CastRay(Ray(Node().Position() + kUp * 5.0f, -kUp)).has_value();
    }
    bool sawItself = false;
};
const RegisterTypes<EarlyPusher> kTypes;

TEST_F(RigidbodyTest, WorksInsideTheCreationOfOtherComponents) {
    LoadObjects("- {name: a, position: [7, 0, 0], components: [EarlyPusher, BoxCollider, {Rigidbody: {_mass: 2}}]}");
    EXPECT_TRUE(At<EarlyPusher>("a").sawItself);
    EXPECT_THAT(At<Rigidbody>("a").Velocity(), IsNear(kUp * 2.0f));
}

}  // namespace
}  // namespace engine
