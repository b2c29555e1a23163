/*
 * Implements what tweens and sequences share: pausing, entering an engine and letting go of
 * listeners.
 */
#include "framework/tweening/i_tween.h"

#include "framework/tweening/engines/tween_engines.h"

namespace framework {

void ITween::SetPause(bool isPaused) {
    if (std::exchange(_paused, isPaused) == isPaused) return;
    // A listener may drop the last other owner while the event is being raised.
    const auto keepAlive = shared_from_this();
    PauseChanged.Raise(*this, isPaused);
}

void ITween::EnterEngine(UpdateType updateType) {
    ITweenEngine& tweenEngine = TweenEngines::GetEngine(updateType);
    const auto self = shared_from_this();
    // Set before the push, because the engine updates the tween inside that call, while _pushed is
    // still false.
    _enteringEngine = true;
    tweenEngine.Push(self);
    _pushed = true;
}

void ITween::Retire() {
    Expire();
    Started = {};
    Completed = {};
    Updated = {};
    PauseChanged = {};
}

}  // namespace framework
