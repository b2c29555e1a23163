/*
 * Picks which of two menus of one group is shown each time the panel is enabled, from the state of
 * the current player.
 */
#include "game/progression/results/fail_menu_panel.h"

#include "game/level_play/player/player.h"

namespace game {
namespace {
const RegisterTypes<FailMenuPanel> kTypes;
}

void FailMenuPanel::Describe(TypeBuilder<FailMenuPanel>& type) {
    type.Field("_reviveGroup", &FailMenuPanel::_reviveGroup).Field("_failGroup", &FailMenuPanel::_failGroup);
}

void FailMenuPanel::OnEnable() {
    _menuGroup->CloseAllItems();
    // With no player the test stops at the null check, and the plain fail menu opens.
    const Ref<Player> player = Player::Instance().Value();
    const bool revivable = player && player->Dead() && player->CanBeRevived();
    (revivable ? _reviveGroup : _failGroup)->Open();
}

}  // namespace game
