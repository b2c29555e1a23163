#pragma once

#include <memory>
#include <string>

#include "engine/scene/application.h"
#include "engine/services/adverts/mediation_service.h"
#include "game/integrations/host/integration_instance.h"

namespace game {

/// Wraps the mediation service. It starts it once the publisher SDK has started, keeps an advert of each format
/// loaded, and has what happens to them reported. Its waits are in scaled time. Game code goes through `AdsManager`.
class MediationIntegration : public IntegrationInstance<MediationIntegration> {
public:
    /// The advert units of one phone platform.
    struct IdContainer {
        static void Describe(TypeBuilder<IdContainer>& type);

        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;
        std::string bannerAdUnitId;
    };

    static void Describe(TypeBuilder<MediationIntegration>& type);

    /// Whether the service has started and the three formats are set up.
    static bool Initialized() { return *_initialized; }
    /// The seconds to wait after that many failed loads: 2, 4, 8 and so on, up to 64.
    static float GetDelayLoadingByAttempt(int attempt);
    static void ShowMediationDebugger();

    CallbackList<> onInterstitialAdReady;
    CallbackList<> onInterstitialAdShowFailed;
    CallbackList<> onInterstitialAdOpened;
    CallbackList<> onInterstitialAdClosed;
    CallbackList<> onRewardedVideoAvailabilityChanged;
    CallbackList<> onRewardedVideoAdShowFailed;
    CallbackList<> onRewardedVideoAdOpened;
    CallbackList<> onRewardedVideoAdClosed;
    CallbackList<> onRewardedVideoAdRewarded;

    void Init(IntegrationManager& root) override;

    const IdContainer& PlatformIdContainer() const;

    bool IsInterstitialReady() const;
    bool IsShowingInterstitial() const { return _isShowingInterstitial; }
    void ShowInterstitial();

    bool IsRewardedAvailable() const;
    void ShowRewardedAd();

    /// The banner is made only if this is true when the service starts.
    bool ShouldDisplayBanner() const { return _shouldDisplayBanner; }
    void SetShouldDisplayBanner(bool display);
    void RefreshBannerState() { SetShouldDisplayBanner(_shouldDisplayBanner); }
    bool IsBannerDisplayed() const { return _bannerLoaded && _shouldDisplayBanner; }

private:
    void InitMediation();
    void OnMediationInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void OnBannerLoaded(const AdvertInfo& advert);

    void Load(AdvertFormat format);
    void RetryLoad(AdvertFormat format, int& attempt, const AdvertError& error);

    static inline RunScoped<bool> _initialized;

    std::string _mediationSdkKey = "ENTER_SDK_KEY_HERE";
    IdContainer _androidIds;
    IdContainer _iosIds;
    Color _bannerBackgroundColor{0, 0, 0, 1};
    float _refreshBannerInterval = 15;
    bool _isAgeRestrictedUser = false;
    bool _doNotSell = false;
    bool _hasUserConsent = false;
    bool _isVerboseLogging = false;

    std::shared_ptr<MainThreadQueue> _synchronizationContext;
    bool _isShowingInterstitial = false;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    /// Unlike the others, a success does not reset it.
    int _bannerRetryAttempt = 0;
    bool _shouldDisplayBanner = false;
    bool _bannerLoaded = false;
};

}  // namespace game
