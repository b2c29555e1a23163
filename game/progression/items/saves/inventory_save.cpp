/*
 * Saves the equipped items as ids and finds the items again on load. `FromSave` restores only the
 * ids; `Deserialize` then fills each slot through `_itemsSave`. A default load takes the same path
 * with empty ids.
 */
#include "game/progression/items/saves/inventory_save.h"

#include "game/progression/items/saves/item_records.h"
#include "game/progression/items/saves/items_save.h"
#include "game/progression/items/saves/saving_extentions.h"

namespace game {

using namespace ItemRecords;

namespace {
const RegisterTypes<InventorySave> kTypes;
}

SaveValue EquippedItems::ToSave() const {
    // The values stand in the order of the fields of `kEquippedItems`: weapon, then hand.
    return SaveValue::MakeRecord(kEquippedItems, {MakeSlot(kWeaponSlot, Weapon.ID), MakeSlot(kHandSlot, Hand.ID)});
}

EquippedItems EquippedItems::FromSave(const SaveValue& saved) {
    EquippedItems items;
    items.Weapon.ID = ReadSlot(kWeaponSlot, saved.Member(kEquippedItems, "Weapon"));
    items.Hand.ID = ReadSlot(kHandSlot, saved.Member(kEquippedItems, "Hand"));
    return items;
}

void InventorySave::Describe(TypeBuilder<InventorySave>& type) {
    type.Base<SaveableBase>();
    type.Field("_itemsSave", &InventorySave::_itemsSave);
}

void InventorySave::Deserialize(EquippedItems record) {
    // Stored first, so that the loop fills the slots that are kept rather than those of the
    // argument.
    File() = std::move(record);
    for (RuntimeItem<>* slot : File().EnumerateItems())
        SavingExtentions::LoadOrRestore(*slot, *_itemsSave, /*setOpened=*/true);
}

}  // namespace game
