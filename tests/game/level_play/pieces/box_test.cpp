/*
 * Sets up a crate, breaks it by simulated physics or by hand-made contacts, and counts the
 * fragments still below its node to see what came off. Knock calls OnContactBegin directly, so a
 * test picks the exact speed of an impact. The simulated time between knocks matters, because a
 * break holds off the next one for a moment.
 */
#include "game/level_play/pieces/box.h"

#include "tests/support/piece_test.h"

namespace game {
namespace {

class BoxTest : public PieceTest {
protected:
    Box& PlaceCrate(const Vec3& at, std::string_view more = "") {
        return *Place("pieces/crate", at, more).GetComponentInChildren<Box>();
    }
    static size_t Attached(const Box& box) { return box.Node().GetComponentsInChildren<Box::Fragment>().size(); }

    /// An impact on the corner at +x, +y and +z.
    static void Knock(Box& box, float speed) {
        Collider& own = box.Node().RequireComponent<Collider>();
        const ContactPoint contact{box.Node().PointToWorld(Vec3(0.5f)), kUp};
        // The contact list points at a local, so it is valid only during this call.
        box.OnContactBegin({own, own, kUp * speed, {&contact, 1}});
    }
};

TEST_F(BoxTest, IsThrownByARopeAndShedsFragments) {
    Box& box = PlaceCrate({1, 0, 6});
    robots::AddBlock({-2, 2, 13}, {4, 4, 1});
    RunSeconds(1.1f);
    EXPECT_THAT(box.Node().Position(), IsNear(Vec3(1, 0.5f, 6), 0.05f));

    RopeTogether(box.Node().Position(), {-2, 3, 12.5f});
    RunSeconds(3);
    EXPECT_GT(box.Node().Position().z, 11);
    EXPECT_LT(Attached(box), 8u);
}

TEST_F(BoxTest, BreaksWhereItIsHitButOnlyWhenHitHardAndNotTooOften) {
    Box& box = PlaceCrate({0, 0, 6});
    const Box::Fragment& corner = *box.Node().GetComponentInChildren<Box::Fragment>();
    Knock(box, 10);
    RunSeconds(1);
    // Neither knock so far breaks anything: the first comes straight after placing, and this one
    // is just below the 3 that suffices next.
    Knock(box, 2.9f);
    EXPECT_EQ(Attached(box), 8u);

    Knock(box, 3);
    EXPECT_TRUE(corner.Detached());
    EXPECT_EQ(corner.Node().Parent()->Name(), "dead_box_fragments");
    RunSeconds(0.1f);
    // Ignored at 0.1 s after the last break, however hard; at 0.25 s the same knock counts again.
    Knock(box, 10);
    EXPECT_EQ(Attached(box), 7u);
    RunSeconds(0.15f);
    Knock(box, 10);
    EXPECT_EQ(Attached(box), 6u);
}

TEST_F(BoxTest, LosesItsShapeWithItsLastFragmentAndVanishesAfterItsSection) {
    Box& box = PlaceCrate({0, 0, 6});
    const auto fragments = box.Node().GetComponentsInChildren<Box::Fragment>();
    for (Box::Fragment* fragment : fragments) EXPECT_TRUE(box.UnregisterFragment(*fragment));
    EXPECT_FALSE(box.UnregisterFragment(*fragments[0]));
    EXPECT_FALSE(box.Node().RequireComponent<MeshCollider>().IsEnabled());

    box.OnActorDeactivated();
    // 4.9 s and then 0.2 s more bracket a delay of about five seconds.
    RunSeconds(4.9f);
    EXPECT_TRUE(fragments[0]->Node().IsActive());
    EXPECT_GT(fragments[0]->Node().Position().y, 0);
    RunSeconds(0.2f);
    EXPECT_FALSE(box.Node().IsActive());
    EXPECT_FALSE(fragments[0]->Node().IsActive());
}

}  // namespace
}  // namespace game
