#include "game/progression/tutorial/start_tutorial.h"

#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/pointer/picking.h"
#include "tests/game/level_play/sections/level_test.h"

namespace game {
namespace {

class StartTutorialTest : public LevelTest {
protected:
    void SetUp() override {
        // The first section as on the first level: two robots before a wall.
        BootLevel(R"(
  - name: a
    from: level/section
    set: {LevelSection._startSection: true}
    children:
      - {from: level/kit/platform}
      - {from: level/kit/wall, position: [0, 0, 12.2]}
      - {name: a1, from: characters/robot, position: [-1, 0, 11]}
      - {name: a2, from: characters/robot, position: [1, 0, 11]}
)",
                  R"(
name: screens
components: [Canvas]
children: [{from: player/aim_surface}, {from: screens/keys/keys_label}, {from: screens/tutorial/start_tutorial}]
)");
    }

    static SceneObject& Tutorial() { return At("base/screens/tutorial"); }
    static void Open() {
        Tutorial().SetActive(true);
        Tutorial().RequireComponent<StartTutorial>().OnActivation();
    }
    static bool Shows(std::string_view stage) { return Tutorial().Find(stage)->IsActive(); }
    static Rect OnScreen(const SceneObject& object) {
        const Rect local = UiRect::Of(object);
        return Rect::FromMinMax(UiPicking::LocalToScreen(object, local.Min()),
                                UiPicking::LocalToScreen(object, local.Max()));
    }
};

TEST_F(StartTutorialTest, TimeStopsUntilAShotHitsAndTheSecondEndsIt) {
    Open();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    finger.Tap(Vec2(0.5f, 0.98f) * Screen::Size());
    EXPECT_TRUE(Shows("stage_1"));

    finger.Tap(UiPicking::ScreenPointOf(*Tutorial().Find("stage_1/tap_mark")));
    EXPECT_TRUE(Robot("a1").IsRopeConnectedToBone(HumanoidBone::Head));
    EXPECT_TRUE(Shows("stage_2") && !Shows("stage_1"));
    EXPECT_EQ(Time::Scale(), 1);

    // The second mark stays on the wall beside the robots as they walk up, and a tap on it ends the tutorial.
    const SceneObject& mark = *Tutorial().Find("stage_2/tap_mark");
    for (int second = 0; second < 3; ++second) {
        const auto hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(UiPicking::ScreenPointOf(mark)));
        ASSERT_TRUE(hit) << second;
        EXPECT_EQ(hit->collider->Node().Name(), "wall") << second;
        RunSeconds(1);
    }
    finger.Tap(UiPicking::ScreenPointOf(mark));
    EXPECT_FALSE(Tutorial().IsActive());
}

// The row of keys shows for a moment after the level starts, and stopped time holds it there under the captions, which
// are drawn over it. Through a see-through box it would darken the words.
TEST_F(StartTutorialTest, CaptionsHideTheRowOfKeysUnderThem) {
    Open();
    const SceneObject& row = At("base/screens/keys_label/row");
    for (const std::string_view stage : {"stage_1", "stage_2"}) {
        const SceneObject& box = *Tutorial().Find(fmt::format("{}/caption/box", stage));
        ASSERT_TRUE(box.IsActive()) << stage;
        const Rect boxOnScreen = OnScreen(box);
        EXPECT_EQ(boxOnScreen.Intersection(OnScreen(row)), OnScreen(row)) << stage;
        EXPECT_EQ(box.RequireComponent<Image>().GetColor().a, 1) << stage;
        Tutorial().RequireComponent<StartTutorial>().TryIterateStage();
    }
}

TEST_F(StartTutorialTest, ClosingItDuringTheSlowDownRestoresTime) {
    Open();
    RunSeconds(0.5f);
    Tutorial().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartTutorialTest, LaterLevelsHaveNone) {
    Assets::Load<DataModelProperty<int>>("models/levels#CurrentLevelNumber").SetValue(1);
    Open();
    EXPECT_FALSE(Tutorial().IsActive());
}

}  // namespace
}  // namespace game
