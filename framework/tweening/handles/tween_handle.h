#pragma once

#include "framework/tweening/handles/i_tween_handle.h"
#include "framework/tweening/tween.h"

namespace framework {

/// The handle of a single tween, with building operations that chain. All but `AddModule` also work while it runs.
///
///     _run = Tween::Create(2)
///                .AddModule(PositionModule::Get(Node(), goal))
///                .SetEase(Easing::Cubic::Out)
///                .AddOnComplete(this, &Runner::Arrive);
///     _run.Push();
class TweenHandle : public ITweenHandle<Tween> {
public:
    using ITweenHandle::ITweenHandle;

    /// What a handle is by default.
    static TweenHandle Empty() { return {}; }

    const TweenHandle& AddModule(PooledModule<> module) const {
        Require().AddModule(std::move(module));
        return *this;
    }
    /// An `EaseAggregator` converts to its function.
    const TweenHandle& SetEase(TweenDelegates::Ease ease) const {
        Require().SetEase(std::move(ease));
        return *this;
    }
    const TweenHandle& SetLoopType(LoopType loopType) const {
        Require().SetLoopType(loopType);
        return *this;
    }
    const TweenHandle& SetIgnoreTimescale(bool ignore) const {
        Require().SetIgnoreTimescale(ignore);
        return *this;
    }
    const TweenHandle& SetMaxLoopCount(int count) const {
        Require().SetMaxLoopCount(count);
        return *this;
    }

    template <class... Listener>
    const TweenHandle& AddOnStart(Listener... listener) const {
        Listen(Require().Started, std::move(listener)...);
        return *this;
    }
    template <class... Listener>
    const TweenHandle& AddOnUpdate(Listener... listener) const {
        Listen(Require().Updated, std::move(listener)...);
        return *this;
    }
    template <class... Listener>
    const TweenHandle& AddOnNewLoop(Listener... listener) const {
        Listen(Require().NewLoopStarted, std::move(listener)...);
        return *this;
    }
    template <class... Listener>
    const TweenHandle& AddOnComplete(Listener... listener) const {
        Listen(Require().Completed, std::move(listener)...);
        return *this;
    }
    /// The listener takes `(ITween&, bool paused)`.
    template <class... Listener>
    const TweenHandle& AddOnPauseChanged(Listener... listener) const {
        Require().PauseChanged.Subscribe(TweenDelegates::PauseStateChangedCallback(std::move(listener)...));
        return *this;
    }
};

}  // namespace framework
