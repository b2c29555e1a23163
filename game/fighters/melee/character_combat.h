#pragma once

#include <array>

#include "engine/base/callback_list.h"
#include "game/fighters/character/animation_events_receiver.h"
#include "game/fighters/character/character_module.h"

namespace game {

class CharacterFollower;
class DamagableCharacter;
class WeaponItemComponent;

/// A character's two hands and their weapons. It swings at a target within reach, and a blow that lands kills.
class CharacterCombat : public CharacterModule {
public:
    enum class HandType { Left = 0, Right = 1 };

    struct HandConfig {
        static void Describe(TypeBuilder<HandConfig>& type);

        bool spawnWeapon = false;
        Ref<WeaponItemComponent> defaultWeapon;
        bool attackWithoutWeapon = false;
    };

    struct Hand {
        HandConfig config;
        HandType handType = HandType::Left;
        Ref<SceneObject> weaponMountingPoint;
        Ref<WeaponItemComponent> weapon;
    };

    /// Hears the events of the attack and walk clips.
    class Reciever : public AnimationEventsReceiver {
    public:
        static void Describe(TypeBuilder<Reciever>& type);

        void OnAttack() { Attack.Raise(); }
        void StartMoving() { MovingStateChanged.Raise(true); }
        void StopMoving() { MovingStateChanged.Raise(false); }

        /// The moment of the blow.
        CallbackList<> Attack;
        CallbackList<bool> MovingStateChanged;
    };

    static void Describe(TypeBuilder<CharacterCombat>& type);

    /// Whether it swings, and hurts, by itself.
    bool AttackCloseToTarget() const { return _attackCloseToTarget; }
    void SetAttackCloseToTarget(bool attacks) { _attackCloseToTarget = attacks; }

    Hand& LeftHand() { return _leftHand; }
    Hand& RightHand() { return _rightHand; }
    Hand& TypeToHand(HandType type);
    /// Left, then right.
    std::array<Hand*, 2> EnumerateHands() { return {&_leftHand, &_rightHand}; }
    PooledList<WeaponItemComponent*> EnumerateWeapons();

    void SpawnWeapon(const WeaponItemComponent& weaponTemplate, Hand& hand);
    void RemoveWeapon(Hand& hand);

    void Attack(HandType handType);
    /// Swings each hand that can; false when none did.
    bool TryAttack();

    void OnFrame() override;

protected:
    void Init() override;

private:
    Hand MakeHand(const HandConfig& config, HandType handType, HumanoidBone bone) const;
    bool IsTargetInReach() const;
    void OnAttack();

    HandConfig _leftHandConfig;
    HandConfig _rightHandConfig;
    bool _attackCloseToTarget = false;
    /// From root to root, whatever the character's size.
    float _attackRadius = 0.5f;

    Hand _leftHand;
    Hand _rightHand;
    Ref<CharacterFollower> _follower;
    Ref<DamagableCharacter> _damagableCharacter;
};

}  // namespace game
