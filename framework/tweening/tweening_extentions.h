#pragma once

#include "framework/tweening/authoring/tween_runner_base.h"

/// Rebuild a runner's tween into a handle field. The tween that the field had is first completed, or else stopped
/// without callbacks. The runner's own handle and event lists are not involved.
namespace framework::TweeningExtentions {

/// The new tween is not yet pushed.
void ConstructTween(TweenRunnerBase& runner, ITweenHandle<>& handle, bool completePrevious = false);
/// Pushes it to the per-frame engine.
void ConstructTweenAndPush(TweenRunnerBase& runner, ITweenHandle<>& handle, bool completePrevious = false);
/// Pushes it and jumps to its end values.
void ConstructTweenAndComplete(TweenRunnerBase& runner, ITweenHandle<>& handle, bool completePrevious = false);

}  // namespace framework::TweeningExtentions
