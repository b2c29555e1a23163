/*
 * Follows a rider on its glider: the swing between two points, the grenades it throws and its
 * fall. The fixture places and activates the pair, keeps references to both and records each hit
 * on the player. Grenades are looked up in the scene when needed, since they come and go during a
 * test. Ropes are made by tapping two points, as in play.
 */
#include "game/fighters/glider/glider.h"

#include "game/fighters/glider/glider_character_controller.h"
#include "game/fighters/glider/grenade_thrower.h"
#include "tests/support/piece_test.h"

namespace game {
namespace {

class GliderTest : public PieceTest {
protected:
    // The argument goes inside the braces of the set entry, so it holds overrides as "path:
    // value"; left empty, it changes nothing.
    void PlaceRider(std::string_view set = "") {
        SceneObject& root =
            Place("characters/glider_rider", {0, 0, 11}, fmt::format("rotation: [0, 180, 0], set: {{{}}}", set));
        glider = root.GetComponentInChildren<Glider>();
        rider = {root.Find("**/rider")};
        Activate(root);
        Player::sDamaged->Subscribe(&root, [this](const DamageResult& hit) { hitsOnPlayer.push_back(hit); });
    }

    bool IsRiding() const { return rider.Get<GliderCharacterController>().IsRiding(); }
    Vec3 Deck() const { return glider->Node().PointToWorld({0, -0.15f, 0}); }
    // Null while there is no grenade in the scene, so tests also use it to wait for the end of
    // one.
    static Grenade* LiveGrenade() { return Scenes::FindComponent<Grenade>(); }

    /// The first one thrown, once it lies still.
    Grenade& AwaitGrenade() {
        EXPECT_TRUE(RunUntil([] { return LiveGrenade() && glm::length(LiveGrenade()->Velocity()) < 0.1f; }, 6));
        return *Ref(LiveGrenade());
    }

