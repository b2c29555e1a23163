/*
 * Ties a button to the availability of rewarded adverts. While enabled it listens to `AdsManager`
 * and redraws itself on each change; a click asks for the advert, and the reward comes back
 * through `OnRewarded`. Callers must set an action with `SetRewardAdCallback` before then, as the
 * default one throws.
 */
#include "game/integrations/adverts/widgets/reward_ad_button.h"

#include "game/integrations/adverts/ads_manager.h"

namespace game {
namespace {

const RegisterTypes<RewardAdButton> kTypes;

}  // namespace

void RewardAdButton::Describe(TypeBuilder<RewardAdButton>& type) {
    type.ExecutionOrder(-100);
    type.Field("_placement", &RewardAdButton::_placement);
    type.Field("_loadingCircle", &RewardAdButton::_loadingCircle);
    type.Field("_videoIcon", &RewardAdButton::_videoIcon);
    type.Field("_gloss", &RewardAdButton::_gloss);
    type.Method("UpdateState", &RewardAdButton::UpdateState);
}

void RewardAdButton::SetRewardAdCallback(std::string placement, Callback<> onSuccess) {
    _placement = std::move(placement);
    _onAdSuccess = std::move(onSuccess);
}

void RewardAdButton::UpdatePlacement(std::string placement) {
    _placement = std::move(placement);
}

void RewardAdButton::UpdateState() {
    const Ref<AdsManager> adverts = AdsManager::Instance();
    // A missing `AdsManager` counts as not ready, so the button is locked and the loading circle
    // shows.
    const bool ready = adverts && adverts->IsRewardedVideoReady();
    Node().RequireComponent<Button>().SetInteractable(ready);
    _loadingCircle->SetActive(!ready);
    _videoIcon->SetActive(ready);
    if (_gloss) _gloss->SetActive(ready);
}

void RewardAdButton::OnCreate() {
    Node().RequireComponent<Button>().Clicked.Subscribe(this, &RewardAdButton::OnClick);
}

void RewardAdButton::OnEnable() {
    AdsManager::rewardedVideoAvailabilityChanged->Subscribe(this, &RewardAdButton::OnAvailabilityChanged);
    // Catches up with changes that were announced while the button was disabled and not
    // subscribed.
    UpdateState();
}

void RewardAdButton::OnDisable() {
    AdsManager::rewardedVideoAvailabilityChanged->Unsubscribe(this, &RewardAdButton::OnAvailabilityChanged);
}

void RewardAdButton::FailWithoutCallback() {
    throw Failure(
        "Ad invoked with default onSuccess action, before using button set data with SetRewardAdCallback method.");
}

void RewardAdButton::OnClick() {
    AdsManager::Instance()->ShowRewardedVideo(_placement, {this, &RewardAdButton::OnRewarded});
}

void RewardAdButton::OnRewarded() const {
    // A copy, because the action may set another.
    const Callback<> action = _onAdSuccess;
    action();
}

void RewardAdButton::OnAvailabilityChanged(bool /*available*/) {
    // Asks `AdsManager` afresh instead of using the argument, so that both ways of updating follow
    // one rule.
    UpdateState();
}

}  // namespace game
