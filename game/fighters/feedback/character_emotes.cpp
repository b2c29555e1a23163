/*
 * Switches between three face objects as damage and rope events arrive. A wince shows the hurt
 * face and restarts a timer, whose end brings the angry face back, while a fatal hit stops the
 * timer and shows the dead face.
 */
#include "game/fighters/feedback/character_emotes.h"

#include "game/fighters/character/damagable_character.h"

namespace game {
namespace {
const RegisterTypes<CharacterEmotes> kTypes;
}

void CharacterEmotes::Describe(TypeBuilder<CharacterEmotes>& type) {
    type.Field("_angry", &CharacterEmotes::_angry);
    type.Field("_dead", &CharacterEmotes::_dead);
    type.Field("_damaged", &CharacterEmotes::_damaged);
    type.Field("_damagedEyesLifetime", &CharacterEmotes::_damagedEyesLifetime);
}

void CharacterEmotes::Init() {
    const auto recover = [this](Timer&) {
        // Without an angry face the hurt one stays, since showing null would hide them all.
        if (_angry) Show(_angry);
    };
    _damageEmoteTimer = Timer::Create(_damagedEyesLifetime, {this, recover});
    _damagableCharacter = Owner()->Modules().Get<DamagableCharacter>();
    _damagableCharacter->Damaged.Subscribe(this, &CharacterEmotes::OnDamaged);
    _damagableCharacter->RopeConnected.Subscribe(this,
                                                 [this](Rope&, BoneComponent&, const ConnectedPoint&) { Wince(); });
    Show(_angry);
}

void CharacterEmotes::OnDamaged(const DamageResult& result) {
    if (!result.CauseOfDeath) return Wince();
    // An earlier hit may have left the timer running, and its end would replace the dead face with
    // the angry one.
    _damageEmoteTimer.Stop();
    Show(_dead);
}

void CharacterEmotes::Wince() {
    // A rope can report a connection after death, which must not change the face.
    if (_damagableCharacter->Dead()) return;
    Show(_damaged);
    _damageEmoteTimer.Restart();
}

void CharacterEmotes::Show(const Ref<SceneObject>& face) {
    _currentEmote = face;
    // Hiding comes first, so one object may serve as two faces and still end up active.
    for (const Ref<SceneObject>& other : {_angry, _dead, _damaged}) {
        if (other) other->SetActive(false);
    }
    if (face) face->SetActive(true);
}

}  // namespace game
