/*
 * Holds one tween handle: enabling brings it to its finished state, each damage event plays the
 * tween anew, and disabling completes a run that is still going.
 */
#include "game/fighters/effects/player_damage.h"

#include "engine/base/log.h"
#include "framework/tweening/tweening_extentions.h"
#include "game/level_play/player/player.h"

namespace game {
namespace {

const RegisterTypes<PlayerDamage> kTypes;

}  // namespace

void PlayerDamage::Describe(TypeBuilder<PlayerDamage>& type) {
    type.Field("_damageTween", &PlayerDamage::_damageTween);
}

void PlayerDamage::OnEnable() {
    Player::sDamaged->Subscribe(this, &PlayerDamage::OnPlayerDamaged);
    // Completed at once, so the screen takes its resting look without a hit being played.
    TweeningExtentions::ConstructTweenAndComplete(*_damageTween, _handle, /*completePrevious=*/true);
}

void PlayerDamage::OnDisable() {
    Player::sDamaged->Unsubscribe(this, &PlayerDamage::OnPlayerDamaged);
    _handle.CompleteIfAlive();
}

void PlayerDamage::OnPlayerDamaged(const DamageResult&) {
    Log::Info("Player damaged!");
    // A hit during a running tween completes that one first.
    TweeningExtentions::ConstructTweenAndPush(*_damageTween, _handle, /*completePrevious=*/true);
}

}  // namespace game
