/*
 * Checks that a camera's conversions between screen, viewport and world undo one another and match
 * the matrix it draws with, and which camera counts as the main one while others are destroyed or
 * switched off.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, QueriesAgreeWithEachOtherAndWithWhatIsDrawn) {
    LoadObjects(R"(
- {name: wide, position: [1, 2, 3], rotation: [20, 70, 10], scale: 3, components: [{Camera: {viewport: [0, 0.25, 1, 1]}}]}
- {name: flat, position: [1, 2, 3], rotation: [20, 70, 10], components: [{Camera: {orthographic: true}}]})");
    for (const Ref<Camera>& camera : Camera::All()) {
        const Vec3 point = camera->ScreenToWorldPoint({100, 700, 8});
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(point), Vec3(100, 700, 8)), 0.01f);

        const Ray ray = camera->ScreenPointToRay({100, 700});
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);

        // Dividing by w gives -1 to 1 across the view; halving and adding 0.5 turns that into the
        // viewport's 0 to 1.
        const Vec4 clip = camera->CurrentView().worldToClip * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera->WorldToViewportPoint(point))), 1e-4f);
    }
    // A quarter of the screen's height of 960 is 240, which leaves 720 above it.
    EXPECT_EQ(At<Camera>("wide").PixelRect(), (Rect{0, 240, 540, 720}));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneThatIsMarked) {
    LoadObjects(R"(
- {name: interface, components: [{Camera: {main: false, order: -1}}]}
- {name: spare, components: [{Camera: {order: 1}}]}
- {name: world, components: [Camera]})");
    // Order decides before place in the text: spare comes earlier but has order 1.
    EXPECT_EQ(Camera::Main(), &At<Camera>("world"));
    DestroyNow(At("world"));
    EXPECT_EQ(Camera::Main(), &At<Camera>("spare"));
    At("spare").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
