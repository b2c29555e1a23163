/*
 * Chooses between the multiplier offer and the regular menu on each enable, by the level number.
 * Events of the item opener do the rest: one opens the claim menu, the other lifts the touch
 * blocker.
 */
#include "game/progression/results/win_menu_panel.h"

namespace game {
namespace {
const RegisterTypes<WinMenuPanel> kTypes;
}

void WinMenuPanel::Describe(TypeBuilder<WinMenuPanel>& type) {
    using Self = WinMenuPanel;
    type.Field("_itemOpenerUI", &Self::_itemOpenerUI).Field("_itemOpenMenu", &Self::_itemOpenMenu);
    type.Field("_raycastBlocker", &Self::_raycastBlocker);
    type.Field("_minMultiplierLevel", &Self::_minMultiplierLevel).Field("_levelStep", &Self::_levelStep);
    type.Field("_levelNumber", &Self::_levelNumber).Field("_muliplierMenuGroup", &Self::_muliplierMenuGroup);
    type.Field("_multiplierGroup", &Self::_multiplierGroup).Field("_regularGroup", &Self::_regularGroup);
}

bool WinMenuPanel::SholdShowMultiplier() const {
    const int level = _levelNumber.Value();
    const int first = _minMultiplierLevel.Value();
    const int step = _levelStep.Value();
    if (level < first) return false;
    // Tested before the division, as is 0, by which a remainder is undefined.
    if (step == -1) return true;
    if (step == 0) return level == first;
    // With 4 and 5, levels 4, 9 and 14 qualify: (9 - 4) % 5 is 0. The difference is taken in 64
    // bits because a negative first level could overflow int.
    return (static_cast<int64_t>(level) - first) % step == 0;
}

void WinMenuPanel::OnCreate() {
    _itemOpenerUI->ItemOpened.Subscribe(this, [this] { _itemOpenMenu->Open(); });
    _itemOpenerUI->BarLerpCompleted.Subscribe(this, [this] { _raycastBlocker->SetActive(false); });
}

void WinMenuPanel::OnEnable() {
    // Blocks only when there is an item to show; `BarLerpCompleted` unblocks.
    _raycastBlocker->SetActive(_itemOpenerUI->HasItemToShow());
    _itemOpenMenu->Close();
    _muliplierMenuGroup->CloseAllItems();
    (SholdShowMultiplier() ? _multiplierGroup : _regularGroup)->Open();
}

}  // namespace game
