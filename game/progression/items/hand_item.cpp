/*
 * Spawns a hand model from its template through `Item::Spawn`, which places the copy and names
 * this item as its source.
 */
#include "game/progression/items/hand_item.h"

#include "engine/types/describe.h"
#include "game/level_play/weapon/hand_item_component.h"

namespace game {

namespace {
const RegisterTypes<HandItem> kTypes;
}

void HandItem::Describe(TypeBuilder<HandItem>& type) {
    type.Base<Item>();
    type.Field("_template", &HandItem::_template);
}

HandItemComponent& HandItem::Spawn(SceneObject* parent) {
    return Item::Spawn(*_template, parent);
}

}  // namespace game
