/*
 * Puts robots through hits, broken bones and ropes, and checks what their health component makes
 * of them. Each test adds its own robots through the fixture, then deals damage directly or breaks
 * and ties parts. Where the result depends on time or physics, simulated seconds or frames run
 * before the check.
 */
#include "tests/support/robot_test.h"

namespace game {
namespace {

using robots::FixedPoint;
using robots::Tie;
using DamagableCharacterTest = RobotTest;

TEST_F(DamagableCharacterTest, RefusesOrdinaryHitsForAMomentAfterAnyHit) {
    DamagableCharacter& robot = AddRobot(Vec3(0), "", 2).Health();
    EXPECT_EQ(robot.MaxHealth(), 200);
    EXPECT_TRUE(robot.TakeDamage(Hit(10, false)));
    RunSeconds(0.15f);
    EXPECT_FALSE(robot.TakeDamage(Hit(10, false)));
    EXPECT_TRUE(robot.TakeDamage(Hit(10)));
    // The hit that got through restarted the wait: 0.3 s after the first hit, but only 0.15 s
    // after the second, an ordinary hit is still refused.
    RunSeconds(0.15f);
    EXPECT_FALSE(robot.TakeDamage(Hit(10, false)));
    RunSeconds(0.1f);
    EXPECT_EQ(robot.HealthNormalized(), 0.9f);
    // Negative damage heals: 180 + 500 is capped at the maximum of 200. Its acceptance also shows
    // that the wait is over 0.25 s after the last hit taken.
    EXPECT_TRUE(robot.TakeDamage(Hit(-500, false)));
    EXPECT_EQ(robot.Health().Value(), 200);
}

TEST_F(DamagableCharacterTest, DiesOnceAndSaysSoInOrder) {
    const Robot robot = AddRobot();
    DamagableCharacter& health = robot.Health();
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // The name is captured by value because the returned lambda outlives this call's
        // parameter.
        return [&, what](auto&&...) { heard.push_back(fmt::format("{} {}", what, health.Dead())); };
    };
    // Subscribing in the reverse of the expected order proves that the order heard comes from how
    // the events are raised.
    DamagableCharacter::sDied->Subscribe(&health, note("sDied"));
    health.Died.Subscribe(&health, note("Died"));
    DamagableCharacter::sDamaged->Subscribe(&health, note("sDamaged"));
    health.Damaged.Subscribe(&health, note("Damaged"));

    EXPECT_TRUE(health.TakeDamage(Damage::Infinity()).CauseOfDeath);
    EXPECT_FALSE(health.TakeDamage(Damage::Infinity()));
    EXPECT_EQ(heard, (std::vector<std::string>{"Damaged false", "sDamaged false", "Died true", "sDied true"}));
    EXPECT_EQ(health.Health().Value(), 0);

