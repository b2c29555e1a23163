#pragma once

#include "framework/tweening/authoring/tween_runner_base.h"
#include "game/game.h"

namespace game {

/// Covers the screen from when it is enabled, or a level begins to unload or load, until a level has loaded. Each
/// switch lands on the end of its tween at once.
class FadeScreen : public Component {
public:
    static void Describe(TypeBuilder<FadeScreen>& type);

    void Show();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<TweenRunnerBase> _fadeIn;
    Ref<TweenRunnerBase> _fadeOut;
    ITweenHandle<> _handle;
};

}  // namespace game
