/*
 * Kills the player, opens the fail menu and follows it to a rejected or an accepted revive. The
 * menu switches between a revive and a fail variant, and the fixture counts
 * Player::sReviveRejected to show that an offer is turned down at most once. RunSeconds carries
 * the countdown forward.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/image.h"
#include "framework/data_model/menus/menu.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "game/integrations/publisher/larkspan.h"
#include "game/level_play/player/player.h"
#include "tests/support/driving/tap_point.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

class FailMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Player::sReviveRejected->Subscribe(&_listener, [this] { ++rejections; });
    }

    void Die() {
        ThePlayer().TakeDamage({kInfinity, true, Vec3(0), DefaultDamageDealer::Instance(), false});
        ASSERT_TRUE(ThePlayer().Dead());
    }
    void ShowFailMenu(std::string_view overrides = "{}") {
        LoadObjects(fmt::format(
            "- {{name: screen, components: [Canvas], children: [{{from: screens/results/fail_menu, set: {}}}]}}",
            overrides));
        At<Menu>("screen/fail_menu").Open();
        RunFrames();
    }
    void Tap(std::string_view name) {
        finger.Tap(TapPointOf(name));
        RunFrames(2);
    }
    static bool Shows(std::string_view variant) { return At(fmt::format("screen/fail_menu/{}", variant)).IsActive(); }
    static float Fill() { return At<Image>("screen/fail_menu/revive/safe/timer/fill").FillAmount(); }

    int rejections = 0;

private:
    Trackable _listener;
};

TEST_F(FailMenuTest, TheCountdownRejectsTheReviveOnceAndOpensTheFailVariant) {
    Die();
    ShowFailMenu();
    EXPECT_TRUE(Shows("revive"));
    RunSeconds(5);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    EXPECT_EQ(rejections, 0);
    // 5 + 5.1 seconds pass the end of the ten second countdown, whose half is checked above.
    RunSeconds(5.1f);
    EXPECT_EQ(rejections, 1);
    EXPECT_TRUE(Shows("fail"));
    EXPECT_FALSE(Shows("revive"));
    RunSeconds(12);
    EXPECT_EQ(rejections, 1);
}

TEST_F(FailMenuTest, WithoutAFailVariantARejectionStillHappensOnce) {
    Die();
    // Clears the reference to the fail variant, so there is nothing to switch to after the
    // rejection.
    ShowFailMenu("{./revive:RevivePanel._failGroup: ~}");
    // Tapping at 2.6 seconds is well before the ten second countdown ends, so the rejection comes
    // from the tap. The 12 seconds after it carry past that end.
    RunSeconds(2.6f);
    Tap("no_thanks");
    EXPECT_EQ(rejections, 1);
    RunSeconds(12);
    EXPECT_EQ(rejections, 1);
}

TEST_F(FailMenuTest, APlayerWithoutRevivesGoesStraightToTheFailVariant) {
    Die();
    // Uses up the only revive, so the second death has none left to offer.
    ThePlayer().Revive();
    Die();
    ShowFailMenu();
    EXPECT_TRUE(Shows("fail"));
    EXPECT_FALSE(Shows("revive"));
}

TEST_F(FailMenuTest, AReviveBetweenSectionsBringsThePlayerBackWithoutFailing) {
    Larkspan::SetGdprKey(1);
    LoadObjects("- {from: integrations/host}");
    RunSeconds(0.5f);
    Die();
    ShowFailMenu();
    Tap("revive");
    RunSeconds(3.1f);
    // The frame that no longer draws the card draws the player back, and not the offer once more.
    finger.Tap(TapPointOf("advert_close"));
    // Checked right after the finger's own tap, because the Tap helper would run two more frames
    // and hide a late change.
    EXPECT_FALSE(ThePlayer().Dead());
    EXPECT_FALSE(At("screen/fail_menu").IsActive());
    RunFrames(2);
    EXPECT_FALSE(At("screen/fail_menu").IsActive());
    EXPECT_EQ(rejections, 0);
}

}  // namespace
}  // namespace game
