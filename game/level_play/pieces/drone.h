#pragma once

#include "framework/tweening/authoring/tween_runner_base.h"
#include "framework/tweening/timer.h"
#include "game/level_play/pieces/rope_tie.h"
#include "game/level_play/sections/level_actor.h"

namespace game {

class WorldTargetTutorial;

/// A bobbing target that, once a finite rope is tied to it, flies off with whatever is on the other end and lets go.
class Drone : public Component, public IRopeAgent, public ILevelActor {
public:
    static void Describe(TypeBuilder<Drone>& type);

    /// The hint over it while its section fights; none for a piece that is not hinted.
    const Ref<WorldTargetTutorial>& Tutorial() const { return _tutorial; }

    /// Content calls this from the timeline of `_flyOffTween`.
    void FlyOff();

    game::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;
    void OnActorActivated() override;
    /// A drone left over when its section is cleared has nothing to do, so its hint goes.
    void OnActorDeactivated() override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void NormalizeDirection() { _flyOffDirection = Normalized(_flyOffDirection); }
    void Bob();
    void Fly();
    void OnFlightEnded(Timer& timer);

    game::ConnectionConfig _connectionConfig{false, 0.5f};
    /// May be none.
    Ref<WorldTargetTutorial> _tutorial;
    /// In world space.
    Vec3 _flyOffDirection = kUp;
    /// Seconds until it lets go.
    float _flyOffDuration = 5;
    float _flyOffMaxSpeed = 5;
    float _flyOffAcceleration = 1;
    /// Its wind-up.
    Ref<TweenRunnerBase> _flyOffTween;
    Ref<SceneObject> _floatingModel;
    /// Radians a second.
    float _floatingSpeed = 1;
    float _floatingRadius = 0.3f;
    /// Rolls for each bob, and how far.
    float _floatingRotationAmplitude = 2;
    float _floatingDegrees = 5;

    bool _activated = false;
    bool _flyingOff = false;
    RopeTie _lastRope;
    Timer _flyTimer;
    float _currentSpeed = 0;
    float _floatingProgress = 0;
    ITweenHandle<> _flyOffPrepareHandle;
};

}  // namespace game
