#pragma once

#include "engine/base/collections/pooled.h"
#include "framework/tweening/easing/base_tween_data.h"
#include "framework/tweening/i_tween.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

class TweenHandle;

/// Turns time into an eased progress and hands that to its modules. Game code builds and controls one through a
/// `TweenHandle`, whose header it includes. A tween of duration 0 never ends by itself.
class Tween final : public ITween {
public:
    /// Linear, run once, on scaled time.
    static TweenHandle Create(float duration, float delay = 0);
    static TweenHandle Create(const BaseTweenData& data);

    /// A negative loop limit means endless.
    Tween(float duration, float delay, int maxLoopsCount, LoopType loopType, TweenDelegates::Ease ease,
          bool ignoreTimescale);

    CallbackList<ITween&> NewLoopStarted;

    /// The seconds of one loop, and of all loops; the delay is not counted.
    float Duration() const { return _duration; }
    float MaxDuration() const;
    /// Seconds into the current loop. After the last it keeps its overshoot.
    float Time() const { return _time; }
    /// 1, or -1 on the way back of a `PingPong`.
    int Direction() const { return _direction; }
    /// The share of the current loop that has passed, 0..1.
    float RawProgress() const { return _duration == 0 ? 0 : Clamp01(_time / _duration); }
    /// What the modules are given: mirrored on the way back, then eased.
    float Progress() const { return _ease(_direction < 0 ? 1 - RawProgress() : RawProgress()); }
    bool IsCompleted() const override { return _duration != 0 && _time / _duration >= 1; }

    void SetEase(TweenDelegates::Ease ease);
    void SetLoopType(LoopType loopType) { _loopType = loopType; }
    /// The first loop counts. Unlike at creation, a negative count does not mean endless.
    void SetMaxLoopCount(int count) { _maxLoopCount = count; }
    void SetIgnoreTimescale(bool ignore) { _ignoreTimescale = ignore; }
    /// Only before the push. The module takes its start value now.
    void AddModule(PooledModule<> module);

    void Update(float scaledDelta, float unscaledDelta) override;
    void Stop(bool invokeCallbacks) override;
    void ResetValues() override;
    void Complete() override;
    void Push(UpdateType updateType) override;
    /// Gives the modules back to their pools, as destroying the tween does.
    void Dispose() override;

private:
    friend class TweenSequence;

    /// False while the delay lasts.
    bool PassDelay(float delta);
    /// True when that was the last loop.
    bool EndLoop();
    void UpdateModules(float progress);

    float _duration;
    float _delay;
    float _currentDelay = 0;
    float _time = 0;
    int _direction = 1;
    LoopType _loopType;
    int _maxLoopCount;
    int _currentLoopCount = 1;
    bool _ignoreTimescale;
    bool _delayEnded;
    bool _tweenStartTriggered;
    bool _disposed = false;
    TweenDelegates::Ease _ease;
    PooledList<PooledModule<>> _modules;
};

}  // namespace framework
