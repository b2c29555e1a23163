#pragma once

#include <vector>

#include "engine/services/analytics/analytics_services.h"
#include "engine/services/analytics/event_file.h"

// Analytics services that keep their events on this device. They have no use for keys, and never store one.

namespace engine {

/// The file of the service of that name, under the data path.
std::filesystem::path EventFilePath(std::string_view service);

class LocalMetrics final : public IMetricsService {
public:
    ~LocalMetrics() override { SendBuffer(); }

    void Start(const std::string& /*apiKey*/) override { _file.Open(); }
    void Report(const std::string& event, const EventParameters& parameters) override;
    void SendBuffer() override;

private:
    EventFile _file{EventFilePath("metrics")};
    std::vector<std::pair<std::string, EventParameters>> _buffer;
};

class LocalAttribution final : public IAttributionService {
public:
    void SetDebug(bool debug) override { _file.SetEcho(debug); }
    void Start(const std::string& /*developerKey*/, const std::string& /*appId*/) override { _file.Open(); }
    void Send(const std::string& event, const EventParameters& values) override { _file.Append(event, values); }
    /// A random id, which says nothing about the machine.
    std::string DeviceId() override;

private:
    EventFile _file{EventFilePath("attribution")};
};

class LocalMobileAnalytics final : public IMobileAnalyticsService {
public:
    /// A switch: what the check finds.
    DependencyStatus dependencies = DependencyStatus::Available;

    void CheckAndFixDependencies(Callback<DependencyStatus> onFinished) override;
    void SetDebugLogging(bool debug) override { _file.SetEcho(debug); }
    void Send(const std::string& event, const EventParameters& parameters) override { _file.Append(event, parameters); }

private:
    EventFile _file{EventFilePath("mobile_analytics")};
};

/// Begins each run's events with one that names the device.
class LocalStatistics final : public IStatisticsService {
public:
    void SetLogging(bool logging) override { _file.SetEcho(logging); }
    void Start(const std::string& apiKey, const std::string& deviceId) override;
    void SetPrivacyRestriction(bool restricted) override { _restricted = restricted; }
    void Send(const std::string& event, const EventParameters& parameters) override;

private:
    EventFile _file{EventFilePath("statistics")};
    /// Empty once it has been written.
    std::string _deviceId;
    bool _restricted = true;
};

class LocalSocial final : public ISocialService {
public:
    /// A switch.
    bool failsToStart = false;

    void StartAudienceNetwork() override { _audienceNetwork = true; }
    void Start(Callback<> onFinished) override;
    bool IsStarted() const override { return _file.IsOpen(); }
    void SetAdvertiserTracking(bool enabled) override { _tracking = enabled; }
    void SetAdvertiserIdCollection(bool enabled) override { _idCollection = enabled; }
    void SendAppActivation() override;

private:
    EventFile _file{EventFilePath("social")};
    bool _audienceNetwork = false;
    bool _tracking = false;
    bool _idCollection = false;
};

}  // namespace engine
