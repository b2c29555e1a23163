/*
 * Gives a character its two hands, arms them and lets them strike. `Init` copies each hand's
 * configuration into a runtime hand mounted on the physics rig and spawns default weapons. From
 * then on a blow has two stages: `OnFrame` starts the swing animation while the target is in
 * reach, and the clip's event later comes back through `Reciever` to `OnAttack`, which deals the
 * damage. The target and its distance come from the follower module, and both `TryAttack` and
 * `OnAttack` refuse once the owner is dead.
 */
#include "game/fighters/melee/character_combat.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "game/fighters/character/animations_controller.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/melee/character_follower.h"
#include "game/fighters/melee/weapon_holder.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/level_play/weapon/weapon_item_component.h"

namespace game {
namespace {
const RegisterTypes<CharacterCombat, CharacterCombat::Reciever> kTypes;
}

void CharacterCombat::HandConfig::Describe(TypeBuilder<HandConfig>& type) {
    type.Field("spawnWeapon", &HandConfig::spawnWeapon);
    type.Field("defaultWeapon", &HandConfig::defaultWeapon);
    type.Field("attackWithoutWeapon", &HandConfig::attackWithoutWeapon);
}

void CharacterCombat::Reciever::Describe(TypeBuilder<Reciever>& type) {
    type.Method("OnAttack", &Reciever::OnAttack);
    type.Method("StartMoving", &Reciever::StartMoving);
    type.Method("StopMoving", &Reciever::StopMoving);
}

void CharacterCombat::Describe(TypeBuilder<CharacterCombat>& type) {
    type.Field("_leftHandConfig", &CharacterCombat::_leftHandConfig);
    type.Field("_rightHandConfig", &CharacterCombat::_rightHandConfig);
    type.Field("_attackCloseToTarget", &CharacterCombat::_attackCloseToTarget);
    type.Field("_attackRadius", &CharacterCombat::_attackRadius);
}

void CharacterCombat::Init() {
    Animations()->CreateOrGetEventsReceiver<Reciever>().Attack.Subscribe(this, &CharacterCombat::OnAttack);
    _follower = Owner()->Modules().Get<CharacterFollower>();
    _damagableCharacter = Owner()->Modules().Get<DamagableCharacter>();

    _leftHand = MakeHand(_leftHandConfig, HandType::Left, HumanoidBone::LeftHand);
    _rightHand = MakeHand(_rightHandConfig, HandType::Right, HumanoidBone::RightHand);
    for (Hand* hand : EnumerateHands()) {
        if (hand->config.spawnWeapon && hand->config.defaultWeapon) SpawnWeapon(*hand->config.defaultWeapon, *hand);
    }
}

// Throws when the rig lacks the hand bone, but a missing `WeaponHolder` is fine: the weapon then
// mounts on the bone itself. The ragdoll must already have built its physics rig, which it does in
// `OnCreate`.
CharacterCombat::Hand CharacterCombat::MakeHand(const HandConfig& config, HandType handType, HumanoidBone bone) const {
    const Bone* record = Ragdoll()->PhysicsRig().TryGetBone(bone);
    if (!record) throw NullFailure("The physics rig of {} has no {}", Name(), BoneName(bone));
    const WeaponHolder* holder = record->Node->GetComponentInChildren<WeaponHolder>();
    return {config, handType, holder ? holder->Node() : *record->Node, nullptr};
}

CharacterCombat::Hand& CharacterCombat::TypeToHand(HandType type) {
    if (type == HandType::Left) return _leftHand;
    if (type == HandType::Right) return _rightHand;
    throw RangeFailure("type: {} is no hand", static_cast<int>(type));
}

PooledList<WeaponItemComponent*> CharacterCombat::EnumerateWeapons() {
    PooledList<WeaponItemComponent*> weapons;
    for (const Hand* hand : EnumerateHands()) {
        if (hand->weapon) weapons.push_back(hand->weapon.Get());
    }
    return weapons;
}

void CharacterCombat::SpawnWeapon(const WeaponItemComponent& weaponTemplate, Hand& hand) {
    WeaponItemComponent& weapon = Instantiate(weaponTemplate, &*hand.weaponMountingPoint);
    weapon.Init(*_damagableCharacter);
    hand.weapon = weapon;
    // Resets the pose and scale relative to the mount, so the weapon sits exactly on it whatever
    // transform its template has.
    weapon.Node().SetLocalPose(Vec3(0), Quat());
    weapon.Node().SetLocalScale(Vec3(1));
}

void CharacterCombat::RemoveWeapon(Hand& hand) {
    if (hand.weapon) Destroy(hand.weapon->Node());
}

void CharacterCombat::OnFrame() {
    if (IsTargetInReach()) TryAttack();
}

// A follower without a target reports infinity, so this is false then, and `OnAttack` can use the
// target without a null check of its own.
bool CharacterCombat::IsTargetInReach() const {
    return _attackCloseToTarget && _follower->DistanceToTarget() <= _attackRadius;
}

bool CharacterCombat::TryAttack() {
    if (_damagableCharacter->Dead()) return false;
    bool attacked = false;
    for (const Hand* hand : EnumerateHands()) {
        // An empty hand counts only when its configuration lets it strike bare.
        if (!hand->weapon && !hand->config.attackWithoutWeapon) continue;
        Attack(hand->handType);
        attacked = true;
    }
    return attacked;
}

void CharacterCombat::Attack(HandType handType) {
    Animations()->Attack(handType == HandType::Left);
}

void CharacterCombat::OnAttack() {
    // Checked again because time has passed since the swing began: the target may have moved out
    // of reach or the owner may have died.
    if (!IsTargetInReach() || _damagableCharacter->Dead()) return;
    PooledList<IDamagableProvider*> providers;
    _follower->Target()->CollectComponents<IDamagableProvider>(providers);
    for (IDamagableProvider* provider : providers) {
        if (IDamagable* victim = provider->GetDamagable()) victim->TakeDamage(Damage::Infinity(*_damagableCharacter));
    }
}

}  // namespace game
