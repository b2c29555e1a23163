/*
 * Switches a character between two ways of moving: one root body pushed along by force, and the
 * physical ragdoll. `LateInit` turns kinematic mode on, and in it `OnPhysicsStep` turns and pushes
 * the root body while the animator's moving flag is set. That flag follows activation and the walk
 * clip's events. Damage or a connected rope goes through `ReactToDamage` to `SetKinematicEnabled`,
 * where clip, ragdoll, gravity, collider and frozen axes change together.
 */
#include "game/fighters/melee/character_kinematic_ragdoll.h"

#include "engine/scene/time.h"
#include "game/fighters/character/animations_controller.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/melee/character_combat.h"
#include "game/fighters/ragdoll/active_ragdoll.h"

namespace game {
namespace {
const RegisterTypes<CharacterKinematicRagdoll> kTypes;
}

void CharacterKinematicRagdoll::Describe(TypeBuilder<CharacterKinematicRagdoll>& type) {
    using Self = CharacterKinematicRagdoll;
    type.Field("_kinematicSpeed", &Self::_kinematicSpeed);
    type.Field("_kinematicForceMode", &Self::_kinematicForceMode);
    type.Field("_maxKinematicMagnitude", &Self::_maxKinematicMagnitude);
    type.Field("_originalWalkingClip", &Self::_originalWalkingClip);
    type.Field("_kinematicWalking", &Self::_kinematicWalking);
    type.Field("_physicsWalkingClip", &Self::_physicsWalkingClip);
    type.Field("_kinematicCollider", &Self::_kinematicCollider);
    type.Method(
        "SwitchToRagdoll", +[](Self& walker) { walker.SetKinematicEnabled(false); });
}

void CharacterKinematicRagdoll::Init() {
    _kinematicWalking.Init(_originalWalkingClip.Get(), Animations()->SpeedFloatHash());
    _physicsWalkingClip.Init(_originalWalkingClip.Get(), Animations()->SpeedFloatHash());
    _rigidbody = Owner()->Node().RequireComponent<Rigidbody>();

    const Ref<DamagableCharacter> character = Owner()->Modules().Get<DamagableCharacter>();
    character->Damaged.Subscribe(this, [this](const DamageResult&) { ReactToDamage(); });
    character->RopeConnected.Subscribe(this, [this](Rope&, BoneComponent&, const ConnectedPoint&) { ReactToDamage(); });
}

void CharacterKinematicRagdoll::LateInit() {
    SetKinematicEnabled(true);
    Animations()->SetIsMoving(false);
    auto& reciever = Animations()->CreateOrGetEventsReceiver<CharacterCombat::Reciever>();
    reciever.MovingStateChanged.Subscribe(this, [this](bool isMoving) { Animations()->SetIsMoving(isMoving); });
}

void CharacterKinematicRagdoll::OnActorActivated() {
    Animations()->SetIsMoving(true);
}

void CharacterKinematicRagdoll::OnActorDeactivated() {
    Animations()->SetIsMoving(false);
}

void CharacterKinematicRagdoll::SetKinematicEnabled(bool enabled) {
    // Repeated calls end here, so listeners of `KinematicModeChanged` hear real changes only. The
    // flag starts false, which lets the first call from `LateInit` through.
    if (std::exchange(_kinematicActive, enabled) == enabled) return;
    Animations()->SetClipOverride(enabled ? _kinematicWalking : _physicsWalkingClip);
    Ragdoll()->SetPhysicsEnabled(!enabled);
    _rigidbody->SetUsesGravity(enabled);
    _kinematicCollider->SetEnabled(enabled);
    // Freezing X and Z keeps the single body from tipping over while leaving it free to turn about
    // the vertical.
    _rigidbody->SetFrozen(enabled ? FrozenAxes::RotationX | FrozenAxes::RotationZ : FrozenAxes::None);
    KinematicModeChanged.Raise(enabled);
}

void CharacterKinematicRagdoll::ReactToDamage() {
    if (!_activateOnDamage) return;
    SetKinematicEnabled(false);
    RagdollActivatedFromDamage.Raise();
}

void CharacterKinematicRagdoll::OnPhysicsStep() {
    if (Ragdoll()->PhysicsEnabled() || !Animations()->IsMoving() || !_moveInKinematicMode) return;
    const Vec3 forward = _rigidbody->Node().Forward();
    _rigidbody->MoveRotation(glm::normalize(Ragdoll()->TargetRotation()));
    // Scaled by the step, so the push per second doesn't depend on the physics rate: with the
    // default force mode and a step of 0.02, a speed of 20 adds 0.4 to the velocity.
    _rigidbody->AddForce(forward * _kinematicSpeed * Time::FixedStep(), _kinematicForceMode);
    LimitSpeed();
}

// Scales only the horizontal part, leaving falling and rising speed alone. A velocity of (6, 0, 8)
// has length 10, so against a cap of 5 the share is 0.5 and (3, 0, 4) remains.
void CharacterKinematicRagdoll::LimitSpeed() const {
    const Vec3 velocity = _rigidbody->Velocity();
    const float speed = glm::length(velocity);
    if (speed <= _maxKinematicMagnitude) return;
    const float share = _maxKinematicMagnitude / speed;
    _rigidbody->SetVelocity({velocity.x * share, velocity.y, velocity.z * share});
}

}  // namespace game
