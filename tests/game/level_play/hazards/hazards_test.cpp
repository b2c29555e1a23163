/*
 * Drops a simple victim onto a slab that carries the hazard components under test, then checks the
 * damage it took or where it ended up. DropOn builds both objects, and each test picks the
 * components. The victim only adds up damage and never dies, so repeated hits can be counted.
 */
#include "engine/physics/physics.h"
#include "game/level_play/hazards/damage_dealer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class HazardVictim : public Component, public IDamagable {
public:
    bool Dead() const override { return false; }
    Team* GetTeam() const override { return nullptr; }
    Vec3 GetDamagablePosition() const override { return Node().Position(); }
    DamageResult TakeDamage(const Damage& damage) override {
        // Damage that carries the bypass flag gets through even now, which the death wall test
        // relies on.
        if (invulnerable && !damage.BaypassInvulnerabilityDelay) return DamageResult::Fail(damage);
        taken += damage.Amount;
        return DamageResult::Success(damage, false, this);
    }

    bool invulnerable = false;
    float taken = 0;
};

class HazardsTest : public EngineTest {
protected:
    /// A victim with two colliders, just above a slab that has those components as well.
    HazardVictim& DropOn(std::string_view components) {
        // Doubled braces are literal ones for fmt, and the single pair takes the components. The
        // slab is 1 thick and centred at 0, so its top lies at 0.5.
        LoadObjects(fmt::format(R"(
- name: slab
  components: [{{Rigidbody: {{_isKinematic: true}}}}, {{BoxCollider: {{_size: [9, 1, 9]}}}}, {}]
  children: [{{name: plane, rotation: [-90, 0, 0]}}]
- name: victim
  children: [{{name: limb, position: [0, 1.05, 0], components: [Rigidbody, BoxCollider, {{BoxCollider: {{_center: [1, 0, 0]}}}}]}}]
)",
                                components));
        // The victim sits on the parent while body and colliders are on the limb, so a hazard has
        // to find it upwards from the collider it touches.
        return At("victim").AddComponent<HazardVictim>();
    }
};

TEST_F(HazardsTest, ADealerHurtsOnceAnIntervalUntilTheVictimLeaves) {
    HazardVictim& victim = DropOn("{DamageDealer: {_damage: 10, _damageInterval: 0.5}}");
    victim.invulnerable = true;
    // Longer than one interval, so a hit has been refused by now. A refused hit must not start the
    // waiting time, or the 10 below would come too late.
    RunSeconds(0.7f);
    victim.invulnerable = false;
    RunFrames();
    EXPECT_EQ(victim.taken, 10);
    RunSeconds(1.2f);
    // Two more intervals of 0.5 fit into 1.2 seconds, so 10 becomes 30. Counting each of the two
    // colliders would give more.
    EXPECT_EQ(victim.taken, 30);
    At("victim/limb").SetPosition({0, 50, 0});
    RunSeconds(1);
    EXPECT_EQ(victim.taken, 30);
}

TEST_F(HazardsTest, ALimbThatComesOffOnABladeDoesNotKeepItsOwnerThere) {
    DropOn("DamageDealer");
    RunSeconds(0.5f);
    // Both colliders of the limb touch the slab but belong to one victim, which is listed once.
    ASSERT_EQ(At<DamageDealer>("slab").CurrentDamagables().size(), 1u);
    // Once detached, the limb no longer leads to its owner. The dealer must still drop that owner
    // when the colliders leave.
    At("victim/limb").SetParent(nullptr);
    At("limb").SetPosition({0, 50, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(At<DamageDealer>("slab").CurrentDamagables().size(), 0u);
}

TEST_F(HazardsTest, SpikesPullBackWhatTheyHaveHurt) {
    DropOn("DamageDealer, {SpikeWall: {_damageDealer: ., _normalPlane: ./plane}}");
    RunSeconds(0.5f);
    // At the usual gravity this throw would lift the limb almost 4 units in half a second, so
    // staying below 1.2 shows the pull.
    At<Rigidbody>("victim/limb").SetVelocity({0, 10, 0});
    RunSeconds(0.5f);
    EXPECT_LT(At("victim/limb").Position().y, 1.2f);
}

TEST_F(HazardsTest, ADeathWallKillsTheInvulnerableAndStopsNothing) {
    HazardVictim& victim = DropOn("{DeathWall: {_rigidbody: ., _collider: .}}");
    victim.invulnerable = true;
    RunSeconds(1);
    // The amount is infinite and ignores the invulnerability, while the limb falls through the
    // slab as if nothing were there.
    EXPECT_EQ(victim.taken, kInfinity);
    EXPECT_LT(At("victim/limb").Position().y, -1);
}

TEST_F(HazardsTest, IgnoredCollidersPassThroughEachOther) {
    // Both colliders of the limb have to be listed, the second by its index. One left out would
    // hold the limb up on the slab.
    DropOn("{IgnoreCollidersSetup: {_collidersA: [.], _collidersB: [/victim/limb, '/victim/limb:BoxCollider@1']}}");
    RunSeconds(1);
    EXPECT_LT(At("victim/limb").Position().y, -1);
}

}  // namespace
}  // namespace game
