/*
 * Runs the countdown of one advert card. `Begin` sets the time, `OnFrame` takes unscaled time off
 * it and redraws, and a rewarded card raises `RewardEarned` in the frame that reaches zero.
 */
#include "engine/services/adverts/advert_card.h"

#include <utility>

#include "engine/scene/destroy.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

const RegisterTypes<AdvertCard> kTypes;

}  // namespace

void AdvertCard::Describe(TypeBuilder<AdvertCard>& type) {
    type.Field("closeButton", &AdvertCard::_closeButton);
    type.Field("progress", &AdvertCard::_progress);
    type.Field("rewardPending", &AdvertCard::_rewardPending);
    type.Field("rewardEarned", &AdvertCard::_rewardEarned);
    type.Field("countdown", &AdvertCard::_countdown);
    type.Method("Click", &AdvertCard::Click);
    type.Method("Close", &AdvertCard::Close);
}

void AdvertCard::Begin(bool rewarded, float seconds) {
    _rewarded = rewarded;
    // The tiny minimum keeps `ShowProgress` from dividing by zero.
    _seconds = _secondsLeft = std::max(seconds, std::numeric_limits<float>::min());
    ShowProgress();
}

void AdvertCard::Close() {
    // The flag is set first, so a second call, even from a `Closed` listener, does nothing.
    if (std::exchange(_closed, true)) return;
    // Stops the clock, so that this last frame cannot pay.
    SetEnabled(false);
    Destroy(Node());
    Closed.Raise();
}

void AdvertCard::OnFrame() {
    // Past zero nothing runs, so the reward is raised once.
    if (_secondsLeft <= 0) return;
    _secondsLeft -= Time::UnscaledDelta();
    ShowProgress();
    if (_rewarded && _secondsLeft <= 0) RewardEarned.Raise();
}

void AdvertCard::ShowProgress() {
    const bool isOver = _secondsLeft <= 0;
    _progress->SetFillAmount(1 - _secondsLeft / _seconds);
    // Rounds up: 2.3 shows 3. A frame counts for 0.1 at most, so overshooting gives 0, not -1.
    _countdown->SetText(std::to_string(ToInt(std::ceil(_secondsLeft))));
    _closeButton->SetActive(_rewarded || isOver);
    _rewardPending->SetActive(_rewarded && !isOver);
    _rewardEarned->SetActive(_rewarded && isOver);
}

}  // namespace engine