    RunSeconds(4);
    EXPECT_EQ(robot.root->GetComponent<FixedJoint>(), nullptr);
    EXPECT_EQ(robot.root->Find("body")->RequireComponent<Renderer>().SharedMaterials(), health.GetDeadMaterials());
    EXPECT_LT(robot.Body(Head).Position().y, 0.6f) << "it has fallen";
}

TEST_F(DamagableCharacterTest, TheBreakThatUsesTheLastShareKills) {
    // Each forearm comes before its upper arm, because a broken upper arm takes the forearm along
    // and would cost two bones at once.
    const HumanoidBone order[] = {LeftLowerArm, LeftUpperArm, RightLowerArm, RightUpperArm,
                                  LeftLowerLeg, LeftUpperLeg, RightLowerLeg};
    // The pairs fit ten times the multiplier, rounded up and at least one: 0.55 gives 5.5, so the
    // sixth break kills.
    for (const auto& [multiplier, breaks] : {std::pair(0.0f, 1), {0.3f, 3}, {0.5f, 5}, {0.55f, 6}, {0.65f, 7}}) {
        const Robot robot =
            AddRobot(Vec3(breaks * 3, 0, 0),
                     fmt::format("DamagableCharacter: {{_bonesCountMultiplier: {}, _ignoredBones: []}}", multiplier));
        for (int i = 0; i < breaks; ++i) {
            EXPECT_FALSE(robot.Health().Dead()) << breaks;
            robot.Break(order[i]);
        }
        EXPECT_TRUE(robot.Health().Dead()) << breaks;
    }
}

TEST_F(DamagableCharacterTest, ALostHeadIsCriticalOnlyWithHeadShots) {
    for (const bool enabled : {true, false}) {
        const Robot robot =
            AddRobot(Vec3(enabled * 3, 0, 0),
                     fmt::format("DamagableCharacter: {{_headShotEnabled: {}, _bonesCountMultiplier: 1}}", enabled));
        // Starts as the wrong answer, so the check fails unless the event arrives.
        bool critical = !enabled;
        robot.Health().Damaged.Subscribe(&robot.Health(),
                                         [&](const DamageResult& hit) { critical = hit.Damage.IsCritical; });
        robot.Break(Head);
        EXPECT_EQ(critical, enabled);
        EXPECT_EQ(robot.Health().Dead(), enabled);
    }
}

TEST_F(DamagableCharacterTest, KnowsWhichRopesHoldWhichBones) {
    const Robot robot = AddRobot();
    DamagableCharacter& health = robot.Health();
    int connected = 0;
    health.RopeConnected.Subscribe(&health, [&](auto&&...) { ++connected; });

    // This rope holds two bones and so connects twice; the next has both ends on the chest and
    // connects once.
    Rope& across = Tie(robot.PointOn(Head), robot.PointOn(LeftLowerArm));
    Tie(robot.PointOn(Chest), robot.PointOn(Chest));
    EXPECT_EQ(connected, 3) << "twice on one bone counts once";
    EXPECT_EQ(health.EnumerateConnectedRopes().size(), 3u);
    EXPECT_TRUE(health.IsRopeConnectedToBone(Head));

    robot.Break(LeftLowerArm);
    EXPECT_FALSE(health.IsRopeConnectedToBone(LeftLowerArm));
    EXPECT_THROW(health.RegisterRope(across, nullptr, {}), Failure);
    across.DestroyConnectionAndReturnToPool();
    EXPECT_FALSE(health.IsRopeConnectedToBone(Head));
    EXPECT_EQ(health.EnumerateConnectedRopes().size(), 1u);
    // This counts ropes rather than the bones they hold, and destroying a rope does not lower it.
    EXPECT_EQ(health.ConnectedRopesCount(), 2);
}

TEST_F(DamagableCharacterTest, JointsWeakenOnlyUnderAFinishedRope) {
    const Robot robot = AddRobot(Vec3(0), R"(
        DamagableCharacter._headBoneForce: {breakForce: 7000, breakTorque: 7000},
        CharacterDismembering._ropesCountToConfig: [{_defaultConfig: {breakForce: inf, breakTorque: inf}},
                                                    {_defaultConfig: {breakForce: 9000, breakTorque: 9000}},
                                                    {_defaultConfig: {breakForce: 8000, breakTorque: 8000}}])",
                                 0.5f);
    const auto thresholds = [&] {
        RunFrames(2);
        return std::pair(robot.Part(Chest).Bone().Joint->BreakForce(), robot.Part(Head).Bone().Joint->BreakForce());
    };
    Tie(FixedPoint(kUp), robot.PointOn(Hips), false);
    EXPECT_EQ(thresholds(), std::pair(kInfinity, kInfinity));
    Tie(FixedPoint(kUp), robot.PointOn(Hips));
    // One finished rope selects the second entry, and the robot's scale of 0.5 halves it: 9000 *
    // 0.5 = 4500. The unfinished rope was not counted.
    EXPECT_EQ(thresholds(), std::pair(4500.0f, 4500.0f));
    Tie(robot.PointOn(Head), robot.PointOn(Hips));
    // Two finished ropes give 8000 * 0.5 = 4000, but the head, now roped itself, takes its own
    // 7000 * 0.5 = 3500.
    EXPECT_EQ(thresholds(), std::pair(4000.0f, 3500.0f));
}

}  // namespace
}  // namespace game
