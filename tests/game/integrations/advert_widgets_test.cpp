/*
 * Checks the scene components that offer adverts or make room for them, using the same local
 * services as the manager's tests. Some objects are loaded before StartServices and some after it,
 * since a widget has to follow readiness that changes later. Clicks and taps drive them, and the
 * results are read from active states, logs and the camera's viewport.
 */
#include "engine/platform/screen.h"
#include "game/integrations/adverts/mediation_integration.h"
#include "game/integrations/adverts/widgets/reward_ad_button.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using AdvertWidgets = IntegrationsTest;

TEST_F(AdvertWidgets, TheRewardedButtonFollowsReadinessAndRunsItsLatestAction) {
    LoadObjects(R"(
- name: offer
  components: [Button, RewardAdButton: {_loadingCircle: ./loading, _videoIcon: ./video}]
  children: [{name: loading}, {name: video}]
)");
    // Nothing is ready before the services start, so the button is locked and shows its loading
    // circle.
    EXPECT_FALSE(At<Button>("offer").IsInteractable());
    EXPECT_TRUE(At("offer/loading").IsActive());
    StartServices();
    EXPECT_FALSE(At("offer/loading").IsActive());
    EXPECT_TRUE(At("offer/video").IsActive());

    At<Button>("offer").Click();
    RunSeconds(3.1f);
    Tap("advert_close");
    // Without a callback of its own the button still shows the advert, but the reward ends in an
    // error message.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ad invoked with default onSuccess action")));

    RunSeconds(0.5f);
    At<Button>("offer").Click();
    int rewards = 0;
    // Set after the click, while the advert is already open: the action is looked up when the
    // reward is paid, not when the button is pressed.
    At<RewardAdButton>("offer").SetRewardAdCallback("get_item", {this, [&] { ++rewards; }});
    RunSeconds(3.1f);
    Tap("advert_close");
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertWidgets, AnInterstitialPointAsksOnlyAfterItsDelay) {
    StartServices();
    LoadObjects("- {name: leave, components: [Button, InterPoint]}");
    // The delay ends between 14.9 and 15.1 seconds; a click before that asks for nothing and is
    // not made up for later.
    RunSeconds(14.9f);
    At<Button>("leave").Click();
    EXPECT_THAT(Logged("Trying to show inter"), IsEmpty());
    RunSeconds(0.2f);
    At<Button>("leave").Click();
    EXPECT_THAT(Logged("Trying to show inter"), SizeIs(1));
}

TEST_F(AdvertWidgets, TheViewStaysAboveTheBanner) {
    Screen::SetMetrics({.size = {500, 1000}, .dpi = 320, .insets = {.bottom = 20}});
    LoadObjects("- {name: eye, components: [Camera, BannerOffseter: {Camera: .}]}");
    StartServices();
    // Of 1000 pixels in height 0.12 is 120: the bottom inset of 20 and 100 for the banner.
    EXPECT_FLOAT_EQ(At<Camera>("eye").Viewport().Min().y, 0.12f);
    MediationIntegration::Instance()->SetShouldDisplayBanner(false);
    RunFrames();
    // Without a banner the view reaches down to the screen's edge, so the inset is given up as
    // well.
    EXPECT_EQ(At<Camera>("eye").Viewport().Min().y, 0);
    EXPECT_FALSE(At("advert_banner").IsActive());
}

TEST_F(AdvertWidgets, AnObjectIsHiddenOnlyOnItsOwnPlatform) {
    LoadObjects(R"(
- {name: here, components: [DisableAtPlatform: {_andorid: true}]}
- {name: there, components: [DisableAtPlatform: {_ios: true}]}
)");
    // The platform here is Android, so only the first object is switched off.
    EXPECT_FALSE(At("here").IsActive());
    EXPECT_TRUE(At("there").IsActive());
}

}  // namespace
}  // namespace game
