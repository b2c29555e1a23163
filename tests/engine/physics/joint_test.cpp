/*
 * Checks how joints pull, limit, break and let go. No body here is given a collider, so what acts
 * on it is gravity, the joint and whatever a test adds. The tests step the world with Simulate and
 * compare poses, speeds or break reports with values from simple formulas. A joint given no
 * connected body ties its own to a place in the world.
 */
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using JointTest = PhysicsTest;
using rigs::AddBody;

struct BreakCounter : Component, IJointBreakListener {
    void OnJointBroken(Joint&, float force) override { forces.push_back(force); }
    std::vector<float> forces;
};

TEST_F(JointTest, ASpringSwingsWithItsPeriodAndSagsByItsLoad) {
    Rigidbody& body = AddBody(Vec3(0), 2);
    auto& spring = body.Node().AddComponent<SpringJoint>();
    spring.SetSpring(50);
    spring.SetDamper(0);
    std::vector<double> tops;
    // A top is the step at which upward speed ends. The period is 2 * pi * 0.2 = 1.257 s, so five
    // tops come within about 6.3 s, and averaging four periods shrinks the error of a 0.02 s step
    // to 0.005.
    while (tops.size() < 5 && Time::Now() < 10) {
        const bool wasRising = body.Velocity().y > 0;
        Simulate(0.02f);
        if (wasRising && body.Velocity().y <= 0) tops.push_back(Time::Now());
    }
    ASSERT_EQ(tops.size(), 5u);
    EXPECT_NEAR((tops[4] - tops[0]) / 4, 2 * kPi * std::sqrt(2.0 / 50), 0.01);

    spring.SetDamper(10);
    spring.SetMaxDistance(1);
    Simulate(5);
    // The spring is slack for the first metre, then stretches by 2 * 9.81 / 50 = 0.39.
    EXPECT_NEAR(body.Position().y, -1 - 2 * kGravity / 50, 0.01);
}

TEST_F(JointTest, ADriveYieldsByTorqueOverSpringUpToItsMaximumForce) {
    Physics::SetGravity(Vec3(0));
    for (const float mass : {0.1f, 1.0f, 10.0f}) {
        Rigidbody& body = AddBody(Vec3(0), mass);
        body.SetMaxAngularVelocity(kInfinity);
        auto& joint = body.Node().AddComponent<ConfigurableJoint>();
        const auto twist = [&] {
            for (int step = 0; step < 100; ++step) {
                // A torque lasts a single step, so it is renewed before each one. The spring
                // balances it at 150 / 1500 = 0.1 rad whatever the mass; a maximum of 149 leaves 1
                // unopposed and the body spins up.
                body.AddTorque(kRight * 150.0f);
                Simulate(0.02f);
            }
        };
        joint.SetAngularXDrive({1500, 10});
        twist();
        EXPECT_THAT(body.Rotation(), IsNear(glm::angleAxis(0.1f, kRight), 0.002f)) << mass;
        joint.SetAngularXDrive({1500, 10, 149});
        twist();
        EXPECT_GT(body.AngularVelocity().x, 5) << mass;
    }
}

