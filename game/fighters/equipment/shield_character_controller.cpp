/*
 * Runs the shielded phase of a character. Init stops damage from activating the kinematic ragdoll
 * and subscribes to the two events that end the phase, LateInit puts in the shield clips and turns
 * off the body's colliders, and EndShieldSetup closes the phase once. Death and the loss of the
 * shield share that exit, but treat the animations and the ragdoll differently.
 */
#include "game/fighters/equipment/shield_character_controller.h"

#include "game/fighters/character/animations_controller.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/equipment/shield.h"
#include "game/fighters/melee/character_kinematic_ragdoll.h"
#include "game/fighters/ragdoll/active_ragdoll.h"

namespace game {
namespace {

const RegisterTypes<ShieldCharacterController> kTypes;

}  // namespace

void ShieldCharacterController::Describe(TypeBuilder<ShieldCharacterController>& type) {
    type.Field("_walkOverride", &ShieldCharacterController::_walkOverride);
    type.Field("_attackOverride", &ShieldCharacterController::_attackOverride);
    type.Field("_idleOverride", &ShieldCharacterController::_idleOverride);
    type.Field("_hitOverride", &ShieldCharacterController::_hitOverride);
    type.Field("_shield", &ShieldCharacterController::_shield);
}

void ShieldCharacterController::Init() {
    Owner()->Modules().TryGet(_kinematicRagdoll);
    const Ref<DamagableCharacter> damagable = Owner()->Modules().Get<DamagableCharacter>();
    damagable->Died.Subscribe(this, [this](const DamageResult&) { EndShieldSetup(true); });
    _kinematicRagdoll->SetActivateOnDamage(false);
    _shield->Equipment().Detached.Subscribe(
        this, [this](DetachableEquipment&, const ConnectedPoint&) { EndShieldSetup(false); });
}

void ShieldCharacterController::LateInit() {
    for (ExplicitClipOverride* clip : Overrides()) {
        clip->Init();
        Animations()->SetClipOverride(*clip);
    }
    SetBodyCollidersActive(false);
}

void ShieldCharacterController::SetBodyCollidersActive(bool active) {
    for (Collider* collider : Ragdoll()->PhysicsRig().Colliders()) collider->SetEnabled(active);
    // The shield's colliders are turned on in both cases, as `active` speaks for the body alone.
    _shield->SetCollidersActive(true);
}

void ShieldCharacterController::EndShieldSetup(bool dead) {
    // Whichever of death and detachment comes first decides the branch below. A shield that comes
    // off a dead carrier finds the flag already false, so no hit animation is played on the body.
    if (!std::exchange(_shieldSetupActive, false)) return;
    _kinematicRagdoll->SetActivateOnDamage(true);
    if (dead) {
        _kinematicRagdoll->SetKinematicEnabled(false);
    } else {
        // The shield clips are taken out before the hit animation is asked for, so that it does
        // not play with `_hitOverride`.
        for (const ExplicitClipOverride* clip : Overrides()) Animations()->ResetClipOverride(*clip);
        Animations()->PlayHitAnimation();
    }
    SetBodyCollidersActive(true);
}

}  // namespace game
