#pragma once

#include "engine/animation/humanoid_bone.h"
#include "game/fighters/damage/damagable.h"
#include "game/progression/items/item_component.h"

namespace game {

class CollidersIgnorer;
class WeaponItem;

/// A spawned weapon, the player's or an enemy's.
class WeaponItemComponent : public ItemComponent {
public:
    /// A spawned piece of a weapon, and the bone whose holder it is mounted on.
    struct WeaponPart {
        Ref<SceneObject> Part;
        HumanoidBone Bone = HumanoidBone::Hips;
    };

    /// Gives it its wielder. If that has a ragdoll, the weapon's colliders pass through it.
    void Init(IDamagable& damagable);

    /// The wielder, or null.
    IDamagable* Damagable() const { return _damagable.Get(); }
    WeaponItem& WeaponSource() const;

    void OnCreate() override;

private:
    Ref<CollidersIgnorer> _collidersIgnorer;
    Ref<IDamagable> _damagable;
};

}  // namespace game
