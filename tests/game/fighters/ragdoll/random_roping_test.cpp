/*
 * Plays random rope fights from a seed and measures whether the robots' bodies hold together. Play
 * builds the yard, taps at random targets and steps the game, and after each physics step Watch
 * measures every recorded bone. The results gather in widestGap, widestJoint and lowest, which
 * Play does not clear, so a caller that reads them has to reset the numbers first. All chance
 * comes from the one generator handed down through the calls, because a repeated seed must give
 * exactly equal positions.
 */
#include <cstdlib>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "tests/support/fight_test.h"

namespace game {
namespace {

/// Four walkers in a walled yard, and five ropes shot at random.
class RandomRopingTest : public FightTest {
public:
    /// Gives the positions of all bones at the end.
    std::vector<Vec3> Play(int seed) {
        SetUpYard();
        RandomGenerator random(seed);
        for (int rope = 0; rope < 5; ++rope) {
            ShootAtRobot(random);
            Watch(random.Range(0.1f, 0.4f));
            // Integer ranges leave out their upper end, as the index in ShootAtRobot needs, so
            // this draws 0 or 1 and each kind of target has an even chance.
            random.Range(0, 2) == 0 ? ShootAtRobot(random) : ShootAtYard(random);
            Watch(random.Range(0.1f, 0.8f));
        }
        Watch(3);
        std::vector<Vec3> positions;
        for (const Socket& socket : _sockets) positions.push_back(socket.bone->Position());
        return positions;
    }

    float widestGap = 0;
    std::string widestJoint;
    float lowest = 0;

private:
    struct Socket {
        Ref<SceneObject> bone;
        Ref<SceneObject> parent;
        // Null for the hips. A Ref also tests false once its object is destroyed, and Measure then
        // no longer asks for a gap.
        Ref<ConfigurableJoint> joint;
        // In the parent's space and read before any step has run, so that Measure can carry it
        // along with the parent and see how far the bone has left it.
        Vec3 restPosition;
    };

    void SetUpYard() {
        StartGame();
        Player::Invincible().SetValue(true);
        for (const float side : {-1.0f, 1.0f}) robots::AddBlock({side * 4.5f, 4, 7}, {1, 8, 18});
        for (const float z : {-1.5f, 14.5f}) robots::AddBlock({0, 4, z}, {10, 8, 1});
        robots::AddBlock({0, 8, 7}, {10, 1, 18});
        _sockets.clear();
        for (const Vec3& spot : {Vec3(-2, 0, 10), Vec3(2, 0, 10), Vec3(-0.7f, 0, 12), Vec3(0.8f, 0, 8)}) {
            const Robot robot = AddRobot(spot);
            robot.Activate();
            for (const Bone& bone : robot.Rig().Bones()) {
                const Ref<ConfigurableJoint> joint = bone.BoneType == Hips ? nullptr : bone.Joint;
                if (bone.Body) _sockets.push_back({bone.Node, bone.Node->Parent(), joint, bone.Node->LocalPosition()});
            }
        }
    }

    void ShootAtRobot(RandomGenerator& random) {
        const SceneObject& bone = *_sockets[random.Range(0, static_cast<int>(_sockets.size()))].bone;
        const Vec3 seen = Camera::Main()->WorldToScreenPoint(bone.RequireComponent<Rigidbody>().WorldCenterOfMass());
        // A tap only reaches what the camera shows, so a bone outside the picture turns the shot
        // into one at the yard.
        Camera::Main()->PixelRect().Contains(Vec2(seen)) ? finger.Tap(Vec2(seen)) : ShootAtYard(random);
    }

    void ShootAtYard(RandomGenerator& random) {
        // Items in braces are evaluated from left to right, so the two draws keep their order with
        // every compiler. Function arguments would not promise that, and a seed could then play
        // differently.
        const Vec2 share{random.Range(0.02f, 0.98f), random.Range(0.3f, 0.8f)};
        finger.Tap(share * Camera::Main()->PixelRect().Size());
    }

    /// In frames of one physics step, so that the poses seen are not blends of two.
    void Watch(float seconds) {
        for (int step = RoundToInt(seconds / Time::FixedStep()); step > 0; --step) {
            RunFrames(1, Time::FixedStep());
            for (const Socket& socket : _sockets) Measure(socket);
        }
    }

    void Measure(const Socket& socket) {
        const Vec3 center = socket.bone->RequireComponent<Rigidbody>().WorldCenterOfMass();
        // std::min keeps its first argument when the second is NaN, so a body thrown to nowhere
        // would leave lowest untouched and has to be caught here.
        if (!std::isfinite(glm::length(center))) throw Failure("{} is nowhere", socket.bone->Path());
        lowest = std::min(lowest, center.y);
        if (!socket.joint) return;
        const float gap = glm::distance(socket.parent->PointToWorld(socket.restPosition), socket.bone->Position());
        if (gap <= widestGap) return;
        widestGap = gap;
        widestJoint = fmt::format("{}, at {} N of {}", socket.bone->Path(), socket.joint->ForceLoad(),
                                  socket.joint->BreakForce());
    }

    std::vector<Socket> _sockets;
};

TEST_F(RandomRopingTest, BodiesStayWholeAndAboveTheFloor) {
    // Sets how many seeds are played, five if unset. Text that is not a number reads as 0 and
    // plays none.
    const char* runs = std::getenv("ROPING_RUNS");
    for (int seed = 1; seed <= (runs ? std::atoi(runs) : 5); ++seed) {
        widestGap = lowest = 0;
        Play(seed);
        EXPECT_LT(widestGap, 0.06f) << "seed " << seed << ": " << widestJoint;
        EXPECT_GT(lowest, -0.2f) << "seed " << seed;
    }
}

TEST_F(RandomRopingTest, OneSeedGivesOneOutcome) {
    const std::vector<Vec3> first = Play(7);
    EXPECT_EQ(Play(7), first);
    EXPECT_NE(Play(8), first);
}

}  // namespace
}  // namespace game
