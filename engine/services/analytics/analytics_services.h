#pragma once

#include "engine/base/callback_list.h"
#include "engine/services/analytics/event_parameters.h"

// The services that hear what happens in the game. Each ignores events until it has been started, and is for the main
// thread unless it says otherwise.

namespace engine {

class IMediationService;

/// Counts what players do in the application.
class IMetricsService {
public:
    virtual ~IMetricsService() = default;

    virtual void Start(const std::string& apiKey) = 0;
    /// The event waits in a buffer, at the latest until the run ends.
    virtual void Report(const std::string& event, const EventParameters& parameters) = 0;
    virtual void SendBuffer() = 0;
};

/// Tells which campaign brought a player.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void SetDebug(bool debug) = 0;
    virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Send(const std::string& event, const EventParameters& values) = 0;
    /// The same from run to run.
    virtual std::string DeviceId() = 0;
};

enum class DependencyStatus { Available, Missing, Outdated };

class IMobileAnalyticsService {
public:
    virtual ~IMobileAnalyticsService() = default;

    /// The service starts if the result is `Available`.
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> onFinished) = 0;
    virtual void SetDebugLogging(bool debug) = 0;
    /// Safe from any thread.
    virtual void Send(const std::string& event, const EventParameters& parameters) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdvertAction { Clicked, Show, RewardReceived };
enum class AdvertKind { Interstitial, RewardedVideo };

/// Follows players through the levels, and supplies the remote configuration.
class IProductAnalyticsService {
public:
    virtual ~IProductAnalyticsService() = default;

    virtual void Start() = 0;
    /// Each paid impression is reported once, however often this is called.
    virtual void SubscribeToImpressions(IMediationService& mediation) = 0;

    virtual void SendProgression(ProgressionStatus status, const std::string& progression) = 0;
    virtual void SendDesign(const std::string& event, const EventParameters& fields) = 0;
    virtual void SendAdvert(AdvertAction action, AdvertKind kind, const std::string& sdkName,
                            const std::string& placement) = 0;

    virtual CallbackList<>& RemoteConfigUpdated() = 0;
    virtual std::string RemoteValue(const std::string& key, const std::string& fallback) const = 0;
};

class IStatisticsService {
public:
    virtual ~IStatisticsService() = default;

    virtual void SetLogging(bool logging) = 0;
    virtual void Start(const std::string& apiKey, const std::string& deviceId) = 0;
    /// While it is on, as for a child, events do not name the device.
    virtual void SetPrivacyRestriction(bool restricted) = 0;
    virtual void Send(const std::string& event, const EventParameters& parameters) = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual void StartAudienceNetwork() = 0;
    /// `onFinished` runs whether or not that succeeded.
    virtual void Start(Callback<> onFinished) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
    virtual void SendAppActivation() = 0;
};

}  // namespace engine
