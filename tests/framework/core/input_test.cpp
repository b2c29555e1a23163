/*
 * Feeds touches to the device layer and reads the pointer state that Input derives from them.
 * Positions are shares of the screen, and swipes are the movement since the last frame measured
 * against a threshold, so the numbers depend on the metrics set first.
 */
#include "framework/core/input/input.h"

#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct PointerService : EngineTest {
    // Runs a frame for each touch, so every phase is seen by itself.
    void Touch(TouchPhase phase, Vec2 position) {
        DeviceInput::QueueTouch(phase, 0, position);
        RunFrames();
    }
};

TEST_F(PointerService, FollowsAPressFromDownToUp) {
    Screen::SetMetrics({.size = {1000, 500}});
    EXPECT_EQ(Input::swipeThreshold(), 0.01f);

    Touch(TouchPhase::Down, {250, 250});
    EXPECT_EQ(Input::pointerPosition(), Vec2(0.25f, 0.5f));
    // Measured from the centre in half screens: (0.25 - 0.5) * 2 = -0.5.
    EXPECT_EQ(Input::pointerOffsetFromCenter(), Vec2(-0.5f, 0));
    EXPECT_EQ(Input::pointerSwipeDelta(), Vec2(0));
    EXPECT_FALSE(Input::HorizontalSwipe());

    Touch(TouchPhase::Move, {150, 252});
    EXPECT_EQ(Input::pointerSwipeScreenDelta(), Vec2(-100, 2));
    EXPECT_TRUE(Input::LeftSwipe());
    // As shares the move is -0.1 across and 0.004 up. The latter is below the threshold of 0.01,
    // and 0.1 is below the 0.2 asked for.
    EXPECT_FALSE(Input::RightSwipe() || Input::VerticalSwipe() || Input::LeftSwipe(0.2f));

    Touch(TouchPhase::Up, {50, 252});
    // The finger also moved on release, but a lifted pointer has no swipe.
    EXPECT_EQ(Input::pointerSwipeDelta(), Vec2(0));
    EXPECT_FALSE(Input::LeftSwipe());
}

}  // namespace
}  // namespace framework
