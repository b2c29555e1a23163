/*
 * Gives engines a shared step for one tween: update it under a guard, then tell the caller whether
 * to keep it.
 */
#include "framework/tweening/engines/i_tween_engine.h"

#include "engine/base/log.h"

namespace framework {

bool ITweenEngine::UpdateGuarded(ITween& tween, float scaledDelta, float unscaledDelta) {
    if (Guarded([&] { tween.Update(scaledDelta, unscaledDelta); })) return true;
    tween.Stop(false);
    return false;
}

bool ITweenEngine::Advance(ITween& tween, float scaledDelta, float unscaledDelta) {
    if (tween.Stopped() || !tween.Pushed()) return false;
    // A paused tween is kept without an update. Completion is asked after the update, so a
    // finished tween leaves in the same pass.
    return tween.Paused() || (UpdateGuarded(tween, scaledDelta, unscaledDelta) && !tween.IsCompleted());
}

}  // namespace framework
