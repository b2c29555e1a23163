/*
 * Follows its character's health: each change updates the bar and notes the time, and OnFrame
 * compares that time with the clock to fade the canvas in or out. Death switches the whole object
 * off.
 */
#include "game/fighters/feedback/character_health_bar.h"

#include "engine/scene/time.h"
#include "framework/data_model/applicators/progress_bar_applicator.h"
#include "game/fighters/character/damagable_character.h"
#include "game/fighters/ragdoll/active_ragdoll.h"

namespace game {
namespace {
const RegisterTypes<CharacterHealthBar> kTypes;
}

void CharacterHealthBar::Describe(TypeBuilder<CharacterHealthBar>& type) {
    type.Field("_progressBarApplicator", &CharacterHealthBar::_progressBarApplicator);
    type.Field("_canvasGroup", &CharacterHealthBar::_canvasGroup);
    type.Field("_aliveTime", &CharacterHealthBar::_aliveTime);
    type.Field("_floatFadeSpeed", &CharacterHealthBar::_floatFadeSpeed);
}

void CharacterHealthBar::Init() {
    _damagableCharacter = Owner()->Modules().Get<DamagableCharacter>();
    _damagableCharacter->Health().ValueChanged().Subscribe(this, [this](float, float) {
        _lastInteractionTime = Time::Now();
        ShowHealth();
    });
    _damagableCharacter->Died.Subscribe(this, [this](const DamageResult&) { Node().SetActive(false); });
    ShowHealth();
    // The bar is filled in but starts transparent, and stays so until the first change, because
    // the last interaction time begins far in the past.
    _canvasGroup->SetAlpha(0);
}

void CharacterHealthBar::ShowHealth() {
    _progressBarApplicator->SetProgress(_damagableCharacter->HealthNormalized(), false);
}

void CharacterHealthBar::OnFrame() {
    const float wanted = Time::Now() - _lastInteractionTime <= _aliveTime ? 1 : 0;
    // Each frame covers a share of the gap that is left, so the fade slows towards its end. At
    // speed 3 and a frame of 0.02 s the share is 0.06, which takes the alpha from 0 to 0.06 and
    // then to 0.1164.
    _canvasGroup->SetAlpha(Lerp(_canvasGroup->Alpha(), wanted, Time::Delta() * _floatFadeSpeed));
    // Most characters are never hurt without dying, and measuring a body is not free.
    if (_canvasGroup->Alpha() > 0) Node().SetPosition(Ragdoll()->PhysicsRig().Top());
}

}  // namespace game
