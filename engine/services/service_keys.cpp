/*
 * Describes the service keys to the type system, so that they can be read from content, and loads
 * them as one asset through Current.
 */
#include "engine/services/service_keys.h"

#include "engine/content/assets.h"

namespace engine {
namespace {

const RegisterTypes<ServiceKeys> kTypes;

}  // namespace

void ProductAnalyticsSettings::Describe(TypeBuilder<ProductAnalyticsSettings>& type) {
    type.Field("GameKey", &ProductAnalyticsSettings::GameKey);
    type.Field("SecretKey", &ProductAnalyticsSettings::SecretKey);
}

void ServiceKeys::Describe(TypeBuilder<ServiceKeys>& type) {
    // These names are what content must use. The private members are listed without their
    // underscore, and ProductAnalytics chooses between them by platform.
    type.Field("socialAppId", &ServiceKeys::socialAppId);
    type.Field("socialClientToken", &ServiceKeys::socialClientToken);
    type.Field("androidProductAnalytics", &ServiceKeys::_androidProductAnalytics);
    type.Field("iosProductAnalytics", &ServiceKeys::_iosProductAnalytics);
}

ServiceKeys& ServiceKeys::Current() {
    return Assets::Load<ServiceKeys>("settings/service_keys");
}

}  // namespace engine
