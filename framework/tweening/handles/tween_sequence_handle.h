#pragma once

#include "framework/tweening/tween_sequence.h"

namespace framework {

/// The handle of a sequence, with its building operations.
class TweenSequenceHandle : public ITweenHandle<TweenSequence> {
public:
    using ITweenHandle::ITweenHandle;

    /// What a handle is by default.
    static TweenSequenceHandle Empty() { return {}; }

    /// The sequence takes the tween over, and `tween` goes on watching it.
    void Append(const TweenHandle& tween) const { Require().Append(tween); }

    template <class... Listener>
    const TweenSequenceHandle& AddOnUpdate(Listener... listener) const {
        Listen(Require().Updated, std::move(listener)...);
        return *this;
    }
    template <class... Listener>
    const TweenSequenceHandle& AddOnComplete(Listener... listener) const {
        Listen(Require().Completed, std::move(listener)...);
        return *this;
    }
};

}  // namespace framework
