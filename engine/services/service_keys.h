#pragma once

#include <string>

#include "engine/platform/device.h"
#include "engine/scene/asset.h"

namespace engine {

struct ProductAnalyticsSettings {
    static void Describe(TypeBuilder<ProductAnalyticsSettings>& type);

    std::string GameKey;
    std::string SecretKey;
};

/// The keys of the services that keep their own, rather than being handed them at the start. Never log or show one.
class ServiceKeys : public Asset {
public:
    static void Describe(TypeBuilder<ServiceKeys>& type);
    /// The asset "settings/service_keys".
    static ServiceKeys& Current();

    ProductAnalyticsSettings& ProductAnalytics(PhonePlatform platform) {
        return platform == PhonePlatform::Ios ? _iosProductAnalytics : _androidProductAnalytics;
    }

    std::string socialAppId;
    std::string socialClientToken;

private:
    ProductAnalyticsSettings _androidProductAnalytics;
    ProductAnalyticsSettings _iosProductAnalytics;
};

}  // namespace engine