    Ref<Glider> glider;
    Robot rider;
    std::vector<DamageResult> hitsOnPlayer;
};

TEST_F(GliderTest, SwingsBetweenItsPointsUprightWithItsRider) {
    // Puts the first attack far beyond the 500 frames, so that no throw disturbs the swing.
    PlaceRider("./rider:GliderCharacterController._activationAttackTime: 100");
    float least = 0, most = 0;
    for (int frame = 0; frame < 500; ++frame) {
        RunFrames();
        least = std::min(least, Deck().x);
        most = std::max(most, Deck().x);
        ASSERT_LT(Angle(glider->Node().Up(), kUp), 20);
        ASSERT_LT(glm::distance(rider.Hips(), Deck()), 1.1f);
    }
    EXPECT_NEAR(least, -1.8f, 0.1f);
    EXPECT_NEAR(most, 1.8f, 0.1f);
}

TEST_F(GliderTest, StaysPutWhenItsPointsCoincide) {
    PlaceRider("./point_a: {position: [1.8, 2.2, 0]}");
    RunSeconds(1);
    // The rider's root is turned by 180 degrees, so the local x of 1.8 becomes -1.8 in the world.
    EXPECT_THAT(glider->Node().Position(), IsNear(Vec3(-1.8f, 2.2f, 11), 1e-3f));
}

TEST_F(GliderTest, AGrenadeLandsInViewAndHurtsThePlayerOnce) {
    PlaceRider();
    Grenade& grenade = AwaitGrenade();
    EXPECT_THAT(grenade.Node().Position(), IsNear(ThePlayer().ShootSpot()->Position(), 0.4f));
    ASSERT_TRUE(RunUntil([] { return !LiveGrenade(); }, 5));
    ASSERT_EQ(hitsOnPlayer.size(), 1u);
    EXPECT_EQ(hitsOnPlayer[0].DealtDamageAmount, 35);
    EXPECT_EQ(hitsOnPlayer[0].Damage.TryGetAgent<Grenade>(), &grenade);
    // The grenade is the agent of the damage, but its thrower is named as the dealer.
    EXPECT_EQ(hitsOnPlayer[0].Damage.Dealer, &rider.Health());
}

TEST_F(GliderTest, AGrenadeRopedBackKillsWithOneHitEach) {
    PlaceRider();
    const Robot other = PlaceRobot({2, 0, 9.5f});
    int hits = 0;
    // Counts only damage that names an agent, so that blows from other causes don't blur the count
    // of one.
    other.Health().Damaged.Subscribe(other.root.Get(),
                                     [&](const DamageResult& hit) { hits += bool(hit.Damage.Agent); });
    const Grenade& grenade = AwaitGrenade();
    RunSeconds(0.7f);
    // These two taps rope the grenade to the other robot, which draws it there before it goes off.
    TapAt(grenade.Node().Position());
    RunSeconds(0.5f);
    TapAt(ChestOf(other));

    ASSERT_TRUE(RunUntil([] { return !LiveGrenade(); }, 5));
    EXPECT_TRUE(other.Health().Dead());
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(hitsOnPlayer.empty());
    RunFrames(2);
    EXPECT_TRUE(Ropes().empty());
}

TEST_F(GliderTest, AGrenadeGoesQuietlyWithItsThrower) {
    PlaceRider();
    AwaitGrenade();
    // The grenade must vanish with the glider's hierarchy and not go off later, hence the further
    // five seconds.
    Destroy(glider->Node().Root());
    RunFrames(2);
    EXPECT_FALSE(LiveGrenade());
    RunSeconds(5);
    EXPECT_TRUE(hitsOnPlayer.empty());
}

TEST_F(GliderTest, ThrowsMoreSteeplyAtAHighTargetAndNotAtOneStraightAbove) {
    PlaceRider();
    auto& thrower = rider.Get<GrenadeThrower>();
    SceneObject& target = SceneObject::Create("target");
    thrower.SetTarget(&target);
    // With no horizontal distance there is no arc to throw along, so the attack must do nothing.
    target.SetPosition(thrower.Node().Position() + kUp * 5.0f);
    thrower.Attack();
    EXPECT_FALSE(LiveGrenade());

    target.SetPosition(target.Position() - kForward * 3.0f);
    thrower.Attack();
    ASSERT_TRUE(LiveGrenade());
    // The target is now 5 up and 3 away, about 59 degrees above the horizontal, and the throw must
    // be steeper than 70.
    EXPECT_LT(Angle(LiveGrenade()->Velocity(), kUp), 20);
}

TEST_F(GliderTest, ARiderIsPulledDownByAFiniteRopeAndFightsOn) {
    PlaceRider();
    TapAt(Deck());
    RunSeconds(0.5f);
    // One tap fixes only the first end of the rope; the rider falls once the second end makes it
    // finite.
    EXPECT_TRUE(IsRiding());
    TapAt({2, 0, 13});
    EXPECT_FALSE(IsRiding());
    EXPECT_FALSE(rider.Ragdoll().BalanceEnabled());

    RunSeconds(3);
    EXPECT_LT(glider->Node().Position().y, 1.2f);
    // Hips at this height after three seconds mean that it is on its feet again.
    EXPECT_NEAR(rider.Hips().y, 0.7f, 0.25f);
}

TEST_F(GliderTest, ARiderKilledInItsFallStaysDown) {
    PlaceRider();
    // On the rider itself, unlike on the deck, a single tap is enough to bring it down.
    TapAt(ChestOf(rider));
    EXPECT_FALSE(IsRiding());
    rider.Health().TakeDamage(Damage::Infinity());
    RunSeconds(3);
    // A living rider gets its balance back after a fall; a dead one must not.
    EXPECT_FALSE(rider.Ragdoll().BalanceEnabled());
    EXPECT_LT(rider.Hips().y, 1);
}

}  // namespace
}  // namespace game
