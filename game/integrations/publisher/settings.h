#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/services/service_keys.h"
#include "game/game.h"

namespace game {

/// The publisher SDK's settings. Content names each field with a leading underscore. Never log or show a key.
class Settings : public Asset {
public:
    /// An advertising service that the publisher supports and this game does not start.
    struct ExtraAdvertService {
        static void Describe(TypeBuilder<ExtraAdvertService>& type);

        bool use = false;
        std::string iosKey = {};
        std::string androidKey = {};
    };

    static constexpr const char* kPath = "settings/publisher";
    static constexpr bool IsDebug = false;

    static void Describe(TypeBuilder<Settings>& type);

    // These are kept by the services themselves, and can be written through.
    static std::string& SocialAppId() { return ServiceKeys::Current().socialAppId; }
    static std::string& SocialClientToken() { return ServiceKeys::Current().socialClientToken; }
    static ProductAnalyticsSettings& ProductAnalyticsKeys(PhonePlatform platform) {
        return ServiceKeys::Current().ProductAnalytics(platform);
    }

    std::string appName;
    /// Reports a milestone level each time that it is won, and not only the first.
    bool useLegacyEventSystem = false;
    bool useMetrics = false;
    std::string metricsApiKey;
    std::string iosProductAnalyticsGameKey;
    std::string iosProductAnalyticsSecretKey;
    std::string androidProductAnalyticsGameKey;
    std::string androidProductAnalyticsSecretKey;
    /// Whether the player is asked for consent.
    bool privacyPolicy = true;
    bool useMobileAnalytics = false;
    ExtraAdvertService firstExtraAdverts{.use = true};
    ExtraAdvertService secondExtraAdverts;
    bool useAttribution = true;
    std::string attributionDevKey;
    std::string attributionAndroidDevKey;
    std::string iosAppId;
    std::string iosPrivacyPolicyLinkLink;
    std::string androidPrivacyPolicyLinkLink;
};

}  // namespace game
