#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "framework/data_model/menus/menu.h"
#include "game/progression/results/win_multiplier_button.h"

namespace game {

/// The win menu's offer: multiply the money for an advert, or decline and go on to the next level.
class MultiplierPanel : public Component {
public:
    static void Describe(TypeBuilder<MultiplierPanel>& type);

    void OnCreate() override;

private:
    void Decline();
    void AfterMultiplier();

    Ref<Button> _noThanksButton;
    Ref<WinMultiplierButton> _adButton;
    Ref<Menu> _regularGroup;
    /// Optional.
    Ref<ParticleSystem> _onClickFX;
};

}  // namespace game
