#pragma once

#include <string>

#include "engine/types/describe.h"
#include "game/progression/items/item.h"

namespace game {

class ItemsSave;

template <class T = void>
class RuntimeItem;

/// A slot for one item, of whatever kind. Only `ID` is saved: after a load the slot holds nothing until `Load` or
/// `SetItem` has run.
template <>
class RuntimeItem<void> : public Trackable {
public:
    /// The slot, its previous item and its new one. Either item may be null.
    using ChangedCallback = Callback<RuntimeItem&, Item*, Item*>;

    /// Null when the slot is empty.
    virtual Item* GetItem() const = 0;
    /// An item of another kind empties the slot.
    virtual void SetItem(Item* item) = 0;
    /// Takes the item that `ID` names. False, and nothing changes, when there is none of the slot's kind.
    bool Load(const ItemsSave& save);

    virtual const TypeInfo& GetItemType() const = 0;
    /// Whether it holds an item of its kind.
    bool IsItemOfType() const { return GetItem() != nullptr; }
    /// Whether `type` is the slot's kind or a base of that.
    bool IsItemOfType(const TypeInfo& type) const { return GetItemType().IsA(type); }

    void InvokeChanged(Item* previousItem, Item* newItem) { Changed.Raise(*this, previousItem, newItem); }

    operator Item*() const { return GetItem(); }

    /// The id of the item, or empty.
    std::string ID;
    CallbackList<RuntimeItem&, Item*, Item*> Changed;
};

/// A slot for one `T`.
template <class T>
class RuntimeItem final : public RuntimeItem<> {
public:
    /// Null when the slot is empty.
    T* Item() const { return _item.Get(); }
    operator T*() const { return Item(); }

    game::Item* GetItem() const override { return Item(); }
    const TypeInfo& GetItemType() const override { return TypeOf<T>(); }

    void SetItem(game::Item* item) override {
        T* previous = Item();
        T* value = Cast<T>(item);
        if (value == previous) return;
        _item = value;
        ID = value ? value->GUID() : "";
        InvokeChanged(previous, value);
    }

private:
    Ref<T> _item;
};

}  // namespace game
