/*
 * Passes what happens to adverts on to the analytics services. `ReportAdvertEvents` subscribes
 * handlers under an owner component: the interstitial and rewarded ones cover display, clicks,
 * closing and rewards, while the banner one covers loading. `ReportAdvertRevenue` instead hands
 * the mediation service a self-contained functor, which sends each paid impression to mobile
 * analytics and posts the main-thread part to a queue. The running advert counts live in
 * preferences, so they carry over between calls without any state here.
 */
#include "game/integrations/adverts/advert_reporting.h"

#include "engine/platform/preferences.h"
#include "engine/services/services.h"
#include "game/integrations/adverts/event_properties.h"
#include "game/integrations/publisher/events/metrics_events.h"
#include "game/integrations/publisher/events/milestone_events.h"
#include "game/integrations/publisher/events/product_analytics_events.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

// The cap comes before the addition so that the count cannot overflow. A stored 2147483647 is
// lowered to 2147483646 and raised again to 2147483647, so it stays at the top instead of
// wrapping.
int CountOneMore(std::string_view preference) {
    const int count = std::min(Preferences::GetInt(preference), std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(preference, count);
    return count;
}

// One new count goes to both the attribution and the mobile analytics events, so the counter must
// be raised once per display. The placement comes from the shared `Larkspan` value, whereas the
// rewarded events take it from the advert.
void ReportInterstitialDisplayed(const AdvertInfo& advert) {
    MetricsEvents::InterstitialAdOpened(advert.networkName);
    const int count = CountOneMore("Larkspan.InterstitialVideoCount");
    AttributionEvents::InterstitialAdSucceeded(count);
    MobileAnalyticsEvents::InterstitialAdSucceeded(count);
    MetricsEvents::InterstitialAdSucceeded(advert.networkName);
    ProductAnalyticsEvents::InterstitialAdShowSucceededEvent(advert.networkName, *Larkspan::InterstitialPlacement);
}

// Counts rewards, not displays: an advert closed without a reward leaves the count unchanged.
void ReportReward(const AdvertInfo& advert) {
    const int count = CountOneMore("Larkspan.RewardedVideoCount");
    AttributionEvents::RewardedAdSucceeded(count);
    MobileAnalyticsEvents::RewardedAdSucceeded(count);
    MetricsEvents::RewardedAdSucceeded(advert.networkName);
    ProductAnalyticsEvents::RewardedVideoAdRewardedEvent(advert.networkName, advert.placement);
}

// Runs again at each banner reload, so the placement and position are simply rewritten with the
// same values.
void ReportBannerLoaded(const AdvertInfo& /*advert*/) {
    *Larkspan::BannerPlacement = "main_menu";
    Larkspan::SetCurrentBannerPosition(Larkspan::BannerPosition::Bottom);
    MetricsEvents::BannerAdScreenLoaded();
}

void ReportInterstitials(Component* owner, AdvertEvents& events) {
    events.DisplayFailed.Subscribe(owner, [](const AdvertError& error, const AdvertInfo& advert) {
        MetricsEvents::InterstitialAdShowFailed(error.code, error.message, advert.networkName);
    });
    events.Displayed.Subscribe(owner, &ReportInterstitialDisplayed);
    events.Clicked.Subscribe(owner, [](const AdvertInfo& advert) {
        ProductAnalyticsEvents::InterstitialAdClickedEvent(advert.networkName, *Larkspan::InterstitialPlacement);
    });
    events.Hidden.Subscribe(
        owner, [](const AdvertInfo& advert) { MetricsEvents::InterstitialAdClosedEvent(advert.networkName); });
}

void ReportRewardedAdverts(Component* owner, AdvertEvents& events) {
    events.DisplayFailed.Subscribe(owner, [](const AdvertError& error, const AdvertInfo& advert) {
        MetricsEvents::RewardedAdShowFailed(error.code, error.message, advert.networkName);
    });
    events.Displayed.Subscribe(owner,
                               [](const AdvertInfo& advert) { MetricsEvents::RewardedAdOpened(advert.networkName); });
    events.Clicked.Subscribe(owner, [](const AdvertInfo& advert) {
        ProductAnalyticsEvents::RewardedVideoAdClickedEvent(advert.networkName, advert.placement);
    });
    events.Hidden.Subscribe(owner, [](const AdvertInfo& advert) {
        ProductAnalyticsEvents::RewardedVideoAdClosedEvent(advert.networkName, advert.placement);
    });
    events.RewardReceived.Subscribe(owner, &ReportReward);
}

/// Runs on any thread, so it carries all that it needs.
struct RevenueReporter {
    // A null advert is skipped entirely. Otherwise the same parameters are sent under two event
    // names. Dereferencing `typedParameters` relies on `DescribeImpression` making its bag with
    // them.
    void operator()(const std::string& unitId, const AdvertInfo* advert) const {
        if (!advert) return;
        const EventProperties impression = DescribeImpression(unitId, *advert);
        mobileAnalytics.Send(MobileAnalyticsConstants::kAdImpression, *impression.typedParameters);
        mobileAnalytics.Send(MobileAnalyticsConstants::kCustomAdImpression, *impression.typedParameters);
        Larkspan::LogInfo(fmt::format("Sent {} to the mobile analytics service: {}",
                                      MobileAnalyticsConstants::kAdImpression, impression.GetLog()));
        // Impressions of other units end here, already sent to mobile analytics.
        if (unitId != interstitialUnitId) return;
        // The network name is captured by value, so the posted task does not need `advert` to
        // exist when the main thread runs it.
        mainThread->Post([network = advert->networkName] { MetricsEvents::InterstitialAdPayedEvent(network); });
    }

    EventProperties DescribeImpression(const std::string& unitId, const AdvertInfo& advert) const {
        using EventPropertiesExt::AddParameter;
        // `true` creates the typed parameters. Without them the first `AddParameter` would throw.
        EventProperties bag(true);
        // The last argument also copies each value into `properties`, which is what `GetLog`
        // prints, so the log line shows the same values as were sent.
        AddParameter(bag, "ad_platform", platformName, true);
        AddParameter(bag, "ad_source", advert.networkName, true);
        AddParameter(bag, "ad_unit_name", unitId, true);
        AddParameter(bag, "ad_format", std::string(EnumName(advert.format)), true);
        AddParameter(bag, "currency", "USD", true);
        AddParameter(bag, "value", advert.revenue, true);
        return bag;
    }

    // Held by reference, so the service must outlive this reporter. The strings are its own
    // copies, and the queue is kept alive by shared ownership.
    IMobileAnalyticsService& mobileAnalytics;
    std::string platformName;
    std::string interstitialUnitId;
    std::shared_ptr<MainThreadQueue> mainThread;
};

}  // namespace

void ReportAdvertEvents(Component& owner) {
    IMediationService& service = Services::Mediation();
    ReportInterstitials(&owner, service.Events(AdvertFormat::Interstitial));
    ReportRewardedAdverts(&owner, service.Events(AdvertFormat::Rewarded));
    service.Events(AdvertFormat::Banner).Loaded.Subscribe(&owner, &ReportBannerLoaded);
}

// There is no owner to end this subscription. The platform name is read once, here, and not at
// each impression.
void ReportAdvertRevenue(std::string interstitialUnitId, std::shared_ptr<MainThreadQueue> mainThread) {
    IMediationService& service = Services::Mediation();
    service.SubscribeToRevenue(RevenueReporter{Services::MobileAnalytics(), service.PlatformName(),
                                               std::move(interstitialUnitId), std::move(mainThread)});
}

}  // namespace game
