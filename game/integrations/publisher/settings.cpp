/*
 * Ties the names that content uses to the fields of the publisher's settings. The nested advert
 * service has a description of its own, which serves both fields of that type.
 */
#include "game/integrations/publisher/settings.h"

namespace game {
namespace {

const RegisterTypes<Settings> kTypes;

}  // namespace

// These names have no leading underscore, unlike those of the outer settings.
void Settings::ExtraAdvertService::Describe(TypeBuilder<ExtraAdvertService>& type) {
    type.Field("use", &ExtraAdvertService::use);
    type.Field("iosKey", &ExtraAdvertService::iosKey);
    type.Field("androidKey", &ExtraAdvertService::androidKey);
}

// A string here is a contract with content and must change together with it. The member behind it
// can be renamed in code alone, where `DebugInfo` also refers to it. The social id and token are
// absent because `ServiceKeys` holds them.
void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("_appName", &Settings::appName);
    type.Field("_useLegacyEventSystem", &Settings::useLegacyEventSystem);
    type.Field("_useMetrics", &Settings::useMetrics);
    type.Field("_metricsApiKey", &Settings::metricsApiKey);
    // These four strings belong to the asset; `ProductAnalyticsKeys` leads to the services' own
    // keys instead.
    type.Field("_iosProductAnalyticsGameKey", &Settings::iosProductAnalyticsGameKey);
    type.Field("_iosProductAnalyticsSecretKey", &Settings::iosProductAnalyticsSecretKey);
    type.Field("_androidProductAnalyticsGameKey", &Settings::androidProductAnalyticsGameKey);
    type.Field("_androidProductAnalyticsSecretKey", &Settings::androidProductAnalyticsSecretKey);
    type.Field("_privacyPolicy", &Settings::privacyPolicy);
    type.Field("_useMobileAnalytics", &Settings::useMobileAnalytics);
    type.Field("_firstExtraAdverts", &Settings::firstExtraAdverts);
    type.Field("_secondExtraAdverts", &Settings::secondExtraAdverts);
    type.Field("_useAttribution", &Settings::useAttribution);
    type.Field("_attributionDevKey", &Settings::attributionDevKey);
    type.Field("_attributionAndroidDevKey", &Settings::attributionAndroidDevKey);
    type.Field("_iosAppId", &Settings::iosAppId);
    type.Field("_iosPrivacyPolicyLinkLink", &Settings::iosPrivacyPolicyLinkLink);
    type.Field("_androidPrivacyPolicyLinkLink", &Settings::androidPrivacyPolicyLinkLink);
}

}  // namespace game
