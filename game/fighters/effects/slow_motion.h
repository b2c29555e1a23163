#pragma once

#include "engine/base/math/curve.h"
#include "engine/types/describe.h"
#include "game/game.h"

namespace game {

struct SlowmoConfig {
    static void Describe(TypeBuilder<SlowmoConfig>& type);
    static SlowmoConfig Default() { return {}; }

    /// Unscaled seconds.
    float duration = 0.5f;
    /// From progress, 0..1, to the time scale.
    Curve timescaleOverDuration = Curve::EaseInOut(0, 0, 1, 1);
};

/// The owner of the time scale: one slow motion at a time, and the pause that freezes play under an advert.
class SlowMotion {
public:
    /// Replaces the running one, and ends with a time scale of 1. During a pause it waits for the pause to end.
    static void Start(const SlowmoConfig& config);
    /// Leaves the time scale where it is.
    static void Stop();
    /// A slow motion that was running goes on from where it was.
    static void SetPause(bool pause);
};

}  // namespace game
