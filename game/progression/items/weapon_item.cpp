/*
 * Registers the weapon's fields and spawns its model through the base item.
 */
#include "game/progression/items/weapon_item.h"

#include "game/level_play/weapon/weapon_item_component.h"

namespace game {

namespace {
const RegisterTypes<WeaponItem> kTypes;
}

void WeaponItem::Describe(TypeBuilder<WeaponItem>& type) {
    type.Base<Item>();
    type.Field("_weapon", &WeaponItem::_weapon).Field("_additionalParts", &WeaponItem::_additionalParts);
    type.Field("_handAnimatorContorller", &WeaponItem::_handAnimatorContorller);
}

// The template is dereferenced here, so it must be assigned before anything spawns the weapon;
// `_weapon.Bone` is not applied.
WeaponItemComponent& WeaponItem::Spawn(SceneObject* parent) {
    return Item::Spawn(*_weapon.Template, parent);
}

}  // namespace game
