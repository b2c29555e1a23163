#pragma once

#include "framework/tweening/i_tween.h"

namespace framework {

/// Owns and advances the pushed tweens of one `UpdateType`, and disposes them when they end. A tween whose update fails
/// is logged once and stopped without callbacks; the others go on.
class ITweenEngine {
public:
    virtual ~ITweenEngine() = default;

    virtual UpdateType updateType() const = 0;
    /// Paused tweens count, and stopped ones until the next pass.
    virtual int RunningCount() const = 0;
    virtual int MaxCount() const = 0;
    virtual void Init(int capacity) = 0;
    /// Gives the tween an update of no time inside the call. A full engine logs an error and drops it.
    virtual void Push(const std::shared_ptr<ITween>& tween) = 0;
    virtual void StopAll(bool invokeCallbacks) = 0;

protected:
    /// False when the update failed.
    static bool UpdateGuarded(ITween& tween, float scaledDelta, float unscaledDelta);
    /// One tween's turn in a pass. False when it is to be removed.
    static bool Advance(ITween& tween, float scaledDelta, float unscaledDelta);
};

}  // namespace framework
