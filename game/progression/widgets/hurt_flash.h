#pragma once

#include "framework/tweening/authoring/tween_runner_base.h"
#include "game/game.h"

namespace game {

/// Plays a tween, such as a red flash over the screen, each time the player takes a hit and lives.
class HurtFlash : public Component {
public:
    static void Describe(TypeBuilder<HurtFlash>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<TweenRunnerBase> _flash;
};

}  // namespace game
