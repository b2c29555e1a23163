#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/types/call_list.h"
#include "framework/tweening/authoring/tween_runner_base.h"
#include "game/level_play/pieces/activatable.h"
#include "game/level_play/pieces/rope_tie.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class WorldTargetTutorial;

/// A lever that a finite rope presses, which sets its activatables going. It stays pressed for good unless it retracts.
class ActivateLever : public Component, public IRopeAgent, public ILevelActor {
public:
    static void Describe(TypeBuilder<ActivateLever>& type);

    /// The hint over it while its section fights; none for a piece that is not hinted.
    const Ref<WorldTargetTutorial>& Tutorial() const { return _tutorial; }

    bool IsPressed() const { return _active; }

    game::ConnectionConfig ConnectionConfig() const override { return {false, 1, 0}; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;
    void OnActorActivated() override;
    /// Once its section is cleared the lever has nothing left to do, so its hint goes.
    void OnActorDeactivated() override;

    void OnStart() override;
    void OnDestroy() override { _tweenHandle.StopIfAlive(); }

private:
    void Press();
    void OnActivationCompleted();
    void OnRetracted();

    Ref<TweenRunnerBase> _pressTween;
    /// Takes it to rest.
    Ref<TweenRunnerBase> _expandTween;
    /// Once all its activatables are done, it goes back to rest and lets the rope go.
    bool _retract = false;
    Ref<ParticleSystem> _activationFX;
    float _fxDealy = 0.2f;
    /// May be none.
    Ref<WorldTargetTutorial> _tutorial;
    std::vector<Ref<Activatable>> _activatable;
    CallList<> _event;

    ITweenHandle<> _tweenHandle;
    bool _active = false;
    int _activationCompletedCount = 0;
    RopeTie _lastRope;
};

}  // namespace game
