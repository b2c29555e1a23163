/*
 * Keeps a character's health and decides when it dies. `LateInit` shares the maximum health among
 * the bones and listens for breaks; a break comes back through `TakeDamage`, so blows and lost
 * limbs follow one path of multipliers, clamping and events. Ropes are tracked per bone beside
 * this, and a bone that breaks takes its entry out of the map.
 */
#include "game/fighters/character/damagable_character.h"

#include "engine/base/log.h"
#include "engine/scene/destroy.h"
#include "game/fighters/character/animations_controller.h"
#include "game/fighters/damage/default_damage_dealer.h"
#include "game/fighters/haptics.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/fighters/rope/rope.h"

namespace game {
namespace {

const RegisterTypes<DamagableCharacter> kTypes;

constexpr float kInvulnerableSeconds = 0.2f;
/// Of one bone's weight: far more than rounding leaves over, and far less than any hit.
constexpr float kRoundingShare = 1e-4f;

}  // namespace

void DamagableCharacter::Describe(TypeBuilder<DamagableCharacter>& type) {
    type.Field("_team", &DamagableCharacter::_team);
    type.Field("_ignoredBones", &DamagableCharacter::_ignoredBones);
    type.Field("_bodyRenderer", &DamagableCharacter::_bodyRenderer);
    type.Field("_bonesCountMultiplier", &DamagableCharacter::_bonesCountMultiplier);
    type.Field("_maxHealth", &DamagableCharacter::_maxHealth);
    type.Field("_headShotEnabled", &DamagableCharacter::_headShotEnabled);
    type.Field("_headBoneForce", &DamagableCharacter::_headBoneForce);
    type.Field("_deadMaterials", &DamagableCharacter::_deadMaterials);
    type.Field("_equipmentMaterial", &DamagableCharacter::_equipmentMaterial);
    type.Field("_deathHaptic", &DamagableCharacter::_deathHaptic);
}

void DamagableCharacter::OnCreate() {
    // Scaled before the health is filled and before `LateInit` derives the bone weight from it:
    // 100 at a scale of 1.5 becomes 150 for both.
    _maxHealth *= Node().WorldScale().x;
    _invulnerabilityTimer.SetDuration(kInvulnerableSeconds);
    _health.SetValueWithoutNotify(_maxHealth);
}

void DamagableCharacter::OnDestroy() {
    _invulnerabilityTimer.Stop();
}

void DamagableCharacter::LateInit() {
    RigController& rig = Ragdoll()->PhysicsRig();
    const auto count = std::ranges::count_if(rig.ActiveBoneComponents(), [this](const Ref<BoneComponent>& component) {
        return std::ranges::find(_ignoredBones, component->Bone().BoneType) == _ignoredBones.end();
    });
    // With 100 health, 12 counted bones and a multiplier of 0.5 the divisor is 6, so a bone weighs
    // about 16.7 and the sixth loss kills an otherwise unhurt character. A divisor of 0 makes the
    // weight infinite, and then the first loss kills.
    const int divisor = ToInt(_bonesCountMultiplier * static_cast<float>(count));
    _oneBoneHPWeight = divisor != 0 ? _maxHealth / static_cast<float>(divisor) : kInfinity;
    rig.BoneBreaked.Subscribe(this, &DamagableCharacter::OnBoneBreaked);
}

float DamagableCharacter::HealthNormalized() const {
    return _maxHealth == 0 ? 0 : Clamp01(_health.Value() / _maxHealth);
}

Material* DamagableCharacter::GetEquipmentMaterial() const {
    // Falls back to the first dead material, and gives null only when there is none of those
    // either.
    if (_equipmentMaterial || _deadMaterials.empty()) return _equipmentMaterial.Get();
    return _deadMaterials.front().Get();
}

Vec3 DamagableCharacter::GetDamagablePosition() const {
    return Ragdoll()->PhysicsRig().Hips().Body->Position();
}

DamageResult DamagableCharacter::TakeDamage(const Damage& damage) {
    const bool isInvulnerable = !damage.BaypassInvulnerabilityDelay && _invulnerabilityTimer.IsRunning();
    if (isInvulnerable || _dead) return DamageResult::Fail(damage);

    const Team* attackingTeam = damage.Dealer ? damage.Dealer->GetTeam() : nullptr;
    const float amount = Team::ApplyMultipliers(attackingTeam, _team.Get(), damage.Amount);
    // The clamp keeps health within 0 and the maximum, so an infinite hit leaves exactly 0.
    _health.SetValue(Clamp(_health.Value() - amount, 0.0f, _maxHealth));
    // Hits that bypass the delay restart it too, so after a lost limb ordinary hits are refused
    // for a moment.
    _invulnerabilityTimer.Restart();

    DamageResult result = DamageResult::Success(damage, _health.Value() <= 0, this);
    // Not cut to the health that was left: 30 dealt to a character with 10 is reported as 30, and
    // a headshot may report infinity.
    result.DealtDamageAmount = amount;
    Damaged.Raise(result);
    sDamaged->Raise(result);
    // A listener may have dealt a killing hit of its own, and a character dies once.
    if (_health.Value() > 0 || _dead) return result;

    // Comes before `Died` is raised, so its listeners already see a dead character.
    Die();
    Died.Raise(result);
    sDied->Raise(*this, result);
    return result;
}

void DamagableCharacter::Die() {
    // Set first, so a hit that arrives during the steps below is refused.
    _dead = true;
    Ragdoll()->SetBalanceEnabled(false);
    Ragdoll()->ReleaseHips();
    _bodyRenderer->SetSharedMaterials(_deadMaterials);
    Animations()->SetIsDead(true);
    Extenstions::Play(_deathHaptic);
}

void DamagableCharacter::OnBoneBreaked(BoneComponent& component, float force) {
    // Drops the bone's ropes without `RopeDisconnected` and without lowering the count. A later
    // `UnregisterRope` for this bone finds no entry and does nothing.
    _connectedRopes.Remove(component);
    const bool critical = _headShotEnabled && component.Bone().BoneType == HumanoidBone::Head;
    const float amount = critical ? kInfinity : BoneLossDamage();
    BoneDismembered.Raise(component);

    // Bypasses the delay, so that several bones breaking in quick succession each cost health. On
    // a character already dead the hit is refused, and nothing is logged.
    const DamageResult result =
        TakeDamage({amount, true, component.Node().Position(), DefaultDamageDealer::Instance(), critical});
    if (!result) return;
    Log::Info("Bone {} breaked with force {}. One bone hp: {}, actaul damage received: {}, isHeadshot: {}\nHp: {}/{}",
              component.Name(), force, _oneBoneHPWeight, result.DealtDamageAmount, critical, _health.Value(),
              _maxHealth);
}

float DamagableCharacter::BoneLossDamage() const {
    // Repeated subtraction may leave a crumb. With 100 health and a weight of 33.333, the third
    // loss could find slightly more than one weight left; the margin counts that as the last
    // share, and the larger of the two values is dealt so that health ends at 0.
    const bool isLastShare = _health.Value() <= _oneBoneHPWeight * (1 + kRoundingShare);
    return isLastShare ? std::max(_health.Value(), _oneBoneHPWeight) : _oneBoneHPWeight;
}

void DamagableCharacter::RegisterRope(Rope& rope, BoneComponent* boneComponent, const ConnectedPoint& point) {
    if (!boneComponent) throw Failure("Can't register rope without BoneComponent!");
    // A rope already on this bone is neither counted nor announced again.
    if (!_connectedRopes[boneComponent].Add(rope)) return;
    ++_connectedRopesCount;
    RopeConnected.Raise(rope, *boneComponent, point);
}

void DamagableCharacter::UnregisterRope(Rope& rope, BoneComponent* boneComponent, const ConnectedPoint& point) {
    if (!boneComponent) throw Failure("Can't unregister rope without BoneComponent!");
    OrderedSet<Ref<Rope>>* ropes = _connectedRopes.Find(boneComponent);
    if (!ropes || !ropes->Remove(rope)) return;
    --_connectedRopesCount;
    RopeDisconnected.Raise(rope, *boneComponent, point);
    // `IsRopeConnectedToBone` only asks whether the bone has an entry, so a set left empty has to
    // go.
    _connectedRopes.RemoveIf([](const auto& entry) { return entry.second.IsEmpty(); });
}

PooledList<Rope*> DamagableCharacter::EnumerateConnectedRopes() const {
    PooledList<Rope*> found;
    for (const auto& [bone, ropes] : _connectedRopes) {
        for (const Ref<Rope>& rope : ropes) {
            // A rope destroyed while still registered leaves an empty reference behind, which is
            // skipped.
            if (rope) found.push_back(rope.Get());
        }
    }
    return found;
}

bool DamagableCharacter::IsRopeConnectedToBone(HumanoidBone bone) const {
    // False for a bone that the rig lacks or that has broken off, whatever the map holds.
    BoneComponent* component = Ragdoll()->PhysicsRig().TryGetBoneComponent(bone);
    return component && !component->Breaked() && _connectedRopes.Contains(component);
}

}  // namespace game
