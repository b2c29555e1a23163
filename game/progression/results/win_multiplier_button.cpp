/*
 * Hooks a rewarded advert to two stored sums, the level's money and the player's total. When the
 * reward comes, the first is multiplied, the second grows by the difference, and `Click` then
 * tells the owner.
 */
#include "game/progression/results/win_multiplier_button.h"

#include <cmath>
#include <limits>

#include "framework/core/delayed_call.h"

namespace game {
namespace {

const RegisterTypes<WinMultiplierButton> kTypes;

/// Truncated toward zero, and held within int.
int Multiply(int amount, float multiplier) {
    // 15 times 1.5 is 22.5 and gives 22.
    const double product = std::trunc(static_cast<double>(amount) * multiplier);
    // Zero times an infinite multiplier is not a number. Clamping would let it through, and its
    // cast to int is undefined, as is that of a product beyond int.
    if (std::isnan(product)) return 0;
    return static_cast<int>(
        std::clamp<double>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void WinMultiplierButton::Describe(TypeBuilder<WinMultiplierButton>& type) {
    using Self = WinMultiplierButton;
    type.Field("_multiplier", &Self::_multiplier).Field("_textApplicator", &Self::_textApplicator);
    type.Field("_levelMoney", &Self::_levelMoney).Field("_allMoney", &Self::_allMoney);
}

void WinMultiplierButton::OnCreate() {
    _button = Node().RequireComponent<RewardAdButton>();
    _button->SetRewardAdCallback(kPlacement, {this, &WinMultiplierButton::ApplyMultiplier});
}

void WinMultiplierButton::OnEnable() {
    ShowMultiplier();
    // Again once the applicator has had its own first frame.
    DelayedCall::WaitForFrame(this, [this] { ShowMultiplier(); });
}

void WinMultiplierButton::ShowMultiplier() {
    if (_textApplicator) _textApplicator->SetValue(0, _multiplier, true);
}

void WinMultiplierButton::ApplyMultiplier() {
    // Read before the write below, since the total needs the gain: 100 doubled is 200, so a total
    // of 500 becomes 500 + 200 - 100 = 600.
    const int old = _levelMoney.Value();
    const int multiplied = Multiply(old, _multiplier);
    _levelMoney.SetValue(multiplied);
    // The level's money is in the player's already.
    const int64_t all = static_cast<int64_t>(_allMoney.Value()) + multiplied - old;
    // The sum is made in 64 bits, so it can't overflow before it is clamped.
    _allMoney.SetValue(static_cast<int>(std::clamp<int64_t>(all, 0, std::numeric_limits<int>::max())));
    if (Click) Click();
}

}  // namespace game
