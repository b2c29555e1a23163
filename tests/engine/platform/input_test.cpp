/*
 * Feeds touches and keys to DeviceInput by hand and checks what a frame then reports. Queued input
 * stays unseen until RunFrames hands it over, so the tests queue, run a frame and read, in that
 * order. LeftStrip is an overlay that records the touches it is given, which tells them apart from
 * those the game sees.
 */
#include "engine/platform/input.h"

#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

/// Covers everything left of x = 100.
struct LeftStrip : Trackable, ITouchOverlay {
    bool Covers(Vec2 position) override { return position.x < 100; }
    void OnTouch(const TouchEvent& event) override { heard.push_back(event.phase); }

    std::vector<TouchPhase> heard;
};

class DeviceInputTest : public EngineTest {
protected:
    // Runs a frame before it reads, so a second call with nothing queued in between gives an empty
    // list.
    std::vector<TouchPhase> NextFramesPhases() {
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const TouchEvent& event : DeviceInput::TouchEvents()) phases.push_back(event.phase);
        return phases;
    }
};

TEST_F(DeviceInputTest, PressAndReleaseInOneFrameAreBothSeen) {
    DeviceInput::QueueTouch(Down, 0, {10, 20});
    DeviceInput::QueueTouch(Up, 0, {13, 24});
    DeviceInput::QueueKey(Key::F1, true);
    DeviceInput::QueueKey(Key::F1, false);
    EXPECT_FALSE(DeviceInput::PointerWentDown());

    ASSERT_THAT(NextFramesPhases(), ElementsAre(Down, Up));
    // The release carries the way since the press: {13, 24} less {10, 20}.
    EXPECT_EQ(DeviceInput::TouchEvents()[1].delta, Vec2(3, 4));
    EXPECT_TRUE(DeviceInput::PointerWentDown() && DeviceInput::PointerWentUp() && !DeviceInput::PointerIsHeld());
    EXPECT_TRUE(DeviceInput::KeyWentDown(Key::F1) && DeviceInput::KeyWentUp(Key::F1) &&
                !DeviceInput::KeyIsHeld(Key::F1));

    EXPECT_THAT(NextFramesPhases(), IsEmpty());
    EXPECT_FALSE(DeviceInput::PointerWentUp() || DeviceInput::KeyWentDown(Key::F1));
    EXPECT_EQ(DeviceInput::PointerPosition(), Vec2(13, 24));
}

TEST_F(DeviceInputTest, ThePointerStaysWithTheFirstFinger) {
    DeviceInput::QueueTouch(Down, 4, {10, 10});
    // Finger 2 has the lower number but came second, and the pointer goes by arrival.
    DeviceInput::QueueTouch(Down, 2, {50, 50});
    DeviceInput::QueueTouch(Up, 2, {60, 60});
    RunFrames();
    EXPECT_EQ(DeviceInput::PointerPosition(), Vec2(10, 10));
    EXPECT_TRUE(DeviceInput::PointerIsHeld() && !DeviceInput::PointerWentUp());
    // A finger lifted in this frame still counts, and drops out in the next.
    EXPECT_EQ(DeviceInput::TouchCount(), 2);
    RunFrames();
    EXPECT_EQ(DeviceInput::TouchCount(), 1);
}

TEST_F(DeviceInputTest, EveryTouchEndsExactlyOnce) {
    // Up and Move find no touch to belong to and are dropped, as is the second Down of a finger
    // already down.
    for (const TouchPhase phase : {Up, Move, Hover, Down, Down}) DeviceInput::QueueTouch(phase, 0, {});
    DeviceInput::QueueKey(Key::A, true);
    DeviceInput::QueueReleaseAll();
    DeviceInput::QueueTouch(Up, 0, {});
    EXPECT_THAT(NextFramesPhases(), ElementsAre(Hover, Down, Cancel));
    EXPECT_FALSE(DeviceInput::KeyIsHeld(Key::A));

    // A finger that hovers can no longer be touching, so the open touch is ended with Cancel.
    for (const TouchPhase phase : {Down, Hover}) DeviceInput::QueueTouch(phase, 0, {});
    EXPECT_THAT(NextFramesPhases(), ElementsAre(Down, Cancel));
}

TEST_F(DeviceInputTest, ATouchBelongsToWhatItBeganOn) {
    LeftStrip below;
    auto above = std::make_unique<LeftStrip>();
    DeviceInput::AddOverlay(*above, 2);
    DeviceInput::AddOverlay(below, 1);

    DeviceInput::QueueTouch(Down, 0, {50, 0});
    // Finger 0 began in the strip and stays with the overlay even at x = 300; finger 1 began
    // outside and stays with the game even at x = 50.
    DeviceInput::QueueTouch(Move, 0, {300, 0});
    DeviceInput::QueueTouch(Down, 1, {300, 0});
    DeviceInput::QueueTouch(Up, 1, {50, 0});
    EXPECT_THAT(NextFramesPhases(), ElementsAre(Down, Up));
    EXPECT_THAT(above->heard, ElementsAre(Down, Move));
    EXPECT_EQ(DeviceInput::TouchCount(), 2);

    // With its overlay gone, the rest of the touch goes to nobody, neither the game nor the strip
    // below.
    above.reset();
    DeviceInput::QueueTouch(Up, 0, {300, 0});
    EXPECT_THAT(NextFramesPhases(), IsEmpty());
    EXPECT_THAT(below.heard, IsEmpty());
}

TEST_F(DeviceInputTest, TheSafeAreaLiesInsideTheInsets) {
    // The bottom inset lifts y to 80, and 2400 - 80 - 40 leaves a height of 2280.
    Screen::SetMetrics({.size = {1080, 2400}, .insets = {.bottom = 80, .top = 40}});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 80, 1080, 2280}));
}

}  // namespace
}  // namespace engine
