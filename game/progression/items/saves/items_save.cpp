/*
 * Indexes the catalogue by GUID and moves each item's opened flag between the item and the file's
 * records. `Register` fills `_itemsDictionary`, which the queries, `Serialize` and `Deserialize`
 * all walk.
 */
#include "game/progression/items/saves/items_save.h"

#include "engine/base/log.h"
#include "game/progression/items/saves/item_records.h"

namespace game {

using ItemRecords::kPersistentState;

namespace {
const RegisterTypes<ItemsSave> kTypes;
}

void ItemsSave::Describe(TypeBuilder<ItemsSave>& type) {
    type.Base<AdaptableSave>();
    type.Field("_items", &ItemsSave::_items);
}

Item* ItemsSave::Query(const TypeInfo& type) const {
    auto items = QueryAll(type);
    // The view yields references to the catalogue's items, so this pointer stays good after the
    // view is gone.
    return items.empty() ? nullptr : &items.front();
}

void ItemsSave::LoadItem(Item& item) const {
    const SaveValue* saved = File().Find(item.GUID());
    // An item without a record gives a null `saved`, and `&&` then skips the read.
    const ItemPersistentState state{.Opened = saved && saved->Member(kPersistentState, "Opened").As<bool>()};
    // The record has been read: what fails now is a listener of the item, which is logged, and not the file's fault.
    Guarded([&] { item.SetPersistentState(state); });
}

bool ItemsSave::Register(SaveSystem& saveSystem) {
    _itemsDictionary.Clear();
    for (const Ref<Item>& item : _items) {
        // A duplicate id keeps the first item; the later one is neither found by queries nor
        // saved.
        if (!_itemsDictionary.TryAdd(item->GUID(), item))
            Log::Error("Item with id {} is already registered", item->GUID());
    }
    return AdaptableSave::Register(saveSystem);
}

const AdaptableSave::RuntimeData& ItemsSave::Serialize() {
    // Rebuilt from the catalogue, so records whose id it no longer has are dropped.
    File().Clear();
    for (const auto& [id, item] : _itemsDictionary)
        File().Add(id, SaveValue::MakeRecord(kPersistentState, {item->GetPersistentState().Opened}));
    return File();
}

void ItemsSave::Deserialize(RuntimeData entries) {
    // Stored first, because `LoadItem` reads from `File()`.
    File() = std::move(entries);
    for (Item& item : QueryAll<Item>()) LoadItem(item);
}

}  // namespace game
