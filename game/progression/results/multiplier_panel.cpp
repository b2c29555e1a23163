/*
 * Wires the two choices of the offer: declining moves on to the next level, while the multiplier
 * button reports back once it has changed the money, and the regular menu then opens.
 */
#include "game/progression/results/multiplier_panel.h"

#include "framework/scene_flow/world_graph_manager.h"

namespace game {
namespace {
const RegisterTypes<MultiplierPanel> kTypes;
}

void MultiplierPanel::Describe(TypeBuilder<MultiplierPanel>& type) {
    using Self = MultiplierPanel;
    type.Field("_noThanksButton", &Self::_noThanksButton).Field("_adButton", &Self::_adButton);
    type.Field("_regularGroup", &Self::_regularGroup).Field("_onClickFX", &Self::_onClickFX);
}

void MultiplierPanel::OnCreate() {
    _noThanksButton->Clicked.Subscribe(this, &MultiplierPanel::Decline);
    // `WinMultiplierButton` calls this last, after both balances are written, so the menu opens on
    // the new sums.
    _adButton->Click = {this, &MultiplierPanel::AfterMultiplier};
}

void MultiplierPanel::Decline() {
    // Without a current manager the press does nothing.
    if (WorldGraphManager::CurrentManager()) WorldGraphManager::TryLoadNextLevel();
}

void MultiplierPanel::AfterMultiplier() {
    _regularGroup->Open();
    if (_onClickFX) _onClickFX->Play();
}

}  // namespace game
