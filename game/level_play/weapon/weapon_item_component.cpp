/*
 * Links a spawned weapon to its wielder and to the item that spawned it. OnCreate has to find the
 * colliders ignorer before Init can use it, and a weapon without one still gets its wielder.
 */
#include "game/level_play/weapon/weapon_item_component.h"

#include "game/fighters/character/damagable_character.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/fighters/ragdoll/colliders_ignorer.h"
#include "game/progression/items/weapon_item.h"

namespace game {

namespace {
const RegisterTypes<WeaponItemComponent> kTypes;
}

void WeaponItemComponent::OnCreate() {
    _collidersIgnorer = Node().GetComponentInChildren<CollidersIgnorer>();
}

void WeaponItemComponent::Init(IDamagable& damagable) {
    _damagable = damagable;
    // Only a DamagableCharacter has the ragdoll needed here; for another wielder the cast gives
    // null and collisions stay as they are.
    const auto* character = dynamic_cast<DamagableCharacter*>(&damagable);
    if (!_collidersIgnorer || !character) return;
    const PooledList<Collider*> body = character->Ragdoll()->PhysicsRig().Colliders();
    _collidersIgnorer->SetCollidersIgnoreMatrix(body, /*resetPrevious=*/true);
}

WeaponItem& WeaponItemComponent::WeaponSource() const {
    auto* weapon = Cast<WeaponItem>(&ItemSource());
    if (!weapon) throw CastFailure("{} was not spawned by a weapon item", ToString());
    return *weapon;
}

}  // namespace game
