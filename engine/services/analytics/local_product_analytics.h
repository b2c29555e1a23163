#pragma once

#include <map>

#include "engine/services/analytics/local_analytics.h"

namespace engine {

/// Product analytics in a file. Its remote configuration is "remote_config.json" under the data path: one object of
/// texts, numbers and flags.
class LocalProductAnalytics final : public IProductAnalyticsService {
public:
    /// Reads the remote configuration, as the start does, and announces it. Without the file there are no values, and a
    /// damaged one costs one error line as well.
    void FetchRemoteConfig();

    void Start() override;
    void SubscribeToImpressions(IMediationService& mediation) override;
    void SendProgression(ProgressionStatus status, const std::string& progression) override;
    void SendDesign(const std::string& event, const EventParameters& fields) override { _file.Append(event, fields); }
    void SendAdvert(AdvertAction action, AdvertKind kind, const std::string& sdkName,
                    const std::string& placement) override;
    CallbackList<>& RemoteConfigUpdated() override { return _remoteConfigUpdated; }
    std::string RemoteValue(const std::string& key, const std::string& fallback) const override;

private:
    EventFile _file{EventFilePath("product_analytics")};
    bool _hearsImpressions = false;
    std::map<std::string, std::string> _remoteValues;
    CallbackList<> _remoteConfigUpdated;
};

}  // namespace engine
