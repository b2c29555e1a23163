/*
 * Runs the publisher layer inside the integration host and checks consent, the start of the
 * services, milestone events, event parameters and banner counts. Results are read from the log
 * and from the event file of each service. Tests about the startup load the host themselves,
 * because StartServices gives consent and drops the early events. The others call StartServices
 * first and so begin with empty event files.
 */
#include "engine/platform/links.h"
#include "game/integrations/adverts/mediation_integration.h"
#include "game/integrations/publisher/events/metrics_events.h"
#include "game/integrations/publisher/events/milestone_events.h"
#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Publisher = IntegrationsTest;

TEST_F(Publisher, HoldsTheServicesBackUntilConsentAndAsksOnce) {
    LoadHost();
    RunSeconds(2);
    // These calls come before consent. They must write nothing now, and the activation has to be
    // kept, as it is expected further down.
    Services::Social().SendAppActivation();
    Services::ProductAnalytics().SendDesign("early", {});
    MobileAnalyticsEvents::NotifyLevelCompleted(5);
    AttributionEvents::NotifyLevelCompleted(5);
    EXPECT_THAT(Logged("Starting the"), ElementsAre("Starting the app-metrics service"));
    EXPECT_FALSE(MediationIntegration::Initialized());
    // The directory itself must be absent, which rules out a file from any of the services.
    EXPECT_FALSE(std::filesystem::exists(EventFilePath("any").parent_path()));

    std::string opened;
    Links::Opened().Subscribe(this, [&](const std::string& link) { opened = link; });
    Tap("consent_policy");
    EXPECT_EQ(opened, Larkspan::GetPrivatePolicyLink());

    Tap("consent_accept");
    RunFrames(2);
    // Logged covers all messages so far, so the list includes the app-metrics line from before
    // consent. Five entries in total show that this service was not started a second time.
    EXPECT_THAT(Logged("Starting the"),
                ElementsAre(HasSubstr("app-metrics"), HasSubstr("social"), HasSubstr("product-analytics"),
                            HasSubstr("attribution"), HasSubstr("mobile analytics")));
    EXPECT_TRUE(MediationIntegration::Initialized());
    EXPECT_THAT(TakeEvents("social"), ElementsAre(HasSubstr("activate_app")));
    EXPECT_THROW(At("consent_screen"), Failure);

    // Restarts the engine but keeps the stored consent, so the host must initialize within a frame
    // and not show the screen again.
    NewRun();
    bool initialized = false;
    Larkspan::OnInitialized->Subscribe(this, [&] { initialized = true; });
    LoadHost();
    RunFrames();
    EXPECT_TRUE(initialized);
    EXPECT_THROW(At("consent_screen"), Failure);
}

TEST_F(Publisher, GoesOnPastServicesThatFailToStart) {
    // The faults have to be set before the host loads, since the services start right after it
    // with consent given.
    Local().social.failsToStart = true;
    Local().mobileAnalytics.dependencies = DependencyStatus::Missing;
    Larkspan::SetGdprKey(1);
    LoadObjects("- {from: integrations/host, set: {./publisher: {remove: [MetricsStarter]}}}");
    RunFrames(3);
    // Three failures, one per broken service in starting order, and the mediation integration must
    // still come up after them.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("app-metrics component"), HasSubstr("social SDK"), HasSubstr("Missing")));
    EXPECT_TRUE(MediationIntegration::Initialized());
}

TEST_F(Publisher, ReportsEachMilestoneLevelOnceUnlessTheLegacySystemIsOn) {
    StartServices();
    Larkspan::NotifyLevelCompleted(10, false);
    // Level 5 counts once although it comes twice, 15 counts once, and 12, 10 and 25 give no
    // event.
    for (const int level : {5, 5, 12, 10, 15, 25}) Larkspan::NotifyLevelCompleted(level, true);
    const Lines milestones{"af_level_achieved5 {}", "af_level_achieved15 {}"};
    EXPECT_EQ(TakeEvents("attribution"), milestones);
    EXPECT_EQ(TakeEvents("mobile_analytics"), milestones);

    Larkspan::Settings().useLegacyEventSystem = true;
    Larkspan::Settings().useAttribution = false;
    // With the legacy system on, level 5 is sent both times, even though it was already reported
    // above. Attribution is switched off and stays silent.
    for (const int level : {5, 5}) Larkspan::NotifyLevelCompleted(level, true);
    EXPECT_THAT(TakeEvents("attribution"), IsEmpty());
    EXPECT_THAT(TakeEvents("mobile_analytics"), SizeIs(2));
}

TEST_F(Publisher, KeepsEventsAndLogLinesWellFormed) {
    StartServices();
    // The caller's 9 collides with the event's own level_number. The event keeps 3, logs an error
    // and still takes over the other parameter.
    Larkspan::NotifyLevelStart(3, {{"level_number", 9}, {"mode", "hard"}});
    // The negative code is sent as 0, and the empty texts stay in the event as empty values.
    MetricsEvents::RewardedAdShowFailed(-1, "broken", "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NotifyLevelStart already contain key level_number")));
    EXPECT_THAT(TakeEvents("metrics"),
                ElementsAre("game_start_level {level_number:3,mode:hard}",
                            "ad_rewarded_fail {placement:,ad_network:,error_code:0,error_desc:broken}"));

    // A lone brace would be an invalid format string, so this text must be logged as it is and not
    // formatted.
    Larkspan::LogInfo("{0} {");
    EXPECT_THAT(Messages().back().text, testing::MatchesRegex(R"([0-9/]{10} [0-9:]{8}\.[0-9]{6} Larkspan: \{0\} \{)"));
}

TEST_F(Publisher, BannerCountsWaitWhileOfflineAndGoOutEveryFiveMinutes) {
    StartServices();
    Local().online = false;
    MetricsEvents::BannerAdScreenLoaded();
    MetricsEvents::BannerAdScreenLoaded();
    // Losing the focus is a moment at which the counts are sent. While offline they must be kept
    // instead.
    TheEngine().SetFocused(false);
    EXPECT_THAT(TakeEvents("metrics"), IsEmpty());

    Local().online = true;
    // The focus has to come back first, or the next loss would be no change. Both loads from the
    // offline time then arrive as one event with a count of 2.
    TheEngine().SetFocused(true);
    TheEngine().SetFocused(false);
    EXPECT_THAT(TakeEvents("metrics"), ElementsAre("ad_banner_show {placement:{main_menu__Bottom:2}}"));
    EXPECT_THAT(TakeEvents("statistics"), ElementsAre("ad_banner_show {placement:{main_menu__Bottom:2}}"));

    // The two waits lie around the interval of 300 seconds: nothing at 295, and one event by 310.
    RunSeconds(295);
    EXPECT_THAT(TakeEvents("metrics"), IsEmpty());
    RunSeconds(15);
    EXPECT_THAT(TakeEvents("metrics"), ElementsAre(HasSubstr("ad_banner_show")));
}

}  // namespace
}  // namespace game
