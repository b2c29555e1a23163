/*
 * Drives buttons, scrolling, toggles, dropdowns and immediate controls with a scripted finger and
 * queued device input. Handlers count clicks or collect reported values, which are compared after
 * the frames have run. Points are in pixels with y upwards, whereas element bounds are in points,
 * two pixels each.
 */
#include "engine/devui/elements/dropdown_element.h"
#include "engine/devui/elements/toggle_element.h"
#include "engine/devui/immediate_gui.h"
#include "tests/engine/devui/document_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using DeveloperControlsTest = DocumentTest;

TEST_F(DeveloperControlsTest, AButtonClicksOnlyForATapThatEndsOnIt) {
    Counted(Content().AddNew<ButtonElement>("go"));
    const Vec2 point = TapPointOf("go");
    finger.Drag(point, point - Vec2(0, 300), 0.1f);

    finger.Press(point);
    // Releasing all input while the finger is down voids the press, so the finger's own release
    // must not click.
    DeviceInput::QueueReleaseAll();
    finger.Release();

    finger.Press(point);
    // A second touch taps the same spot while the first is held, and neither of them may count as
    // a click.
    DeviceInput::QueueTouch(TouchPhase::Down, 1, point);
    DeviceInput::QueueTouch(TouchPhase::Up, 1, point);
    finger.Release();

    Content().SetEnabled(false);
    finger.Tap(point);
    EXPECT_EQ(clicks, 0);

    Content().SetEnabled(true);
    // One good tap shows that the voided presses left the button working.
    finger.Tap(point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DeveloperControlsTest, DraggingScrollsInsteadOfClickingAndStopsAtTheEnd) {
    for (int i = 0; i < 19; ++i) Counted(Content().AddNew<ButtonElement>("other"));
    const ButtonElement& last = Counted(Content().AddNew<ButtonElement>("last"));
    finger.Drag({360, 700}, {360, 1270}, 0.1f);
    // The finger moves the list by 570 pixels, or 285 points, and the time after its release lets
    // the list coast to its end. The last button then rests on the panel's lower edge at 320.
    RunSeconds(2);
    LayOut();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(last.Bounds().y, 320, 0.01f);

    DeviceInput::QueueWheel({360, 700}, 100);
    RunFrames();
    LayOut();
    // The wheel has put the last button below the screen, yet a tap by name still has to reach it.
    EXPECT_LT(last.Bounds().y, 0);
    Tap("last");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DeveloperControlsTest, ARepeatButtonRepeatsAfterItsDelayAlsoWhileTimeStandsStill) {
    Counted(Content().AddNew<RepeatButtonElement>("more", 500ms, 100ms));
    Time::SetScale(0);
    finger.Press(TapPointOf("more"));
    RunSeconds(0.45f);
    EXPECT_EQ(clicks, 0);
    // After 0.85 seconds repeats are due at 0.5, 0.6, 0.7 and 0.8, which makes 4; the release adds
    // none.
    RunSeconds(0.4f);
    finger.Release();
    RunSeconds(1);
    EXPECT_EQ(clicks, 4);
    Tap("more");
    EXPECT_EQ(clicks, 5);
}

TEST_F(DeveloperControlsTest, AToggleInAFoldoutReportsItsChanges) {
    auto& foldout = Content().AddNew<FoldoutElement>("group");
    auto& toggle = foldout.Content().AddNew<ToggleElement>("switch");
    std::vector<bool> values;
    toggle.Changed().Subscribe(&toggle, [&](bool value) { values.push_back(value); });

    Tap("switch");
    toggle.SetValueWithoutNotify(false);
    Tap("group");
    // The closed foldout hides the switch, so there is no point to tap.
    EXPECT_THROW(Tap("switch"), Failure);
    Tap("group");
    Tap("switch");
    EXPECT_THAT(values, ElementsAre(true, true));
}

TEST_F(DeveloperControlsTest, ADropdownOffersTheChoicesSetWhenItIsPressed) {
    auto& dropdown = Content().AddNew<DropdownElement>("Level", std::vector<std::string>{"one"}, 0);
    std::vector<int> chosen;
    // The handler replaces the choices before the list opens, so "two" can be tapped although the
    // dropdown began with "one" alone.
    dropdown.Pressed().Subscribe(&dropdown, [&] { dropdown.SetChoices({"one", "two"}); });
    dropdown.Changed().Subscribe(&dropdown, [&](int index) { chosen.push_back(index); });

    for (const char* name : {"Level: one", "two", "Level: two", "two"}) Tap(name);
    // Choosing "two" again changes nothing and is not reported.
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(DeveloperControlsTest, ImmediateControlsExistOnlyWhileTheyAreAskedFor) {
    Root().SetVisible(false);
    auto owner = std::make_unique<Trackable>();
    ImmediateGui::Pass().Subscribe(owner.get(), [this](ImmediateGui& gui) {
        clicks += gui.Button({50, 160, 800, 100}, "Load next", {.fontSize = 36});
        gui.Label({50, 270, 800, 100}, "Loaded");
    });
    RunFrames();
    const Vec2 point = TapPointOf("Load next");
    // The button's centre is (450, 210) from the top left. Scaled by 2/3 that is (300, 140), and
    // 1280 - 140 = 1140 from the bottom.
    EXPECT_THAT(point, IsNear(Vec2(300, 1140), 0.01f));
    EXPECT_FALSE(DeviceInput::IsCovered(TapPointOf("Loaded")));
    finger.Tap(point);
    RunFrames(3);
    // Button is asked again in each pass, but one tap may answer true only once.
    EXPECT_EQ(clicks, 1);

    owner.reset();
    RunFrames();
    EXPECT_FALSE(DeviceInput::IsCovered(point));
}

}  // namespace
}  // namespace engine
