/*
 * Runs the life cycle of the adverts. `Init` waits for the publisher SDK, `InitMediation` then
 * configures and starts the mediation service, and `OnMediationInitialized` attaches the handlers
 * for each format. From there the service's events drive everything: a closed or undisplayable
 * full-screen advert leads to the next load, and a failed load to a delayed retry. The handlers
 * also raise this class's own callbacks and keep the flags that its queries read. Banners differ
 * in that they reload on a timer and only while they are wanted.
 */
#include "game/integrations/adverts/mediation_integration.h"

#include "engine/platform/device.h"
#include "engine/services/services.h"
#include "framework/core/delayed_call.h"
#include "game/integrations/adverts/advert_reporting.h"
#include "game/integrations/host/integration_manager.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<MediationIntegration> kTypes;

constexpr int kLongestRetryExponent = 6;

}  // namespace

void MediationIntegration::IdContainer::Describe(TypeBuilder<IdContainer>& type) {
    type.Field("rewardedAdUnitId", &IdContainer::rewardedAdUnitId);
    type.Field("interstitialAdUnitId", &IdContainer::interstitialAdUnitId);
    type.Field("bannerAdUnitId", &IdContainer::bannerAdUnitId);
}

void MediationIntegration::Describe(TypeBuilder<MediationIntegration>& type) {
    type.Field("_mediationSdkKey", &MediationIntegration::_mediationSdkKey);
    type.Field("_androidIds", &MediationIntegration::_androidIds);
    type.Field("_iosIds", &MediationIntegration::_iosIds);
    type.Field("_bannerBackgroundColor", &MediationIntegration::_bannerBackgroundColor);
    type.Field("_refreshBannerInterval", &MediationIntegration::_refreshBannerInterval);
    type.Field("_isAgeRestrictedUser", &MediationIntegration::_isAgeRestrictedUser);
    type.Field("_doNotSell", &MediationIntegration::_doNotSell);
    type.Field("_hasUserConsent", &MediationIntegration::_hasUserConsent);
    type.Field("_isVerboseLogging", &MediationIntegration::_isVerboseLogging);
}

// The exponent is capped, so attempts 6 and 7 both give 2^6 = 64 seconds. An attempt of 0 would
// give 1, but `RetryLoad` raises the number before it asks.
float MediationIntegration::GetDelayLoadingByAttempt(int attempt) {
    return std::ldexp(1.0f, std::min(kLongestRetryExponent, attempt));
}

void MediationIntegration::ShowMediationDebugger() {
    Services::Mediation().ShowDebugger();
}

// Keeps the main thread's queue for the revenue reporter, which may be called on another thread.
void MediationIntegration::Init(IntegrationManager& /*root*/) {
    _synchronizationContext = Application::MainThread();
    Larkspan::OnInitialized->Subscribe(this, &MediationIntegration::InitMediation);
}

// Every platform other than iOS gets the Android units.
const MediationIntegration::IdContainer& MediationIntegration::PlatformIdContainer() const {
    return Device::Platform() == PhonePlatform::Ios ? _iosIds : _androidIds;
}

bool MediationIntegration::IsInterstitialReady() const {
    return Services::Mediation().IsReady(AdvertFormat::Interstitial, PlatformIdContainer().interstitialAdUnitId);
}

// When nothing is loaded this only logs. None of the callbacks is raised, so a caller that waits
// for one should check `IsInterstitialReady` first.
void MediationIntegration::ShowInterstitial() {
    if (!IsInterstitialReady()) return IntegrationManager::Log("MEDIATION interstitial is not loaded");
    Services::Mediation().Show(AdvertFormat::Interstitial, PlatformIdContainer().interstitialAdUnitId, "");
}

bool MediationIntegration::IsRewardedAvailable() const {
    // Tested first, so the service is not asked about rewarded adverts before the set-up has
    // finished.
    return Initialized() &&
           Services::Mediation().IsReady(AdvertFormat::Rewarded, PlatformIdContainer().rewardedAdUnitId);
}

void MediationIntegration::ShowRewardedAd() {
    if (!IsRewardedAvailable()) return IntegrationManager::Log("MEDIATION rewarded advert is not loaded");
    Services::Mediation().Show(AdvertFormat::Rewarded, PlatformIdContainer().rewardedAdUnitId,
                               *Larkspan::RewardPlacement);
}

