#pragma once

#include <array>

#include "engine/scene/component.h"
#include "framework/data_model/menus/menu.h"
#include "framework/data_model/references/property.h"
#include "framework/tweening/easing/base_tween_data.h"
#include "framework/tweening/handles/tween_handle.h"
#include "game/game.h"

namespace game {

/// Teaches the two shots on the first levels. Time comes to a stop until the first hits something, and the second
/// closes the tutorial's menu. Disabling it puts the time scale back to 1.
class StartTutorial : public Component {
public:
    static void Describe(TypeBuilder<StartTutorial>& type);

    /// Begins the tutorial, or closes the menu when it does not apply.
    void OnActivation();
    void TryIterateStage();
    std::array<Ref<SceneObject>, 2> EnumerateStages() const { return {_stage1, _stage2}; }

    void OnCreate() override { HideStages(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideStages() const;
    void SetActiveStage(Ref<SceneObject> stage, bool pause);

    Ref<Menu> _menu;
    Ref<SceneObject> _stage1;
    Ref<SceneObject> _stage2;
    Property<int> _levelNumber;
    /// The last level number on which it runs.
    int _activeUponLevel = 3;
    /// It has to ignore the time scale, or time never quite stops.
    BaseTweenData _timeStopTweenData;

    bool _activated = false;
    Ref<SceneObject> _currentStage;
    TweenHandle _timeStopTween;
};

}  // namespace game
