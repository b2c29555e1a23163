#pragma once

#include "engine/services/adverts/local_mediation.h"
#include "engine/services/analytics/local_analytics.h"
#include "engine/services/analytics/local_product_analytics.h"

namespace engine {

/// What stands behind `Services`: implementations that never leave the device. Tests reach their switches here.
struct LocalServices {
    static LocalServices& Current();

    bool online = true;

    LocalMetrics metrics;
    LocalAttribution attribution;
    LocalMobileAnalytics mobileAnalytics;
    LocalProductAnalytics productAnalytics;
    LocalStatistics statistics;
    LocalSocial social;
    /// Last, so that its thread has ended before the others go.
    LocalMediation mediation;
};

}  // namespace engine
