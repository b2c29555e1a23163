#pragma once

#include "game/progression/items/saves/items_opening_save.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/observers/game_observer.h"

namespace game {

/// Unlocks weapons by winning: each won level puts a random closed weapon in the unlocking slot and adds a share to
/// its progress. A full progress that was not claimed by the next load starts again from nothing.
class ItemOpener : public GameObserver {
public:
    static void Describe(TypeBuilder<ItemOpener>& type);

    void Init() override {}
    void OnBeforeLevelLoad() override;
    void OnAfterLevelCompletion() override;

private:
    /// A load replaces the record, so it is asked for each time.
    OpenableItem<>& Opening() const { return _openingSave->Opening().Weapon; }
    WeaponItem* PickClosedWeapon() const;

    Ref<ItemsOpeningSave> _openingSave;
    Ref<ItemsSave> _itemsSave;
    float _openItemPerLevel = 0.2f;
};

}  // namespace game
