/*
 * Starts the outside services in a fixed order and passes level events on to them. `StartServices`
 * starts the app metrics, waits for consent where the settings ask for it, starts the remaining
 * services and finally raises `OnInitialized`, which other integrations wait for. Level results go
 * to the app metrics each time, but to the milestone events only under the rule in
 * `NotifyLevelCompleted`. Consent and the last notified level are kept in `Preferences`.
 */
#include "game/integrations/publisher/larkspan.h"

#include <chrono>

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/services/analytics/metrics_starter.h"
#include "engine/services/services.h"
#include "game/integrations/publisher/events/metrics_events.h"
#include "game/integrations/publisher/events/milestone_events.h"

namespace game {
namespace {

const RegisterTypes<Larkspan> kTypes;

constexpr std::string_view kConsentKey = "LarkspanGDPR";
// Holds the highest level offered to the milestone events. `NotifyLevelCompleted` only ever raises
// it, and leaves it alone under the legacy event system.
constexpr std::string_view kNotifiedLevelKey = "CurrentNotifiedLevelCompleteKey";
constexpr int kBannerReportSeconds = 300;

// Local time with microseconds. The fraction is padded to six digits: 4250 microseconds print as
// `.004250`, where `.4250` would read as almost half a second.
std::string Stamped(std::string_view message) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto fraction = duration_cast<microseconds>(now - floor<seconds>(now));
    return fmt::format("{:%m/%d/%Y %H:%M:%S}.{:06} Larkspan: {}", fmt::localtime(system_clock::to_time_t(now)),
                       fraction.count(), message);
}

bool HasConsent() {
    return Preferences::GetInt(kConsentKey) != 0;
}

// Never finishes, so it must be started beside other routines and not awaited. The 300 waits of
// one second make a report every five minutes, whether or not a loss of focus has sent one in
// between.
Routine ReportBanners() {
    while (true) {
        for (int second = 0; second < kBannerReportSeconds; ++second) co_await Seconds{1};
        MetricsEvents::SubmitBannerReport();
    }
}

void StartProductAnalytics() {
    Larkspan::LogInfo("Starting the product-analytics service");
    Services::ProductAnalytics().Start();
    Services::ProductAnalytics().SubscribeToImpressions(Services::Mediation());
}

void StartAttribution(const Settings& settings) {
    Larkspan::LogInfo("Starting the attribution service");
    Services::Attribution().SetDebug(false);
    Services::Attribution().Start(settings.attributionAndroidDevKey, settings.iosAppId);
}

}  // namespace

void Larkspan::Describe(TypeBuilder<Larkspan>& type) {
    type.Field("_privatePolicy", &Larkspan::_privatePolicy);
    type.Field("_maxLength", &Larkspan::_maxLength);
}

Settings& Larkspan::Settings() {
    // The type needs its namespace here, because inside the class plain `Settings` means this
    // method.
    return Assets::Load<game::Settings>(game::Settings::kPath);
}

const std::string& Larkspan::GetPrivatePolicyLink() {
    const bool isIos = Device::Platform() == PhonePlatform::Ios;
    return isIos ? Settings().iosPrivacyPolicyLinkLink : Settings().androidPrivacyPolicyLinkLink;
}

// Any value but 0 counts as consent and ends the wait in `AskForConsent`; 0 leaves the screen
// open.
void Larkspan::SetGdprKey(int value) {
    Preferences::SetInt(kConsentKey, value);
}

void Larkspan::NotifyLevelStart(int level, const EventParameters& data) {
    MetricsEvents::NotifyLevelStart(level, data);
}

void Larkspan::NotifyLevelCompleted(int level, bool completed, const EventParameters& data) {
    // Without the legacy system a level counts once. With 9 stored, completing 10 offers it to
    // both services and stores 10; completing 10 again, or replaying 5, offers nothing. The legacy
    // system offers each completion and stores nothing.
    if (completed && (Settings().useLegacyEventSystem || CurrentNotifiedLeveCompleteValue() < level)) {
        AttributionEvents::NotifyLevelCompleted(level);
        MobileAnalyticsEvents::NotifyLevelCompleted(level);
        if (!Settings().useLegacyEventSystem) SetCurrentNotifiedLeveCompleteValue(level);
    }
    MetricsEvents::NotifyLevelCompleted(level, completed, data);
}

