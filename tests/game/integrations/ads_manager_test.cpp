/*
 * Runs adverts on a local mediation service and checks what players and reporting services see of
 * them. A request shows a card and sets the time scale to 0; closing, failing or destroying it has
 * to bring the scale back to 1, and a reward is paid only after that. The services must be started
 * before the first request, and settings that they read at the start are written earlier.
 * TakeEvents gives what one service was sent, so a test can compare the exact order of reports.
 */
#include <atomic>
#include <thread>

#include "engine/services/adverts/local_advert_settings.h"
#include "game/integrations/adverts/mediation_integration.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AdvertRequests : public IntegrationsTest {
public:
    void RequestReward() { Adverts().ShowRewardedVideo("revive", {this, &AdvertRequests::Reward}); }
    // The scale at the moment of payment tells whether play had already resumed.
    void Reward() { scalesAtRewards.push_back(Time::Scale()); }

    std::vector<float> scalesAtRewards;
};

TEST_F(AdvertRequests, AnInterstitialPausesPlayAndIsReported) {
    // With four on record the next interstitial is the fifth, which is what af_ad_interstitial5
    // reports below.
    Preferences::SetInt("Larkspan.InterstitialVideoCount", 4);
    StartServices();
    Adverts().TryToShowInterstitial("level_end");
    // At the starting level the request is only logged and nothing is shown; the same call goes
    // through once the level is 10.
    EXPECT_THAT(Logged("Level is to low for inter"), SizeIs(1));
    EXPECT_FALSE(Adverts().IsShowingInterstitial());

    SetLevel(10);
    Adverts().TryToShowInterstitial("level_end");
    EXPECT_TRUE(Adverts().IsShowingInterstitial());
    Lines reportsAndPause;
    for (const LogMessage& message : Messages()) {
        // Both reports have to go out before play is paused, so they are collected together with
        // the pause message in the order of the log.
        if (message.text.find("sent ad_interstitial_") != std::string::npos || message.text == "Inter open")
            reportsAndPause.push_back(message.text);
    }
    EXPECT_THAT(reportsAndPause,
                ElementsAre(HasSubstr("ad_interstitial_start"), HasSubstr("ad_interstitial_complete"), "Inter open"));
    RunSeconds(0.9f);
    // The close button is still hidden after 0.9 seconds and can be tapped after 1.1.
    EXPECT_FALSE(At("saw_card/top/advert_close").IsActive());
    Tap("advert_like");
    RunSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("advert_close");
    EXPECT_FALSE(Adverts().IsShowingInterstitial());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Logged("Inter closed"), SizeIs(1));

    const std::string where = " {placement:level_end,ad_network:house}";
    const Lines metrics{"ad_interstitial_start" + where, "ad_interstitial_complete" + where,
                        "ad_interstitial_pay" + where, "ad_interstitial_close" + where};
    EXPECT_EQ(TakeEvents("metrics"), metrics);
    EXPECT_EQ(TakeEvents("statistics"), metrics);
    // Attribution gets the milestone alone, while the metrics above get every stage of the advert.
    EXPECT_THAT(TakeEvents("attribution"), ElementsAre("af_ad_interstitial5 {}"));
    const std::string paid =
        " {ad_platform:local,ad_source:house,ad_unit_name:android_interstitial,ad_format:Interstitial,currency:USD,"
        "value:0.01}";
    EXPECT_THAT(TakeEvents("mobile_analytics"),
                ElementsAre("af_ad_interstitial5 {}", "ad_impression" + paid, "custom_ad_impression" + paid));
    EXPECT_THAT(TakeEvents("product_analytics"),
                ElementsAre("advert {action:Show,type:Interstitial,sdk:house,placement:level_end}",
                            "impression {network:house,unit:android_interstitial,format:Interstitial,revenue:0.01}",
                            "advert {action:Clicked,type:Interstitial,sdk:house,placement:level_end}"));
}

TEST_F(AdvertRequests, ARewardedAdvertPaysOnceAfterPlayHasResumed) {
    // With nine on record this advert becomes the tenth and sends af_ad_reward10.
    Preferences::SetInt("Larkspan.RewardedVideoCount", 9);
    StartServices();
    RequestReward();
    // The second request comes while the first is open, so it is dropped, and its callback fails
    // the test if it ever runs.
    Adverts().ShowRewardedVideo("other", {this, [] { ADD_FAILURE(); }});
    EXPECT_THAT(Logged("Rewarded video is already requested"), SizeIs(1));
    RunSeconds(3.1f);
    EXPECT_EQ(Time::Scale(), 0);
    // The advert has been watched long enough by now, but the reward waits for the card to be
    // closed.
    EXPECT_THAT(scalesAtRewards, IsEmpty());
    Tap("advert_close");
    // A single entry of 1 means one payment, made after the time scale was restored.
    EXPECT_THAT(scalesAtRewards, ElementsAre(1));

    EXPECT_THAT(TakeEvents("metrics"), ElementsAre("ad_rewarded_start {placement:revive,ad_network:house}",
                                                   "ad_rewarded_complete {placement:revive,ad_network:house}"));
    EXPECT_THAT(TakeEvents("attribution"), ElementsAre("af_ad_reward10 {}"));
    EXPECT_THAT(TakeEvents("mobile_analytics"),
                ElementsAre(HasSubstr("ad_impression"), HasSubstr("custom_ad_impression"), "af_ad_reward10 {}"));
    EXPECT_THAT(TakeEvents("product_analytics"),
                ElementsAre("impression {network:house,unit:android_rewarded,format:Rewarded,revenue:0.02}",
                            "advert {action:RewardReceived,type:RewardedVideo,sdk:house,placement:revive}",
                            "advert {action:Show,type:RewardedVideo,sdk:house,placement:revive}"));
}

