#pragma once

#include <array>

#include "framework/saving/kinds/saveable.h"
#include "game/progression/items/hand_item.h"
#include "game/progression/items/runtime_item.h"
#include "game/progression/items/weapon_item.h"

namespace game {

struct EquippedItems {
    SaveValue ToSave() const;
    static EquippedItems FromSave(const SaveValue& saved);

    std::array<RuntimeItem<>*, 2> EnumerateItems() { return {&Weapon, &Hand}; }

    RuntimeItem<WeaponItem> Weapon;
    RuntimeItem<HandItem> Hand;
};

/// What the player wears. Once loaded, each slot holds an item: the saved one, or else the catalogue's first.
class InventorySave : public Saveable<EquippedItems> {
public:
    using EquippedItems = game::EquippedItems;

    static void Describe(TypeBuilder<InventorySave>& type);

    /// A load replaces the slots, with their subscribers.
    EquippedItems& Equipped() { return File(); }

    void LoadDefault() override { Deserialize({}); }
    void Deserialize(EquippedItems record) override;

private:
    Ref<ItemsSave> _itemsSave;
};

}  // namespace game
