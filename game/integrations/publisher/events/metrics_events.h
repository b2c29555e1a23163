#pragma once

#include <optional>
#include <string>

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/services/analytics/event_parameters.h"
#include "game/game.h"

namespace game {

/// Dashboards rely on these names.
struct MetricsConstants {
    static constexpr const char* kLevelStart = "game_start_level";
    static constexpr const char* kLevelComplete = "game_complete_level";
    static constexpr const char* kLevelFail = "game_fail_level";
    static constexpr const char* kInterstitialStart = "ad_interstitial_start";
    static constexpr const char* kInterstitialComplete = "ad_interstitial_complete";
    static constexpr const char* kInterstitialClose = "ad_interstitial_close";
    static constexpr const char* kInterstitialFail = "ad_interstitial_fail";
    static constexpr const char* kInterstitialPay = "ad_interstitial_pay";
    static constexpr const char* kRewardedStart = "ad_rewarded_start";
    static constexpr const char* kRewardedComplete = "ad_rewarded_complete";
    static constexpr const char* kRewardedFail = "ad_rewarded_fail";
    static constexpr const char* kBannerShow = "ad_banner_show";

    static constexpr const char* kLevelNumber = "level_number";
    static constexpr const char* kPlacement = "placement";
    static constexpr const char* kAdNetwork = "ad_network";
    static constexpr const char* kErrorCode = "error_code";
    static constexpr const char* kErrorDescription = "error_desc";
    static constexpr const char* kSeparator = "__";
};

/// The events of the app-metrics service. Those of adverts carry the placement that `Larkspan` holds.
class MetricsEvents {
public:
    /// Raised for every event, right after the service has been given it.
    static inline RunScoped<CallbackList<const std::string&, const EventParameters&>> EventSended;

    static void SendReportEvent(const std::string& name, const EventParameters& properties);

    /// `data` follows the level number, and cannot replace it.
    static void NotifyLevelStart(int level, const EventParameters& data);
    static void NotifyLevelCompleted(int level, bool completed, const EventParameters& data);

    static void InterstitialAdOpened(const std::string& network);
    static void InterstitialAdSucceeded(const std::string& network);
    static void InterstitialAdClosedEvent(const std::string& network);
    static void InterstitialAdPayedEvent(const std::string& network);
    static void InterstitialAdShowFailed(int code, const std::string& description, const std::string& network);
    static void RewardedAdOpened(const std::string& network);
    static void RewardedAdSucceeded(const std::string& network);
    static void RewardedAdShowFailed(int code, const std::string& description, const std::string& network);

    /// Counts a banner. The first of a run is reported at once.
    static void BannerAdScreenLoaded();
    static void CollectBannerData();
    /// Sends the counts, if there are any. Offline, they wait for the next report.
    static void SubmitBannerReport();

private:
    /// None until the first banner.
    static inline RunScoped<std::optional<EventCounts>> _bannerData;
};

}  // namespace game
