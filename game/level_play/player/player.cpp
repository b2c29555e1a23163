/*
 * Registers itself as the run's single player, keeps its health and glides towards a target pose
 * set from outside. A hit is filtered, subtracted and then announced; death blocks further hits
 * until a revival. Section jumps arrive as transition calls and timed path events, which drive the
 * weapon controller, so Init must have fetched that controller first.
 */
#include "game/level_play/player/player.h"

#include "engine/scene/time.h"
#include "game/level_play/sections/transition_path.h"
#include "game/level_play/weapon/hand_item_component.h"
#include "game/level_play/weapon/player_weapon_controller.h"

namespace game {

namespace {
const RegisterTypes<Player> kTypes;
}

void Player::Describe(TypeBuilder<Player>& type) {
    type.ExecutionOrder(-200);
    type.Field("_maxReviveCount", &Player::_maxReviveCount).Field("_maxHealth", &Player::_maxHealth);
    type.Field("_team", &Player::_team).Field("_shootSpot", &Player::_shootSpot);
    type.Field("_positionLerpSpeed", &Player::_positionLerpSpeed);
    type.Field("_rotationLerpSpeed", &Player::_rotationLerpSpeed);
}

void Player::OnCreate() {
    _currentHealth = _maxHealth;
    // Checked before the value is written, so the player already registered stays the instance
    // when a second one fails.
    if (sInstance->Value()) throw Failure("Two instances of player not allowed!");
    sInstance->SetValue(this);
}

void Player::Init() {
    _weaponController = Owner()->Modules().Get<PlayerWeaponController>();
    // Starting the target at the present pose keeps the first frames from gliding off towards an
    // unset one.
    _targetPosition = Node().Position();
    _targetRotation = Node().Rotation();
}

void Player::OnFrame() {
    if (Owner()) FollowTarget(Time::Delta() * _positionLerpSpeed, Time::Delta() * _rotationLerpSpeed);
}

// Each share is the part of the remaining gap to close: at speed 5 and a frame of 0.02 s it is
// 0.1, a tenth of what is left.
void Player::FollowTarget(float positionShare, float rotationShare) {
    Vec3 position = Lerp(Node().Position(), _targetPosition, positionShare);
    position.y = _targetPosition.y;
    Node().SetPose(position, Lerp(Node().Rotation(), _targetRotation, rotationShare));
}

DamageResult Player::TakeDamage(const Damage& damage) {
    if (Invincible().Value() || _dead) return DamageResult::Fail(damage);
    const Team* attackingTeam = damage.Dealer ? damage.Dealer->GetTeam() : nullptr;
    if (Team::IsNullOrAlly(attackingTeam, _team.Get())) return DamageResult::Fail(damage);

    _currentHealth -= damage.Amount;
    if (_currentHealth <= 0) {
        _dead = true;
        sDied->Raise();
    }
    // The flag is read after the listeners of `sDied` have run, so one that revives the player at
    // once shows in this result.
    DamageResult result = DamageResult::Success(damage, _dead, this);
    _deathDamageResult = result;
    sDamaged->Raise(result);
    return result;
}

// The limit is not enforced here; `CanBeRevived` tells the caller. With the default limit of 1 it
// turns false after the first revival.
void Player::Revive() {
    if (!_dead) return;
    _dead = false;
    _currentHealth = _maxHealth;
    ++_revivesCount;
}

void Player::RejectRevive() {
    if (_dead) sReviveRejected->Raise();
}

void Player::OnTransitionStarted(TransitionPath& path) {
    _weaponController->SetCanShoot(false);
    // The hand's jump state is set by one event and cleared by the other, so a path without the
    // ending would leave the hand jumping until `EndJump` is called.
    if (!path.TryGetEvent(TransitionEventType::JumpStarted) || !path.TryGetEvent(TransitionEventType::JumpEnding))
        throw Failure("No jump start and jump ending events defined for player transition");
    _weaponController->DestroyCurrentConnectionIfPresented();
    path.EventInvoked.Subscribe(this, &Player::OnPathEvent);
}

void Player::OnTransitionEnded() {
    _weaponController->SetCanShoot(true);
}

void Player::EndJump() {
    _weaponController->CurrentHand()->SetJumpState(false);
}

void Player::OnPathEvent(const TimeEventDefinition& event) {
    if (event.Type == TransitionEventType::JumpStarted) {
        _weaponController->DestoryActiveConnections();
        _weaponController->CurrentHand()->SetJumpState(true);
    } else if (event.Type == TransitionEventType::JumpEnding) {
        EndJump();
    }
}

}  // namespace game
