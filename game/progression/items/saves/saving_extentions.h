#pragma once

#include "game/progression/items/runtime_item.h"

namespace game::SavingExtentions {

void SetOpenedState(Item& item, bool isOpened);
bool GetOpenedState(const Item& item);

/// Opens the item, then puts it into the slot.
void Equip(Item& item, RuntimeItem<>& slot);

/// Fills a loaded slot with the item that its id names. Failing that it takes the catalogue's first of the slot's
/// kind, which `setOpened` also opens. A catalogue without any leaves it empty. A listener that fails is logged.
void LoadOrRestore(RuntimeItem<>& slot, const ItemsSave& save, bool setOpened);

}  // namespace game::SavingExtentions