TEST_F(AdvertRequests, AnEarlyCloseOrAFailedDisplayPaysNothingAndTheNextRequestIsServed) {
    StartServices();
    Local().mediation.switches.displayFails = true;
    Adverts().ShowInterstitial("level_fail");
    RequestReward();
    EXPECT_FALSE(Adverts().IsShowingInterstitial());
    EXPECT_EQ(Time::Scale(), 1);
    // The strings stop after the error code, so the text that follows it is left open.
    EXPECT_THAT(TakeEvents("metrics"),
                ElementsAre(HasSubstr("ad_interstitial_fail {placement:level_fail,ad_network:house,error_code:3,"),
                            HasSubstr("ad_rewarded_fail {placement:revive,ad_network:house,error_code:3,")));

    Local().mediation.switches.displayFails = false;
    // The first round closes too early and the second watches to the end. The check at the top of
    // the second round is what proves that 2.5 seconds paid nothing.
    for (const float watched : {2.5f, 3.1f}) {
        EXPECT_THAT(scalesAtRewards, IsEmpty());
        RunSeconds(0.5f);
        RequestReward();
        RunSeconds(watched);
        Tap("advert_close");
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_THAT(scalesAtRewards, SizeIs(1));
}

TEST_F(AdvertRequests, PlayResumesHoweverTheAdvertOrTheManagerEnds) {
    StartServices();
    Adverts().ShowInterstitial("level_end");
    RequestReward();
    EXPECT_EQ(Time::Scale(), 0) << "a second advert must not resume play under the first";
    // The card vanishes without its close button, so no tap tells the manager that the advert is
    // over.
    Destroy(At("saw_card"));
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);

    RequestReward();
    EXPECT_EQ(Time::Scale(), 0);
    // No frame runs between this and the check, so the manager has to restore the time scale while
    // it is being destroyed.
    DestroyNow(Adverts());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertRequests, NoInterstitialFollowsSoonAfterAnyAdvert) {
    StartServices();
    RequestReward();
    Tap("advert_close");
    // One second before the rest is over an interstitial is still held back, although a rewarded
    // video is ready. Two seconds more go one second past it.
    RunSeconds(LocalAdvertSettings::Current().interstitialRest - 1);
    EXPECT_FALSE(Adverts().IsInterstitialReady());
    EXPECT_TRUE(Adverts().IsRewardedVideoReady());
    RunSeconds(2);
    EXPECT_TRUE(Adverts().IsInterstitialReady());
}

TEST_F(AdvertRequests, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    std::vector<double> failedAt;
    // Subscribed before the services start, so that the very first failure is on record.
    Services::Mediation().Events(AdvertFormat::Rewarded).LoadFailed.Subscribe(this, [&](const AdvertError&) {
        failedAt.push_back(Time::Now());
    });
    const auto lastDelay = [&] {
        // The time between two failures holds the wait and the next attempt's loading, so loading
        // is taken off. At least two failures must be recorded before this is called.
        return failedAt.back() - failedAt[failedAt.size() - 2] - LocalAdvertSettings::Current().loadSeconds;
    };
    Local().online = false;
    StartServices();
    // The wait doubles from 2 and stays at 64 once it gets there. The limit of 70 seconds has to
    // cover the longest wait and the load after it.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) {
        const size_t before = failedAt.size();
        ASSERT_TRUE(RunUntil([&] { return failedAt.size() > before; }, 70));
        EXPECT_NEAR(lastDelay(), delay, 0.1);
    }
    EXPECT_FALSE(Adverts().IsInterstitialReady());
    EXPECT_FALSE(MediationIntegration::Instance()->IsBannerDisplayed());

    Local().online = true;
    // Long enough for a wait of 64 seconds that has just begun, plus the load.
    RunSeconds(66);
    EXPECT_TRUE(Adverts().IsInterstitialReady());
    EXPECT_TRUE(At("advert_banner").IsActive());

    Local().mediation.switches.noFill = true;
    RequestReward();
    Tap("advert_close");
    RunSeconds(3);
    // The load that succeeded has reset the wait, so the first retry after new failures comes
    // after 2 seconds again and not after 64.
    EXPECT_NEAR(lastDelay(), 2, 0.1);
}

TEST_F(AdvertRequests, RevenueMayComeFromAnotherThread) {
    StartServices();
    Local().mediation.switches.revenueFromOwnThread = true;
    // A default id belongs to no thread, so the loop below can wait until the callback has stored
    // a real one. It is atomic because two threads use it at once.
    std::atomic<std::thread::id> reporter;
    Services::Mediation().SubscribeToRevenue([&](auto&&...) { reporter = std::this_thread::get_id(); });
    Adverts().ShowInterstitial("level_end");
    // These are sent while the other thread may be reporting, so both write to the same service at
    // the same time.
    for (int i = 0; i < 50; ++i) Services::MobileAnalytics().Send("meanwhile", {});
    while (reporter.load() == std::thread::id()) std::this_thread::yield();

    EXPECT_NE(reporter.load(), std::this_thread::get_id());
    // The 50 from here and the two impression events from the other thread; a smaller count would
    // mean that some were lost.
    EXPECT_THAT(TakeEvents("mobile_analytics"), SizeIs(52));
    EXPECT_THAT(Logged("Sent ad_impression"), testing::Contains(HasSubstr("currency: USD; value: 0.01")));
    // Only start and complete so far: the payment from the other thread is held until the next
    // frame, which then sends it from the main loop.
    EXPECT_THAT(TakeEvents("metrics"), SizeIs(2));
    RunFrames();
    EXPECT_THAT(TakeEvents("metrics"), ElementsAre(HasSubstr("ad_interstitial_pay")));
    Restart();
}

}  // namespace
}  // namespace game
