/*
 * Loads small interface trees from text and compares the screen rectangles of the laid out objects
 * with pixel values worked out by hand. Covers does the comparing: it takes the local corners of a
 * UiRect through UiPicking::LocalToScreen. After a change to the screen, the camera or the tree,
 * the tests run a frame before they look again, so that layout can catch up.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/pointer/picking.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

/// The screen is 540 by 960, so a canvas unit is half a pixel.
class UiLayoutTest : public EngineTest {
protected:
    // Checks only the lower left and upper right corners, each to within 0.05 pixels. A failure
    // prints the rectangle that was found.
    static testing::AssertionResult Covers(std::string_view path, Vec2 min, Vec2 max) {
        const SceneObject& object = At(path);
        const Vec2 low = UiPicking::LocalToScreen(object, UiRect::Of(object).Min());
        const Vec2 high = UiPicking::LocalToScreen(object, UiRect::Of(object).Max());
        return testing::AssertionResult(glm::distance(low, min) < 0.05f && glm::distance(high, max) < 0.05f)
               << fmt::format("{} covers ({}, {}) to ({}, {})", path, low.x, low.y, high.x, high.y);
    }
};

TEST_F(UiLayoutTest, AnchorsHoldFromTheStartAndKeepAMovedObjectsOffsetThroughAResize) {
    LoadObjects(R"(
- name: ui
  components: [Canvas]
  children:
    - {name: corner, components: [UiRect: {anchor: TopRight, size: [200, 100], margin: 40}]}
    - name: bar
      components: [UiRect: {anchor: Bottom, size: [0, 200], offset: [0, 20], pivot: 0}]
      children: [{name: half, components: [UiRect: {anchorMin: [0.5, 0], margin: {top: 100}}]}])");
    // The canvas is 1080 by 1920 units. Its right edge less the margin of 40 is 1040, or pixel
    // 520, and 200 units of width put the left side at 420. The test runs no frame of its own
    // before this.
    EXPECT_TRUE(Covers("ui/corner", {420, 890}, {520, 940}));
    // The bar's width of 0 stretches it across the canvas, from 20 to 220 units high. The child
    // starts at half that width and leaves 100 units free at the top, so it ends at 120 units,
    // pixel 60.
    EXPECT_TRUE(Covers("ui/bar/half", {270, 10}, {540, 60}));

    At("ui/corner").SetLocalPosition(At("ui/corner").LocalPosition() + Vec3(-100, 0, 0));
    Screen::SetMetrics({.size = {1000, 960}});
    RunFrames();
    // The height is unchanged, so a unit stays half a pixel and the canvas becomes 2000 units
    // wide: 2000 - 40 - 100 = 1860, pixel 930.
    EXPECT_TRUE(Covers("ui/corner", {830, 890}, {930, 940}));
    EXPECT_TRUE(Covers("ui/bar/half", {500, 10}, {1000, 60}));
    // The anchored position holds the move alone; the margin is not counted in it.
    EXPECT_EQ(At<UiRect>("ui/corner").AnchoredPosition(), Vec2(-100, 0));

    Instantiate(At("ui/corner"), &At("ui")).SetName("copy");
    RunFrames();
    EXPECT_TRUE(Covers("ui/copy", {830, 890}, {930, 940}));
}

TEST_F(UiLayoutTest, AColumnSharesRoomAndFollowsItsChildren) {
    LoadObjects(R"(
- name: ui
  components: [Canvas, ColumnLayout: {spacing: 20, padding: 40, align: TopLeft}]
  children:
    - {name: a, components: [UiRect: {size: [200, 100]}]}
    - {name: b, components: [UiRect]}
    - {name: c, components: [UiRect: {size: [0, 200]}]})");
    RunFrames();
    EXPECT_TRUE(Covers("ui/a", {20, 890}, {120, 940}));
    // The child without a size takes what is left: 1920 - 2 * 40 padding - 2 * 20 spacing - 300
    // for its siblings = 1500 units, or 750 pixels.
    EXPECT_TRUE(Covers("ui/b", {20, 130}, {520, 880}));

    At("ui/b").SetActive(false);
    RunFrames();
    // An inactive child gives up its spacing as well as its room, so this one starts 20 units
    // below the first.
    EXPECT_TRUE(Covers("ui/c", {20, 780}, {520, 880}));
    At("ui/c").SetSiblingIndex(0);
    RunFrames();
    EXPECT_TRUE(Covers("ui/c", {20, 840}, {520, 940}));
}

TEST_F(UiLayoutTest, AGridTakesInCellsFromElsewhereInReadingOrder) {
    LoadObjects(R"(
- name: ui
  components: [Canvas]
  children: [{name: grid, components: [UiRect: {size: [420, 420]}, GridLayout: {cellSize: 200, spacing: 20}]}])");
    EXPECT_EQ(At<GridLayout>("ui/grid").CellsThatFit(), Vec2i(2, 2));
    for (const char* name : {"a", "b", "c"}) {
        SceneObject& cell = SceneObject::Create(name);
        cell.AddComponent<UiRect>();
        cell.SetParent(&At("ui/grid"));
        // Set after parenting, so the cell has a scale of 1 under the grid whatever the change of
        // parent left behind.
        cell.SetLocalScale(Vec3(1));
    }
    RunFrames();
    // Two cells and one gap fill 420 units exactly, so the second cell ends the top row and the
    // third starts the row below.
    EXPECT_TRUE(Covers("ui/grid/b", {275, 485}, {375, 585}));
    EXPECT_TRUE(Covers("ui/grid/c", {165, 375}, {265, 475}));
}

TEST_F(UiLayoutTest, ACameraCanvasFillsItsCamerasViewWhereverThatGoes) {
    LoadObjects(R"(
- {name: eye, position: [3, 2, 1], rotation: [20, 50, 0], components: [Camera]}
- name: ui
  components: [Canvas: {mode: Camera, camera: /eye, planeDistance: 4}]
  children: [{name: corner, components: [UiRect: {anchor: BottomLeft, size: 200}, Image]}])");
    At("eye").SetPose({-5, 0, 2}, FromEuler({0, -70, 10}));
    RunFrames();
    EXPECT_TRUE(Covers("ui", {0, 0}, {540, 960}));
    EXPECT_NEAR(At<Camera>("eye").WorldToScreenPoint(At("ui/corner").Position()).z, 4, 1e-3);
    // The corner image is 200 units, so 100 pixels, wide: 98 lies inside it and 102 outside, where
    // the bare canvas catches nothing.
    EXPECT_EQ(UiPicking::ObjectAt({98, 98}), &At("ui/corner"));
    EXPECT_EQ(UiPicking::ObjectAt({102, 98}), nullptr);
}

}  // namespace
}  // namespace engine
