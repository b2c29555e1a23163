/*
 * Plays pooled particle effects for its character's damage and death events. A hit puts its effect
 * at the damage position, and a death puts one above the top of the ragdoll, turned to the player
 * when there is one. Either effect may be left unset, which silences that event alone.
 */
#include "game/fighters/feedback/character_feedbacks.h"

#include "engine/scene/time.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/ragdoll/active_ragdoll.h"
#include "game/level_play/player/player.h"

namespace game {
namespace {
const RegisterTypes<CharacterFeedbacks> kTypes;
}

void CharacterFeedbacks::Describe(TypeBuilder<CharacterFeedbacks>& type) {
    type.Field("_damageFx", &CharacterFeedbacks::_damageFx);
    type.Field("_powerfulDamageFX", &CharacterFeedbacks::_powerfulDamageFX);
    type.Field("_powerfulDamageMinInterval", &CharacterFeedbacks::_powerfulDamageMinInterval);
    type.Field("_powerfulFXOffset", &CharacterFeedbacks::_powerfulFXOffset);
}

void CharacterFeedbacks::Init() {
    const Ref<DamagableCharacter> character = Owner()->Modules().Get<DamagableCharacter>();
    character->Damaged.Subscribe(this, &CharacterFeedbacks::OnDamaged);
    character->Died.Subscribe(this, &CharacterFeedbacks::OnDied);
}

void CharacterFeedbacks::OnDamaged(const DamageResult& result) {
    if (!_damageFx) return;
    const Ref<PoolableParticle> effect = _damageFx.value.Get();
    effect->Node().SetPosition(result.Damage.Position);
    effect->GetParticleSystem().Play();
}

void CharacterFeedbacks::OnDied(const DamageResult&) {
    // With an interval of 0.5 and the last effect at 10.0, a death at 10.3 is skipped and one at
    // 10.5 plays. The stored time starts far in the past, so the first death is not held back.
    if (!_powerfulDamageFX || Time::Now() - _powerfulDamageLastTime < _powerfulDamageMinInterval) return;
    _powerfulDamageLastTime = Time::Now();

    const Ref<PoolableParticle> effect = _powerfulDamageFX.value.Get();
    effect->Node().SetPosition(Ragdoll()->PhysicsRig().Top() + _powerfulFXOffset);
    // Comes after the move, as the direction to the player depends on where the effect stands.
    if (const Ref<Player> player = Player::Instance().Value()) effect->Node().LookAt(player->Node().Position());
    effect->GetParticleSystem().Play();
}

}  // namespace game
