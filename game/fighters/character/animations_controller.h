#pragma once

#include <string>

#include "engine/animation/states/clip_override_set.h"
#include "game/fighters/character/animation_events_receiver.h"
#include "game/fighters/character/character_module.h"
#include "game/fighters/character/clip_override.h"

namespace game {

/// Steers the animator of a character's animation rig. Other modules may use it from their `Init` if it comes before
/// them on the character, and from `LateInit` in any case.
class AnimationsController : public CharacterModule {
public:
    static void Describe(TypeBuilder<AnimationsController>& type);

    bool IsMoving() const { return _animator->GetBool(_isMovingBoolHash); }
    void SetIsMoving(bool isMoving) { _animator->SetBool(_isMovingBoolHash, isMoving); }
    bool IsDead() const { return _animator->GetBool(_deadBoolHash); }
    void SetIsDead(bool isDead) { _animator->SetBool(_deadBoolHash, isDead); }
    int SpeedFloatHash() const { return _speedFloatHash; }

    void Attack(bool isLeftHand);
    void PlayHitAnimation() { _animator->SetTrigger(_hitTriggerHash); }

    /// Exchanges a clip for this character alone. Both fail for an original clip that the controller lacks.
    void SetClipOverride(const IClipOverride& clip);
    /// Leaves the speed parameter as it is.
    void ResetClipOverride(const IClipOverride& clip);

    template <class T>
    T& CreateOrGetEventsReceiver() {
        return AnimationEventsReceiver::CreateOrGet<T>(*_animator);
    }

protected:
    void Init() override;

private:
    AnimationClip& RequireOriginal(const IClipOverride& clip) const;

    Ref<AnimatorController> _controller;
    std::string _isMovingBool = "IsMoving";
    std::string _speedFloat = "Speed";
    std::string _deathBool = "Dead";
    std::string _attackTrigger = "Attack";
    std::string _leftArmBool = "LeftArm";
    std::string _hitTrigger = "Hit";

    Ref<Animator> _animator;
    Ref<ClipOverrideSet> _animationOverrideController;
    OrderedSet<Ref<AnimationClip>> _originalClips;
    int _isMovingBoolHash = 0;
    int _speedFloatHash = 0;
    int _deadBoolHash = 0;
    int _attackTriggerHash = 0;
    int _leftArmBoolHash = 0;
    int _hitTriggerHash = 0;
};

}  // namespace game
