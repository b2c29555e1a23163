#pragma once

#include "framework/tweening/authoring/tween_runner_base.h"
#include "game/fighters/damage/damage.h"

namespace game {

/// Plays a screen tween whenever the player is hurt. Between hits the screen rests at the tween's end.
class PlayerDamage : public Component {
public:
    static void Describe(TypeBuilder<PlayerDamage>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerDamaged(const DamageResult& result);

    Ref<TweenRunnerBase> _damageTween;

    ITweenHandle<> _handle;
};

}  // namespace game
