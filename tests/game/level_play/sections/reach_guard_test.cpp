/*
 * Throws robots about and checks that the level itself kills those the player can no longer get
 * at. Throw sets them moving, the simulation runs, and the kill count or Dead shows the outcome.
 */
#include "engine/physics/rigidbody.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

class ReachGuardTest : public LevelTest {
protected:
    static void Throw(std::string_view robot, const Vec3& velocity) {
        Robot(robot).TakeDamage(Damage::Zero());
        // Each body gets the same velocity, so the ragdoll flies off as a whole.
        for (Rigidbody* body : Robot(robot).Ragdoll()->PhysicsRig().Bodies()) body->SetVelocity(velocity);
    }
};

TEST_F(ReachGuardTest, EnemiesThrownOffTheirPlatformsDie) {
    BootLevel(kThreeSections);
    // The level has not been begun, and c1 stands two sections on; they die all the same.
    Throw("a1", {-8, 3, 0});
    Throw("a2", {2, 8, 9});
    Throw("c1", {8, 3, 0});
    EXPECT_TRUE(RunUntil([] { return Kills() == 3; }, 4));
    EXPECT_FALSE(Robot("b1").Dead());
}

TEST_F(ReachGuardTest, AThrownEnemyOutOfSightDiesOnlyOnceNoOtherShows) {
    BootLevel(R"(
  - from: level/section
    set: {LevelSection._startSection: true}
    children:
      - {from: level/kit/platform_wide}
      - {from: level/kit/wall, position: [-1.5, 0, 8]}
      - {name: thrown, from: characters/robot, position: [-2, 0, 10]}
      - {name: waiting, from: characters/robot, position: [-3.5, 0, 12]}
      - {name: showing, from: characters/robot, position: [0, 0, 6]}
)");
    // An empty velocity leaves the robot where it is, behind the wall, but marks it as thrown,
    // which "waiting" is not.
    Throw("thrown", {});
    RunSeconds(7);
    EXPECT_EQ(Kills(), 0);
    Kill({"showing"});
    RunSeconds(7);
    EXPECT_TRUE(Robot("thrown").Dead());
    EXPECT_FALSE(Robot("waiting").Dead());
}

}  // namespace
}  // namespace game
