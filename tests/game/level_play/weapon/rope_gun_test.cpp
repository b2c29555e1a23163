/*
 * Fires the rope gun at points in a small scene and follows the ropes it makes. A first hit leaves
 * a half rope held by the gun, and a second hit ties that same rope between both points. The tests
 * look at the half rope, the list of current ropes and the counter on the gun, then change weapon,
 * hand or holder to see what survives. Equipment changes go through the inventory save and take
 * effect once frames have run.
 */
#include <gmock/gmock.h>

#include "engine/content/assets.h"
#include "game/level_play/weapon/gun_component.h"
#include "game/level_play/weapon/hand_item_component.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

class RopeGunTest : public GameTest {
protected:
    // Empty whenever no shot is waiting for its second hit.
    static Ref<Rope> HalfRope() { return Weapon().CurrentGun()->CurrentRope(); }
    static const std::vector<Ref<Rope>>& Ropes() { return Weapon().CurrentRopes().Elements(); }
    static std::string Counter() { return Weapon().CurrentGun()->Node().GetComponentInChildren<Label>()->Text(); }
    static EquippedItems& Equipped() { return Assets::Load<InventorySave>("saves/inventory").Equipped(); }

    // The fields are spliced into a one-line map, so they must be written as "key: value" pairs.
    // Each call rewrites the same content file.
    WeaponItem& WeaponOf(std::string_view fields) {
        WriteContent("weapon",
                     fmt::format("{{type: WeaponItem, _handAnimatorContorller: items/hands/controller, {}}}", fields));
        return Assets::Load<WeaponItem>("weapon");
    }

    const Vec3 left{-1.5f, 0, 6};
    const Vec3 right{1.5f, 0, 6};
};

TEST_F(RopeGunTest, TwoShotsTieOneRopeBetweenTheirHits) {
    TapAt(left);
    const Ref<Rope> rope = HalfRope();
    ASSERT_TRUE(rope);
    EXPECT_FALSE(rope->IsFiniteConnection() || rope->AttractionEnabled());
    RunSeconds(0.5f);
    // Until the second hit, the rope is drawn from the gun's muzzle.
    EXPECT_LT(glm::distance(Rope::GetRenderPositions(*rope).front(), At("player/**/muzzle").Position()), 0.01f);

    TapAt(right);
    EXPECT_FALSE(HalfRope());
    EXPECT_EQ(Ropes(), std::vector{rope});
    EXPECT_TRUE(rope->IsFiniteConnection() && rope->AttractionEnabled());
    // The latest hit becomes PointA and the first one PointB. One rope of five is in use, so the
    // counter shows 4.
    EXPECT_LT(glm::distance(rope->CurrentConnection()->PointA.OriginalPoint.WorldPoint(), right), 0.5f);
    EXPECT_LT(glm::distance(rope->CurrentConnection()->PointB.OriginalPoint.WorldPoint(), left), 0.5f);
    EXPECT_EQ(Counter(), "4");
}

TEST_F(RopeGunTest, OnlyAShotThatHitsIsAnnounced) {
    Trackable listener;
    std::string heard;
    Weapon().CurrentGun()->Shooted.Subscribe(&listener, [&] { heard += "gun "; });
    GunComponent::sShooted->Subscribe(&listener, [&] { heard += "any "; });
    PlayerWeaponController::ShootRequested->Subscribe(&listener, [&] { heard += "requested "; });
    Weapon().CurrentHand()->RecoilEnded().Subscribe(&listener, [&] { heard += "recoiled"; });

    // This shot goes over everything and hits nothing, so it adds no entry; the one at the left
    // target accounts for all four.
    TapAt({0, 5, 10});
    TapAt(left);
    RunSeconds(1);
    EXPECT_EQ(heard, "gun any requested recoiled");
}