void MediationIntegration::SetShouldDisplayBanner(bool display) {
    // Must be set before `Load`, which drops banner requests while the flag is false. Passing
    // false therefore starts no load and just hides the banner.
    _shouldDisplayBanner = display;
    Load(AdvertFormat::Banner);
    Services::Mediation().SetBannerVisible(display);
}

// Consent, logging and both subscriptions come before `Start`, so that they are in place from the
// service's first activity and the started event cannot be missed.
void MediationIntegration::InitMediation() {
    IMediationService& service = Services::Mediation();
    service.SetConsent({_isAgeRestrictedUser, _doNotSell, _hasUserConsent});
    Services::ProductAnalytics().SubscribeToImpressions(service);
    service.Started().Subscribe(this, &MediationIntegration::OnMediationInitialized);
    service.SetVerboseLogging(_isVerboseLogging);
    service.Start(_mediationSdkKey);
}

// `_initialized` is set last, so `IsRewardedAvailable` stays false until all three formats have
// their handlers.
void MediationIntegration::OnMediationInitialized() {
    IntegrationManager::Log("MEDIATION SDK is initialised");
    // First, so that an advert has been reported by the time play hears of it.
    ReportAdvertEvents(*this);
    ReportAdvertRevenue(PlatformIdContainer().interstitialAdUnitId, _synchronizationContext);
    SetUpInterstitial();
    SetUpRewarded();
    SetUpBanner();
    *_initialized = true;
}

void MediationIntegration::SetUpInterstitial() {
    AdvertEvents& events = Services::Mediation().Events(AdvertFormat::Interstitial);
    events.Loaded.Subscribe(this, [this](const AdvertInfo&) {
        IntegrationManager::Log("MEDIATION interstitial has loaded");
        // Raised before the counter is reset. The reset makes the next failed load wait 2 seconds
        // again, whatever the delay had grown to.
        onInterstitialAdReady.Raise();
        _interstitialRetryAttempt = 0;
    });
    events.LoadFailed.Subscribe(this, [this](const AdvertError& error) {
        // The counter is passed by reference, so `RetryLoad` raises the member itself.
        RetryLoad(AdvertFormat::Interstitial, _interstitialRetryAttempt, error);
    });
    events.DisplayFailed.Subscribe(this, [this](const AdvertError& error, const AdvertInfo&) {
        // Cleared before the callback is raised, so listeners that ask `IsShowingInterstitial`
        // already get false. The `Hidden` handler keeps the same order.
        _isShowingInterstitial = false;
        IntegrationManager::Log(
            fmt::format("MEDIATION interstitial failed to display with error code {}; loading the next", error.code));
        onInterstitialAdShowFailed.Raise();
        Load(AdvertFormat::Interstitial);
    });
    events.Displayed.Subscribe(this, [this](const AdvertInfo&) {
        _isShowingInterstitial = true;
        onInterstitialAdOpened.Raise();
    });
    events.Hidden.Subscribe(this, [this](const AdvertInfo&) {
        _isShowingInterstitial = false;
        IntegrationManager::Log("MEDIATION interstitial was dismissed");
        onInterstitialAdClosed.Raise();
        Load(AdvertFormat::Interstitial);
    });
    // Starts the cycle. Later loads come from the handlers above.
    Load(AdvertFormat::Interstitial);
}

