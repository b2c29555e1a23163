#pragma once

#include <ranges>
#include <vector>

#include "engine/base/collections/ordered_map.h"
#include "engine/types/describe.h"
#include "framework/saving/kinds/adaptable_save.h"
#include "game/progression/items/item.h"

namespace game {

/// The catalogue, and the save of which of its items the player owns. Queries keep the catalogue's order, and find
/// nothing until the save service has registered it. It must be loaded before the saves that hold slots.
class ItemsSave : public AdaptableSave {
public:
    static void Describe(TypeBuilder<ItemsSave>& type);

    /// Null when no item has that id, or it is no `T`.
    template <class T = Item>
    T* TryGetItem(const std::string& id) const {
        const Ref<Item>* item = id.empty() ? nullptr : _itemsDictionary.Find(id);
        return item ? Cast<T>(item->Get()) : nullptr;
    }

    /// The first item of that kind, or null.
    Item* Query(const TypeInfo& type) const;
    template <class T>
    T* Query() const {
        return static_cast<T*>(Query(TypeOf<T>()));
    }

    /// A lazy range of references to all items of that kind.
    auto QueryAll(const TypeInfo& type) const {
        return _itemsDictionary | std::views::transform([](const auto& entry) -> Item& { return *entry.second; }) |
               std::views::filter([&type](const Item& item) { return item.Type().IsA(type); });
    }
    template <class T>
    auto QueryAll() const {
        return QueryAll(TypeOf<T>()) | std::views::transform([](Item& item) -> T& { return static_cast<T&>(item); });
    }

    /// Gives the item its loaded state: closed, unless the file says otherwise.
    void LoadItem(Item& item) const;

    bool Register(SaveSystem& saveSystem) override;
    void LoadDefault() override { Deserialize({}); }
    const RuntimeData& Serialize() override;
    void Deserialize(RuntimeData entries) override;

private:
    std::vector<Ref<Item>> _items;

    OrderedMap<std::string, Ref<Item>> _itemsDictionary;
};

}  // namespace game
