/*
 * Runs two stages as a small state machine: _activated says whether shots count, and _currentStage
 * is the one on show. OnActivation shows the first stage and brings time to a stop. The next shot
 * request shows the second with time at full scale, and the one after it hides everything and
 * closes the menu. SetActiveStage changes the stage and the time scale together.
 */
#include "game/progression/tutorial/start_tutorial.h"

#include "engine/base/math/scalar.h"
#include "engine/scene/time.h"
#include "framework/tweening/modules/value_module.h"
#include "framework/tweening/tween.h"
#include "game/level_play/weapon/player_weapon_controller.h"

namespace game {

namespace {
const RegisterTypes<StartTutorial> kTypes;
}

void StartTutorial::Describe(TypeBuilder<StartTutorial>& type) {
    type.Field("_menu", &StartTutorial::_menu);
    type.Field("_stage1", &StartTutorial::_stage1);
    type.Field("_stage2", &StartTutorial::_stage2);
    type.Field("_levelNumber", &StartTutorial::_levelNumber);
    type.Field("_activeUponLevel", &StartTutorial::_activeUponLevel);
    type.Field("_timeStopTweenData", &StartTutorial::_timeStopTweenData);
    type.Method("OnActivation", &StartTutorial::OnActivation);
    type.Method("TryIterateStage", &StartTutorial::TryIterateStage);
}

void StartTutorial::OnEnable() {
    PlayerWeaponController::ShootRequested->Subscribe(this, &StartTutorial::TryIterateStage);
}

void StartTutorial::OnDisable() {
    PlayerWeaponController::ShootRequested->Unsubscribe(this, &StartTutorial::TryIterateStage);
    _activated = false;
    SetActiveStage(nullptr, /*pause=*/false);
}

void StartTutorial::OnActivation() {
    // With the default limit of 3, a level number of 3 still runs the tutorial and 4 only closes
    // the menu. The flag stays set after the last stage, so it cannot run again until a disable
    // clears it.
    if (!IsActiveAndEnabled() || _activated || _levelNumber.Value() > _activeUponLevel) {
        _menu->Close();
        return;
    }
    _activated = true;
    SetActiveStage(_stage1, /*pause=*/true);
}

void StartTutorial::TryIterateStage() {
    if (!_activated) return;
    if (_currentStage == _stage1) {
        SetActiveStage(_stage2, /*pause=*/false);
    } else if (_currentStage == _stage2) {
        SetActiveStage(nullptr, /*pause=*/false);
        _menu->Close();
    }
}

void StartTutorial::HideStages() const {
    for (const Ref<SceneObject>& stage : EnumerateStages()) {
        if (stage) stage->SetActive(false);
    }
}

void StartTutorial::SetActiveStage(Ref<SceneObject> stage, bool pause) {
    HideStages();
    _currentStage = stage;
    if (stage) stage->SetActive(true);

    // The old tween has to end before the scale becomes 1, or it would go on pulling the scale
    // towards 0.
    _timeStopTween.CompleteIfAlive();
    if (!pause) return Time::SetScale(1);
    _timeStopTween = Tween::Create(_timeStopTweenData)
                         .AddModule(ValueModule<float>::Get(&Time::Scale, &Time::SetScale, &Lerp<float>, 0));
    _timeStopTween.Push();
}

}  // namespace game
