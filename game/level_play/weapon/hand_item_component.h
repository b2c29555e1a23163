#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/collections/ordered_map.h"
#include "game/level_play/weapon/hand_animation_events_receiver.h"
#include "game/level_play/weapon/weapon_item_component.h"

namespace game {

class GunComponent;
class GunHolder;

/// The player's spawned hand: an animated rig with holders for a gun and its parts.
class HandItemComponent : public ItemComponent {
public:
    using WeaponPart = WeaponItemComponent::WeaponPart;

    static void Describe(TypeBuilder<HandItemComponent>& type);

    /// What is turned towards the aim.
    Ref<SceneObject> AimingAxis() const { return _aimingAxis; }
    Ref<GunComponent> CurrentGun() const { return _currentGun; }

    /// Mounts these in place of the present gun and parts, which are destroyed, and plays the gun's animations. A bone
    /// without a holder is a failure.
    void SetGun(GunComponent& gun, std::span<const WeaponPart> parts);

    void PlayShootAnimation() { _animator->SetTrigger(_shootTriggerHash); }
    /// Clamped to 0..1.
    void SetWalkingSpeed(float speed);
    void SetJumpState(bool jumping) { _animator->SetBool(_jumpBoolHash, jumping); }

    /// The events of its clips.
    CallbackList<>& Shooted() { return _animationEventsReceiver->Shooted; }
    CallbackList<>& RecoilEnded() { return _animationEventsReceiver->RecoilEnded; }

    void OnCreate() override;

private:
    void Mount(const WeaponPart& part);

    Ref<Animator> _animator;
    std::string _shootTrigger = "Shoot";
    std::string _speedFloat = "Speed";
    std::string _jumpBool = "IsJumping";
    Ref<SceneObject> _aimingAxis;

    int _shootTriggerHash = 0;
    int _speedFloatHash = 0;
    int _jumpBoolHash = 0;
    OrderedMap<HumanoidBone, Ref<GunHolder>> _gunHolders;
    /// The gun is one of them.
    std::vector<WeaponPart> _currentWeaponParts;
    Ref<HandAnimationEventsReceiver> _animationEventsReceiver;
    float _targetSpeed = 0;
    Ref<GunComponent> _currentGun;
};

}  // namespace game
