/*
 * Hurts the player with the play HUD loaded and reads the alpha of the flash: a hit that is
 * survived lights it briefly, and a deadly one does not.
 */
#include "engine/ui/graphics/canvas_group.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using HurtFlashTest = GameTest;

TEST_F(HurtFlashTest, FlashesForAHitThatThePlayerSurvivesAndNotForTheLast) {
    LoadObjects("- {name: hud, components: [Canvas], children: [{from: screens/hud/play_hud, active: true}]}");
    const auto& flash = At<CanvasGroup>("hud/play_hud/hurt_flash");
    const auto hit = [](float amount) {
        ThePlayer().TakeDamage({amount, true, Vec3(0), DefaultDamageDealer::Instance(), false});
    };
    hit(10);
    RunSeconds(0.06f);
    EXPECT_GT(flash.Alpha(), 0.3f);
    // The first flash has to fade out fully, or its remains would be mistaken for one from the
    // deadly hit.
    RunSeconds(1);
    EXPECT_LT(flash.Alpha(), 0.01f);

    hit(kInfinity);
    RunSeconds(0.06f);
    EXPECT_LT(flash.Alpha(), 0.01f);
}

}  // namespace
}  // namespace game
