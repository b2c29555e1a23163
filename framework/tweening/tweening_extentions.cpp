/*
 * Swaps the tween in a handle for a newly built one, each function adding one step to the one
 * before.
 */
#include "framework/tweening/tweening_extentions.h"

namespace framework::TweeningExtentions {

void ConstructTween(TweenRunnerBase& runner, ITweenHandle<>& handle, bool completePrevious) {
    // Ended before the new one is built, because modules take their start values when they are
    // added.
    completePrevious ? handle.CompleteIfAlive() : handle.StopIfAlive(false);
    handle = runner.ConstructTween();
}

void ConstructTweenAndPush(TweenRunnerBase& runner, ITweenHandle<>& handle, bool completePrevious) {
    ConstructTween(runner, handle, completePrevious);
    handle.Push(UpdateType::PerFrame);
}

void ConstructTweenAndComplete(TweenRunnerBase& runner, ITweenHandle<>& handle, bool completePrevious) {
    ConstructTweenAndPush(runner, handle, completePrevious);
    handle.CompleteIfAlive();
}

}  // namespace framework::TweeningExtentions
