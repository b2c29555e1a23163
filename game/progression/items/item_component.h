#pragma once

#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class Item;

/// On the root of an object that an item has spawned.
class ItemComponent : public Component {
public:
    /// A failure for an object that no item has spawned, and during `OnCreate`.
    Item& ItemSource() const;
    /// Once only, and never with none.
    void SetItemSource(const Ref<Item>& item);

private:
    Ref<Item> _itemSource;
    bool _itemSourceAssigned = false;
};

}  // namespace game
