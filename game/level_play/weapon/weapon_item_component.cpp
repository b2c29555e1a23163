#include "game/level_play/weapon/weapon_item_component.h"

#include "game/progression/items/weapon_item.h"

namespace game {

namespace {
const RegisterTypes<WeaponItemComponent> kTypes;
}

void WeaponItemComponent::OnCreate() {
    _collidersIgnorer = nullptr;
}

void WeaponItemComponent::Init(IDamagable& damagable) {
    _damagable = damagable;
}

WeaponItem& WeaponItemComponent::WeaponSource() const {
    auto* weapon = Cast<WeaponItem>(&ItemSource());
    if (!weapon) throw CastFailure("{} was not spawned by a weapon item", ToString());
    return *weapon;
}

}  // namespace game
