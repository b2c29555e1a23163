/*
 * Gives access to the outside services. Each accessor returns a member of the one LocalServices
 * object as its interface, so callers do not depend on the local classes.
 */
#include "engine/services/services.h"

#include "engine/base/run_scoped.h"
#include "engine/services/analytics/metrics_starter.h"
#include "engine/services/local_services.h"

namespace engine {
namespace {

const RegisterTypes<MetricsStarter> kTypes;

}  // namespace

LocalServices& LocalServices::Current() {
    // Set up on the first call, not at program start. The accessors come through here every time
    // and keep no reference of their own.
    static RunScoped<LocalServices> services;
    return *services;
}

IMediationService& Services::Mediation() {
    return LocalServices::Current().mediation;
}

IMetricsService& Services::Metrics() {
    return LocalServices::Current().metrics;
}

IAttributionService& Services::Attribution() {
    return LocalServices::Current().attribution;
}

IMobileAnalyticsService& Services::MobileAnalytics() {
    return LocalServices::Current().mobileAnalytics;
}

IProductAnalyticsService& Services::ProductAnalytics() {
    return LocalServices::Current().productAnalytics;
}

IStatisticsService& Services::Statistics() {
    return LocalServices::Current().statistics;
}

ISocialService& Services::Social() {
    return LocalServices::Current().social;
}

bool Services::IsOnline() {
    // Only reports the switch: the accessors above return their services whatever it says.
    return LocalServices::Current().online;
}

}  // namespace engine
