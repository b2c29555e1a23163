/*
 * Decides on each enable whether the menu may stay open, and handles the rating that its panel
 * reports. The level check and the forced path both end in `OnEnable`, which either resets the
 * panel or switches the object off again.
 */
#include "game/progression/rating/rate_us_menu.h"

#include "engine/platform/links.h"

namespace game {
namespace {

const RegisterTypes<RateUsMenu> kTypes;

}  // namespace

void RateUsMenu::PlatformDependantData::Describe(TypeBuilder<PlatformDependantData>& type) {
    type.Field("ShowMenuOnLevel", &PlatformDependantData::ShowMenuOnLevel);
    type.Field("StoreLink", &PlatformDependantData::StoreLink);
}

void RateUsMenu::Describe(TypeBuilder<RateUsMenu>& type) {
    type.Field("_levelNumber", &RateUsMenu::_levelNumber);
    type.Field("_gameIsRated", &RateUsMenu::_gameIsRated);
    type.Field("_openRateUsEvent", &RateUsMenu::_openRateUsEvent);
    type.Field("_androidData", &RateUsMenu::_androidData);
    type.Field("_iosData", &RateUsMenu::_iosData);
    type.Field("_rateUsPanel", &RateUsMenu::_rateUsPanel);
}

void RateUsMenu::OnCreate() {
    _rateUsPanel->RatingEnded.Subscribe(this, &RateUsMenu::OnRatingEnded);
    // Subscribed on creation and kept while the object is off, since that is when the event has to
    // open it.
    _openRateUsEvent.Invoked().Subscribe(this, &RateUsMenu::ForceOpenMenu);
}

void RateUsMenu::OnEnable() {
    if (!_isForceOpen && !ShouldShowMenu()) return Node().SetActive(false);
    _wasShown = true;
    _rateUsPanel->ResetState();
}

bool RateUsMenu::ShouldShowMenu() const {
    // `_wasShown` is not saved: a cancelled menu stays away from the level check only for this
    // component's lifetime.
    if (_gameIsRated.Value() || _wasShown) return false;
    // The test above 0 keeps an unset level from matching a setting of 0.
    return _levelNumber.Value() > 0 && _levelNumber.Value() == PlatformData().ShowMenuOnLevel.Value();
}

void RateUsMenu::ForceOpenMenu() {
    // `SetActive` runs `OnEnable` before it returns, so the flag is needed only around that call.
    _isForceOpen = true;
    Node().SetActive(true);
    _isForceOpen = false;
}

void RateUsMenu::OnRatingEnded(RateUsPanel& /*panel*/, int stars, bool cancelled) {
    if (!cancelled) {
        // Four stars open the store; three do not, yet still count as rated.
        if (stars > kLukewarmStars) Links::Open(PlatformData().StoreLink);
        _gameIsRated.SetValue(true);
    }
    Node().SetActive(false);
}

}  // namespace game
