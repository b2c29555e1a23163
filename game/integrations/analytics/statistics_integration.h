#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/services/analytics/event_parameters.h"
#include "game/integrations/host/integration_instance.h"

namespace game {

/// Starts the statistics service after the publisher SDK, and copies every app-metrics event to it.
class StatisticsIntegration : public IntegrationInstance<StatisticsIntegration> {
public:
    using EventCallback = Callback<const std::string&, const EventParameters&>;

    static void Describe(TypeBuilder<StatisticsIntegration>& type);

    void Init(IntegrationManager& root) override;
    void InitStatistics();
    void SendEvent(const std::string& name, const EventParameters& properties);

private:
    std::string _statisticsAndroidApiKey;
    std::string _statisticsIosApiKey = "not_supported";
};

}  // namespace game
