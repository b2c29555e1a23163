/*
 * Checks how keys become motion, first on a bare key channel and then on whole clips sampled onto
 * a rig. The clip tests write a short body as content, load it and sample it directly at chosen
 * times, with no animator and no frames run. What they expect is measured from the rest pose of
 * the bones, which every sample starts from anew.
 */
#include "engine/animation/clips/animation_clip.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(KeyChannelTest, SmoothKeysFlowWithoutOvershootOrAKinkAtTheSeam) {
    KeyChannel channel;
    for (const Vec2& key : {Vec2(0.1f, 0), Vec2(0.3f, 10), Vec2(0.4f, 11), Vec2(0.8f, -5)}) {
        channel.Add(key.x, Vec3(key.y), KeyEase::Smooth);
    }
    // The channel is closed as a loop of length 1, so the stretch from the key at 0.8 to the one
    // at 0.1 runs across the seam.
    channel.Finish(1, true);

    const auto at = [&](float time) { return channel.Evaluate(Repeat(time, 1)).x; };
    constexpr float kStep = 0.001f;
    for (int step = 0; step < 1000; ++step) {
        const float time = static_cast<float>(step) * kStep;
        // The values may not leave the range of the keys, -5 to 11, but for rounding.
        ASSERT_THAT(at(time), testing::AllOf(testing::Ge(-5.001f), testing::Le(11.001f)));
        // Neighbouring steps must be nearly equal, so a sudden change of slope fails. At step 0
        // the time before wraps to 0.999, which puts the seam to the test.
        ASSERT_NEAR(at(time + kStep) - at(time), at(time) - at(time - kStep), 0.003f) << time;
    }
    EXPECT_NEAR(at(0.3f), 10, 1e-3f);
    EXPECT_GT(at(0.101f) - at(0.099f), 0.02f) << "it passes through a key on a slope without stopping";
}

class ClipTest : public EngineTest {
protected:
    const AnimationClip& Clip(std::string_view body) {
        // The count gives each body a path of its own, as a test may write several.
        const std::string path = fmt::format("clip_{}", ++_count);
        WriteContent(path, fmt::format("{{type: AnimationClip, {}}}", body));
        return Assets::Load<AnimationClip>(path);
    }

private:
    int _count = 0;
};

TEST_F(ClipTest, PosesAreRelativeToTheRestPoseHoweverOftenTheyAreSampled) {
    LoadObjects("[{name: body, children: [{name: Hips, position: [0, 1, 0], rotation: [0, 90, 0], scale: 2}]}]");
    const auto& clip = Clip(R"(keys: [{rest: true},
        {time: 2, ease: Linear, pose: {Hips: {turn: [40, 0, 0], move: [0, 1, 0], scale: 3}, Jaw: [1, 2, 3]}}])");
    const SceneObject& hips = At("body/Hips");

    clip.Sample(At("body"), 5);
    // Halfway to the key at 2, half of each change is added to the rest pose: a turn of 20, a move
    // of 0.5, and a scale of 2 times 2. The sample at 5 leaves nothing behind, and the Jaw, which
    // the rig lacks, is passed over.
    clip.Sample(At("body"), 1);
    EXPECT_THAT(hips.LocalRotation(), IsNear(FromEuler({20, 90, 0}), 1e-3f));
    EXPECT_THAT(hips.LocalPosition(), IsNear(Vec3(0, 1.5f, 0)));
    EXPECT_THAT(hips.LocalScale(), IsNear(Vec3(4)));

    // A clip without keys still puts the hips back to rest.
    Clip("keys: []").Sample(At("body"), 1);
    EXPECT_THAT(hips.LocalPosition(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(ClipTest, AMirroredKeyGivesTheMirrorImage) {
    LoadObjects(R"([{name: body, children: [
        {name: LeftUpperArm, position: [-1, 0, 0], children: [{name: LeftHand, position: [0, -1, 0]}]},
        {name: RightUpperArm, position: [1, 0, 0], children: [{name: RightHand, position: [0, -1, 0]}]}]}])");
    const auto& clip = Clip(R"(loop: true, length: 1, keys: [
        {pose: {LeftUpperArm: {turn: [30, 20, -50], move: [0.2, 0.1, 0]}}, rest: true}, {time: 0.5, mirror: 0}])");

    clip.Sample(At("body"), 0);
    const Vec3 left = At("body/**/LeftHand").Position();
    // In a loop of length 1 this is time 0.5, the key that mirrors key 0. The left arm then takes
    // the right one's pose, which is rest.
    clip.Sample(At("body"), 1.5f);
    EXPECT_THAT(At("body/**/RightHand").Position(), IsNear(left * Vec3(-1, 1, 1)));
    EXPECT_THAT(At("body/**/LeftHand").Position(), IsNear(Vec3(-1, -1, 0)));
}

TEST_F(ClipTest, FaultsAreReportedWithTheirFile) {
    for (const auto& [body, message] : {std::pair{"keys: [{time: 1}, {time: 0.5}, {time: 2}]", "out of order"},
                                        {"keys: [{mirror: 0}]", "not an earlier one"},
                                        {"length: 0", "above zero"},
                                        {"events: [{time: 3, call: Late}]", "Late lies outside"}}) {
        const char* text = body;
        EXPECT_THAT([&] { Clip(text); },
                    testing::ThrowsMessage<Failure>(testing::AllOf(HasSubstr("clip_"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace engine
