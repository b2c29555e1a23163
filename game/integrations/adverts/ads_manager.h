#pragma once

#include <optional>
#include <string>

#include "engine/base/callback_list.h"
#include "framework/data_model/references/value_provider.h"
#include "game/integrations/host/integration_instance.h"

namespace game {

class MediationIntegration;

/// Where game code asks for adverts. Play is paused while one fills the screen. A request that cannot be served logs
/// why and does nothing else. A placement is a free text that tells analytics where the request came from.
class AdsManager : public IntegrationInstance<AdsManager> {
public:
    static void Describe(TypeBuilder<AdsManager>& type);

    /// Carries whether a rewarded advert is ready.
    static inline RunScoped<CallbackList<bool>> rewardedVideoAvailabilityChanged;
    static inline RunScoped<CallbackList<>> interstitialAdReady;

    /// Fails when the host has no `MediationIntegration`.
    void Init(IntegrationManager& root) override;

    bool IsRewardedVideoReady() const;
    bool IsInterstitialReady() const;
    /// True as soon as the request that shows one returns, and until it is closed.
    bool IsShowingInterstitial() const;

    /// Shows an interstitial, unless the player is still below the minimum level.
    void TryToShowInterstitial(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    /// `onSuccess` runs once the advert is closed and play has resumed, and only if the reward was earned. One request
    /// is pending at a time.
    void ShowRewardedVideo(const std::string& placement, Callback<> onSuccess);
    /// Drops the pending request.
    void ResetRewardedVideoCallback();

    void OnDestroy() override;

private:
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialReady();
    void OnInterstitialShowFailed();
    void OnRewardedAvailabilityChanged();
    void OnRewardedClosed();
    void OnRewarded();
    void OnRewardedOpened();
    void EndRewardedRequest();
    void SetPlayPaused(bool paused);

    ValueProvider<int> _minLevelForInters{1};

    Ref<IntegrationManager> _root;
    Ref<MediationIntegration> _mediationIntegration;
    std::optional<Callback<>> _rewardedVideoCallback;
    bool _rewardedVideoFinished = false;
    bool _hasPausedPlay = false;
};

}  // namespace game
