/*
 * Turns a request into one pooled grenade, aimed in an arc at the target and sent off with its
 * fuse lit. The request only stores the colliders and a flag, and the frame update takes the flag
 * and throws. Grenades stay in a set until they return to their pool, and destroying the thrower
 * sends back those that are left. A target must be set before the first throw.
 */
#include "game/fighters/glider/grenade_thrower.h"

#include "game/fighters/glider/projectile_math.h"
#include "game/level_play/weapon/weapon_item_component.h"

namespace game {
namespace {

const RegisterTypes<GrenadeThrower> kTypes;

}  // namespace

void GrenadeThrower::Describe(TypeBuilder<GrenadeThrower>& type) {
    type.Field("_damage", &GrenadeThrower::_damage);
    type.Field("_grenadesPool", &GrenadeThrower::_grenadesPool);
    type.Field("_angle", &GrenadeThrower::_angle);
    type.Field("_attackTarget", &GrenadeThrower::_attackTarget);
}

void GrenadeThrower::OnCreate() {
    _itemComponent = Node().RequireComponent<WeaponItemComponent>();
}

void GrenadeThrower::OnAttack(std::span<Collider* const> projectileIgnoreColliders) {
    // The throw comes later than the call, and a span does not keep its elements, so they are
    // copied. Two requests before the next frame make a single throw with the later colliders.
    _projectileIgnoreColliders.assign(projectileIgnoreColliders.begin(), projectileIgnoreColliders.end());
    _throwRequested = true;
}

// The request comes from the animation, before the hand has taken that frame's pose.
void GrenadeThrower::OnFrame() {
    if (std::exchange(_throwRequested, false)) Attack();
}

void GrenadeThrower::Attack() {
    if (!_attackTarget) throw Failure("Grenades thrower can't work without a target");
    const std::optional<Vec3> velocity = AimAt(_attackTarget->Position());
    // Aiming comes before the pool is asked, so a target without an arc uses up no grenade.
    if (!velocity) return;

    PooledList<Collider*> ignored;
    for (const Ref<Collider>& collider : _projectileIgnoreColliders) ignored.push_back(collider.Get());

    const Ref<Grenade> grenade = _grenadesPool.Get();
    grenade->Node().SetPose(Node().Position(), Quat());
    grenade->SetCollidersIgnoreMatrix(ignored);
    grenade->SetDamage({_damage, true, Vec3(0), _itemComponent->Damagable(), false});
    grenade->SetVelocity(*velocity);
    // The set tells whether the grenade is new to it, which prevents a second subscription.
    if (_activeGrenades.Add(grenade)) grenade->ReleasedToPool.Subscribe(this, &GrenadeThrower::OnGrenadeReleased);
    grenade->StartExplodeTimer();
}

std::optional<Vec3> GrenadeThrower::AimAt(const Vec3& target) const {
    const Vec3 from = Node().Position();
    // Halfway between the line of sight and straight up, a throw needs the least speed.
    const float easiestAngle = 90 - Angle(target - from, kUp) / 2;
    // The second angle is tried only if the set one has no arc. For a target 60 degrees above the
    // horizontal, 45 finds none, while the other is 90 - 30 / 2 = 75.
    for (const float degrees : {_angle, easiestAngle}) {
        if (const auto launch = ProjectileMath::GetProjectileVelocity(from, target, degrees * kDegreesToRadians))
            return launch->velocity;
    }
    return std::nullopt;
}

void GrenadeThrower::OnGrenadeReleased(Grenade& grenade) {
    _activeGrenades.Remove(grenade);
    grenade.ReleasedToPool.Unsubscribe(this, &GrenadeThrower::OnGrenadeReleased);
}

void GrenadeThrower::OnDestroy() {
    // Returning a grenade can call `OnGrenadeReleased`, which changes `_activeGrenades`, so the
    // loop walks a set that has been moved out.
    for (const Ref<Grenade>& grenade : std::exchange(_activeGrenades, {})) {
        if (grenade) grenade->ReturnToPool();
    }
}

}  // namespace game