TEST_F(JointTest, ADriveReachesItsTargetInTheJointsAxesAndStopsAtLimits) {
    LoadObjects(R"(
- name: post
  rotation: [20, 70, 0]
  components: [{Rigidbody: {_isKinematic: true}}]
  children:
    - name: arm
      position: [1, 0, 0]
      rotation: [0, 0, 30]
      components:
        - Rigidbody: {_useGravity: false}
        - ConfigurableJoint:
            _connectedBody: ..
            _axis: [0, 0, 1]
            _linearMotion: Locked
            _angularMotion: Limited
            _angularLimits: {lowX: -10, highX: 50, y: 20, z: 40}
            _rotationDriveMode: Slerp
            _slerpDrive: {positionSpring: 100, positionDamper: 5}
)");
    struct Case {
        Vec3 jointAxis, ownAxis;
        float asked, reached;
    };
    // The joint's x axis is the arm's z, y is shared, and the joint's z comes out as the arm's -x.
    // Asking for 80 about the first stops at highX 50; -60 about y stops at -20, since that limit
    // holds both ways.
    const Case cases[] = {{kRight, kForward, 40, 40}, {kRight, kForward, 80, 50},  {kRight, kForward, -80, -10},
                          {kUp, kUp, -60, -20},       {kForward, -kRight, 30, 30}, {kForward, -kRight, 60, 40}};
    for (const Case& test : cases) {
        // The target turns opposite to the arm: a target of -40 moves it by +40 from its starting
        // 30.
        At<ConfigurableJoint>("post/arm").SetTargetRotation(AngleAxis(-test.asked, test.jointAxis));
        Simulate(1);
        const Quat expected = FromEuler({0, 0, 30}) * AngleAxis(test.reached, test.ownAxis);
        EXPECT_THAT(At("post/arm").LocalRotation(), IsNear(expected, 0.01f)) << test.asked;
        EXPECT_THAT(At("post/arm").LocalPosition(), IsNear(kRight, 0.001f));
    }
}

TEST_F(JointTest, AHingeOnASlideMovesOnlyAsAllowed) {
    Rigidbody& body = AddBody(Vec3(0), 1);
    auto& joint = body.Node().AddComponent<ConfigurableJoint>();
    joint.SetLinearMotion({JointMotion::Locked, JointMotion::Limited, JointMotion::Locked});
    joint.SetLinearLimit(0.5f);
    joint.SetAngularMotion({JointMotion::Free, JointMotion::Locked, JointMotion::Locked});
    body.SetVelocity({1, 0, 1});
    body.SetAngularVelocity(Vec3(2));
    Simulate(2);
    // Gravity draws the body down to the limit of 0.5, while the locked axes cancel the push along
    // x and z. The free spin still fades from 2 to about 1.8 in two seconds.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, -0.5f, 0), 0.002f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(kRight * 1.8f, 0.05f));
}

TEST_F(JointTest, HoldsJustBelowItsThresholdsAndBreaksAbove) {
    const float weight = 10 * kGravity, lever = 0.3f;
    for (const bool byTorque : {false, true}) {
        for (const float share : {0.99f, 1.1f}) {
            SceneObject& object = AddBody(Vec3(0), 10).Node();
            const auto& breaks = object.AddComponent<BreakCounter>().forces;
            const Ref joint = object.AddComponent<FixedJoint>();
            joint->SetAnchor(kRight * lever);
            // The load is 98.1 N, or 29.4 Nm at the lever of 0.3 m. A share of 0.99 puts the force
            // threshold just above it at 99.1, and 1.1 puts it below at 89.2.
            byTorque ? joint->SetBreakTorque(weight * lever / share) : joint->SetBreakForce(weight / share);
            Simulate(2);
            EXPECT_EQ(breaks.size(), share > 1 ? 1u : 0u);
            EXPECT_EQ(!joint, share > 1);
            EXPECT_EQ(object.Position().y<-0.001f, share> 1);
        }
    }
}

TEST_F(JointTest, LetsGoOfAnInactiveOrDestroyedBody) {
    Rigidbody& hook = AddBody(kUp, 1);
    hook.SetKinematic(true);
    Rigidbody& load = AddBody(Vec3(0), 1);
    load.Node().AddComponent<FixedJoint>().SetConnectedBody(&hook);
    Simulate(1);
    hook.Node().SetActive(false);
    Simulate(0.2f);
    EXPECT_LT(load.Position().y, -0.15f);

    hook.Node().SetActive(true);
    Simulate(1);
    hook.SetPosition(kUp * 2.0f);
    Simulate(1);
    // The load is back at 1 m below the hook, the gap from when they were joined, not the wider
    // one left by its fall.
    EXPECT_THAT(load.Position(), IsNear(kUp, 0.001f));

    Destroy(hook.Node());
    Simulate(1);
    EXPECT_LT(load.Position().y, -3);
}

}  // namespace
}  // namespace engine
