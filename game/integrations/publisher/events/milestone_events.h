#pragma once

#include <string>

#include "game/game.h"

namespace game {

/// The milestones' names, which the count is appended to, and the last of each.
struct AttributionConstants {
    static constexpr int MaxNotifyLevel = 20;
    static constexpr int MaxInterstitialsCount = 15;
    static constexpr int MaxRewardedVideosCount = 10;

    static constexpr const char* kLevelAchieved = "af_level_achieved";
    static constexpr const char* kInterstitial = "af_ad_interstitial";
    static constexpr const char* kReward = "af_ad_reward";
};

/// The same milestones, and the events of a paid impression.
struct MobileAnalyticsConstants : AttributionConstants {
    static constexpr const char* kAdImpression = "ad_impression";
    static constexpr const char* kCustomAdImpression = "custom_ad_impression";
};

/// Reports every fifth level, interstitial and reward of a new player through `Sender::Send`.
template <class Sender, class Constants>
class MilestoneEvents {
public:
    static bool IsShouldNotify(int value, int max) { return value % 5 == 0 && value <= max; }

    static void NotifyLevelCompleted(int level) { Offer(Constants::kLevelAchieved, level, Constants::MaxNotifyLevel); }
    static void InterstitialAdSucceeded(int count) {
        Offer(Constants::kInterstitial, count, Constants::MaxInterstitialsCount);
    }
    static void RewardedAdSucceeded(int count) { Offer(Constants::kReward, count, Constants::MaxRewardedVideosCount); }

private:
    static void Offer(const char* name, int value, int max) {
        if (IsShouldNotify(value, max)) Sender::Send(name + std::to_string(value));
    }
};

/// Silent while the publisher settings have attribution switched off.
class AttributionEvents : public MilestoneEvents<AttributionEvents, AttributionConstants> {
    friend MilestoneEvents;
    static void Send(const std::string& event);
};

class MobileAnalyticsEvents : public MilestoneEvents<MobileAnalyticsEvents, MobileAnalyticsConstants> {
    friend MilestoneEvents;
    static void Send(const std::string& event);
};

}  // namespace game
