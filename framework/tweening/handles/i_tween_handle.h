#pragma once

#include "framework/tweening/handles/handle.h"
#include "framework/tweening/handles/tween_listener.h"

namespace framework {

/// What game code keeps of a tween. It holds the tween until the push, and then watches it until its engine removes it.
/// The `IfAlive` operations do nothing on an empty handle or once the tween is gone; all others are then a
/// `NullFailure`. `ITweenHandle<>` takes the handle of either a tween or a sequence.
///
/// A *listener* is `(receiver, method)`, `(receiver, lambda)`, a lambda that captures nothing, or a `Callback`. It
/// takes nothing or the tween; on a `TweenHandle` it may instead take `(float progress)` or `(float progress, float
/// raw)`.
template <class T = ITween>
class ITweenHandle : public Handle<T> {
public:
    using Handle<T>::Handle;

    /// Null when the tween is gone.
    ITween* Value() const { return this->GetValue(); }

    void StopIfAlive(bool invokeCallbacks = false) const {
        if (ITween* tween = Value()) tween->Stop(invokeCallbacks);
    }
    void SetPauseIfAlive(bool isPaused) const {
        if (ITween* tween = Value()) tween->SetPause(isPaused);
    }
    void ResetValuesIfAlive() const {
        if (ITween* tween = Value()) tween->ResetValues();
    }
    void CompleteIfAlive() const {
        if (ITween* tween = Value()) tween->Complete();
    }

    /// Starts the tween. Without a delay it raises `Started` and sets its start values inside the call.
    void Push(UpdateType updateType = UpdateType::PerFrame) const {
        // The tween's callbacks may assign to the variable that this was called on.
        const ITweenHandle self = *this;
        self.Require().Push(updateType);
        self.DisposeStrongReference();
    }

    template <class... Listener>
    void AddOnStartIfAlive(Listener... listener) const {
        if (this->IsAlive()) Listen(this->Require().Started, std::move(listener)...);
    }
    template <class... Listener>
    void AddOnCompleteIfAlive(Listener... listener) const {
        if (this->IsAlive()) Listen(this->Require().Completed, std::move(listener)...);
    }
    template <class... Listener>
    void AddOnUpdateIfAlive(Listener... listener) const {
        if (this->IsAlive()) Listen(this->Require().Updated, std::move(listener)...);
    }

protected:
    template <class Receiver, class Function>
    void Listen(CallbackList<ITween&>& event, Receiver* receiver, Function function) const {
        event.Subscribe(MakeTweenListener<T>(receiver, std::move(function)));
    }
    template <Captureless Function>
    void Listen(CallbackList<ITween&>& event, Function function) const {
        Listen(event, this->GetValue(), function);
    }
    void Listen(CallbackList<ITween&>& event, Callback<ITween&> callback) const {
        event.Subscribe(std::move(callback));
    }
};

}  // namespace framework
