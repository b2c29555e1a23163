#pragma once

#include "framework/data_model/applicators/text_applicator.h"
#include "framework/data_model/references/property.h"
#include "game/integrations/adverts/widgets/reward_ad_button.h"

namespace game {

/// Multiplies the money of the level just won, for a rewarded advert beside it.
class WinMultiplierButton : public Component {
public:
    static constexpr const char* kPlacement = "win_multiplier";

    static void Describe(TypeBuilder<WinMultiplierButton>& type);

    void OnCreate() override;
    void OnEnable() override;

    /// Once the money has been multiplied.
    Callback<> Click;

private:
    void ShowMultiplier();
    void ApplyMultiplier();

    float _multiplier = 2;
    Ref<TextApplicator> _textApplicator;
    Property<int> _levelMoney;
    Property<int> _allMoney;

    Ref<RewardAdButton> _button;
};

}  // namespace game
