#pragma once

#include "framework/tweening/easing/ease_aggregator.h"

namespace framework {

/// What follows a loop: the end, a loop in the opposite direction, or another from the start.
enum class LoopType { None, PingPong, Repeat };

/// The stored timing of a tween. In content: `{duration: 0.3, ease: Back.Out}`, or the duration alone.
struct BaseTweenData {
    static void Describe(TypeBuilder<BaseTweenData>& type);
    static BaseTweenData Default() { return {}; }

    /// Seconds before the first loop, and of each loop.
    float delay = 0;
    float duration = 3;
    EaseAggregator ease{};
    /// The first loop counts; -1 is endless.
    int maxLoopsCount = -1;
    LoopType loopType = LoopType::None;
    /// Runs on unscaled time, so also while the game is paused.
    bool ignoreTimescale = false;
};

}  // namespace framework