void MediationIntegration::SetUpRewarded() {
    AdvertEvents& events = Services::Mediation().Events(AdvertFormat::Rewarded);
    events.Loaded.Subscribe(this, [this](const AdvertInfo&) {
        IntegrationManager::Log("MEDIATION rewarded advert has loaded");
        // Carries no value: it is raised after successful and failed loads alike, so listeners
        // must ask `IsRewardedAvailable` for the current state.
        onRewardedVideoAvailabilityChanged.Raise();
        _rewardedRetryAttempt = 0;
    });
    events.LoadFailed.Subscribe(this, [this](const AdvertError& error) {
        RetryLoad(AdvertFormat::Rewarded, _rewardedRetryAttempt, error);
        onRewardedVideoAvailabilityChanged.Raise();
    });
    events.DisplayFailed.Subscribe(this, [this](const AdvertError& error, const AdvertInfo&) {
        IntegrationManager::Log(fmt::format("Rewarded ad failed to display with error code: {}", error.code));
        onRewardedVideoAdShowFailed.Raise();
        onRewardedVideoAvailabilityChanged.Raise();
        Load(AdvertFormat::Rewarded);
    });
    events.Displayed.Subscribe(this, [this](const AdvertInfo&) { onRewardedVideoAdOpened.Raise(); });
    events.Hidden.Subscribe(this, [this](const AdvertInfo&) {
        IntegrationManager::Log("MEDIATION rewarded advert was dismissed");
        onRewardedVideoAdClosed.Raise();
        Load(AdvertFormat::Rewarded);
    });
    // The reward has its own event, apart from `Hidden`. Closing the advert alone does not raise
    // `onRewardedVideoAdRewarded`.
    events.RewardReceived.Subscribe(this, [this](const AdvertInfo&) {
        IntegrationManager::Log("MEDIATION rewarded advert received its reward");
        onRewardedVideoAdRewarded.Raise();
    });
    Load(AdvertFormat::Rewarded);
}

void MediationIntegration::SetUpBanner() {
    IMediationService& service = Services::Mediation();
    service.Events(AdvertFormat::Banner).Loaded.Subscribe(this, &MediationIntegration::OnBannerLoaded);
    service.Events(AdvertFormat::Banner).LoadFailed.Subscribe(this, [this](const AdvertError& error) {
        // Makes `IsBannerDisplayed` false, which lets `BannerOffseter` give the camera its full
        // view back while the retry is pending.
        _bannerLoaded = false;
        RetryLoad(AdvertFormat::Banner, _bannerRetryAttempt, error);
        Services::Mediation().SetBannerVisible(false);
    });
    // The handlers are attached even if no banner is wanted, but the banner itself is not made.
    if (!_shouldDisplayBanner) return;
    service.CreateBanner(PlatformIdContainer().bannerAdUnitId, BannerEdge::Bottom);
    service.SetBannerBackground(_bannerBackgroundColor);
    // `OnBannerLoaded` schedules the reloads itself, so the service's own refresh is turned off.
    service.SetBannerAutoRefresh(false);
    // Starts the first load but also makes the banner visible, so the next line hides it again
    // until `OnBannerLoaded` shows it.
    RefreshBannerState();
    service.SetBannerVisible(false);
}

void MediationIntegration::OnBannerLoaded(const AdvertInfo& /*advert*/) {
    _bannerLoaded = true;
    IntegrationManager::Log(
        fmt::format("MEDIATION banner has loaded, and refreshes after {} seconds", _refreshBannerInterval));
    // Each successful load schedules the next, by default 15 seconds later. If the banner is no
    // longer wanted by then, `Load` does nothing and the chain ends until
    // `SetShouldDisplayBanner(true)` loads again.
    DelayedCall::WaitForSeconds(this, _refreshBannerInterval, [this] { Load(AdvertFormat::Banner); });
    if (_shouldDisplayBanner) Services::Mediation().SetBannerVisible(true);
}

void MediationIntegration::Load(AdvertFormat format) {
    IMediationService& service = Services::Mediation();
    const IdContainer& ids = PlatformIdContainer();
    if (format == AdvertFormat::Interstitial) service.Load(format, ids.interstitialAdUnitId);
    if (format == AdvertFormat::Rewarded) service.Load(format, ids.rewardedAdUnitId);
    if (format == AdvertFormat::Banner && _shouldDisplayBanner) service.Load(format, ids.bannerAdUnitId);
}

void MediationIntegration::RetryLoad(AdvertFormat format, int& attempt, const AdvertError& error) {
    // Raised before use: the first failure waits 2 seconds, and the third makes `attempt` 3 and
    // waits 8.
    const float delay = GetDelayLoadingByAttempt(++attempt);
    IntegrationManager::Log(fmt::format("MEDIATION {} failed to load with error code {}; retrying in {} seconds",
                                        EnumName(format), error.code, delay));
    // Captures the format and not `attempt`, which is a reference parameter. `Load` looks up the
    // unit again when the wait is over.
    DelayedCall::WaitForSeconds(this, delay, [this, format] { Load(format); });
}

}  // namespace game
