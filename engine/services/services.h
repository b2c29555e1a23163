#pragma once

#include "engine/services/adverts/mediation_service.h"
#include "engine/services/analytics/analytics_services.h"

namespace engine {

/// The run's outside services. Ask for them on the main thread. They outlive every callback that one of them makes, so
/// a callback on another thread may use one that it was handed.
class Services {
public:
    static IMediationService& Mediation();
    static IMetricsService& Metrics();
    static IAttributionService& Attribution();
    static IMobileAnalyticsService& MobileAnalytics();
    static IProductAnalyticsService& ProductAnalytics();
    static IStatisticsService& Statistics();
    static ISocialService& Social();

    /// Whether the services can be reached.
    static bool IsOnline();
};

}  // namespace engine
