#pragma once

#include "framework/tweening/handles/tween_handle.h"

namespace framework {

/// A restartable one-shot countdown, kept in a field: `_cooldown = Timer::Create(2, {this, &Gun::OnCooled})`.
/// Destroying it stops it. A copy has the same settings and is not running. A timer of duration 0 never ends.
class Timer final : public Trackable {
public:
    using TimerEndCallback = Callback<Timer&>;
    /// Also given the elapsed seconds.
    using TimerTickCallback = Callback<Timer&, float>;

    /// A timer that is not running.
    static Timer Create(float duration, TimerEndCallback onEnd = {}, TimerTickCallback onTick = {},
                        UpdateType updateType = UpdateType::PerFrame, bool ignoreTimescale = false);
    /// Runs a throw-away timer, which goes back to a shared pool when it ends.
    static void Start(float duration, TimerEndCallback onEnd, TimerTickCallback onTick = {},
                      UpdateType updateType = UpdateType::PerFrame, bool ignoreTimescale = false);

    Timer() = default;
    // A copy is tracked apart from the original.
    Timer(const Timer& other) : Trackable() { *this = other; }  // NOLINT(bugprone-copy-constructor-init)
    Timer& operator=(const Timer& other);
    ~Timer() override { Stop(); }

    /// Leaves the timer stopped.
    Timer& Init(float duration, UpdateType updateType, TimerEndCallback onEnd, TimerTickCallback onTick,
                bool ignoreTimescale);

    bool IsRunning() const;
    /// As of the last tick; it may exceed the duration.
    float ElapsedTime() const { return _elapsedTime; }
    float Duration() const { return _duration; }
    /// A failure while the timer runs.
    void SetDuration(float duration);

    /// False when it is already running, or when its engine is full and it does not run. The first tick, with 0, comes
    /// inside the call.
    bool Start();
    /// Without the end callback. False when it was not running.
    bool Stop();
    /// Always starts a new run. False when it was not running before.
    bool Restart();

private:
    void OnTweenUpdated(Tween& tween);
    void OnTweenCompleted();

    float _duration = 0;
    UpdateType _updateType = UpdateType::PerFrame;
    bool _ignoreTimescale = false;
    bool _isPooled = false;
    float _elapsedTime = 0;
    TimerEndCallback _onEnd;
    TimerTickCallback _onTick;
    TweenHandle _tweenHandle;
};

}  // namespace framework
