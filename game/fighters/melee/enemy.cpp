/*
 * Registers the enemy marker and implements the mass kill: each enemy that still exists takes
 * infinite damage credited to the player, if it can be damaged, and is then hurled away from the
 * player's position.
 */
#include "game/fighters/melee/enemy.h"

#include "game/fighters/character/damagable_character.h"
#include "game/fighters/ragdoll/active_ragdoll.h"

namespace game {
namespace {

const RegisterTypes<Enemy> kTypes;

constexpr float kBlastImpulse = 300;
/// How far beyond the enemy the blast fades to nothing.
constexpr float kBlastReach = 10;
constexpr float kBlastLift = 0.5f;

}  // namespace

void Enemy::KillAllOnPlayerRevive(std::span<const Ref<Enemy>> enemies, IDamagable& player) {
    const Vec3 center = dynamic_cast<Component&>(player).Node().Position();
    // Walks a copy, since a change to the underlying list could invalidate the span in mid-loop.
    for (const Ref<Enemy>& enemy : std::vector(enemies.begin(), enemies.end())) {
        if (!enemy) continue;
        if (auto* victim = enemy->Owner()->Modules().Get<DamagableCharacter>())
            victim->TakeDamage(Damage::Infinity(player));
        Rigidbody& hips = *enemy->Ragdoll()->PhysicsRig().Hips().Body;
        // The radius grows with the distance, so hips 4 away get a radius of 14 and lie inside the
        // blast however far off they are.
        const float radius = glm::distance(hips.Position(), center) + kBlastReach;
        hips.AddExplosionForce(kBlastImpulse, center, radius, kBlastLift, ForceMode::Impulse);
    }
}

}  // namespace game
