/*
 * Follows a hostage from its cage to the player's side. A rope between the cage and the floor
 * bursts the cage, which frees the hostage and drops a key; the tests then watch the run, the
 * flying parts and the number of keys.
 */
#include "game/fighters/hostage/hostage.h"

#include "framework/data_model/members/member_types.h"
#include "game/level_play/pieces/cage.h"
#include "tests/support/piece_test.h"

namespace game {
namespace {

class HostageTest : public PieceTest {
protected:
    static int Keys() { return Assets::Load<IntProperty>("models/player#LevelKeys").Value(); }
};

TEST_F(HostageTest, ACageBurstsOnceFreesItsHostageAndDropsAKey) {
    const Vec3 at{1, 0, 9};
    SceneObject& cage = Place("pieces/cage", at);
    Hostage& hostage = *cage.GetComponentInChildren<Hostage>();
    int saved = 0;
    Hostage::sSaved->Subscribe(&cage, [&](Hostage&) { ++saved; });
    Activate(cage);

    TapAt(at + kUp);
    RunSeconds(0.5f);
    EXPECT_FALSE(cage.RequireComponent<Cage>().IsDestructed());
    // The first tap only attached the rope. Completing it bursts the cage within the same call, so
    // no time runs before the checks.
    TapAt({-1.5f, 0, 7});
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Keys(), 1);

    RunSeconds(0.8f);
    // After 0.8 s the hostage has not set out yet, while the cage's parts must already be clear of
    // it.
    EXPECT_EQ(hostage.Node().Position().z, at.z);
    for (const Collider* part : cage.GetComponentsInChildren<Collider>()) {
        // The hostage's own colliders are under the cage too and must not be measured.
        if (!part->Node().GetComponent<CageElement>()) continue;
        EXPECT_GT(glm::distance(part->WorldBounds().center, at + kUp), 1.5f);
    }
    // It makes for the player's side and stops short of it, well clear of the eye.
    ASSERT_TRUE(RunUntil([&] { return !hostage.Node().IsActive(); }, 3));
    const Vec3 side{0.5f, 0, 0};
    // The point 2.8 from the player's side on the line to the start: about (0.66, 0.06, 2.8).
    const Vec3 stop = side + glm::normalize(Vec3(at.x, 0.18f, at.z) - side) * 2.8f;
    EXPECT_THAT(hostage.Node().Position(), IsNear(stop, 0.05f));

    auto& roof = cage.Find("roof")->RequireComponent<Rigidbody>();
    // Pulling at a part of the burst cage must neither free the hostage again nor drop another
    // key.
    robots::Tie(ConnectionPoint::Dynamic(roof, roof.Position(), kUp), robots::FixedPoint(at));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Keys(), 1);
}

TEST_F(HostageTest, OneStraightAheadRunsToTheLeftAndMayBeDestroyedOnTheWay) {
    SceneObject& cage = Place("pieces/cage", {0, 0, 9}, "set: {./key:KeyDropPoint._dropRate: 0}");
    RopeTogether({0, 1, 9}, {-1.5f, 0, 7});
    RunSeconds(2);
    EXPECT_LT(cage.Find("hostage")->Position().x, -0.1f);
    EXPECT_EQ(Keys(), 0);
    // Destroyed while the hostage is still running; the time after it would bring out anything
    // that still refers to it.
    Destroy(cage);
    RunSeconds(2);
}

TEST_F(HostageTest, NeedsACage) {
    Place("characters/hostage", {0, 0, 9});
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Hostage can't function without Cage at its root")));
}

}  // namespace
}  // namespace game
