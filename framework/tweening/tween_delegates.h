#pragma once

#include <functional>

#include "engine/base/callback.h"
#include "framework/framework.h"

namespace framework {
class ITween;
}

/// The callback types of tweens. Handles also take shorter forms; see `TweenHandle`.
namespace framework::TweenDelegates {

using StartCallback = Callback<ITween&>;
using UpdateCallback = Callback<ITween&>;
using PauseStateChangedCallback = Callback<ITween&, bool>;
using NewLoopCallback = Callback<ITween&>;
using CompleteCallback = Callback<ITween&>;

/// From raw progress, 0..1, to eased progress, which may overshoot.
using Ease = std::function<float(float)>;

}  // namespace framework::TweenDelegates
