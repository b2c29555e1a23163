/*
 * Drives the pointer system with scripted fingers, raw touches and keys, and checks who receives
 * which event. The fixture builds one interface: a surface that writes down its events, a menu
 * with a button in front of it, and a cover that stays inactive until a test needs it. Events end
 * up as words in the diaries or as a count of clicks, so one comparison covers both which calls
 * came and in what order.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/pointer/picking.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Writes a word per call, each with a space behind it. A cancelled release gets a word of its own,
// since it arrives through the same method as a normal one.
struct PointerDiary : Component, IPointerListener {
    void OnPress(const PointerEvent&) override { entries += "press "; }
    void OnPointerMoved(const PointerEvent&) override { entries += "move "; }
    void OnRelease(const PointerEvent& event) override { entries += event.cancelled ? "cancel " : "release "; }
    void OnTap(const PointerEvent&) override { entries += "tap "; }

    std::string entries;
};

struct DragDiary : Component, IDragListener {
    void OnDragStarted(const PointerEvent&) override { entries += "start "; }
    void OnDragged(const PointerEvent&) override { entries += "drag "; }
    void OnDragEnded(const PointerEvent&) override { entries += "end "; }

    std::string entries;
};

// The centre of the 540 by 960 screen, where the button spans 100 by 100 pixels.
constexpr Vec2 kOnButton{270, 480};
// Outside the menu, which starts at pixel 120 across and 330 up. The button's 2000 unit label does
// reach here, yet the surface gets the press, so a label does not catch the pointer.
constexpr Vec2 kBeside{20, 20};

class UiPointerTest : public EngineTest {
protected:
    UiPointerTest() {
        LoadObjects(R"(
- name: ui
  components: [Canvas]
  children:
    - {name: surface}
    - name: menu
      components: [UiRect: {size: 600}, CanvasGroup]
      children:
        - name: button
          components: [UiRect: {size: 200}, Button]
          children: [{name: face, components: [Image]}, {name: text, components: [UiRect: {size: 2000}, Label: Go]}]
- name: cover
  active: false
  components: [Canvas: {sortOrder: 1}]
  children: [{name: strip, components: [UiRect: {size: [0, 20]}, Image: {color: "#00000000"}]}])");
        surface = At("ui/surface").AddComponent<PointerDiary>();
        button = At<Button>("ui/menu/button");
        button->Clicked.Subscribe(button.Get(), [this] { ++clicks; });
    }

    // Returns the clicks since the count was last cleared and clears it, so an unwanted click from
    // an earlier step shows up here too.
    int ClicksOfATap() {
        finger.Tap(kOnButton);
        return std::exchange(clicks, 0);
    }

    // The finger gets RunFrames as its way to let the engine take in what it does.
    ScriptedFinger finger{[this] { RunFrames(); }};
    Ref<PointerDiary> surface;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(UiPointerTest, APressKeepsItsFingerAndTapsOnlyWhereItBegan) {
    finger.Press(kBeside);
    finger.MoveTo(kOnButton);
    finger.Release();
    finger.Press(kOnButton);
    finger.MoveTo(kBeside);
    finger.Release();
    // The surface keeps the press although it ends over the button, and the second press, begun on
    // the button, leaves no word here. Moving away costs both of them their tap.
    EXPECT_EQ(surface->entries, "press move release ");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ClicksOfATap(), 1);
}

TEST_F(UiPointerTest, FingersAreFollowedApartAndAButtonTakesOne) {
    // All touches are queued before a single frame runs, so the frame must handle them in order
    // and apart.
    DeviceInput::QueueTouch(TouchPhase::Down, 0, kBeside);
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        for (const int number : {1, 2}) DeviceInput::QueueTouch(phase, number, kOnButton);
    }
    DeviceInput::QueueTouch(TouchPhase::Down, 1, kOnButton);
    DeviceInput::QueueReleaseAll();
    RunFrames();
    // Two fingers went down and up on the button but it took only the first. The later press of
    // finger 1 ends by the general release, which cancels and does not click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->entries, "press cancel ");
}

TEST_F(UiPointerTest, LockedThingsStillBlockAndOnlyAGroupLetsThrough) {
    CanvasGroup& group = At<CanvasGroup>("ui/menu");
    group.SetAlpha(0);
    // A group that cannot be seen can still be clicked.
    EXPECT_EQ(ClicksOfATap(), 1);
    group.SetInteractable(false);
    EXPECT_EQ(ClicksOfATap(), 0);
    group.SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_EQ(ClicksOfATap(), 0);
    // Locking the group or the button stops clicks, but the press is still caught and does not
    // fall through to the surface.
    EXPECT_EQ(surface->entries, "");

    group.SetBlocksPointer(false);
    finger.Tap(kOnButton);
    EXPECT_EQ(surface->entries, "press release tap ");
}

TEST_F(UiPointerTest, ADragFurtherUpTakesThePressFromAButton) {
    const auto& diary = At("ui/menu").AddComponent<DragDiary>();
    // A move of 3 pixels still counts as a tap. One of 30 becomes a drag, which the menu above the
    // button takes over, so the button does not click.
    for (const float distance : {3.0f, 30.0f}) {
        finger.Press(kOnButton);
        finger.MoveTo(kOnButton + Vec2(distance, 0));
        finger.Release();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(diary.entries, "start drag end ");
}

TEST_F(UiPointerTest, AButtonSurvivesBeingHiddenFailingAndDestroyedUnderTheFinger) {
    finger.Press(kOnButton);
    At("ui/menu").SetActive(false);
    finger.Release();
    At("ui/menu").SetActive(true);
    // Had the release over the hidden button clicked, this would be 2.
    EXPECT_EQ(ClicksOfATap(), 1);

    // Subscribed second, so the counting subscriber has already run when this one destroys the
    // whole interface in the middle of the event. The failure must end up in the error log and not
    // leave the finger's tap.
    button->Clicked.Subscribe(surface.Get(), [] {
        DestroyNow(At("ui"));
        throw Failure("broken");
    });
    EXPECT_EQ(ClicksOfATap(), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(UiPointerTest, ATapPointAvoidsWhatCoversTheObject) {
    EXPECT_EQ(UiPicking::FindTapPoint(At("ui/menu/button/face")), kOnButton);
    At("cover").SetActive(true);
    // The strip is 10 pixels high, runs across the middle of the screen and is fully transparent,
    // yet it blocks. The button still shows above and below it, so another tap point exists.
    EXPECT_FALSE(UiPicking::TapReaches(button->Node(), kOnButton));
    finger.Tap(UiPicking::FindTapPoint(button->Node()).value());
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    // A size of 0 stretches to the parent, so the strip now covers the whole screen and no point
    // is left. Only a scale of 0 makes it cover nothing.
    At<UiRect>("cover/strip").SetSize({0, 0});
    EXPECT_FALSE(UiPicking::FindTapPoint(button->Node()));
    At("cover/strip").SetLocalScale(Vec3(0));
    EXPECT_EQ(ClicksOfATap(), 1);
}

TEST_F(UiPointerTest, EnterClicksTheSelectedButton) {
    finger.PressKey(Key::Enter);
    button->Select();
    finger.PressKey(Key::Enter);
    // The first Enter came before anything was selected and must not count.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ASliderFollowsTheFingerInsideItsMask) {
    LoadObjects(R"(
- name: options
  components: [Canvas: {sortOrder: 2}]
  children:
    - name: mask
      components: [UiRect: {size: 600}, ClipMask]
      children:
        - name: slider
          components: [UiRect: {size: [800, 100]}, Image, Slider: {min: 10, max: 50, value: 10, fill: ., handle: ./knob}]
          children: [{name: knob, components: [UiRect: {size: 60}]}])");
    const Slider& slider = At<Slider>("options/mask/slider");
    // The slider reaches from pixel 70 to 470, but the mask ends at 420, so this point is on the
    // slider and cut off.
    finger.Tap({460, 480});
    EXPECT_EQ(slider.Value(), 10);
    finger.Drag({270, 480}, {370, 900}, 0.1f);
    // The finger leaves the slider upwards and only its x counts: (370 - 70) / 400 = 0.75, and 10
    // + 0.75 * 40 = 40.
    EXPECT_NEAR(slider.Value(), 40, 1e-3);
    EXPECT_NEAR(At<Image>("options/mask/slider").FillAmount(), 0.75f, 1e-4);
    EXPECT_NEAR(At("options/mask/slider/knob").Position().x, 370, 1e-2);
}

}  // namespace
}  // namespace engine
