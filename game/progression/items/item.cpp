/*
 * Registers an item's authored fields and announces changes of its state. The new state is stored
 * before either event, so subscribers already read it from the item; setting an equal state raises
 * nothing.
 */
#include "game/progression/items/item.h"

#include <utility>

#include "engine/types/describe.h"

namespace game {

namespace {
const RegisterTypes<Item> kTypes;
}

void Item::Describe(TypeBuilder<Item>& type) {
    type.Field("_guid", &Item::_guid).Field("_icon", &Item::_icon).Field("_closedIcon", &Item::_closedIcon);
}

void Item::SetPersistentState(ItemPersistentState newState) {
    if (newState == _persistentState) return;
    const ItemPersistentState oldState = std::exchange(_persistentState, newState);
    sPersistenStateChanged->Raise(*this, oldState, newState);
    PersistenStateChanged.Raise(*this, oldState, newState);
}

}  // namespace game
