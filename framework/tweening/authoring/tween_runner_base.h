#pragma once

#include "engine/scene/component.h"
#include "engine/types/call_list.h"
#include "framework/tweening/authoring/blackboard.h"
#include "framework/tweening/handles/tween_handle.h"

namespace framework {

/// Flags: what a runner does by itself, in this order. The first two act on the tween of its last run.
enum class AutoBehaviour { None = 0, Stop = 1, Reset = 2, Play = 4 };

constexpr AutoBehaviour operator|(AutoBehaviour a, AutoBehaviour b) {
    return static_cast<AutoBehaviour>(static_cast<int>(a) | static_cast<int>(b));
}

/// Builds a fresh tween from stored data each time it runs, and relays the tween's events to lists that content can
/// wire up. To build one into a handle of your own, see `TweeningExtentions`.
class TweenRunnerBase : public Component {
public:
    using TweenCallback = CallList<ITween&>;

    static void Describe(TypeBuilder<TweenRunnerBase>& type);

    /// The tween of the last run, or null when it is gone.
    static ITween* TryGetAliveTween(const TweenRunnerBase& runner) { return runner.GetHandle().Value(); }
    /// Runs it whatever `OnRunBehaviour` says.
    static void ForceRun(TweenRunnerBase& runner) { runner.Run_Internal(); }
    static void ForceInit(TweenRunnerBase& runner) { runner.Init(); }

    AutoBehaviour EnableBehaviour = AutoBehaviour::None;
    AutoBehaviour DisableBehaviour = AutoBehaviour::Stop | AutoBehaviour::Reset;
    /// With `Play` alone, a second run goes on beside the first.
    AutoBehaviour OnRunBehaviour = AutoBehaviour::Play;

    void Run() { ExecuteAutoBehaviour(OnRunBehaviour); }
    void Stop() { GetHandle().StopIfAlive(false); }
    void SetPause(bool isPaused) { GetHandle().SetPauseIfAlive(isPaused); }
    void ResetValues() { GetHandle().ResetValuesIfAlive(); }
    void StopAndReset();

    /// A new tween, not yet pushed, that the runner's own handle and lists know nothing of. It also works on a runner
    /// whose object has never been active.
    virtual ITweenHandle<> ConstructTween() = 0;
    /// That of the last run.
    virtual ITweenHandle<> GetHandle() const = 0;

    UpdateType GetUpdateType() const { return _updateType; }
    void SetUpdateType(UpdateType updateType) { _updateType = updateType; }
    Blackboard& GetBlackboard() { return _blackboard; }

    /// After each push.
    TweenCallback& TweenPlayed() { return _playCallback; }
    TweenCallback& TweenStarted() { return _startCallback; }
    TweenCallback& TweenUpdated() { return _updateCallback; }
    TweenCallback& TweenPauseChanged() { return _pauseChangedCallback; }
    TweenCallback& TweenCompleted() { return _completeCallback; }

    void OnCreate() override { EnsureInitialized(); }
    void OnEnable() override { ExecuteAutoBehaviour(EnableBehaviour); }
    void OnDisable() override { ExecuteAutoBehaviour(DisableBehaviour); }

protected:
    /// An override builds its module caches and calls this.
    virtual void Init() { _isInitialized = true; }
    virtual void Run_Internal() = 0;

    void EnsureInitialized();
    /// Relays the events that every kind of tween has, pushes it and raises `TweenPlayed`.
    void Play(const ITweenHandle<>& handle);

    /// Raised before `TweenCompleted`.
    Callback<> _onCompleteInternal;

private:
    void ExecuteAutoBehaviour(AutoBehaviour behaviour);

    UpdateType _updateType = UpdateType::PerFrame;
    Blackboard _blackboard;
    TweenCallback _playCallback;
    TweenCallback _startCallback;
    TweenCallback _completeCallback;
    TweenCallback _pauseChangedCallback;
    TweenCallback _updateCallback;
    bool _isInitialized = false;
};

}  // namespace framework
