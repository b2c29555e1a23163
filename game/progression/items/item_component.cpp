/*
 * Keeps the link from a spawned object to its item, which must be set before it is read.
 */
#include "game/progression/items/item_component.h"

#include "game/progression/items/item.h"

namespace game {

Item& ItemComponent::ItemSource() const {
    if (!_itemSourceAssigned)
        throw Failure("Item source is not assigned, it should be assigned upon item instantiation");
    return *_itemSource;
}

void ItemComponent::SetItemSource(const Ref<Item>& item) {
    if (_itemSourceAssigned) throw Failure("Items source can only be assigned once");
    if (!item) throw NullFailure("Item source can't be null");
    _itemSource = item;
    // Set last, so a refused null leaves the component open to a valid assignment.
    _itemSourceAssigned = true;
}

}  // namespace game
