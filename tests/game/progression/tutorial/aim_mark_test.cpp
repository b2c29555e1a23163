#include "game/progression/tutorial/aim_mark.h"

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/picking.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using AimMarkTest = EngineTest;

// The screen is 540 by 960 and the canvas 1080 by 1920. A mark follows its point, and one kept inside stops where
// its hand would leave the screen.
TEST_F(AimMarkTest, FollowsItsPointAndStaysWholeWhenKeptInside) {
    LoadObjects(R"(
- {name: eye, components: [Camera]}
- name: ui
  components: [Canvas]
  children:
    - name: mark
      components: [UiRect: {size: [100, 100]}, Image]
      children: [{name: hand, position: [80, -80, 0], components: [UiRect: {size: [60, 60]}, Image]}])");
    Image& mark = At<Image>("ui/mark");
    const Camera& eye = At<Camera>("eye");
    const auto seenAt = [&] { return Vec2(At("ui/mark").LocalPosition()); };

    PlaceAimMark(mark, eye, nullptr, {0, 0, 10});
    EXPECT_LT(glm::length(seenAt()), 0.5f);

    PlaceAimMark(mark, eye, nullptr, {40, -40, 10});
    EXPECT_GT(seenAt().x, 540);

    PlaceAimMark(mark, eye, nullptr, {40, -40, 10}, true);
    EXPECT_NEAR(seenAt().x, 540 - 110, 0.5f) << "the hand's right edge on the screen's";
    EXPECT_NEAR(seenAt().y, -960 + 110, 0.5f) << "the hand's lower edge on the screen's";
}

}  // namespace
}  // namespace game
