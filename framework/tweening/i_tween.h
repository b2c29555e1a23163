#pragma once

#include <memory>

#include "engine/base/callback_list.h"
#include "framework/tweening/tween_delegates.h"
#include "framework/tweening/update_type.h"

namespace framework {

/// What engines advance and handles control: a tween or a sequence. It is always owned through a shared pointer, by its
/// handle while it is built and then by its engine or sequence. Disposing it ends every `Ref` to it.
class ITween : public Trackable, public std::enable_shared_from_this<ITween> {
public:
    ITween() = default;
    ITween(const ITween&) = delete;
    ITween& operator=(const ITween&) = delete;

    CallbackList<ITween&> Started;
    CallbackList<ITween&> Completed;
    CallbackList<ITween&> Updated;
    CallbackList<ITween&, bool> PauseChanged;

    bool Pushed() const { return _pushed; }
    bool Stopped() const { return _stopped; }
    bool Paused() const { return _paused; }
    virtual bool IsCompleted() const = 0;

    /// The caller keeps the tween in being meanwhile.
    virtual void Update(float scaledDelta, float unscaledDelta) = 0;
    /// Its engine skips it while it is paused.
    void SetPause(bool isPaused);
    /// Leaves the values where they are. `invokeCallbacks` raises `Completed`.
    virtual void Stop(bool invokeCallbacks) = 0;
    /// Puts every module at its start value, and changes nothing else.
    virtual void ResetValues() = 0;
    /// Jumps to the end of the current loop, pushed or not, paused or not.
    virtual void Complete() = 0;
    /// Hands it to an engine, which gives it an update of no time inside the call.
    virtual void Push(UpdateType updateType) = 0;
    virtual void Dispose() = 0;

protected:
    /// True from the start of the push, which is earlier than `Pushed`.
    bool PushBegun() const { return _pushed || _enteringEngine; }
    void EnterEngine(UpdateType updateType);
    /// Ends references, and drops the callbacks, which may hold on to the tween's own handle.
    void Retire();

    bool _pushed = false;
    bool _stopped = false;

private:
    bool _paused = false;
    bool _enteringEngine = false;
};

}  // namespace framework
