/*
 * Drives a character's animator by parameter id and exchanges clips through an override set made
 * for this character. `Init` turns the parameter names into ids, records the controller's clips
 * and puts the override set on the animator, so the other methods need it to have run. Both clip
 * methods pass `RequireOriginal` first, which throws before the override set is touched.
 */
#include "game/fighters/character/animations_controller.h"

#include "game/fighters/ragdoll/active_ragdoll.h"

namespace game {
namespace {
const RegisterTypes<AnimationsController> kTypes;
}

void AnimationsController::Describe(TypeBuilder<AnimationsController>& type) {
    type.Field("_controller", &AnimationsController::_controller);
    type.Field("_isMovingBool", &AnimationsController::_isMovingBool);
    type.Field("_speedFloat", &AnimationsController::_speedFloat);
    type.Field("_deathBool", &AnimationsController::_deathBool);
    type.Field("_attackTrigger", &AnimationsController::_attackTrigger);
    type.Field("_leftArmBool", &AnimationsController::_leftArmBool);
    type.Field("_hitTrigger", &AnimationsController::_hitTrigger);
}

void AnimationsController::Init() {
    _animator = Ragdoll()->AnimationRig().GetAnimator();
    _isMovingBoolHash = AnimatorParameterId(_isMovingBool);
    _speedFloatHash = AnimatorParameterId(_speedFloat);
    _deadBoolHash = AnimatorParameterId(_deathBool);
    _attackTriggerHash = AnimatorParameterId(_attackTrigger);
    _leftArmBoolHash = AnimatorParameterId(_leftArmBool);
    _hitTriggerHash = AnimatorParameterId(_hitTrigger);

    // Taken from the controller itself, so `RequireOriginal` compares with the original clips and
    // never with their replacements.
    for (AnimationClip* clip : _controller->Clips()) _originalClips.Add(clip);
    _animationOverrideController = ClipOverrideSet::Create(*_controller, *this);
    _animationOverrideController->SetName("override_controller");
    _animator->SetController(_animationOverrideController);
}

void AnimationsController::Attack(bool isLeftHand) {
    // The arm is set before the trigger, so the attack it starts already finds the right side
    // chosen.
    _animator->SetBool(_leftArmBoolHash, isLeftHand);
    _animator->SetTrigger(_attackTriggerHash);
}

void AnimationsController::SetClipOverride(const IClipOverride& clip) {
    _animationOverrideController->SetOverride(RequireOriginal(clip), clip.OverrideClip());
    // Without `OverrideSpeed` the parameter keeps whatever an earlier override wrote to it.
    if (clip.OverrideSpeed()) _animator->SetFloat(clip.SpeedHash(), clip.Speed());
}

void AnimationsController::ResetClipOverride(const IClipOverride& clip) {
    _animationOverrideController->SetOverride(RequireOriginal(clip), nullptr);
}

AnimationClip& AnimationsController::RequireOriginal(const IClipOverride& clip) const {
    AnimationClip* original = clip.OriginalClip();
    // A null original fails as well and appears in the message as "none".
    if (original && _originalClips.Contains(original)) return *original;
    throw Failure("No clips {} defined in {}", original ? original->Name() : "none", _controller->Name());
}

}  // namespace game
