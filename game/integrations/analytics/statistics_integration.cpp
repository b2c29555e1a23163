/*
 * Connects the statistics service to two publisher events: `OnInitialized` starts it, and
 * `EventSended` passes on each app-metrics event with its name and parameters unchanged.
 */
#include "game/integrations/analytics/statistics_integration.h"

#include "engine/platform/device.h"
#include "engine/services/services.h"
#include "game/integrations/publisher/events/metrics_events.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<StatisticsIntegration> kTypes;

}  // namespace

void StatisticsIntegration::Describe(TypeBuilder<StatisticsIntegration>& type) {
    type.Field("_statisticsAndroidApiKey", &StatisticsIntegration::_statisticsAndroidApiKey);
    type.Field("_statisticsIosApiKey", &StatisticsIntegration::_statisticsIosApiKey);
}

void StatisticsIntegration::Init(IntegrationManager& /*root*/) {
    // Starting waits for this event because `InitStatistics` asks the attribution service for its
    // device id, and `Larkspan` raises the event after starting that service, if the settings use
    // it.
    Larkspan::OnInitialized->Subscribe(this, &StatisticsIntegration::InitStatistics);
    MetricsEvents::EventSended->Subscribe(EventCallback(this, &StatisticsIntegration::SendEvent));
}

void StatisticsIntegration::InitStatistics() {
    // Any platform other than iOS takes the Android key.
    const std::string& key = Device::Platform() == PhonePlatform::Ios ? _statisticsIosApiKey : _statisticsAndroidApiKey;
    IStatisticsService& service = Services::Statistics();
    service.SetLogging(false);
    service.Start(key, Services::Attribution().DeviceId());
    service.SetPrivacyRestriction(false);
}

void StatisticsIntegration::SendEvent(const std::string& name, const EventParameters& properties) {
    Services::Statistics().Send(name, properties);
}

}  // namespace game
