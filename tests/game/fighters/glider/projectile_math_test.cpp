/*
 * Checks the throwing formulas against each other: the velocity found for a target is flown, then
 * its angle and arc are computed back from its speed.
 */
#include "game/fighters/glider/projectile_math.h"

#include "tests/support/engine_test.h"

namespace game {
namespace {

using ProjectileMathTest = EngineTest;

constexpr float kGravity = 9.81f;

TEST_F(ProjectileMathTest, ItsFormulasAgreeOnAThrowThatLandsOnTheTarget) {
    // The square root of 10 * 9.81 / sin(90 degrees) is 9.905.
    EXPECT_NEAR(*ProjectileMath::LaunchSpeed(10, 0, kGravity, kPi / 4), 9.905f, 1e-3f);
    const Vec3 from{1, 3, 2};
    const float angle = 1;
    for (const Vec3& to : {Vec3(1, 3, 12), Vec3(-6, 0, -3), Vec3(7, 6, 2)}) {
        const auto launch = ProjectileMath::GetProjectileVelocity(from, to, angle);
        ASSERT_TRUE(launch);
        const float time = ProjectileMath::TimeOfFlight(launch->speed, angle, launch->yOffset, kGravity);
        EXPECT_THAT(from + launch->velocity * time - kUp * (kGravity * time * time / 2), IsNear(to, 1e-3f));

        const float distance = glm::length(launch->plantarDirection);
        // The offset is the start's height above the target, 3 for the second one, so it is
        // negated to get the target's height.
        const auto angles = ProjectileMath::LaunchAngle(launch->speed, distance, -launch->yOffset, kGravity);
        ASSERT_TRUE(angles);
        // One speed can reach a target by a flat and by a steep throw, so either angle may be the
        // original.
        EXPECT_NEAR(std::min(std::abs(angles->radAngle0 - angle), std::abs(angles->radAngle1 - angle)), 0, 1e-3f);

        const auto arc = ProjectileMath::ProjectileArcPoints(4, launch->speed, distance, kGravity, angle);
        // Four steps have five points, both ends included.
        ASSERT_EQ(arc.size(), 5u);
        EXPECT_EQ(arc.front(), Vec3(0));
        EXPECT_THAT(arc.back(), IsNear(Vec3(0, -launch->yOffset, distance), 1e-3f));
    }
}

TEST_F(ProjectileMathTest, SaysSoWhenNoThrowReachesTheTarget) {
    // At 45 degrees a throw stays below a height of 5 at distance 5, so 6 is out of reach. The
    // others have no horizontal distance.
    for (const Vec3& to : {Vec3(0, 6, 5), Vec3(0), Vec3(0, 3, 0), Vec3(0, -3, 0)})
        EXPECT_FALSE(ProjectileMath::GetProjectileVelocity(Vec3(0), to, kPi / 4));
    // Speed 5 carries at most 25 / 9.81, about 2.5, on level ground.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(5, 10, 0, kGravity));
}

}  // namespace
}  // namespace game
