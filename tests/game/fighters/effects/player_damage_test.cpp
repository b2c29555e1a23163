#include "engine/ui/graphics/canvas_group.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using PlayerDamageTest = GameTest;

// Every hit shows, the last one too, so that a death is seen to land: the screen flashes and the eye shakes. Between
// hits both rest as they were.
TEST_F(PlayerDamageTest, EachHitFlashesTheScreenAndShakesTheEye) {
    LoadObjects("- {name: hud, components: [Canvas], children: [{from: screens/hud/play_hud, active: true}]}");
    RunFrames(2);
    const auto& flash = At<CanvasGroup>("hud/play_hud/hurt_flash");
    const SceneObject& eye = *ThePlayer().Node().Find("eye");
    const Vec3 rest = eye.LocalPosition();
    EXPECT_EQ(flash.Alpha(), 0);

    for (const float amount : {10.0f, kInfinity}) {
        ThePlayer().TakeDamage({amount, true, Vec3(0), DefaultDamageDealer::Instance(), false});
        RunSeconds(0.06f);
        EXPECT_GT(flash.Alpha(), 0.3f) << amount;
        EXPECT_GT(glm::distance(eye.LocalPosition(), rest), 0.02f) << amount;
        RunSeconds(0.15f);
        EXPECT_GT(flash.Alpha(), 0.1f) << "the flash fades, rather than going out at its peak, " << amount;
        RunSeconds(1);
        EXPECT_LT(flash.Alpha(), 0.01f) << amount;
        EXPECT_LT(glm::distance(eye.LocalPosition(), rest), 1e-4f) << amount;
    }
}

}  // namespace
}  // namespace game
