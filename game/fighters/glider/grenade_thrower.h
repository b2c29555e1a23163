#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/physics/colliders/collider.h"
#include "framework/core/pools/assets/pool_object_reference.h"
#include "game/fighters/glider/grenade.h"

namespace game {

class WeaponItemComponent;

/// A weapon that lobs grenades from where it is at a target, in its wielder's name. They go when it is destroyed.
class GrenadeThrower : public Component {
public:
    static void Describe(TypeBuilder<GrenadeThrower>& type);

    void SetTarget(SceneObject* target) { _attackTarget = target; }
    /// Asks for a throw in the next frame, of a grenade that passes through those colliders.
    void OnAttack(std::span<Collider* const> projectileIgnoreColliders);
    /// Throws now: more steeply at a target too high for its angle, and not at all at one that no arc reaches.
    void Attack();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::optional<Vec3> AimAt(const Vec3& target) const;
    void OnGrenadeReleased(Grenade& grenade);

    float _damage = 35;
    PoolObjectReference<Grenade> _grenadesPool;
    /// Degrees above the horizontal.
    float _angle = 45;
    Ref<SceneObject> _attackTarget;

    OrderedSet<Ref<Grenade>> _activeGrenades;
    Ref<WeaponItemComponent> _itemComponent;
    bool _throwRequested = false;
    std::vector<Ref<Collider>> _projectileIgnoreColliders;
};

}  // namespace game
