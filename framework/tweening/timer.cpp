#include "framework/tweening/timer.h"

#include <deque>

namespace framework {
namespace {

/// The throw-away timers. They are owned here, so that one whose run fails is still freed.
struct TimerPool {
    std::deque<Timer> timers;
    ObjectPool<Ref<Timer>> free{{.create = [this] { return Ref(timers.emplace_back()); }}};
};

RunScoped<TimerPool> sPool;

}  // namespace

Timer Timer::Create(float duration, TimerEndCallback onEnd, TimerTickCallback onTick, UpdateType updateType,
                    bool ignoreTimescale) {
    Timer timer;
    timer.Init(duration, updateType, std::move(onEnd), std::move(onTick), ignoreTimescale);
    return timer;
}

void Timer::Start(float duration, TimerEndCallback onEnd, TimerTickCallback onTick, UpdateType updateType,
                  bool ignoreTimescale) {
    Timer& timer = *sPool->free.Get();
    timer._isPooled = true;
    // A full engine refuses the run, and then no end would ever hand the timer back.
    if (!timer.Init(duration, updateType, std::move(onEnd), std::move(onTick), ignoreTimescale).Start())
        sPool->free.Release(&timer);
}

Timer& Timer::operator=(const Timer& other) {
    return Init(other._duration, other._updateType, other._onEnd, other._onTick, other._ignoreTimescale);
}

Timer& Timer::Init(float duration, UpdateType updateType, TimerEndCallback onEnd, TimerTickCallback onTick,
                   bool ignoreTimescale) {
    Stop();
    _duration = duration;
    _updateType = updateType;
    _onEnd = std::move(onEnd);
    _onTick = std::move(onTick);
    _ignoreTimescale = ignoreTimescale;
    _tweenHandle = TweenHandle::Empty();
    return *this;
}

bool Timer::IsRunning() const {
    return _tweenHandle.IsAlive() && !_tweenHandle.Require().Stopped();
}

void Timer::SetDuration(float duration) {
    if (IsRunning()) throw Failure("Can't set timer duration while it running");
    _duration = duration;
}

bool Timer::Start() {
    if (IsRunning()) return false;
    const TweenHandle run = Tween::Create(_duration)
                                .SetIgnoreTimescale(_ignoreTimescale)
                                .AddOnUpdate(this, &Timer::OnTweenUpdated)
                                .AddOnComplete(this, &Timer::OnTweenCompleted);
    _tweenHandle = run;
    run.Push(_updateType);
    // A full engine drops the tween, which then has no owner left.
    return run.IsAlive();
}

bool Timer::Stop() {
    if (!IsRunning()) return false;
    _tweenHandle.StopIfAlive(false);
    return true;
}

bool Timer::Restart() {
    const bool stopped = Stop();
    return Start() && stopped;
}

// The callbacks are called as copies, because they may set up or destroy the timer.

void Timer::OnTweenUpdated(Tween& tween) {
    _elapsedTime = _duration == 0 ? 0 : tween.Time();
    const TimerTickCallback onTick = _onTick;
    onTick(*this, _elapsedTime);
}

void Timer::OnTweenCompleted() {
    const bool isPooled = _isPooled;
    const TimerEndCallback onEnd = _onEnd;
    onEnd(*this);
    if (isPooled && !IsRunning()) sPool->free.Release(this);
}

}  // namespace framework
