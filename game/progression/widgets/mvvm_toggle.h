#pragma once

#include "framework/data_model/references/property.h"
#include "framework/tweening/authoring/tween_runner_base.h"
#include "game/game.h"

namespace game {

/// Makes the button on its object flip a model's flag, and tweens between two looks as that changes.
class MVVMToggle : public Component {
public:
    static void Describe(TypeBuilder<MVVMToggle>& type);

    void UpdateState();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _handle.StopIfAlive(); }

private:
    Property<bool> _state;
    Ref<TweenRunnerBase> _activeTween;
    Ref<TweenRunnerBase> _inactiveTween;
    ITweenHandle<> _handle;
};

}  // namespace game
