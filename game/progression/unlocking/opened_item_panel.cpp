/*
 * Shows the unlocked weapon in a cell on enabling, and equips it and closes the menu once the
 * reward callback arrives.
 */
#include "game/progression/unlocking/opened_item_panel.h"

#include "game/progression/items/saves/saving_extentions.h"

namespace game {
namespace {
const RegisterTypes<OpenedItemPanel> kTypes;
}

void OpenedItemPanel::Describe(TypeBuilder<OpenedItemPanel>& type) {
    using Self = OpenedItemPanel;
    type.Field("_shopItemUI", &Self::_shopItemUI).Field("_save", &Self::_save);
    type.Field("_itemOpenButton", &Self::_itemOpenButton).Field("_inventorySave", &Self::_inventorySave);
    type.Field("_ownerMenu", &Self::_ownerMenu);
}

void OpenedItemPanel::OnCreate() {
    _itemOpenButton->SetRewardAdCallback(kPlacement, {this, &OpenedItemPanel::Claim});
    // The weapon on show is not the player's until the claim, and a cell can also show an item as
    // closed.
    _shopItemUI->AlwaysShowOpenedItem = true;
}

void OpenedItemPanel::OnEnable() {
    if (HasUnlockedItem()) _shopItemUI->SetItem(*Opening().GetRuntimeItem().GetItem());
}

void OpenedItemPanel::Claim() {
    // The callback comes later than OnEnable, so the slot is checked again before its item is
    // dereferenced.
    if (!HasUnlockedItem()) return;
    SavingExtentions::Equip(*Opening().GetRuntimeItem().GetItem(), _inventorySave->Equipped().Weapon);
    _ownerMenu->Close();
}

}  // namespace game