int Larkspan::CurrentNotifiedLeveCompleteValue() {
    return Preferences::GetInt(kNotifiedLevelKey);
}

void Larkspan::SetCurrentNotifiedLeveCompleteValue(int level) {
    Preferences::SetInt(kNotifiedLevelKey, level);
}

void Larkspan::LogInfo(std::string_view message) {
    Log::Info(Stamped(message));
}

void Larkspan::LogWarning(std::string_view message) {
    Log::Warning(Stamped(message));
}

void Larkspan::LogError(std::string_view message) {
    Log::Error(Stamped(message));
}

void Larkspan::OnFocus(bool focused) {
    // Leaving the app sends the waiting banner counts, since the next timed report may never come.
    // A loss of focus while a video advert is showing is not taken as leaving.
    if (!focused && !*IsVideoAdsShowing) MetricsEvents::SubmitBannerReport();
}

Routine Larkspan::StartServices() {
    // A negative length is raised to 0 first, because the cast would turn it into an enormous
    // size.
    LOG->reserve(static_cast<size_t>(std::max(_maxLength, 0)));
    StartMetrics();
    if (Settings().privacyPolicy && !HasConsent()) co_await AskForConsent();

    LogInfo(fmt::format("Use Legacy Event System: {}", Settings().useLegacyEventSystem ? "True" : "False"));
    StartRoutine(ReportBanners());
    StartSocial();
    StartProductAnalytics();
    if (Settings().useAttribution) StartAttribution(Settings());
    StartMobileAnalytics();

    // Components that subscribe later in this same frame are still reached by the event.
    co_await EndOfFrame{};
    OnInitialized->Raise();
}

Routine Larkspan::AskForConsent() {
    const Ref<SceneObject> screen = Instantiate(*_privatePolicy);
    // In a scene it would go with the first level change, and the question would never be answered.
    screen->KeepAcrossScenes();
    // Polls the stored value, so the answer can come from any code that calls `SetGdprKey`.
    co_await Until{&HasConsent};
    Destroy(screen);
}

void Larkspan::StartMetrics() {
    const auto* starter = Node().GetComponentInChildren<MetricsStarter>();
    // A missing component costs only the app metrics' start: the error is logged and
    // `StartServices` goes on.
    if (!starter) return LogError("The app-metrics component does not exist");
    LogInfo("Starting the app-metrics service");
    starter->Start(Settings().metricsApiKey);
}

void Larkspan::StartSocial() {
    LogInfo("Starting the social SDK");
    // Both advertiser settings are applied whether or not the SDK came up; only the activation
    // event depends on `IsStarted`.
    const auto onFinished = [] {
        ISocialService& social = Services::Social();
        social.SetAdvertiserTracking(true);
        social.SetAdvertiserIdCollection(true);
        if (!social.IsStarted()) return LogError("The social SDK is not initialised");
        social.SendAppActivation();
    };
    Services::Social().StartAudienceNetwork();
    Services::Social().Start({this, onFinished});
}

// `StartServices` does not wait for the dependency check, so `OnInitialized` tells nothing about
// its result. A status other than `Available` is only logged.
void Larkspan::StartMobileAnalytics() {
    LogInfo("Starting the mobile analytics service");
    const auto onChecked = [](DependencyStatus status) {
        if (status == DependencyStatus::Available) return Services::MobileAnalytics().SetDebugLogging(true);
        Log::Error("Could not resolve all dependencies of the mobile analytics service: {}", EnumName(status));
    };
    Services::MobileAnalytics().CheckAndFixDependencies({this, onChecked});
}

}  // namespace game
