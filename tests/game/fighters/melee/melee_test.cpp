/*
 * Lets robots walk up to the player and fight, and checks when they may hurt, when they turn into
 * ragdolls and which hand strikes. The tests start a robot with Activate, or leave it idle and
 * call its components directly. Outcomes that depend on walking are awaited with a time limit
 * rather than expected at an exact moment.
 */
#include "game/fighters/melee/character_combat.h"
#include "game/fighters/melee/enemy.h"
#include "game/level_play/weapon/weapon_item_component.h"
#include "tests/support/fight_test.h"

namespace game {
namespace {

using MeleeTest = FightTest;

TEST_F(MeleeTest, AWalkerWaitsUntilActivatedThenReachesThePlayerAndKillsThem) {
    const Robot robot = AddRobot({3, 0, 8});
    RunSeconds(2);
    // Without activation the follower has no distance to measure and reports infinity.
    EXPECT_EQ(robot.Get<CharacterFollower>().DistanceToTarget(), kInfinity);
    EXPECT_LT(glm::distance(robot.root->Position(), Vec3(3, 0, 8)), 0.02f);

    robot.Activate();
    RunSeconds(4);
    EXPECT_NEAR(glm::distance(robot.root->Position(), Vec3(3, 0, 8)), 4, 0.5f) << "about a metre a second";
    EXPECT_TRUE(RunUntil([] { return ThePlayer().Dead(); }, 5));
    EXPECT_EQ(ThePlayer().DeathDamageResult().Damage.Dealer, &robot.Health());
    EXPECT_TRUE(robot.Walker().KinematicEnabled());
}

TEST_F(MeleeTest, ARagdollWalksOnAndKillsToo) {
    const Robot robot = AddRobot({-2, 0, 7});
    robot.Activate();
    RunSeconds(1);
    // Losing a forearm turns the walker into a ragdoll but does not kill it.
    robot.Break(LeftLowerArm);
    EXPECT_FALSE(robot.Walker().KinematicEnabled());
    EXPECT_TRUE(RunUntil([] { return ThePlayer().Dead(); }, 15));
}

TEST_F(MeleeTest, ARobotKilledInMidSwingHurtsNobody) {
    const Robot robot = AddRobot({0, 0, 1.5f});
    robot.Activate();
    RunSeconds(0.5f);
    // Makes sure that the blow is under way; otherwise the test would pass without showing
    // anything.
    ASSERT_EQ(robot.Ragdoll().AnimationRig().GetAnimator().StateName(), "Attack");
    robot.Health().TakeDamage(Damage::Infinity());
    RunSeconds(3);
    EXPECT_FALSE(ThePlayer().Dead());
}

TEST_F(MeleeTest, BecomesARagdollOnceAndOnlyIfAllowed) {
    const Robot robot = AddRobot({0, 0, 7});
    int changes = 0;
    robot.Walker().KinematicModeChanged.Subscribe(&robot.Walker(), [&](bool) { ++changes; });
    robot.Walker().SetActivateOnDamage(false);
    // The rope is still registered, but with the switch off it leaves the robot kinematic.
    TapOn(robot, Chest);
    EXPECT_EQ(robot.Health().ConnectedRopesCount(), 1);
    EXPECT_EQ(changes, 0);

    robot.Walker().SetActivateOnDamage(true);
    // Damage of zero is enough to cause the change, and the second hit must not report it again.
    for (int hit = 0; hit < 2; ++hit) robot.Health().TakeDamage(Damage::Zero());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(robot.Ragdoll().PhysicsEnabled());
}

TEST_F(MeleeTest, AttacksOnlyWithAnArmedHand) {
    const Robot robot = AddRobot({0, 0, 7});
    auto& combat = robot.Get<CharacterCombat>();
    Animator& animator = robot.Ragdoll().AnimationRig().GetAnimator();
    // Arms the left hand with the right hand's weapon, so that both could strike.
    combat.SpawnWeapon(*combat.RightHand().weapon, combat.LeftHand());
    EXPECT_EQ(combat.EnumerateWeapons().size(), 2u);
    EXPECT_TRUE(combat.TryAttack());
    EXPECT_FALSE(animator.GetBool("LeftArm")) << "the right hand has the last word";

    combat.RemoveWeapon(combat.RightHand());
    // A removed weapon is counted out only after a frame has run.
    RunFrames();
    EXPECT_TRUE(combat.TryAttack());
    EXPECT_TRUE(animator.GetBool("LeftArm"));

    combat.RemoveWeapon(combat.LeftHand());
    RunFrames();
    EXPECT_FALSE(combat.TryAttack());
}

TEST_F(MeleeTest, ARevivalKillsEnemiesAndThrowsThemBack) {
    const Robot robot = AddRobot({0, 0, 2});
    // The list may hold empty references, which must be skipped.
    const Ref<Enemy> enemies[] = {nullptr, robot.Get<Enemy>()};
    Enemy::KillAllOnPlayerRevive(enemies, ThePlayer());
    EXPECT_TRUE(robot.Health().Dead());
    RunSeconds(1);
    // It stood at z = 2, so it has been thrown more than 3 away from the player.
    EXPECT_GT(robot.Hips().z, 5);
}

}  // namespace
}  // namespace game
