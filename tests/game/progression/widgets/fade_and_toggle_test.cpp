/*
 * Checks two small widgets: a fade that jumps straight to either end, and a settings switch whose
 * knob slides while its setting changes at once. The switch is tapped through its screen position,
 * and the setting is read from the asset it flips.
 */
#include "engine/ui/graphics/canvas_group.h"
#include "framework/data_model/members/member_types.h"
#include "framework/data_model/menus/menu.h"
#include "game/progression/widgets/fade_screen.h"
#include "tests/support/driving/scripted_finger.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, TheFadeLandsOnEachEndAtOnce) {
    Start();
    LoadObjects("- {from: screens/fade}");
    const auto& group = At<CanvasGroup>("fade");
    // Enabling covers.
    EXPECT_EQ(group.Alpha(), 1);
    // No frame runs between these calls and the checks, so the alpha must be final when Hide or
    // Show returns.
    At<FadeScreen>("fade").Hide();
    EXPECT_EQ(group.Alpha(), 0);
    At<FadeScreen>("fade").Show();
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(WidgetsTest, TheVibrationSwitchFlipsItsSettingAndEndsOnTheLastLook) {
    Start();
    auto& vibration = Assets::Load<BoolProperty>("models/settings#VibrationEnabled");
    vibration.SetValue(true);
    LoadObjects("- {name: screen, components: [Canvas], children: [{from: screens/settings/settings_menu}]}");
    At<Menu>("screen/settings_menu").Open();
    RunSeconds(0.5f);
    SceneObject& knob = *At("screen/settings_menu").Find("panel/rows/vibration/switch/knob");
    // The place of the knob when on is taken from the screen. Off is its mirror image, so the
    // check that it is positive keeps the two apart.
    const float on = knob.LocalPosition().x;
    EXPECT_GT(on, 0);

    ScriptedFinger finger{[this] { RunFrames(); }};
    finger.Tap(TapPointOf("switch"));
    EXPECT_FALSE(vibration.Value());
    // Twice quickly: the second look takes over from wherever the first had got to.
    RunFrames(2);
    finger.Tap(TapPointOf("switch"));
    EXPECT_TRUE(vibration.Value());
    // Enough for one slide to end. Two taps make it on again, so the knob must rest exactly where
    // it began, with nothing left over from the interrupted slide.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(knob.LocalPosition().x, on);
    finger.Tap(TapPointOf("switch"));
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(knob.LocalPosition().x, -on);
}

}  // namespace
}  // namespace game
