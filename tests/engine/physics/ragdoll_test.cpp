/*
 * Puts standing ragdolls through long rests, kinematic switches, going limp and the pull of ropes,
 * and judges them by joint gaps, broken joints and bone positions. The fixture's constructor lays
 * a floor, but RunTangle restarts the world and so lays its own again. Tying a rope also makes the
 * ragdoll breakable, so the strength of its joints counts from then on.
 */
#include "engine/base/random.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using rigs::PullingRope;
using rigs::Ragdoll;

class DrivenRagdollTest : public PhysicsTest {
public:
    DrivenRagdollTest() { AddFloor(); }

    static void TieTo(Ragdoll& ragdoll, int bone, const Vec3& point) {
        PullingRope::Create(PullingRope::AnchorOn(*ragdoll.bones[bone]), PullingRope::AnchorAt(point));
        ragdoll.isBreakable = true;
    }

    /// Four ragdolls and five ropes, chosen by the seed. Returns where every body ends.
    std::vector<Vec3> RunTangle(uint64_t seed) {
        Restart();
        Random::Seed(seed);
        AddFloor();
        std::vector<Ragdoll*> crowd;
        crowd.reserve(4);
        for (int i = 0; i < 4; ++i) crowd.push_back(&Ragdoll::Create(Vec3(i % 2 * 5, 0, i / 2 * 5)));
        for (int i = 0; i < 5; ++i) {
            Simulate(0.2f);
            // Braces fix the order of the three draws, left to right. Parentheses would leave it
            // open, and one seed could then give different runs on different compilers.
            const Vec3 point{Random::Range(-8.0f, 8.0f), Random::Range(0.0f, 5.0f), Random::Range(-8.0f, 8.0f)};
            Ragdoll& ragdoll = *crowd[Random::RangeInt(0, 4)];
            TieTo(ragdoll, Random::RangeInt(0, Ragdoll::Count), point);
        }
        float widestGap = 0, lowest = 0;
        for (int step = 0; step < 200; ++step) {
            Simulate(0.02f);
            for (const Ragdoll* ragdoll : crowd) {
                widestGap = std::max(widestGap, ragdoll->WidestGap());
                for (const auto& bone : ragdoll->bones) {
                    const Vec3 center = bone->WorldCenterOfMass();
                    // The floor ends 40 m out, so bones near or past its edge may drop without
                    // counting.
                    if (std::max(std::abs(center.x), std::abs(center.z)) < 39) lowest = std::min(lowest, center.y);
                }
            }
        }
        EXPECT_LT(widestGap, 0.06f) << seed;
        EXPECT_GT(lowest, -0.2f) << seed;
        std::vector<Vec3> places;
        for (const Rigidbody* body : Physics::Bodies()) places.push_back(body->Position());
        // Used as above, std::max and std::min keep the old value when the new one is NaN, so such
        // a pose needs its own check.
        EXPECT_TRUE(std::ranges::all_of(places, IsFinite)) << seed;
        return places;
    }
};

TEST_F(DrivenRagdollTest, StandsOnItsSpotAtAnyScale) {
    std::vector<Ragdoll*> ragdolls;
    for (const float scale : {0.5f, 1.0f, 2.0f}) ragdolls.push_back(&Ragdoll::Create(kRight * scale * 6.0f, scale));
    Simulate(60);
    for (const Ragdoll* ragdoll : ragdolls) {
        // Start and hip height grow with the scale: at 0.5 the hips belong at (3, 0.5, 0), at 2
        // they belong at (12, 2, 0).
        EXPECT_THAT(ragdoll->bones[Ragdoll::Hips]->Position(), IsNear(Vec3(6, 1, 0) * ragdoll->scale, 0.02f));
        EXPECT_LT(ragdoll->WidestGap(), 0.002f);
    }
}

TEST_F(DrivenRagdollTest, SwitchingFromKinematicBreaksNothingAndGoingLimpEndsInSleep) {
    Ragdoll& ragdoll = Ragdoll::Create(Vec3(0));
    ragdoll.isBreakable = true;
    for (int round = 1; round <= 3; ++round) {
        for (Rigidbody* body : Physics::Bodies()) body->SetKinematic(true);
        // Three moves of 1 m while kinematic give the final x of 3. The ragdoll is breakable here,
        // so a violent switch back would show in BrokenCount.
        ragdoll.Node().SetPosition(ragdoll.Node().Position() + kRight);
        RunSeconds(0.3f);
        for (Rigidbody* body : Physics::Bodies()) body->SetKinematic(false);
        RunSeconds(1);
    }
    EXPECT_EQ(ragdoll.BrokenCount(), 0);
    EXPECT_THAT(ragdoll.bones[Ragdoll::Hips]->Position(), IsNear(Vec3(3, 1, 0), 0.05f));

    ragdoll.isBreakable = false;
    ragdoll.isLimp = true;
    EXPECT_TRUE(RunUntil([&] { return ragdoll.bones[Ragdoll::Head]->IsAsleep(); }, 15));
    EXPECT_LT(ragdoll.bones[Ragdoll::Hips]->Position().y, 0.5f);
}

TEST_F(DrivenRagdollTest, OneRopeDragsItToAWallAndTwoTearALimbOff) {
    // The wall's near face is at 4.73 - 0.5 = 4.23, exactly where the rope ends. The second
    // ragdoll stands 10 m away along z, clear of the wall, and is pulled from both sides.
    rigs::AddWall({4.73f, 3, 0}, {1, 6, 4});
    Ragdoll& dragged = Ragdoll::Create(Vec3(0));
    Ragdoll& torn = Ragdoll::Create({0, 0, 10});
    Simulate(2);
    TieTo(dragged, Ragdoll::ForearmR, {4.23f, 1.3f, 0});
    TieTo(torn, Ragdoll::ForearmL, {-4, 1.3f, 10});
    TieTo(torn, Ragdoll::ForearmR, {4, 1.3f, 10});
    Simulate(0.3f);
    EXPECT_EQ(dragged.BrokenCount() + torn.BrokenCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return dragged.bones[Ragdoll::Hips]->Position().x > 3.5f; }, 2.2f));
    EXPECT_TRUE(RunUntil([&] { return torn.BrokenCount() > 0; }, 1));
}

TEST_F(DrivenRagdollTest, RandomRopingStaysSoundAndRepeatsToTheBit) {
    const auto first = RunTangle(1);
    // Other seeds run in between, so state that outlived Restart could show up as a difference.
    // The comparison is exact and follows the order of Physics::Bodies.
    for (uint64_t seed = 2; seed <= 4; ++seed) RunTangle(seed);
    EXPECT_EQ(RunTangle(1), first);
}

}  // namespace
}  // namespace engine
