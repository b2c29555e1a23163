#include "game/progression/items/saves/saving_extentions.h"

#include "engine/base/log.h"
#include "game/progression/items/saves/items_save.h"

namespace game::SavingExtentions {

void SetOpenedState(Item& item, bool isOpened) {
    item.SetPersistentState({.Opened = isOpened});
}

bool GetOpenedState(const Item& item) {
    return item.GetPersistentState().Opened;
}

void Equip(Item& item, RuntimeItem<>& slot) {
    SetOpenedState(item, true);
    slot.SetItem(&item);
}

void LoadOrRestore(RuntimeItem<>& slot, const ItemsSave& save, bool setOpened) {
    // Only listeners of the slot or the item can fail here, and they are logged rather than blamed on the file.
    Guarded([&] {
        if (slot.Load(save)) return;
        Item* first = save.Query(slot.GetItemType());
        slot.SetItem(first);
        if (first && setOpened) SetOpenedState(*first, true);
    });
}

}  // namespace game::SavingExtentions
