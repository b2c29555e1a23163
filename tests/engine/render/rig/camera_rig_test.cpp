/*
 * Runs a rig that moves the camera after a player and turns it towards a mark. It checks the cut
 * to a new target, the damped chase and the loss of the target.
 */
#include "engine/render/rig/camera_rig.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraRigTest = EngineTest;

TEST_F(CameraRigTest, CutsToANewTargetAndTrailsAMovingOneAlikeAtEveryFrameRate) {
    LoadObjects(R"([{name: camera, components: [Camera]},
      {name: rig, components: [{CameraRig: {followOffset: [0, 1, -2], followDamping: 1, lookAt: /mark}}]},
      {name: player, position: [10, 0, 0], rotation: [0, 90, 0]}, {name: mark, position: [0, 3, 7]}])");
    RunFrames();
    At<CameraRig>("rig").SetFollow(At("player"));
    RunFrames();
    // The offset turns with the player: facing +x, 2 behind is x = 10 - 2 = 8.
    EXPECT_THAT(At("camera").Position(), IsNear(Vec3(8, 1, 0)));
    EXPECT_THAT(At("camera").Forward(), IsNear(Normalized(Vec3(-8, 2, 7))));

    for (const int frames : {10, 120}) {
        const float from = At("camera").Position().z;
        At("player").SetPosition({10, 0, from + 10});
        RunFrames(frames, 0.5f / static_cast<float>(frames));
        // Half a second closes 9 of the 10 units, whether in 10 frames or 120. Moving a fixed
        // share each frame would fail one of them.
        EXPECT_NEAR(At("camera").Position().z, from + 9, 1e-2f);
    }

    const Vec3 last = At("camera").Position();
    DestroyNow(At("player"));
    RunFrames(2);
    EXPECT_THAT(At("camera").Position(), IsNear(last));
}

}  // namespace
}  // namespace engine
