/*
 * Plays the aiming gesture with a scripted finger and checks the mark on the screen, the direction
 * of the hand and the ropes that result. Pressing and sliding only aims, and the shot comes with
 * the release. The last test checks that a second input surface is refused while one exists.
 */
#include <gmock/gmock.h>

#include "engine/ui/pointer/picking.h"
#include "game/level_play/input/aim_input_panel.h"
#include "game/level_play/weapon/hand_item_component.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using AimInputTest = GameTest;

TEST_F(AimInputTest, TheMarkAndTheHandFollowTheFingerAndLiftingItShoots) {
    const SceneObject& mark = At("screen/**/aim_mark");
    const Vec2 point = Camera::Main()->WorldToScreenPoint({-2, 0, 8});
    EXPECT_FALSE(mark.IsActive());

    finger.Press({300, 300});
    finger.SlideTo(point, 0.2f);
    // Gives the hand time to turn, as it need not point at the target at once.
    RunSeconds(1);
    EXPECT_TRUE(mark.IsActive());
    EXPECT_LT(glm::distance(UiPicking::ScreenPointOf(mark), point), 0.5f);
    const Vec3 aim = Weapon().CurrentHand()->AimingAxis()->Forward();
    // The hand must run parallel to the camera's ray through the finger, so directions are
    // compared and not the points they hit.
    EXPECT_LT(glm::distance(aim, Camera::Main()->ScreenPointToRay(point).direction), 0.01f);
    EXPECT_TRUE(Weapon().CurrentRopes().IsEmpty());

    finger.Release();
    EXPECT_FALSE(mark.IsActive());
    EXPECT_EQ(Weapon().CurrentRopes().Count(), 1u);
}

TEST_F(AimInputTest, ASurfaceThatGoesUnderTheFingerEndsTheAimWithoutAShot) {
    const Vec3 rest = Weapon().CurrentHand()->AimingAxis()->Forward();
    finger.Press(Camera::Main()->WorldToScreenPoint({-2, 0, 8}));
    // The surface goes while the finger is still down, so the release that follows must neither
    // shoot nor leave the hand turned to the target.
    At("screen").SetActive(false);
    finger.Release();
    RunSeconds(1);
    EXPECT_TRUE(Weapon().CurrentRopes().IsEmpty());
    EXPECT_LT(glm::distance(Weapon().CurrentHand()->AimingAxis()->Forward(), rest), 0.1f);
}

TEST_F(AimInputTest, ThereIsOneSurfaceAtATime) {
    LoadObjects("[{name: second, components: [AimInputPanel]}]");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("can't exist in more than one instance")));
    // With the first surface destroyed at once, a third panel can take the place that the second
    // was denied.
    DestroyNow(At("screen"));
    LoadObjects("[{name: third, components: [AimInputPanel]}]");
}

}  // namespace
}  // namespace game
