/*
 * Exercises the player by direct calls and simulated touches: taking damage, dying and being
 * revived, easing to a target, jumping along a transition path and turning the camera. Events are
 * recorded as text, so that one comparison covers both their number and their order. Where a value
 * is eased, the test runs the simulation long enough for it to settle, or stops early on purpose
 * to catch it on the way.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "game/level_play/player/player_camera.h"
#include "game/level_play/sections/transition_path.h"
#include "game/level_play/weapon/gun_component.h"
#include "game/level_play/weapon/hand_item_component.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerTest : public GameTest {
protected:
    // The result is false as a whole when the hit is refused, while CauseOfDeath tells whether an
    // accepted hit killed. A null dealer gets the hit refused.
    static DamageResult Hit(float amount, Ref<IDamagable> dealer = DefaultDamageDealer::Instance()) {
        return ThePlayer().TakeDamage({amount, false, Vec3(0), dealer, false});
    }
    static const SceneObject& Eye() { return Camera::Main()->Node(); }

    // Ten units straight along z, so an event at 0.2 lies at z = 2.
    const VertexPath line{BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}})};
};

// A killer without a scene object: it offers a fixed point for the dead player's camera to turn
// to, and fails any damage it is dealt.
class Assailant : public Trackable, public IDamagable {
public:
    bool Dead() const override { return false; }
    Team* GetTeam() const override { return &Team::Default(); }
    Vec3 GetDamagablePosition() const override { return {3, 1, 2}; }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
};

TEST_F(PlayerTest, DiesOfEnoughHitsAndIsRevivedOnce) {
    Trackable listener;
    std::string heard;
    Player::sDied->Subscribe(&listener, [&] { heard += "died "; });
    Player::sDamaged->Subscribe(&listener, [&](const DamageResult&) { heard += "hit "; });
    Player::sReviveRejected->Subscribe(&listener, [&] { heard += "rejected"; });

    // Both calls do nothing to a living player: no "rejected" is heard first, and the single
    // revival is still unspent further down.
    ThePlayer().Revive();
    ThePlayer().RejectRevive();
    // Damage adds up: 60 is survived and 40 more kills. The hit of 1 on the dead player is
    // refused, so it raises no event and leaves 40 as the recorded cause.
    EXPECT_FALSE(Hit(60).CauseOfDeath);
    EXPECT_TRUE(Hit(40).CauseOfDeath);
    EXPECT_FALSE(Hit(1));
    EXPECT_EQ(ThePlayer().DeathDamageResult().Damage.Amount, 40);

    EXPECT_TRUE(ThePlayer().CanBeRevived());
    ThePlayer().Revive();
    EXPECT_FALSE(ThePlayer().CanBeRevived());
    // Surviving 99 shows that revival restores the health and does not merely lift the dead state.
    EXPECT_FALSE(Hit(99).CauseOfDeath);
    EXPECT_TRUE(Hit(kInfinity).CauseOfDeath);
    ThePlayer().RejectRevive();
    // A fatal hit raises "died" before its own "hit".
    EXPECT_EQ(heard, "hit died hit hit died hit rejected");
}

TEST_F(PlayerTest, RefusesHitsFromNobodyAndWhileInvincible) {
    EXPECT_FALSE(Hit(kInfinity, nullptr));
    Player::Invincible().SetValue(true);
    EXPECT_FALSE(Hit(kInfinity));
    EXPECT_FALSE(ThePlayer().Dead());
}

TEST_F(PlayerTest, TakesTheTargetsHeightAtOnceAndEasesIntoTheRest) {
    // Height is taken over whole in the first update, while z is still less than halfway to 5. The
    // animator's Speed is 1 on the way and 0 after arrival.
    ThePlayer().SetTargetPosition({0, 2, 5});
    RunFrames();
    EXPECT_EQ(ThePlayer().Node().Position().y, 2);
    EXPECT_LT(ThePlayer().Node().Position().z, 2.5f);
    EXPECT_EQ(At<Animator>("player/**/aim").GetFloat("Speed"), 1);
    RunSeconds(2);
    EXPECT_NEAR(ThePlayer().Node().Position().z, 5, 0.001f);
    EXPECT_EQ(At<Animator>("player/**/aim").GetFloat("Speed"), 0);
}

