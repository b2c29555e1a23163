#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "framework/data_model/references/value_provider.h"
#include "game/integrations/adverts/widgets/reward_ad_button.h"

namespace game {

/// Makes money the reward of the `RewardAdButton` on its object.
class AddCurrencyAdButton : public Component {
public:
    static void Describe(TypeBuilder<AddCurrencyAdButton>& type);

    void OnCreate() override;

private:
    void Reward();

    std::string _adPlacement = RewardAdButton::DEFAULT_PLACEMENT_NAME;
    ValueProvider<int> _addAmount{300};
    Property<int> _currency;
    /// Optional; it plays with the reward.
    Ref<ParticleSystem> _onClickFX;

    Ref<RewardAdButton> _button;
};

}  // namespace game
