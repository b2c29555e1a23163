/*
 * Seats an enemy on a glider, times its grenade throws and turns it into a fighter on foot when
 * the ride ends. The riding flag starts true and is cleared once; the attack loop, the throw and
 * the turning of the glider's model all depend on it. An attack has two halves: the loop asks the
 * combat module for one and pauses the glider, then the animation's event sets the glider moving
 * again and passes on the throw. The modules must be fetched first, as the later setup uses them
 * without a check.
 */
#include "game/fighters/glider/glider_character_controller.h"

#include "framework/core/delayed_call.h"
#include "framework/core/extensions/vector_ext.h"
#include "game/fighters/character/animations_controller.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/glider/glider.h"
#include "game/fighters/glider/grenade_thrower.h"
#include "game/fighters/melee/character_kinematic_ragdoll.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/level_play/player/player.h"
#include "game/level_play/weapon/weapon_item_component.h"

namespace game {
namespace {

const RegisterTypes<GliderCharacterController> kTypes;

}  // namespace

void GliderCharacterController::Describe(TypeBuilder<GliderCharacterController>& type) {
    type.Field("_attackOverride", &GliderCharacterController::_attackOverride);
    type.Field("_idleOverride", &GliderCharacterController::_idleOverride);
    type.Field("_walkOverride", &GliderCharacterController::_walkOverride);
    type.Field("_fallOverride", &GliderCharacterController::_fallOverride);
    type.Field("_glider", &GliderCharacterController::_glider);
    type.Field("_fallTime", &GliderCharacterController::_fallTime);
    type.Field("_activationAttackTime", &GliderCharacterController::_activationAttackTime);
    type.Field("_attackTime", &GliderCharacterController::_attackTime);
}

void GliderCharacterController::Init() {
    Owner()->Modules().TryGet(_kinematicRagdoll);
    Owner()->Modules().TryGet(_combat);
    Owner()->Modules().TryGet(_damagableCharacter);
}

void GliderCharacterController::LateInit() {
    // This setting, the ban on kinematic movement and the kinematic root body last for the ride.
    // `EndRide` reverses the first and the last, and `GetUp` gives movement back.
    _combat->SetAttackCloseToTarget(false);
    _animationEventReciever = Animations()->CreateOrGetEventsReceiver<CharacterCombat::Reciever>();
    _animationEventReciever->Attack.Subscribe(this, &GliderCharacterController::OnAttack);

    _kinematicRagdoll->SetMoveInKinematicMode(false);
    _kinematicRagdoll->RootBody().SetKinematic(true);
    _kinematicRagdoll->RagdollActivatedFromDamage.Subscribe(this, &GliderCharacterController::EndRide);

    _glider->MountCharacter(*Owner());
    _glider->RopeConntected.Subscribe(this, [this](const Connection&) { EndRide(); });

    // Only prepared here, and applied when the ride ends.
    _fallOverride.Init();
    for (ExplicitClipOverride* clip : RidingOverrides()) {
        clip->Init();
        Animations()->SetClipOverride(*clip);
    }
    SetUpThrower();
}

void GliderCharacterController::SetUpThrower() {
    for (const WeaponItemComponent* weapon : _combat->EnumerateWeapons()) {
        // The first weapon that carries a thrower wins, and the later ones are not asked.
        if (!_grenadeThrower) _grenadeThrower = weapon->Node().GetComponent<GrenadeThrower>();
    }
    if (!_grenadeThrower) throw Failure("Assign grenade thrower for glider character!");

    const Ref<Player> player = Player::Instance().Value();
    // Failing during setup brings a missing target to light before the first throw needs it.
    if (!player || !player->ShootSpot()) throw Failure("No player or no shoot spot assigned");
    _grenadeThrower->SetTarget(player->ShootSpot().Get());
}

void GliderCharacterController::OnPhysicsStep() {
    // The ragdoll's target heading becomes that of the glider's model. After the ride the glider
    // keeps the last one it was given.
    if (_gliderSetupActive && Owner()) _glider->SetTargetYRotation(ToEuler(Ragdoll()->TargetRotation()).y);
}

void GliderCharacterController::OnActorActivated() {
    // Stopping the old routine first keeps a repeated activation from running two attack loops
    // side by side.
    _attackRoutine.Stop();
    _attackRoutine = StartRoutine(KeepAttacking());
}

Routine GliderCharacterController::KeepAttacking() {
    co_await Seconds{VectorExt::GetRandom(_activationAttackTime)};
    while (_gliderSetupActive) {
        // The glider pauses only if the attack really starts, because `OnAttack` is what sets it
        // moving again. A refused attack waits out a whole interval, 5 to 10 seconds by default,
        // before the next try.
        if (_combat->TryAttack()) _glider->SetPaused(true);
        co_await Seconds{VectorExt::GetRandom(_attackTime)};
    }
}

void GliderCharacterController::OnAttack() {
    // The subscription outlasts the ride, so without this check an attack on foot would throw a
    // grenade too.
    if (!_gliderSetupActive) return;
    _glider->SetPaused(false);
    // The rider's own colliders go along so that the grenade passes through its thrower.
    _grenadeThrower->OnAttack(Ragdoll()->PhysicsRig().Colliders());
}

void GliderCharacterController::EndRide() {
    // A hit and a rope can both report the end of the same ride. Clearing the flag in the test
    // lets only the first one through.
    if (!std::exchange(_gliderSetupActive, false)) return;
    _kinematicRagdoll->RootBody().SetKinematic(false);
    _combat->SetAttackCloseToTarget(true);
    _glider->BecameNonKinematic();
    Owner()->Node().SetParent(nullptr);

    for (const ExplicitClipOverride* clip : RidingOverrides()) Animations()->ResetClipOverride(*clip);
    RestartAsRagdoll();
    Ragdoll()->SetBalanceEnabled(false);
    // Has to follow the restart, which would put the ragdoll's walk clip in place of an override
    // set earlier.
    Animations()->SetClipOverride(_fallOverride);
    DelayedCall::WaitForSeconds(this, _fallTime, [this] { GetUp(); });
    _attackRoutine.Stop();
}

void GliderCharacterController::GetUp() {
    // A rider that dies during the fall must not get its balance back.
    if (_damagableCharacter->Dead()) return;
    _kinematicRagdoll->SetMoveInKinematicMode(true);
    Ragdoll()->SetBalanceEnabled(true);
    // The restart also removes the fall clip, which is not reset anywhere else here.
    RestartAsRagdoll();
}

// Switching there and back also puts the ragdoll's own walk clip in place of any override.
void GliderCharacterController::RestartAsRagdoll() {
    _kinematicRagdoll->SetKinematicEnabled(true);
    _kinematicRagdoll->SetKinematicEnabled(false);
}

}  // namespace game
