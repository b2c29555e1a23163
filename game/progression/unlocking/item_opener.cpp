/*
 * Moves the weapon unlocking slot on around each level: a load clears a full progress, and a
 * completion picks a closed weapon and adds a share.
 */
#include "game/progression/unlocking/item_opener.h"

#include "game/progression/items/random_order.h"
#include "game/progression/items/saves/saving_extentions.h"

namespace game {
namespace {
const RegisterTypes<ItemOpener, GameObserver> kTypes;
}

void ItemOpener::Describe(TypeBuilder<ItemOpener>& type) {
    type.Field("_openingSave", &ItemOpener::_openingSave).Field("_itemsSave", &ItemOpener::_itemsSave);
    type.Field("_openItemPerLevel", &ItemOpener::_openItemPerLevel);
}

void ItemOpener::OnBeforeLevelLoad() {
    if (Opening().IsOpened()) Opening().Reset();
}

WeaponItem* ItemOpener::PickClosedWeapon() const {
    std::vector<WeaponItem*> closed;
    for (WeaponItem& weapon : _itemsSave->QueryAll<WeaponItem>())
        if (!SavingExtentions::GetOpenedState(weapon)) closed.push_back(&weapon);
    SortByFreshGuids(closed);
    return closed.empty() ? nullptr : closed.front();
}

void ItemOpener::OnAfterLevelCompletion() {
    OpenableItem<>& opening = Opening();
    WeaponItem* pick = PickClosedWeapon();
    // The pick is new each time, so the weapon can change while the progress is partial. When no
    // closed weapon is left, the slot gets null and no share is added.
    opening.GetRuntimeItem().SetItem(pick);
    if (pick) opening.SetProgress(opening.Progress() + _openItemPerLevel);
}

}  // namespace game