TEST_F(RopeGunTest, ASixthRopeEndsTheOldest) {
    // Five finished ropes use up the limit. The next shot already counts with its half rope, so
    // the oldest is disconnected and leaves the list, and the counter stays at 0.
    for (int rope = 0; rope < 5; ++rope) RopeTogether(left, right);
    const std::vector<Ref<Rope>> five = Ropes();
    TapAt(left);

    EXPECT_THAT(Ropes(), testing::ElementsAre(five[1], five[2], five[3], five[4], HalfRope()));
    EXPECT_FALSE(five[0]->CurrentConnection());
    EXPECT_EQ(Counter(), "0");

    Weapon().DestoryActiveConnections();
    EXPECT_FALSE(HalfRope());
    EXPECT_EQ(Counter(), "5");
}

TEST_F(RopeGunTest, AfterTheHalfRopesHolderHasGoneTheNextShotIsAFirst) {
    // With 0 frames the shot comes before any update could notice the lost holder, with 5 after
    // several.
    for (const int framesBetween : {0, 5}) {
        LoadObjects("[{name: post, position: [0, 1, 6], components: [BoxCollider]}]");
        TapAt({0, 1, 6});
        DestroyNow(At("post"));
        RunFrames(framesBetween);
        // Shoots directly instead of tapping, so the gesture brings no frames of its own.
        Weapon().TryShoot(Camera::Main()->WorldToScreenPoint(left));

        // A single rope that is also the half rope means the shot began anew and did not tie
        // itself to the destroyed post.
        EXPECT_THAT(Ropes(), testing::ElementsAre(HalfRope()));
        Weapon().DestroyCurrentConnectionIfPresented();
    }
}

TEST_F(RopeGunTest, ANewWeaponDropsTheHalfRopeAndANewHandKeepsGunRopeAndParts) {
    WriteContent("charm", "name: charm");
    WeaponItem& charmed = WeaponOf(
        "_weapon: {Template: items/guns/reeler, Bone: RightHand}, _additionalParts: [{Template: charm, Bone: "
        "RightHand}]");
    RopeTogether(left, right);
    TapAt(left);
    const Ref<GunComponent> oldGun = Weapon().CurrentGun();
    Equipped().Weapon.SetItem(&charmed);
    RunFrames();
    // The old gun is destroyed and takes its half rope along, while the finished rope lives on and
    // keeps the counter at 4.
    EXPECT_FALSE(oldGun || HalfRope());
    EXPECT_EQ(Counter(), "4");

    TapAt(left);
    const Ref<Rope> rope = HalfRope();
    const Ref<HandItemComponent> oldHand = Weapon().CurrentHand();
    // Clearing the equipped hand still leaves the player with a hand: a new one replaces the old,
    // and the half rope and the charm carry over to it.
    Equipped().Hand.SetItem(nullptr);
    RunFrames(5);
    EXPECT_FALSE(oldHand);
    EXPECT_TRUE(rope && HalfRope() == rope);
    EXPECT_TRUE(Weapon().CurrentHand()->Node().Find("**/charm"));
}

TEST_F(RopeGunTest, AWeaponThatIsNoGunIsNotMounted) {
    WriteContent("stick", "{name: stick, components: [WeaponItemComponent]}");
    const Ref<GunComponent> gun = Weapon().CurrentGun();
    // The stick has a WeaponItemComponent but no gun. The refusal must leave the mounted gun in
    // place, even after further frames.
    EXPECT_THROW(Weapon().SetWeapon(WeaponOf("_weapon: {Template: stick}")), Failure);
    RunFrames();
    EXPECT_TRUE(gun && Weapon().CurrentGun() == gun);
}

TEST_F(RopeGunTest, APartNeedsAHolderOnItsBone) {
    // The gun template is a valid one here; only the bone, which has no holder, causes the
    // failure.
    EXPECT_THROW(Weapon().SetWeapon(WeaponOf("_weapon: {Template: items/guns/reeler, Bone: Head}")), Failure);
    DestroyNow(At("player"));
}

}  // namespace
}  // namespace game
