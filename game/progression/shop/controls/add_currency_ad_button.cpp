/*
 * Registers a callback with the advert button at creation, and adds the amount to the currency
 * when the reward is granted.
 */
#include "game/progression/shop/controls/add_currency_ad_button.h"

namespace game {
namespace {
const RegisterTypes<AddCurrencyAdButton> kTypes;
}

void AddCurrencyAdButton::Describe(TypeBuilder<AddCurrencyAdButton>& type) {
    using Self = AddCurrencyAdButton;
    type.Field("_adPlacement", &Self::_adPlacement).Field("_addAmount", &Self::_addAmount);
    type.Field("_currency", &Self::_currency).Field("_onClickFX", &Self::_onClickFX);
}

void AddCurrencyAdButton::OnCreate() {
    _button = Node().RequireComponent<RewardAdButton>();
    _button->SetRewardAdCallback(_adPlacement, {this, &AddCurrencyAdButton::Reward});
}

void AddCurrencyAdButton::Reward() {
    // Both values are read at the moment of the reward, not at creation: 250 with an amount of 300
    // becomes 550. The saturating sum keeps a large balance from wrapping.
    _currency.SetValue(SaturatingAdd(_currency.Value(), _addAmount.Value()));
    if (_onClickFX) _onClickFX->Play();
}

}  // namespace game