TEST_F(PlayerTest, AJumpDropsTheRopesAndHoldsFire) {
    RopeTogether({-1, 0, 8}, {1, 0, 8});
    TapAt({0, 0, 6});
    TransitionPath path(line, {{0.2f, TransitionEventType::JumpStarted}, {0.8f, TransitionEventType::JumpEnding}});
    auto& hand = At<Animator>("player/**/aim");

    // Starting the transition drops the half rope and holds fire, so the next tap ties nothing;
    // the finished rope stays until the jump itself starts.
    ThePlayer().OnTransitionStarted(path);
    TapAt({0, 0, 6});
    EXPECT_FALSE(Weapon().CurrentGun()->CurrentRope());
    EXPECT_EQ(Weapon().CurrentRopes().Count(), 1u);

    // 0.5 passes the event at 0.2 but not the one at 0.8, so the hand stays in Jump until the
    // update to 1.
    path.UpdateEvents(0.5f);
    EXPECT_TRUE(Weapon().CurrentRopes().IsEmpty());
    EXPECT_TRUE(RunUntil([&] { return hand.StateName() == "Jump"; }, 1));
    path.UpdateEvents(1);
    EXPECT_TRUE(RunUntil([&] { return hand.StateName() == "Idle"; }, 1));

    ThePlayer().OnTransitionEnded();
    TapAt({0, 0, 6});
    EXPECT_TRUE(Weapon().CurrentGun()->CurrentRope());
}

TEST_F(PlayerTest, APathWithoutAJumpIsRefused) {
    // A JumpStarted without a JumpEnding is what gets refused. Fire is still held after the throw.
    TransitionPath path(line, {{0.2f, TransitionEventType::JumpStarted}});
    EXPECT_THROW(ThePlayer().OnTransitionStarted(path), Failure);
    EXPECT_FALSE(Weapon().CanShoot());
}

TEST_F(PlayerTest, ThereIsOneAtATimeAndTheCameraCutsToTheNext) {
    const Ref<Player> first = ThePlayer();
    LoadObjects("[{name: second, components: [Player]}]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Two instances of player not allowed!")));
    EXPECT_EQ(&ThePlayer(), first.Get());

    // The first player has to be gone before another is accepted.
    DestroyNow(first->Node());
    LoadObjects("[{from: player/player, position: [50, 0, 0], rotation: [0, 90, 0]}]");
    RunFrames();
    // The new player is 50 units away, so an eased camera would still be far off after so short a
    // run. Its yaw of 90 degrees turns the view to +x.
    EXPECT_LT(glm::distance(Eye().Position(), Vec3(50, 2.3f, 0)), 0.001f);
    EXPECT_GT(Eye().Forward().x, 0.95f);
}

TEST_F(PlayerTest, TheDeadLookAtTheirKillerUntilRevived) {
    const Vec3 ahead = Eye().Forward();
    Assailant killer;
    Hit(kInfinity, killer);
    RunSeconds(1);
    // The direction is taken from where the eye is now, so the check holds even if the eye itself
    // has moved.
    EXPECT_LT(glm::distance(Eye().Forward(), Normalized(killer.GetDamagablePosition() - Eye().Position())), 0.01f);
    ThePlayer().Revive();
    RunSeconds(1);
    EXPECT_LT(glm::distance(Eye().Forward(), ahead), 0.01f);
}

TEST_F(PlayerTest, ADragTurnsTheViewWithinLimitsOnlyDuringAFight) {
    // Drags right over almost the full width, waits for the easing and returns the yaw's angle
    // from centre. That angle has no sign, which is why the side is checked separately through
    // Forward().x.
    const auto yawAfterDrag = [&] {
        finger.Drag({10, 500}, {Camera::Main()->PixelRect().Size().x - 10, 500}, 0.3f);
        RunSeconds(1);
        return Angle(At("player/**/yaw").LocalRotation(), Quat());
    };
    EXPECT_NEAR(yawAfterDrag(), 0, 0.1f);
    At<PlayerCamera>("player").OnActorActivated();
    // This drag only brings the view towards its limit; the next one must still end at 16 degrees.
    yawAfterDrag();
    EXPECT_NEAR(yawAfterDrag(), 16, 0.1f);
    EXPECT_GT(Eye().Forward().x, 0.2f);
    At<PlayerCamera>("player").OnActorDeactivated();
    EXPECT_NEAR(yawAfterDrag(), 0, 0.1f);
}

TEST_F(PlayerTest, APauseHoldsTheEyeAndTheHandExactlyWhereTheyAre) {
    // Mid-fight, turned off centre and with the hand still swinging, so that every ease has something left to do.
    At<PlayerCamera>("player").OnActorActivated();
    finger.Drag({10, 500}, {Camera::Main()->PixelRect().Size().x - 10, 400}, 0.3f);
    RunFrames(3);
    Time::SetScale(0);
    // The poses are recorded after two paused frames and compared exactly, without tolerance, 30
    // frames later.
    RunFrames(2);
    const SceneObject& hand = *Weapon().CurrentHand()->AimingAxis();
    const Mat4 eye = Eye().LocalToWorld();
    const Mat4 aim = hand.LocalToWorld();
    RunFrames(30);
    EXPECT_EQ(Eye().LocalToWorld(), eye);
    EXPECT_EQ(hand.LocalToWorld(), aim);
    // The time scale is static state, so it is put back for whatever runs next.
    Time::SetScale(1);
}

}  // namespace
}  // namespace game
