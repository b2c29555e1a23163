/*
 * Kills living enemies of the active section that the player can no longer get at. Each physics
 * step first kills those outside the section's box, then looks for one that the main camera can
 * see, and counts the time for which there is none. When that time reaches the patience, enemies
 * whose ragdoll physics is on die too. The guard sits on the same object as its section.
 */
#include "game/level_play/sections/reach_guard.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "game/fighters/melee/enemy.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/level_play/sections/level_section.h"

namespace game {

namespace {

const RegisterTypes<ReachGuard> kTypes;

/// Null for an enemy that is dead, gone or not yet started.
DamagableCharacter* LivingBodyOf(const Ref<Enemy>& enemy) {
    if (!enemy || !enemy->Owner()) return nullptr;
    auto* body = enemy->Owner()->Modules().Get<DamagableCharacter>();
    return body && !body->Dead() ? body : nullptr;
}

void Kill(DamagableCharacter& body) {
    body.TakeDamage(Damage::Infinity(DefaultDamageDealer::Instance()));
}

}  // namespace

void ReachGuard::Describe(TypeBuilder<ReachGuard>& type) {
    type.Field("_patience", &ReachGuard::_patience);
    type.Field("_cover", &ReachGuard::_cover);
}

void ReachGuard::OnCreate() {
    _section = Node().RequireComponent<LevelSection>();
}

void ReachGuard::OnPhysicsStep() {
    if (!_section->Active()) return;
    for (const Ref<Enemy>& enemy : _section->Enemies()) {
        DamagableCharacter* body = LivingBodyOf(enemy);
        if (body && !_section->Contains(body->GetDamagablePosition())) Kill(*body);
    }
    // One visible enemy resets the count. The kills don't, so while nobody is in sight, an enemy
    // thrown later dies without a new wait.
    _secondsWithoutTarget = IsAnyEnemyInSight() ? 0 : _secondsWithoutTarget + Time::Delta();
    if (_secondsWithoutTarget >= _patience) KillThrownEnemies();
}

bool ReachGuard::IsAnyEnemyInSight() const {
    for (const Ref<Enemy>& enemy : _section->Enemies()) {
        if (!LivingBodyOf(enemy)) continue;
        for (const HumanoidBone type : {HumanoidBone::Head, HumanoidBone::Hips}) {
            const Bone* bone = enemy->Ragdoll()->PhysicsRig().TryGetBone(type);
            if (bone && IsInSight(bone->GetBounds().center)) return true;
        }
    }
    return false;
}

bool ReachGuard::IsInSight(const Vec3& point) const {
    const Camera* camera = Camera::Main();
    // Without a camera nothing can be judged hidden, so every point counts as seen.
    if (!camera) return true;
    const Vec3 seen = camera->WorldToViewportPoint(point);
    // A point behind the camera has no positive depth, and the screen spans 0 to 1 both ways.
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
    const Vec3 eye = camera->Node().Position();
    // The ray ends at the point, so cover behind it doesn't hide it.
    return !Physics::CastRay(Ray(eye, point - eye), glm::distance(eye, point), _cover);
}

void ReachGuard::KillThrownEnemies() const {
    for (const Ref<Enemy>& enemy : _section->Enemies()) {
        // One that nothing has touched is where the level put it, or on its way to the player.
        DamagableCharacter* body = LivingBodyOf(enemy);
        if (body && enemy->Ragdoll()->PhysicsEnabled()) Kill(*body);
    }
}

}  // namespace game
