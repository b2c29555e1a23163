/*
 * Offers one static call for each advert callback that product analytics records, with the network
 * and placement passed in by the caller. It keeps no state, unlike `MetricsEvents`, which reads
 * the placement from `Larkspan`.
 */
#pragma once

#include <string>

#include "game/game.h"

namespace game {

/// The advert events of the product-analytics service.
class ProductAnalyticsEvents {
public:
    static void InterstitialAdClickedEvent(const std::string& network, const std::string& placement);
    static void RewardedVideoAdClickedEvent(const std::string& network, const std::string& placement);
    static void InterstitialAdShowSucceededEvent(const std::string& network, const std::string& placement);
    static void RewardedVideoAdRewardedEvent(const std::string& network, const std::string& placement);
    static void RewardedVideoAdClosedEvent(const std::string& network, const std::string& placement);
};

}  // namespace game
