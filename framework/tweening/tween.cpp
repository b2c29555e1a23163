/*
 * Each update takes time through a fixed chain: the delay, the end of a loop if one is reached,
 * the modules, the listeners and last the stop. Modules and listeners may call back into the
 * tween, so `Stop` and `Dispose` set their flags before anything else, and several methods hold a
 * shared pointer to the tween in case a callback drops its last owner.
 */
#include "framework/tweening/tween.h"

#include <limits>

#include "framework/tweening/handles/tween_handle.h"
#include "framework/tweening/tweening_util.h"

namespace framework {
namespace {

constexpr int kEndless = std::numeric_limits<int>::max();

}  // namespace

// The endless limit has no effect while the loop type is `None`, but `SetLoopType` alone then
// makes the tween loop without end.
TweenHandle Tween::Create(float duration, float delay) {
    return TweenHandle(std::make_shared<Tween>(duration, delay, kEndless, LoopType::None, &Easing::Linear, false));
}

TweenHandle Tween::Create(const BaseTweenData& data) {
    return TweenHandle(std::make_shared<Tween>(data.duration, data.delay, data.maxLoopsCount, data.loopType,
                                               data.ease.func(), data.ignoreTimescale));
}

Tween::Tween(float duration, float delay, int maxLoopsCount, LoopType loopType, TweenDelegates::Ease ease,
             bool ignoreTimescale)
    : _duration(duration),
      _delay(delay),
      _loopType(loopType),
      _maxLoopCount(maxLoopsCount < 0 ? kEndless : maxLoopsCount),
      _ignoreTimescale(ignoreTimescale),
      _delayEnded(delay <= 0),
      _tweenStartTriggered(delay <= 0) {
    SetEase(std::move(ease));
}

float Tween::MaxDuration() const {
    return _loopType == LoopType::None ? _duration : _duration * static_cast<float>(_maxLoopCount);
}

void Tween::SetEase(TweenDelegates::Ease ease) {
    if (!ease) throw NullFailure("A tween needs an ease function");
    _ease = std::move(ease);
}

void Tween::AddModule(PooledModule<> module) {
    if (_pushed) return TweeningUtil::Log("Cannot AddModule module if Tween already pushed.");
    if (!module) throw NullFailure("The module added to a tween is none");
    // Activated before it is stored, so a module whose activation throws never joins the tween.
    module->Activate(*this);
    _modules.push_back(std::move(module));
}

void Tween::Update(float scaledDelta, float unscaledDelta) {
    if (_stopped) return;
    const float delta = _ignoreTimescale ? unscaledDelta : scaledDelta;
    if (!PassDelay(delta)) return;

    _time += delta;
    const bool finished = IsCompleted() && EndLoop();
    // After a loop with more to come the time is already back at 0, so one update gives the
    // modules both the end of the old loop and the start of the new one.
    UpdateModules(Progress());
    Updated.Raise(*this);
    if (finished) Stop(true);
}

// The step that ends the delay counts in full: with a delay of 0.5 and steps of 0.3, the second
// reaches 0.6 and the loop time becomes 0.3.
bool Tween::PassDelay(float delta) {
    if (!_delayEnded) {
        _currentDelay += delta;
        if (_currentDelay < _delay) return false;
        _delayEnded = _tweenStartTriggered = true;
    }
    if (std::exchange(_tweenStartTriggered, false)) Started.Raise(*this);
    return true;
}

bool Tween::EndLoop() {
    // The count starts at 1, so with a limit of 3 the third loop is the last.
    const bool isLast = _loopType == LoopType::None || _currentLoopCount >= _maxLoopCount;
    const float progress = Clamp01(Progress());
    for (size_t i = 0; i < _modules.size(); ++i) {
        ITweenModule& module = *_modules[i];
        module.OnUpdate(progress);
        // Disposal empties the list, so the module must not be touched again.
        if (_disposed) return true;
        module.OnLoopCompleted();
        // Relative modules start afresh from the end value just set; a `PingPong` keeps its start
        // values, as it has to travel back to them.
        if (!isLast && module.RelativeValues() && _loopType != LoopType::PingPong) module.Activate(*this);
    }
    if (isLast) return true;

    if (_loopType == LoopType::PingPong) _direction = -_direction;
    _time = 0;
    ++_currentLoopCount;
    NewLoopStarted.Raise(*this);
    return false;
}

void Tween::UpdateModules(float progress) {
    // By index, because a module's callbacks may change the list.
    for (size_t i = 0; i < _modules.size(); ++i) _modules[i]->OnUpdate(progress);
}

// Only the first stop counts: after `Stop(false)`, a later `Stop(true)` raises nothing.
void Tween::Stop(bool invokeCallbacks) {
    if (std::exchange(_stopped, true) || !invokeCallbacks) return;
    const auto keepAlive = shared_from_this();
    Completed.Raise(*this);
}

// Passes 0 past the ease and leaves time and loop count alone.
void Tween::ResetValues() {
    const auto keepAlive = shared_from_this();
    UpdateModules(0);
}

void Tween::Complete() {
    const auto keepAlive = shared_from_this();
    _currentDelay = _delay;
    _time = _duration;
    // The same huge step for both clocks gets past any delay, whichever clock the tween follows.
    constexpr float kForever = std::numeric_limits<float>::max();
    Update(kForever, kForever);
}

void Tween::Push(UpdateType updateType) {
    if (PushBegun()) return TweeningUtil::Log("Tween already pushed.");
    EnterEngine(updateType);
}

void Tween::Dispose() {
    if (std::exchange(_disposed, true)) return Log::Error("Tween.Dispose() called multiple times");
    const auto keepAlive = shared_from_this();
    _modules.clear();
    NewLoopStarted = {};
    Retire();
}

}  // namespace framework
