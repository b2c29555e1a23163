/*
 * Converts the weapon being unlocked to and from its saved record, then reconnects it to the
 * catalogue. `FromSave` restores only an id in the slot, so `Deserialize` replaces the openings
 * first and afterwards lets each slot look its item up in `_itemsSave`.
 */
#include "game/progression/items/saves/items_opening_save.h"

#include "game/progression/items/saves/item_records.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/items/saves/saving_extentions.h"

namespace game {

using namespace ItemRecords;

namespace {
const RegisterTypes<ItemsOpeningSave> kTypes;
}

SaveValue Openings::ToSave() const {
    const SaveValue slot = MakeSlot(kWeaponSlot, Weapon.RuntimeItem.ID);
    // The values go in by position but `FromSave` reads them by name, so this order has to match
    // the members of `kOpenableWeapon`.
    const SaveValue weapon = SaveValue::MakeRecord(kOpenableWeapon, {Weapon.Progress(), Weapon.IsOpened(), slot});
    return SaveValue::MakeRecord(kOpenings, {weapon});
}

Openings Openings::FromSave(const SaveValue& saved) {
    const SaveValue& weapon = saved.Member(kOpenings, "Weapon");
    Openings openings;
    // `Restore` takes both values as saved, where `SetProgress` would derive the opened flag from
    // the progress and raise events.
    openings.Weapon.Restore(weapon.Member(kOpenableWeapon, "_progress").As<float>(),
                            weapon.Member(kOpenableWeapon, "_opened").As<bool>());
    openings.Weapon.RuntimeItem.ID = ReadSlot(kWeaponSlot, weapon.Member(kOpenableWeapon, "RuntimeItem"));
    return openings;
}

void ItemsOpeningSave::Describe(TypeBuilder<ItemsOpeningSave>& type) {
    type.Base<SaveableBase>();
    type.Field("_itemsSave", &ItemsOpeningSave::_itemsSave);
}

void ItemsOpeningSave::Deserialize(Openings record) {
    File() = std::move(record);
    for (OpenableItem<>* opening : File().EnumerateOpenings())
        SavingExtentions::LoadOrRestore(opening->GetRuntimeItem(), *_itemsSave, /*setOpened=*/true);
}

}  // namespace game
