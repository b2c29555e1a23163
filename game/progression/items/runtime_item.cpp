/*
 * Fills a slot from its `ID`, but only with an item of exactly its type, not a derived one.
 */
#include "game/progression/items/runtime_item.h"

#include "game/progression/items/saves/items_save.h"

namespace game {

bool RuntimeItem<>::Load(const ItemsSave& save) {
    Item* item = save.TryGetItem(ID);
    if (!item || &item->Type() != &GetItemType()) return false;
    SetItem(item);
    return true;
}

}  // namespace game
