/*
 * Sets up a small shooting range as a content file and starts the engine on it, then aims taps at
 * points of the world through the main camera.
 */
#include "tests/support/game_test.h"

namespace game {
namespace {

constexpr std::string_view kRange = R"(
objects:
  - {from: player/camera}
  - {from: player/player}
  - name: floor
    position: [0, -0.5, 7]
    components:
      - BoxCollider: {_size: [14, 1, 18]}
      - MeshRenderer: {pieces: [{shape: Box, size: [14, 1, 18], round: 0.1, color: "#E4E9F4"}]}
  - name: screen
    components: [Canvas]
    children: [{from: player/aim_surface}]
)";

}  // namespace

void GameTest::StartGame() {
    WriteContent("test_range", kRange);
    Start("test_range");
    RunFrames(2);
}

void GameTest::TapAt(const Vec3& worldPoint) {
    const Camera& camera = *Camera::Main();
    const Vec3 seen = camera.WorldToScreenPoint(worldPoint);
    // A failed assertion leaves only this function: no tap is sent, but the caller, such as
    // `RopeTogether`, carries on.
    ASSERT_TRUE(seen.z > 0 && camera.PixelRect().Contains(Vec2(seen))) << "The point to tap is out of view";
    finger.Tap(Vec2(seen));
}

void GameTest::RopeTogether(const Vec3& first, const Vec3& second) {
    TapAt(first);
    TapAt(second);
}

}  // namespace game
