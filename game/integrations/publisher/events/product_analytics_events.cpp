/*
 * Translates advert callbacks into an action and a kind for the product-analytics service. All of
 * them pass through `Send`, which reports the advert and then logs it.
 */
#include "game/integrations/publisher/events/product_analytics_events.h"

#include "engine/services/services.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

// The log line is written after the call and does not depend on its outcome, so it shows that the
// event was handed over, not that it arrived.
void Send(AdvertAction action, AdvertKind kind, const std::string& network, const std::string& placement) {
    Services::ProductAnalytics().SendAdvert(action, kind, network, placement);
    Larkspan::LogInfo(fmt::format("Product analytics: sent action {}, type {}, SDK {}, placement {}", EnumName(action),
                                  EnumName(kind), network, placement));
}

}  // namespace

void ProductAnalyticsEvents::InterstitialAdClickedEvent(const std::string& network, const std::string& placement) {
    Send(AdvertAction::Clicked, AdvertKind::Interstitial, network, placement);
}

void ProductAnalyticsEvents::RewardedVideoAdClickedEvent(const std::string& network, const std::string& placement) {
    Send(AdvertAction::Clicked, AdvertKind::RewardedVideo, network, placement);
}

void ProductAnalyticsEvents::InterstitialAdShowSucceededEvent(const std::string& network,
                                                              const std::string& placement) {
    Send(AdvertAction::Show, AdvertKind::Interstitial, network, placement);
}

void ProductAnalyticsEvents::RewardedVideoAdRewardedEvent(const std::string& network, const std::string& placement) {
    Send(AdvertAction::RewardReceived, AdvertKind::RewardedVideo, network, placement);
}

// A rewarded video is recorded as shown when it closes, and an interstitial when its showing
// succeeds. The reward is an action of its own, so one video can yield both `RewardReceived` and
// `Show`.
void ProductAnalyticsEvents::RewardedVideoAdClosedEvent(const std::string& network, const std::string& placement) {
    Send(AdvertAction::Show, AdvertKind::RewardedVideo, network, placement);
}

}  // namespace game
