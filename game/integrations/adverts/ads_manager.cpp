/*
 * Passes advert requests from the game to the mediation integration and turns its events back into
 * pauses, callbacks and game events. `Init` must run first, as it finds the integration and
 * subscribes to it. A rewarded request lives in `_rewardedVideoCallback` from the moment it is
 * made until the advert closes, fails to show or the request is dropped. The reward is only noted
 * when it is earned, and is acted on at the close.
 */
#include "game/integrations/adverts/ads_manager.h"

#include "game/fighters/effects/slow_motion.h"
#include "game/integrations/adverts/mediation_integration.h"
#include "game/integrations/host/integration_manager.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<AdsManager> kTypes;

}  // namespace

void AdsManager::Describe(TypeBuilder<AdsManager>& type) {
    type.Field("_minLevelForInters", &AdsManager::_minLevelForInters);
}

void AdsManager::Init(IntegrationManager& root) {
    _root = root;
    _mediationIntegration = root.GetIntegration<MediationIntegration>();
    if (!_mediationIntegration) throw Failure("There is no mediation integration");

    MediationIntegration& mediation = *_mediationIntegration;
    mediation.onInterstitialAdOpened.Subscribe(this, &AdsManager::OnInterstitialOpened);
    mediation.onInterstitialAdClosed.Subscribe(this, &AdsManager::OnInterstitialClosed);
    mediation.onInterstitialAdReady.Subscribe(this, &AdsManager::OnInterstitialReady);
    mediation.onInterstitialAdShowFailed.Subscribe(this, &AdsManager::OnInterstitialShowFailed);
    mediation.onRewardedVideoAvailabilityChanged.Subscribe(this, &AdsManager::OnRewardedAvailabilityChanged);
    mediation.onRewardedVideoAdClosed.Subscribe(this, &AdsManager::OnRewardedClosed);
    mediation.onRewardedVideoAdRewarded.Subscribe(this, &AdsManager::OnRewarded);
    mediation.onRewardedVideoAdOpened.Subscribe(this, &AdsManager::OnRewardedOpened);
    mediation.onRewardedVideoAdShowFailed.Subscribe(this, &AdsManager::EndRewardedRequest);
    // Asked for last, when the handlers above are already subscribed.
    mediation.SetShouldDisplayBanner(true);
}

void AdsManager::OnDestroy() {
    // Nobody would be left to hear the open advert close.
    if (_hasPausedPlay) SetPlayPaused(false);
}

// Also false before `Init`, when there is no integration to ask.
bool AdsManager::IsRewardedVideoReady() const {
    return _mediationIntegration && _mediationIntegration->IsRewardedAvailable();
}

bool AdsManager::IsInterstitialReady() const {
    return _mediationIntegration && _mediationIntegration->IsInterstitialReady();
}

bool AdsManager::IsShowingInterstitial() const {
    return _mediationIntegration && _mediationIntegration->IsShowingInterstitial();
}

void AdsManager::TryToShowInterstitial(const std::string& placement) {
    IntegrationManager::Log("Trying to show inter");
    // With a minimum of 5, level 4 is refused and level 5 passes. Without a root the level is
    // unknown and the check is skipped.
    if (_root && _root->LevelNumber() < _minLevelForInters.Value()) {
        return IntegrationManager::Log("Level is to low for inter");
    }
    IntegrationManager::Log("Showing inter");
    ShowInterstitial(placement);
}

// Has no level check of its own, so callers that want one must use `TryToShowInterstitial`.
void AdsManager::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialReady()) return IntegrationManager::Log("Interstitial is not ready yet!");
    *Larkspan::InterstitialPlacement = placement;
    _mediationIntegration->ShowInterstitial();
}

void AdsManager::ShowRewardedVideo(const std::string& placement, Callback<> onSuccess) {
    if (!IsRewardedVideoReady()) return IntegrationManager::Log("Rewarded video is not ready yet!");
    // A stored callback is itself the mark of a pending request, so a second one cannot replace
    // the first.
    if (_rewardedVideoCallback) return IntegrationManager::Log("Rewarded video is already requested");
    *Larkspan::RewardPlacement = placement;
    // Stored before the advert is shown, so that events find it even if they arrive during the
    // call.
    _rewardedVideoCallback = std::move(onSuccess);
    _mediationIntegration->ShowRewardedAd();
}

// Does not close an advert that is already open; when that one closes, there is simply no action
// left to run.
void AdsManager::ResetRewardedVideoCallback() {
    _rewardedVideoCallback.reset();
    IntegrationManager::Log("Rewarded video callback reseted.");
}

void AdsManager::OnInterstitialOpened() {
    IntegrationManager::Log("Inter open");
    SetPlayPaused(true);
}

void AdsManager::OnInterstitialClosed() {
    IntegrationManager::Log("Inter closed");
    SetPlayPaused(false);
}

void AdsManager::OnInterstitialReady() {
    IntegrationManager::Log("Inter ready");
    interstitialAdReady->Raise();
}

void AdsManager::OnInterstitialShowFailed() {
    IntegrationManager::Log("Inter show failed");
    SetPlayPaused(false);
}

void AdsManager::OnRewardedAvailabilityChanged() {
    // Asks again through `IsRewardedVideoReady`, so listeners get the same answer as callers who
    // poll.
    rewardedVideoAvailabilityChanged->Raise(IsRewardedVideoReady());
}

void AdsManager::OnRewardedClosed() {
    // Play resumes first, so the action runs in a game that is no longer paused by the advert.
    SetPlayPaused(false);
    // An action that fails must not leave the request pending, or keep the next advert from loading.
    if (_rewardedVideoFinished && _rewardedVideoCallback) Guarded(Callback<>(*_rewardedVideoCallback));
    EndRewardedRequest();
}

void AdsManager::OnRewarded() {
    // Only a note for `OnRewardedClosed`, since the advert still covers the screen.
    _rewardedVideoFinished = true;
}

void AdsManager::OnRewardedOpened() {
    SetPlayPaused(true);
}

// Clears the note together with the callback, so a reward earned for one advert cannot pay out for
// the next.
void AdsManager::EndRewardedRequest() {
    _rewardedVideoFinished = false;
    ResetRewardedVideoCallback();
}

void AdsManager::SetPlayPaused(bool paused) {
    // Remembers that this object asked for the pause, so `OnDestroy` does not lift one that it
    // never set.
    _hasPausedPlay = paused;
    SlowMotion::SetPause(paused);
}

}  // namespace game
